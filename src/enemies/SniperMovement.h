#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/EnemyConstants.h"

namespace engine {
class Object;
}
namespace Game {
class AreaControl;
}
namespace AStar {
class Grid;
}

namespace EnemyControl {

class BaseEnemy;
class EnemyAnimation;
class EnemyMovement;
class Features;

// A sniper's straight moves between the inside of the area and the band
// outside its rim, where it stands unseen and cannot be hurt.
class SniperMovement : public engine::Component {
public:
    static constexpr const char* DUMMY_NAME = "Dummmy";

    void Awake() override;

    // Starts the move named by F.DECIDE.Move.
    void Move();

    float MoveSpeed = 0.0f;
    float turnSpeed = Constants::EnemyConstants::ENEMY_TURN_SPEED;
    BaseEnemy* enemy = nullptr;
    EnemyAnimation* animationControl = nullptr;
    EnemyMovement* enemyMovement = nullptr;
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    // The stand-by object that times a move along the outside.
    engine::Ref<engine::Object> dummyMovement;

private:
    engine::Routine MoveToOutside();
    engine::Routine MoveToInside();
    engine::Routine MoveAlongOutside();
    // Moves and turns towards the fixed rotation until the target is reached.
    engine::Routine StraightMove(engine::Vec3 target, engine::Quat rotation);

    Features& F() const;
};

}  // namespace EnemyControl
