/*
 * Moves one enemy frame by frame in routines. Start launches InsideGameArea, which walks the enemy
 * in and then raises IS_INSIDE_THE_GAME; later walks need SetPath before StartFollowPath. While
 * walking a path, SetNewPosIndex turns the position into a grid cell and shifts the occupancy mark
 * with it. A finished walk, or a turn that belongs to an action, raises F->ACTION_STEP, the shared
 * counter that tells the other components to go on. The routines use F without a check, so Awake
 * or SetFeatures must have set it.
 */
#include "enemies/EnemyMovement.h"

#include <cmath>

#include "area/AreaControl.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "enemies/ActionCancel.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/Features.h"
#include "enemies/SniperMovement.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "foundation/DebugC.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace EnemyControl {

using Constants::GridValues;
using engine::Vec3;

namespace {

// Clears the height so that steering and facing stay level when the target is higher or lower.
Vec3 Flat(Vec3 v) {
    v.y = 0.0f;
    return v;
}

// Turns a horizontal direction towards another by at most maxRadians about the vertical axis.
Vec3 RotateTowardsFlat(const Vec3& from, const Vec3& to, float maxRadians) {
    // The sign of the cross product's y picks the shorter side: from (0,0,1) to (1,0,0) it is +1,
    // a positive turn about the up axis. Exactly opposite directions give 0 and also turn the
    // positive way. A goal within reach is returned as it is, so the turn cannot overshoot.
    const float angle = engine::Angle(from, to) * engine::DEG2RAD;
    if (angle <= maxRadians) return to;
    const float side = glm::cross(from, to).y >= 0.0f ? 1.0f : -1.0f;
    return engine::AngleAxis(side * maxRadians * engine::RAD2DEG, engine::VEC3_UP) * from;
}

}  // namespace

void EnemyMovement::Awake() {
    enemy = GetComponent<BaseEnemy>();
    actionCancel = GetComponent<ActionCancel>();
    animationControl = GetComponent<EnemyAnimation>();
    if (enemy != nullptr) {
        F = &enemy->F;
        enemyType = enemy->enemyType;
    }
    // Stays null for the other kinds, which is how LoadMovementData, SniperMove and Death know to
    // skip the sniper's part.
    if (enemyType == Constants::EnemyTypes::SNIPER) sniperMovement = GetComponent<SniperMovement>();
    areaControl = Game::AreaControl::Instance();
    if (areaControl != nullptr) grid = areaControl->grid;
}

void EnemyMovement::Start() {
    LoadMovementData();
    corInsideGameArea = StartRoutine(InsideGameArea());
}

void EnemyMovement::SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind) {
    F = &features;
    HERO = hero;
    enemyType = kind;
}

void EnemyMovement::LoadMovementData() {
    float speed = Constants::EnemyConstantsEasy::MOVE_SPEED_AT_FIRST_BATTLE;
    // Until the first battle is completed the constant speed applies whatever the kind or country.
    if (GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        speed = GameData::CountriesDataControl::Instance().GetCurrentEnemyMoveSpeed(
            enemyType, GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX);
    }
    // Both are set because SetInjured works from the default, so loading again also undoes an
    // injured speed.
    moveSpeed = moveSpeedDefault = speed;
    if (animationControl != nullptr) animationControl->SetAnimationRunMultipler(speed);
    if (sniperMovement != nullptr) sniperMovement->MoveSpeed = speed;
}

// One unit straight ahead brings the enemy from its spawn point onto the area's first free row.
engine::Routine EnemyMovement::InsideGameArea() {
    const AStar::AreaData* area = AStar::AreaData::Instance();
    const float step = area != nullptr ? area->CharacterAreaDimension : 1.0f;
    engine::Transform& t = GetTransform();
    const Vec3 target = t.Position() + t.Forward() * step;
    if (animationControl != nullptr) animationControl->Move(true);
    while (glm::distance(t.Position(), target) > ARRIVE_DISTANCE) {
        const Vec3 position = t.Position();
        const Vec3 toTarget = target - position;
        const float distance = glm::length(toTarget);
        const float move = moveSpeed * GetTime().deltaTime;
        // The last step lands exactly on the target: with 0.05 left and a step of 0.08 the
        // position becomes the target itself. Without this the walk would step back and forth over
        // it and hardly ever get within ARRIVE_DISTANCE.
        t.SetPosition(move >= distance ? target : position + toTarget / distance * move);
        co_await engine::WaitNextFrame();
    }
    if (animationControl != nullptr) animationControl->Move(false);
    // The cell is marked before the flag below is raised, so the enemy already occupies the grid
    // when it begins to act.
    SetNewPosIndex();
    // From now on the enemy thinks and acts.
    F->IS_INSIDE_THE_GAME = true;
    if (F->IS_SEE_HERO) StartRoutine(TurnToHero(false));
}

void EnemyMovement::StartFollowPath() {
    // An earlier follower has to end first, or two routines would move the enemy in the same
    // frame.
    StopRoutine(corFollowPath);
    Vossil::DebugC::Log("Movement", "Start Following Path..");
    isFollowerStarted_ = true;
    corFollowPath = StartRoutine(FollowPath());
}

void EnemyMovement::StopFollowingPath() {
    // Calls before the first walk do nothing. The flag stays set afterwards. A walk stopped here
    // never reaches the end of FollowPath, so it does not raise ACTION_STEP.
    if (!isFollowerStarted_) return;
    if (animationControl != nullptr) animationControl->Move(false);
    StopRoutine(corFollowPath);
}

void EnemyMovement::SteerTowards(const Vec3& q) {
    engine::Transform& t = GetTransform();
    const Vec3 direction = Flat(q - t.Position());
    // A direction of almost no length has no heading to look along, so the rotation is kept.
    if (glm::length(direction) < ARRIVE_DISTANCE) return;
    // The share of the remaining turn made this frame: a turnSpeed of 5 and a frame of 0.02 s give
    // 0.1. The clamp keeps a long frame from turning past the target.
    const float factor = engine::Clamp01(GetTime().deltaTime * turnSpeed);
    t.SetRotation(engine::Slerp(t.Rotation(), engine::LookRotation(direction), factor));
}

engine::Routine EnemyMovement::FollowPath() {
    if (path.lookPoints.empty() || path.turnBoundaries.empty()) co_return;
    engine::Transform& t = GetTransform();
    int index = 0;
    SteerTowards(path.lookPoints[0]);
    if (animationControl != nullptr) animationControl->Move(true);
    bool isFollowing = true;
    while (isFollowing) {
        // A frozen walker stands still; its timers run on.
        if (!F->IS_FROZEN) {
            const Vec3 position = t.Position();
            const engine::Vec2 p(position.x, position.z);
            // A loop, since one long frame can cross several boundaries: with 1 and 2 both
            // crossed, index goes from 1 to 3 at once. Testing for the finish line before the
            // increment keeps index from running past it.
            while (path.turnBoundaries[static_cast<size_t>(index)].HasCrossedLine(p)) {
                if (index == path.finishLineIndex) {
                    isFollowing = false;
                    break;
                }
                index += 1;
            }
            if (!isFollowing) break;
            SteerTowards(path.lookPoints[static_cast<size_t>(index)]);
            // Always along its own facing, so it swings into each turn rather than sliding.
            t.SetPosition(t.Position() + t.Forward() * (moveSpeed * GetTime().deltaTime));
            SetNewPosIndex();
        }
        co_await engine::WaitNextFrame();
    }
    if (animationControl != nullptr) animationControl->Move(false);
    // The reserved destination becomes occupied.
    if (areaControl != nullptr)
        areaControl->SetGridValue(F->GRID_INDEX, GridValues::TARGET_POS, GridValues::CHARACTER);
    F->ACTION_STEP += 1;
    Vossil::DebugC::Log("Movement", "Move Over!");
}

void EnemyMovement::SetInjured(bool isInjured) {
    // Worked out from the default, so repeated calls do not halve it again: a default of 2 gives 1
    // however often the enemy is injured.
    moveSpeed = isInjured ? moveSpeedDefault * INJURED_SPEED_MULTIPLIER : moveSpeedDefault;
}

void EnemyMovement::SetNewPosIndex() {
    if (grid == nullptr || areaControl == nullptr) return;
    const engine::Vec2i cell = grid->GetGridIndexFromWorldPosition(GetTransform().Position());
    // Marks change, and a requested cancel is looked at, only on entering another cell.
    if (cell == F->GRID_INDEX) return;
    // The old mark is released first; where old and new cover the same cells, the other order
    // would wipe part of the new one. Only EMPTY cells become CHARACTER here, so a TARGET_POS
    // reservation lasts until FollowPath converts it.
    areaControl->SetGridValue(F->GRID_INDEX, GridValues::CHARACTER, GridValues::EMPTY);
    F->GRID_INDEX = cell;
    areaControl->SetGridValue(cell, GridValues::EMPTY, GridValues::CHARACTER);
    // A walk asked to stop halts in the first cell it enters that is not an obstacle cell.
    const AStar::AreaData* area = AStar::AreaData::Instance();
    if (F->IS_MOVE_ACTION_CANCEL && area != nullptr && area->GetGridValue(cell) != GridValues::OBSTACLE &&
        actionCancel != nullptr)
        actionCancel->ActionMoveCancel();
}

void EnemyMovement::SniperMove() {
    if (sniperMovement != nullptr) sniperMovement->Move();
}

void EnemyMovement::Death() {
    StopAllRoutines();
    // Sniper moves are started on their own component, so they are stopped there as well.
    if (sniperMovement != nullptr) sniperMovement->StopAllRoutines();
}

engine::Routine EnemyMovement::TurnToHero(bool isEnemyInAction) {
    if (HERO == nullptr) co_return;
    engine::Transform& t = GetTransform();
    auto toHero = [&] {
        return engine::NormalizedOrZero(Flat(HERO->GetTransform().Position() - t.Position()));
    };
    Vec3 d = toHero();
    for (;;) {
        // Standing on the hero's spot counts as facing it.
        if (glm::length(d) < ARRIVE_DISTANCE || glm::length(d - t.Forward()) < ARRIVE_DISTANCE) {
            // From now on the frame update keeps it facing the hero.
            F->IS_LOOK_TO_HERO = true;
            if (isEnemyInAction) F->ACTION_STEP += 1;
            co_return;
        }
        // Measured again each frame to follow a moving hero. The test at the top of the next pass
        // compares the facing with this same direction, so the hero's movement in between does not
        // keep the turn from ending.
        d = toHero();
        if (glm::length(d) >= ARRIVE_DISTANCE) {
            // At 50 radians per second a frame of 0.02 s allows 1 radian, so a half turn of about
            // 3.14 takes four frames.
            const Vec3 facing =
                RotateTowardsFlat(Flat(t.Forward()), d, TURN_TO_HERO_SPEED * GetTime().deltaTime);
            t.SetRotation(engine::LookRotation(facing));
        }
        co_await engine::WaitNextFrame();
    }
}

engine::Routine EnemyMovement::TurnAngle(engine::Quat targetRotation, float duration) {
    engine::Transform& t = GetTransform();
    float counter = 0.0f;
    while (counter < duration) {
        counter += GetTime().deltaTime;
        // Each blend starts from the current rotation, so the turn is not even: four frames of a
        // quarter of the duration leave 75%, 37.5%, about 9% and 0% of the angle. A duration of
        // zero changes nothing.
        t.SetRotation(engine::Slerp(t.Rotation(), targetRotation, counter / duration));
        co_await engine::WaitNextFrame();
    }
}

}  // namespace EnemyControl
