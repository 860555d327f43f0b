#pragma once
#include "foundation/Enums.h"

namespace GameWeapons {

// Anything a bullet, a blade or an explosion can kill: the hero and every enemy.
// Implemented by a component on the object that owns the hit collider (or on an ancestor).
class IDeath {
public:
    virtual ~IDeath() = default;
    virtual void Death(Constants::BulletTypes bulletType) = 0;
};

}  // namespace GameWeapons
