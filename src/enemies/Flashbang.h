#pragma once
#include "enemies/BaseEnemy.h"
#include "enemies/WeaponControl.h"

namespace EnemyControl {

// Carries a special gun that gives way to the ordinary one while the hero's
// weapons are locked.
class Flashbang : public BaseEnemy {
public:
    void SetHeroLocked(bool isLocked) {
        if (weaponControl != nullptr) weaponControl->SetHeroLocked(isLocked);
    }
};

}  // namespace EnemyControl
