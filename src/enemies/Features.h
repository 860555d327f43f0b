/*
 * Holds one enemy's shared state as plain fields with starting values and no logic, so its
 * consistency depends on the order in which the components write it. Movement and thinking meet
 * here: a decision sets the target, and finished stages raise the step counter.
 */
#pragma once
#include <vector>

#include "ai/DecideReturn.h"
#include "engine/core/Math.h"
#include "foundation/EnemyConstants.h"
#include "foundation/Enums.h"

namespace EnemyControl {

// The state one enemy's components share. All of it is public: the decision,
// action and movement components read and write it in turn on the main thread.
class Features {
public:
    bool IS_TEST_ENABLE = false;
    int CREATE_INDEX = 0;
    Constants::BulletTypes BULLET_TYPE = Constants::BulletTypes::HAND_GUN;
    int BULLET_COUNT = 0;
    int BULLET_CAPACITY = 0;
    int GRENADE_COUNT = 0;
    bool IS_MULTISHOT_ENABLE = false;
    float GUN_RELOAD_TIME = 0.0f;
    std::vector<float> WAITING_TIME;
    std::vector<float> THINK_TIME;
    std::vector<float> MULTIPLE_WAIT;
    float SINGLE_WAIT = 0.0f;
    float SINGLE_THINK = 0.0f;
    float VIEW_ANGLE = 0.0f;
    float REMEMBER_TIME = 1.0f;
    float AIM_DEVIATION_RADIUS = 0.0f;
    AI::DecideReturn DECIDE;
    // Goes up by one when a stage of the action ends, such as a path found or a walk completed.
    int ACTION_STEP = 0;
    int TARGET_ACTION_STEP = 0;
    int DANGER_LEVEL_AT_ACTION_START = 0;
    int DANGER_LEVEL_CURRENT = 0;
    // Starts outside the grid, so the first real cell differs and SetNewPosIndex registers it.
    engine::Vec2i GRID_INDEX{-1, -1};
    engine::Vec2i TARGET_GRID_INDEX{-1, -1};
    engine::Vec2i REMEMBER_HERO_GRID_INDEX{-1, -1};
    std::vector<float> AVAILABLE_CHECK_ANGLES;
    std::vector<engine::Vec2i> AVAILABLE_GRIDS;
    bool IS_INSIDE_THE_GAME = false;
    bool IS_FIRST_SEE = false;
    bool IS_LOOK_TO_HERO = false;
    bool IS_SEE_HERO = false;
    bool IS_HERO_LOCATION_KNOW = false;
    bool IS_THINKING = false;
    bool IS_FIRE_AVAILABLE = false;
    bool IS_CLEAR_SHOT_AVAILABLE = false;
    bool IS_NEXT_TIME_CHANGE_SHOT_POSITION = false;
    bool IS_NEXT_TIME_ESCAPE_FROM_BULLET = false;
    bool IS_NEXT_TIME_ESCAPE_FROM_GRENADE = false;
    bool IS_MOVE_ACTION_CANCEL = false;
    bool IS_FROZEN = false;
    bool IS_HERO_LOCKED = false;
    // Cleared only at the end of the walk out and set at the start of the walk in, so both walks
    // count as inside.
    bool IS_SNIPER_IS_INSIDE = true;
    bool IS_SNIPER_JUST_OUTSIDE = false;
    bool IS_SNIPER_SHOT = false;
};

}  // namespace EnemyControl
