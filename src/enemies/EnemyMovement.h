#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/EnemyConstants.h"
#include "foundation/Enums.h"
#include "navigation/Path.h"

namespace HeroControl {
class Hero;
}
namespace Game {
class AreaControl;
}
namespace AStar {
class Grid;
}

namespace EnemyControl {

class ActionCancel;
class BaseEnemy;
class EnemyAnimation;
class Features;
class SniperMovement;

// Moves an enemy: the walk into the area, following a found path with smooth
// steering, and turning. Keeps the enemy's occupancy marks on the grid as it goes.
class EnemyMovement : public engine::Component {
public:
    // Closer than this counts as arrived.
    static constexpr float ARRIVE_DISTANCE = 0.00001f;
    // Facing rate of the turn to the hero, in radians per second: nearly immediate.
    static constexpr float TURN_TO_HERO_SPEED = 50.0f;
    static constexpr float INJURED_SPEED_MULTIPLIER = 0.5f;

    void Awake() override;
    void Start() override;

    void SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind);
    // The kind's speed for this country, and the run animation's pace.
    void LoadMovementData();

    void SetPath(AStar::Path newPath) { path = std::move(newPath); }
    // (Re)starts the follower on `path`.
    void StartFollowPath();
    // The enemy stands where it is; its occupancy marks stay.
    void StopFollowingPath();
    // Halves the speed from now on, also on a path under way, or restores it.
    void SetInjured(bool isInjured);
    // Updates the occupancy marks for the current position.
    void SetNewPosIndex();
    void SniperMove();
    // Stops every movement routine, the sniper's too.
    void Death();

    // Routines; EnemyActions starts the turns on this component.
    engine::Routine TurnToHero(bool isEnemyInAction);
    engine::Routine TurnAngle(engine::Quat targetRotation, float duration);

    bool IsFollowingPath() const { return IsRunning(corFollowPath); }

    float moveSpeedDefault = 0.0f;
    float moveSpeed = 0.0f;
    float turnSpeed = Constants::EnemyConstants::ENEMY_TURN_SPEED;
    BaseEnemy* enemy = nullptr;
    ActionCancel* actionCancel = nullptr;
    EnemyAnimation* animationControl = nullptr;
    SniperMovement* sniperMovement = nullptr;
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    AStar::Path path;
    Features* F = nullptr;
    HeroControl::Hero* HERO = nullptr;
    Constants::EnemyTypes enemyType = Constants::EnemyTypes::ROOKIE;
    engine::RoutineHandle corInsideGameArea;
    engine::RoutineHandle corFollowPath;

private:
    engine::Routine InsideGameArea();
    engine::Routine FollowPath();
    // One steering step: the rotation swings towards q; the enemy always walks along its facing.
    void SteerTowards(const engine::Vec3& q);

    bool isFollowerStarted_ = false;
};

}  // namespace EnemyControl
