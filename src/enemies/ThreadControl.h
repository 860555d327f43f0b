#pragma once
#include <vector>

#include "ai/DecideReturn.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/OtherEnums.h"

namespace HeroControl {
class Hero;
}
namespace AI {
class EnemyAI;
}
namespace Game {
class AreaControl;
}
namespace AStar {
class Grid;
}

namespace EnemyControl {

class ActionCancel;
class ActionFinish;
class BaseEnemy;
class DecideImplementation;
class EnemyMovement;
class Features;

// Sends the enemy's two expensive requests, a decision and a path search, to
// the battle's action queue and takes their answers. The queue runs them one
// after another on the main thread, which spreads the AI's cost over frames.
class ThreadControl : public engine::Component {
public:
    // Enemies walk their paths with this turn distance.
    static constexpr float PATH_TURN_DISTANCE = 0.1f;

    void Awake() override;

    void SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind);

    // THREAD_THINK from the enemy's Think, THREAD_PATH_FIND from a move that needs a path.
    void ThreadActions(Constants::ThreadTypes threadType);
    // The decision callback given to the AI.
    void OnThinkDone(AI::DecideReturn& decide);
    // The path callback given in the path request.
    void OnPathFound(const std::vector<engine::Vec3>& waypoints, bool pathSuccessful);
    // Posts a decision request carrying a fixed test decision (test scenes only).
    void TestAction(const AI::DecideReturn& testDecide);

    Features* F = nullptr;
    HeroControl::Hero* HERO = nullptr;
    Constants::EnemyTypes enemyType = Constants::EnemyTypes::ROOKIE;
    BaseEnemy* enemy = nullptr;
    EnemyMovement* movement = nullptr;
    DecideImplementation* decideImplementation = nullptr;
    ActionFinish* actionFinish = nullptr;
    ActionCancel* actionCancel = nullptr;
    AI::EnemyAI* enemyAI = nullptr;
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;

private:
    void ThinkAction(const AI::DecideReturn* testDecide);
    void PathFindAction();
    void FindEnemyAI();
};

}  // namespace EnemyControl
