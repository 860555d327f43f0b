#pragma once

namespace EnemyControl {
class BaseEnemy;
}

namespace AI {

// A think request: the enemy asking.
struct DecideRequest {
    explicit DecideRequest(EnemyControl::BaseEnemy* enemy) : baseEnemy(enemy) {}
    EnemyControl::BaseEnemy* baseEnemy = nullptr;
};

}  // namespace AI
