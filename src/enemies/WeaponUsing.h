#pragma once
#include "foundation/Enums.h"

namespace GameWeapons {
class WeaponEnemy;
}

namespace EnemyControl {

// One weapon an enemy keeps, with the bullet it fires and that bullet's speed in this country.
struct WeaponUsing {
    GameWeapons::WeaponEnemy* WEAPON = nullptr;
    Constants::BulletTypes BULLET_TYPE = Constants::BulletTypes::NONE;
    float BULLET_SPEED = 0.0f;
};

}  // namespace EnemyControl
