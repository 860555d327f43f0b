#pragma once
#include "enemies/BaseEnemy.h"

namespace EnemyControl {

// Carries a special gun that gives way to the ordinary one while the hero's
// weapons are locked.
class Locker : public BaseEnemy {
public:
    void SetHeroLocked(bool isLocked) { F.IS_HERO_LOCKED = isLocked; }
};

}  // namespace EnemyControl
