#pragma once
#include "engine/core/Math.h"

namespace Game {

// A spawn point: where an enemy is created and its initial facing (a yaw).
struct EnemyCreateData {
    engine::Vec3 CREATE_POS{0.0f};
    engine::Quat ROTATION{engine::QUAT_IDENTITY};
};

}  // namespace Game
