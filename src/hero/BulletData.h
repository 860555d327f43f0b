#pragma once
#include "foundation/Enums.h"

namespace HeroControl {

// The hero's ammunition record of one weapon; read by the HUD and the special weapons.
struct BulletData {
    Constants::WeaponTypesHero WEAPON_TYPE = Constants::WeaponTypesHero::NONE;
    float SPEED = 0.0f;
    int COUNT = 0;
    int CAPACITY = 0;
    // For missile rain and freeze circle: the wait before the next use.
    float RELOAD_TIME = 0.0f;
    // Shot-gun bullet range or freeze-circle radius; 0 is unlimited.
    float RANGE = 0.0f;
    float EFFECT_TIME = 0.0f;
    int MISSILE_COUNT = 0;
};

}  // namespace HeroControl
