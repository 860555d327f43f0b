/*
 * Answers an enemy's questions about its surroundings: which directions are open, and which free
 * cells hide it from the hero or give a shot. The list queries clear a list in the enemy's own F,
 * refill it and return its size, so a query that can't run leaves an empty list and returns 0.
 * Cells are sampled on a lattice and go through the cheap tests before a ray is cast. The ray
 * helpers use hero unchecked, so callers test it first.
 */
#include "ai/AIControl.h"

#include <cstdlib>
#include <string>

#include "ai/SniperRing.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "foundation/DebugC.h"
#include "foundation/RND.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace AI {

using Constants::GridValues;
using engine::QueryTriggerInteraction;
using engine::Vec2i;
using engine::Vec3;

namespace {
// The text is put together only when the AI channel is enabled.
void LogCount(const char* text, int count) {
    if (Vossil::DebugC::IsEnabled("AI")) Vossil::DebugC::Log("AI", text + std::to_string(count));
}
}  // namespace

// A mask that is already set is kept. The result of IsReady can be ignored here because each query
// asks again.
void AIControl::Awake() {
    if (layerObstacle == 0) layerObstacle = AreaLink::ObstacleMask(GetEngine());
    if (layerSolid == 0) layerSolid = AreaLink::SolidMask(GetEngine());
    IsReady();
}

// Looks the area up on every call, so queries begin to work once it exists. On failure the
// pointers from an earlier success are left as they were.
bool AIControl::IsReady() {
    if (!area_.Find(GetEngine())) return false;
    areaControl = area_.areaControl;
    grid = area_.grid;
    return true;
}

bool AIControl::IsFree(const Vec2i& cell) const {
    return area_.areaData->GetGridValue(cell) == GridValues::EMPTY;
}

// In sight means that nothing on the obstacle layers lies between the two points; the hero need
// not be hit.
bool AIControl::IsHeroInSight(const Vec3& from) const {
    return !engine::Physics::Linecast(from, hero->PhysicControlPoint(), layerObstacle,
                                      QueryTriggerInteraction::IGNORE);
}

// Stricter than IsHeroInSight: the first solid thing along the ray must be the hero, so anything
// else on the solid layers in front of him spoils the shot.
bool AIControl::IsHeroFirstHit(const Vec3& from) const {
    const Vec3 toHero = hero->PhysicControlPoint() - from;
    const float length = glm::length(toHero);
    // Guards the division below when the point coincides with the hero's.
    if (length < 1e-6f) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, toHero / length, hit, SHOT_RAY_LENGTH, layerSolid,
                                  QueryTriggerInteraction::IGNORE)) {
        return false;
    }
    return hit.gameObject != nullptr && hit.gameObject->CompareTag("Hero");
}

// Casts eight rays from the enemy's control point and keeps the angles that meet no obstacle
// within reach. It needs the area but no hero.
int AIControl::AvailableCheckAround(EnemyControl::BaseEnemy& baseEnemy) {
    enemy = &baseEnemy;
    std::vector<float>& angles = baseEnemy.F.AVAILABLE_CHECK_ANGLES;
    angles.clear();
    if (!IsReady()) return 0;
    const float reach = area_.areaData->CheckControlRayLenght;
    const Vec3 eye = baseEnemy.PhysicControlPoint();
    for (int step = 0; step < 8; ++step) {
        const float angle = CHECK_ANGLE_STEP * static_cast<float>(step);
        const Vec3 direction = engine::AngleAxis(angle, engine::VEC3_UP) * engine::VEC3_FORWARD;
        if (!engine::Physics::Raycast(eye, direction, reach, layerObstacle, QueryTriggerInteraction::IGNORE))
            angles.push_back(angle);
    }
    // Otherwise the angles would stay in the order they were tested, and a caller taking the first
    // would favour the same side.
    RND::Shuffle(angles);
    const int count = static_cast<int>(angles.size());
    LogCount("Available Check Angles: ", count);
    return count;
}

int AIControl::AvailableHideOrClearGrids(EnemyControl::BaseEnemy& baseEnemy, bool mustSeeHero) {
    enemy = &baseEnemy;
    std::vector<Vec2i>& cells = baseEnemy.F.AVAILABLE_GRIDS;
    cells.clear();
    if (!IsReady() || hero == nullptr) return 0;
    const AStar::AreaData& data = *area_.areaData;
    const Vec2i e = grid->GetGridIndexFromWorldPosition(baseEnemy.GetTransform().Position());
    const int countX = data.GridCountX;
    const int countY = data.GridCountY;
    // Offsets of a whole grid size each way span the grid wherever the enemy stands. The lattice
    // is anchored to the enemy's cell, so it shifts as the enemy moves.
    for (int ox = -countX; ox < countX; ox += HIDE_LATTICE_STEP) {
        for (int oy = -countY; oy < countY; oy += HIDE_LATTICE_STEP) {
            const Vec2i c = e + Vec2i(ox, oy);
            // Many offsets fall outside the grid, so IsInside has to come before the cell is read.
            if (!data.IsInside(c) || !IsFree(c)) continue;
            // One comparison serves both uses: true keeps cells that see the hero, false keeps
            // cells hidden from him.
            if (IsHeroInSight(grid->GetWorldPosition(c, true)) == mustSeeHero) cells.push_back(c);
        }
    }
    return static_cast<int>(cells.size());
}

// Every second cell about as far from the hero as the enemy is, within
// [minFromEnemy, maxFromEnemy] squared cells of the enemy, that passes `keep`;
// the cheap distance tests come before the ray.
template <class Keep>
void AIControl::CollectSameDistanceCells(EnemyControl::BaseEnemy& baseEnemy, int minFromEnemy, int maxFromEnemy,
                                         Keep keep) {
    // Only appends. The caller must have cleared the list and checked both IsReady and hero.
    std::vector<Vec2i>& cells = baseEnemy.F.AVAILABLE_GRIDS;
    const AStar::AreaData& data = *area_.areaData;
    const Vec2i e = grid->GetGridIndexFromWorldPosition(baseEnemy.GetTransform().Position());
    const Vec2i h = grid->GetGridIndexFromWorldPosition(hero->GetTransform().Position());
    const int a = AStar::Grid::GetDistanceBetweenTwoGrids(e, h);
    for (int x = 0; x < data.GridCountX; x += LATTICE_STEP) {
        for (int y = 0; y < data.GridCountY; y += LATTICE_STEP) {
            const Vec2i c(x, y);
            if (!IsFree(c)) continue;
            // With the enemy at distance 50 and a cell at 47, the difference of 3 is compared with
            // the tolerance.
            if (std::abs(AStar::Grid::GetDistanceBetweenTwoGrids(c, h) - a) > SAME_DISTANCE_TOLERANCE)
                continue;
            const int fromEnemy = AStar::Grid::GetDistanceBetweenTwoGrids(c, e);
            if (fromEnemy < minFromEnemy || fromEnemy > maxFromEnemy) continue;
            if (keep(grid->GetWorldPosition(c, true))) cells.push_back(c);
        }
    }
}

int AIControl::AvailableSameDistanceFromHeroGrids(EnemyControl::BaseEnemy& baseEnemy, bool mustSeeHero) {
    enemy = &baseEnemy;
    baseEnemy.F.AVAILABLE_GRIDS.clear();
    if (!IsReady() || hero == nullptr) return 0;
    CollectSameDistanceCells(baseEnemy, SAME_DISTANCE_MIN, SAME_DISTANCE_MAX,
                             [&](const Vec3& eye) { return IsHeroInSight(eye) == mustSeeHero; });
    const int count = static_cast<int>(baseEnemy.F.AVAILABLE_GRIDS.size());
    LogCount("Same Distance Grid: ", count);
    return count;
}

int AIControl::AvailableChangeSeeHeroPositions(EnemyControl::BaseEnemy& baseEnemy) {
    enemy = &baseEnemy;
    baseEnemy.F.AVAILABLE_GRIDS.clear();
    if (!IsReady() || hero == nullptr) return 0;
    // Uses the first-hit test, since a clear line past obstacles alone does not make a shot.
    CollectSameDistanceCells(baseEnemy, SHOT_POSITION_MIN, SHOT_POSITION_MAX,
                             [&](const Vec3& eye) { return IsHeroFirstHit(eye); });
    const int count = static_cast<int>(baseEnemy.F.AVAILABLE_GRIDS.size());
    LogCount("Available Shot Grids: ", count);
    return count;
}

bool AIControl::IsSniperTargetGridAvailableForShot(EnemyControl::BaseEnemy& baseEnemy) {
    enemy = &baseEnemy;
    if (!IsReady() || hero == nullptr) return false;
    const Vec2i b =
        SniperRing::NearestByWorldDistance(*area_.areaData, *grid, baseEnemy.GetTransform().Position());
    // NO_GRID is tested first, so IsFree is never asked about a cell that does not exist.
    if (b == SniperRing::NO_GRID || !IsFree(b)) return false;
    return IsHeroFirstHit(grid->GetWorldPosition(b, true));
}

}  // namespace AI
