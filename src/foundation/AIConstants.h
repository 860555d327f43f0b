#pragma once
// Enemy decision tuning.

namespace Constants {

class DecideConstants {
public:
    static constexpr int ENEMY_COUNT_FOR_SAFETY_ATTACK = 2;
};

class DangerConstants {
public:
    static constexpr float HERO_CHANGE_POS_DANGER_DISTANCE = 100.0f;
};

class AIConstants {
public:
    // Seconds between two looks of an enemy at the hero.
    static constexpr float ENEMY_CONTROL_DURATION = 0.1f;
    // Reach of a short move, in grid nodes.
    static constexpr int SHORT_DISTANCE_NODE_COUNT = 12;
};

}  // namespace Constants
