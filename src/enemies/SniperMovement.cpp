/*
 * Carries out the sniper's moves as routines, with Move choosing one by the current decision. The
 * two walks across the rim share StraightMove, while the move along the outside waits out the
 * travel time and then places the sniper at its goal. Each routine raises ACTION_STEP as its last
 * act, after position, flags and grid marks are settled. MoveSpeed has to be set beforehand, as
 * EnemyMovement::LoadMovementData does, because at zero the distance loops would not end.
 */
#include "enemies/SniperMovement.h"

#include "area/AreaControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Features.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace EnemyControl {

using Constants::DecideMoves;
using Constants::GridValues;
using engine::Vec3;

namespace {

// Ignores the height difference, so the sniper stays upright when the goal lies at another level.
engine::Quat FacingTowards(const Vec3& from, const Vec3& to) {
    Vec3 d = to - from;
    d.y = 0.0f;
    return engine::LookRotation(d);
}

}  // namespace

void SniperMovement::Awake() {
    enemy = GetComponent<BaseEnemy>();
    animationControl = GetComponent<EnemyAnimation>();
    enemyMovement = GetComponent<EnemyMovement>();
    areaControl = Game::AreaControl::Instance();
    if (areaControl != nullptr) grid = areaControl->grid;
}

// Returns a reference, so what the routines write through it is seen by the enemy's other
// components.
Features& SniperMovement::F() const {
    return enemy->F;
}

void SniperMovement::Move() {
    switch (F().DECIDE.Move) {
        case DecideMoves::SNIPER_SHORT_AT_OUTSIDE:
        case DecideMoves::SNIPER_NORMAL_AT_OUTSIDE:
            StartRoutine(MoveAlongOutside());
            break;
        case DecideMoves::SNIPER_ESCAPE_FROM_BULLET:
        case DecideMoves::SNIPER_TO_OUTSIDE:
            StartRoutine(MoveToOutside());
            break;
        case DecideMoves::SNIPER_TO_INSIDE:
            StartRoutine(MoveToInside());
            break;
        // Other decisions start no routine and leave ACTION_STEP as it was.
        default:
            break;
    }
}

// The caller works out the rotation once, before the walk, since close to the target the direction
// shrinks to nothing and gives no heading. The walk ends on position alone, even if the turn is
// not quite complete.
engine::Routine SniperMovement::StraightMove(Vec3 target, engine::Quat rotation) {
    engine::Transform& t = GetTransform();
    if (animationControl != nullptr) animationControl->Move(true);
    while (glm::distance(t.Position(), target) > EnemyMovement::ARRIVE_DISTANCE) {
        const Vec3 position = t.Position();
        const Vec3 toTarget = target - position;
        const float distance = glm::length(toTarget);
        const float dt = GetTime().deltaTime;
        const float move = MoveSpeed * dt;
        t.SetPosition(move >= distance ? target : position + toTarget / distance * move);
        t.SetRotation(engine::Slerp(t.Rotation(), rotation, engine::Clamp01(dt * turnSpeed)));
        co_await engine::WaitNextFrame();
    }
    if (animationControl != nullptr) animationControl->Move(false);
}

engine::Routine SniperMovement::MoveToOutside() {
    Features& f = F();
    // Copied before the walk, so a later change to DECIDE cannot bend a move under way.
    const Vec3 target = f.DECIDE.TargetMovePosition;
    // Outside the rim it holds no cells; GRID_INDEX keeps the ring cell it left from.
    if (areaControl != nullptr)
        areaControl->SetGridValue(f.GRID_INDEX, GridValues::CHARACTER, GridValues::EMPTY);
    co_await StraightMove(target, FacingTowards(GetTransform().Position(), target));
    // Hidden only on arrival: during the walk out the sniper is still visible and counts as
    // inside.
    enemy->SetVisiblity(false);
    f.IS_SNIPER_IS_INSIDE = false;
    f.IS_SNIPER_JUST_OUTSIDE = true;
    f.ACTION_STEP += 1;
}

engine::Routine SniperMovement::MoveToInside() {
    Features& f = F();
    enemy->SetVisiblity(true);
    const Vec3 target = f.DECIDE.TargetMovePosition;
    // The goal cell is adopted and marked before the walk begins, so the mark waits at the
    // destination instead of moving along with the sniper.
    f.GRID_INDEX = f.TARGET_GRID_INDEX;
    // It can be hit while it walks back in.
    f.IS_SNIPER_IS_INSIDE = true;
    f.IS_SNIPER_JUST_OUTSIDE = false;
    if (areaControl != nullptr)
        areaControl->SetGridValue(f.GRID_INDEX, GridValues::EMPTY, GridValues::CHARACTER);
    co_await StraightMove(target, FacingTowards(GetTransform().Position(), target));
    f.ACTION_STEP += 1;
}

engine::Routine SniperMovement::MoveAlongOutside() {
    Features& f = F();
    const engine::Vec2i target = f.TARGET_GRID_INDEX;
    f.IS_SNIPER_JUST_OUTSIDE = false;
    // Counts the available cells that lie farther from the target than the current cell does, yet
    // nearer to the current cell than the target is. With b = 4, a cell 5 from the target and 3
    // from here counts; one 2 from the target does not.
    const int b = AStar::Grid::GetDistanceBetweenTwoGrids(f.GRID_INDEX, target);
    int n = 0;
    for (const engine::Vec2i& g : f.AVAILABLE_GRIDS) {
        if (AStar::Grid::GetDistanceBetweenTwoGrids(target, g) > b &&
            AStar::Grid::GetDistanceBetweenTwoGrids(f.GRID_INDEX, g) < b)
            n += 1;
    }
    // The unseen sniper stands still while a stand-by object walks the distance it
    // would have covered: a timer of GridLenght * n / MoveSpeed seconds.
    const AStar::AreaData* area = AStar::AreaData::Instance();
    const float cell = area != nullptr ? area->GridLenght : 0.0f;
    engine::Object& dummy = GetEngine().CreateObject(DUMMY_NAME, &GetTransform());
    dummyMovement = &dummy;
    const Vec3 start = dummy.GetTransform().Position();
    // A cell length of 0.5, n = 6 and a MoveSpeed of 2 give a wait of 1.5 s. With n = 0 or no area
    // data the end equals the start, and the sniper is placed without waiting.
    const Vec3 end = start + engine::VEC3_FORWARD * (cell * static_cast<float>(n));
    // The reference is tested first in each pass because the object may be destroyed during a
    // wait; the move then finishes early.
    while (dummyMovement &&
           glm::distance(dummy.GetTransform().Position(), end) > EnemyMovement::ARRIVE_DISTANCE) {
        const Vec3 position = dummy.GetTransform().Position();
        const Vec3 toEnd = end - position;
        const float distance = glm::length(toEnd);
        const float move = MoveSpeed * GetTime().deltaTime;
        dummy.GetTransform().SetPosition(move >= distance ? end : position + toEnd / distance * move);
        co_await engine::WaitNextFrame();
    }
    if (engine::Object* o = dummyMovement.Get()) GetEngine().Destroy(o);
    dummyMovement = nullptr;
    engine::Transform& t = GetTransform();
    // The position is set before the rotation, which is measured from the new place.
    t.SetPosition(f.DECIDE.TargetMovePosition);
    if (grid != nullptr) t.SetRotation(FacingTowards(t.Position(), grid->GetWorldPosition(target, false)));
    f.ACTION_STEP += 1;
}

}  // namespace EnemyControl
