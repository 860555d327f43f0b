/*
 * Answers an enemy's think request within the call: the manager for its type fills F.DECIDE, a
 * move or grenade throw then gets a world position, and the callback receives the result. Cell
 * helpers report failure as NO_GRID and position helpers as NO_POSITION, and a failed target turns
 * the root back to NONE. baseEnemy and possibleGrids are shared by the helpers and overwritten by
 * each request, so requests must not overlap. Several moves draw from the enemy's AVAILABLE_GRIDS,
 * which has to be filled for the same decision first.
 */
#include "ai/EnemyAI.h"

#include <cstdlib>
#include <string>

#include "ai/AIControl.h"
#include "ai/DecideNormal.h"
#include "ai/DecideSniper.h"
#include "ai/SniperRing.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "foundation/AIConstants.h"
#include "foundation/DebugC.h"
#include "foundation/RND.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace AI {

using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;
using Constants::EnumName;
using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;

namespace {
int Distance(const Vec2i& a, const Vec2i& b) {
    return AStar::Grid::GetDistanceBetweenTwoGrids(a, b);
}
}  // namespace

void EnemyAI::Awake() {
    if (layerObstacle == 0) layerObstacle = AreaLink::ObstacleMask(GetEngine());
    Resolve();
}

void EnemyAI::Start() {
    // Gives components that were not there at wake another chance; GetDecide tries again as well.
    Resolve();
}

bool EnemyAI::Resolve() {
    // The members are copied only when grid and data are both there, so a half-found area is never
    // taken over.
    if (area_.Find(GetEngine())) {
        areaControl = area_.areaControl;
        grid = area_.grid;
        areaData = area_.areaData;
    }
    if (aiControl == nullptr) aiControl = GetComponent<AIControl>();
    if (decideNormal == nullptr) decideNormal = GetComponent<DecideNormal>();
    if (decideSniper == nullptr) decideSniper = GetComponent<DecideSniper>();
    // The result speaks for grid and data only. The managers and aiControl may still be null, so
    // their users check them.
    return area_.IsReady();
}

void EnemyAI::OnHeroCreated(engine::Object& heroObject) {
    if (auto* h = heroObject.GetComponent<HeroControl::Hero>()) SetHero(*h);
}

void EnemyAI::SetHero(HeroControl::Hero& heroToUse) {
    hero = &heroToUse;
    Resolve();
    if (aiControl != nullptr) aiControl->SetHero(heroToUse);
    if (areaData != nullptr) {
        // Taken over at this moment, so the area data must be filled before the hero is set, and a
        // later change of its counts needs another SetHero.
        areaSafety = areaData->GridSafety;
        gridCountX = areaData->GridCountX;
        gridCountY = areaData->GridCountY;
    }
}

void EnemyAI::GetDecide(const DecideRequest& request, const ThinkDone& onThinkDone,
                        const DecideReturn* testDecide) {
    baseEnemy = request.baseEnemy;
    DecideReturn& d = baseEnemy->F.DECIDE;
    const bool isReady = Resolve();
    BaseDecideManager* manager = baseEnemy->enemyType == Constants::EnemyTypes::SNIPER
                                     ? static_cast<BaseDecideManager*>(decideSniper)
                                     : static_cast<BaseDecideManager*>(decideNormal);
    // The width comparison turns down a safety map that does not fit the grid, because the cell
    // helpers index areaSafety without a bounds check of their own.
    if (!isReady || manager == nullptr || hero == nullptr || areaSafety.CountX() != gridCountX) {
        // Nothing to decide with yet: the enemy thinks again.
        d.Root = DecideRoots::NONE;
        onThinkDone(d);
        return;
    }
    // This order is needed: ResetDecide writes through the manager's Enemy, which is set here, and
    // it wipes all four kinds, so it must come before the choice.
    manager->SetDecideValues(*baseEnemy, hero);
    manager->ResetDecide();

    // A test decision with root NONE counts as no test, and the manager decides as usual.
    if (testDecide != nullptr && testDecide->Root != DecideRoots::NONE) {
        d.Root = testDecide->Root;
        d.Wait = testDecide->Wait;
        d.Shot = testDecide->Shot;
        d.Move = testDecide->Move;
        if (Vossil::DebugC::IsEnabled("AI")) {
            Vossil::DebugC::Log("AI", "Enemy AI Test Decide - ROOT: " + std::string(EnumName(d.Root)) +
                                          " WAIT: " + std::string(EnumName(d.Wait)) +
                                          " SHOT: " + std::string(EnumName(d.Shot)) +
                                          " MOVE: " + std::string(EnumName(d.Move)));
        }
        FillTestCandidates(d);
        // Such a wait needs no place, so it is answered at once, which also skips the sniper
        // rotation below.
        if (d.Root == DecideRoots::WAIT && d.Wait != DecideWaits::CHECK_AROUND) {
            onThinkDone(d);
            return;
        }
    } else {
        manager->SetDecide();
    }

    // Replaces whatever was decided above, a test decision included.
    if (manager == decideSniper && isTestActive) SniperTestRotation(*manager);

    if (d.Root == DecideRoots::MOVE) {
        const Vec3 p = SetTargetMovePosition();
        // NO_POSITION is recognised by distance with a tiny tolerance. On failure the previous
        // TargetMovePosition stays, and only the root tells the enemy to ignore it.
        if (glm::distance(p, NO_POSITION) < 0.00001f) {
            d.Root = DecideRoots::NONE;
        } else {
            d.TargetMovePosition = p;
        }
    }
    if (d.Root == DecideRoots::SHOT && d.Shot == DecideShots::GRENADE) {
        const Vec3 p = SetTargetBombThrowPosition();
        if (glm::distance(p, NO_POSITION) < 0.00001f) {
            d.Root = DecideRoots::NONE;
        } else {
            d.TargetBombThrowPosition = p;
        }
    }
    onThinkDone(d);
}

// A test decision skips the manager, so the places it would have asked for are asked here.
void EnemyAI::FillTestCandidates(DecideReturn& d) {
    if (aiControl == nullptr) return;
    if (d.Root == DecideRoots::MOVE) {
        switch (d.Move) {
            case DecideMoves::SHORT_TO_HIDDEN_AREA:
                aiControl->AvailableHideOrClearGrids(*baseEnemy, false);
                break;
            case DecideMoves::SHORT_TO_CLEAR_AREA:
                aiControl->AvailableSameDistanceFromHeroGrids(*baseEnemy, true);
                break;
            case DecideMoves::CHANGE_SHOOT_POSITION:
                aiControl->AvailableChangeSeeHeroPositions(*baseEnemy);
                break;
            default:
                break;
        }
    } else if (d.Root == DecideRoots::WAIT && d.Wait == DecideWaits::CHECK_AROUND) {
        aiControl->AvailableCheckAround(*baseEnemy);
    }
}

void EnemyAI::SniperTestRotation(BaseDecideManager& manager) {
    DecideMoves move = DecideMoves::NONE;
    if (baseEnemy->F.IS_SNIPER_IS_INSIDE) {
        // Counted before the parity test: a counter going from 0 to 1 slides along the inside, and
        // 2 sends the sniper out. The outside counter works alike, with odd values coming in and
        // even ones sliding.
        ++testValueA;
        move = testValueA % 2 == 1 ? DecideMoves::SNIPER_SHORT_AT_INSIDE : DecideMoves::SNIPER_TO_OUTSIDE;
    } else {
        ++testValueB;
        if (testValueB % 2 == 1) {
            move = DecideMoves::SNIPER_TO_INSIDE;
        } else {
            Vossil::DebugC::Log("AI", "MOVE AT OUTSIDE");
            // The draw is 0 or 1, so both outside moves are equally likely.
            move = RND::GetInt(0, 2) == 1 ? DecideMoves::SNIPER_NORMAL_AT_OUTSIDE
                                          : DecideMoves::SNIPER_SHORT_AT_OUTSIDE;
        }
    }
    manager.SetEnemyDecide(DecideRoots::MOVE, DecideWaits::NONE, move, DecideShots::NONE);
}

Vec3 EnemyAI::SetTargetMovePosition() {
    // Stays NO_GRID when a helper finds nothing or the move is NONE, and the test after the switch
    // turns that into NO_POSITION.
    Vec2i cell = NO_GRID;
    possibleGrids.clear();
    if (!Resolve() || baseEnemy == nullptr || hero == nullptr) return NO_POSITION;
    switch (baseEnemy->F.DECIDE.Move) {
        case DecideMoves::CLOSE_TO_HERO:
            cell = GetCloseToHeroGrid();
            break;
        case DecideMoves::SHORT:
        case DecideMoves::ESCAPE_FROM_GRENADE:
            cell = GetShortGrid(false);
            break;
        case DecideMoves::SAFETY_SHORT:
            cell = GetShortGrid(true);
            break;
        case DecideMoves::ESCAPE_FROM_HERO:
            cell = GetEscapeFromHeroGrid();
            break;
        case DecideMoves::RANDOM:
            cell = GetRandomGrid();
            break;
        case DecideMoves::SHORT_TO_HIDDEN_AREA:
            cell = GetHideAreaGrid();
            break;
        case DecideMoves::SHORT_TO_CLEAR_AREA:
        case DecideMoves::CHANGE_SHOOT_POSITION:
        case DecideMoves::ESCAPE_FROM_BULLET:
            cell = GetAvailableGrid();
            break;
        case DecideMoves::TO_SEE_HERO:
            cell = GetSeeHeroGrid();
            break;
        case DecideMoves::SNIPER_SHORT_AT_OUTSIDE:
            // The moves to and along the outside return a world position themselves and skip the
            // cell conversion at the end.
            return GetSniperOutsidePosition(true);
        case DecideMoves::SNIPER_NORMAL_AT_OUTSIDE:
            return GetSniperOutsidePosition(false);
        case DecideMoves::SNIPER_ESCAPE_FROM_BULLET:
        case DecideMoves::SNIPER_TO_OUTSIDE:
            return GetSniperToOutsidePosition();
        case DecideMoves::SNIPER_TO_INSIDE:
            return GetSniperToInsidePosition();
        case DecideMoves::SNIPER_SHORT_AT_INSIDE:
            cell = GetSniperInsideGrid();
            break;
        case DecideMoves::NONE:
            break;
    }
    if (cell.x == -1 || cell.y == -1) return NO_POSITION;
    return grid->GetWorldPosition(cell, false);
}

Vec3 EnemyAI::SetTargetBombThrowPosition() {
    if (!Resolve() || hero == nullptr) return NO_POSITION;
    const Vec3 heroPosition = hero->GetTransform().Position();
    const Vec3& bottomLeft = areaData->WorldBottomLeft;
    const Vec3& topRight = areaData->WorldTopRight;
    // Draws points around the hero until one lies strictly inside the area's margins. A hero close
    // to an edge makes misses more likely, and when all tries miss the throw is dropped.
    for (int i = 0; i < THROW_TRIES; ++i) {
        const Vec3 q = heroPosition + THROW_SPREAD * RND::V3(true);
        if (q.z > bottomLeft.z + THROW_BOTTOM_MARGIN && q.z < topRight.z - THROW_MARGIN &&
            q.x > bottomLeft.x + THROW_MARGIN && q.x < topRight.x - THROW_MARGIN) {
            // Only x and z were tested and are kept; the target lies at height 0.
            return Vec3(q.x, 0.0f, q.z);
        }
    }
    return NO_POSITION;
}

bool EnemyAI::IsFree(const Vec2i& cell) const {
    // Any value but EMPTY counts as taken. Callers whose cell may lie off the grid test IsInside
    // first.
    return areaData->GetGridValue(cell) == GridValues::EMPTY;
}

bool EnemyAI::IsClear(const Vec3& from, const Vec3& to) const {
    // Only layers in layerObstacle block the line, so bodies on other layers do not count.
    return !engine::Physics::Linecast(from, to, layerObstacle, engine::QueryTriggerInteraction::IGNORE);
}

Vec2i EnemyAI::EnemyGrid() const {
    return grid->GetGridIndexFromWorldPosition(baseEnemy->GetTransform().Position());
}

Vec2i EnemyAI::HeroGrid() const {
    return grid->GetGridIndexFromWorldPosition(hero->GetTransform().Position());
}

Vec2i EnemyAI::GetCloseToHeroGrid() {
    const Vec2i e = EnemyGrid();
    const Vec2i h = HeroGrid();
    const Vec3 heroPoint = hero->PhysicControlPoint();
    // The hero's distance is the upper limit for the walk: if the hero is 12 away, a cell 13 away
    // from the enemy is refused, even if it is close to the hero.
    const int a = Distance(h, e);
    for (int i = 0; i < CLOSE_TO_HERO_TRIES; ++i) {
        const int dx = RND::GetInt(-CLOSE_TO_HERO_REACH, CLOSE_TO_HERO_REACH, true);
        const int dy = RND::GetInt(-CLOSE_TO_HERO_REACH, CLOSE_TO_HERO_REACH, true);
        // Refused only when both offsets are small, which keeps a square around the hero free. A
        // cell just past the limit on one axis passes even with 0 on the other.
        if (std::abs(dx) <= CLOSE_TO_HERO_KEEP_OFF && std::abs(dy) <= CLOSE_TO_HERO_KEEP_OFF) continue;
        const Vec2i c = h + Vec2i(dx, dy);
        // IsInside has to come before IsFree reads the cell, and the line test is left to last,
        // for cells that passed everything else.
        if (!areaData->IsInside(c) || Distance(c, e) > a || !IsFree(c)) continue;
        if (IsClear(grid->GetWorldPosition(c, true), heroPoint)) return c;
    }
    return NO_GRID;
}

Vec2i EnemyAI::GetShortGrid(bool toSafeArea) {
    const int n = Constants::AIConstants::SHORT_DISTANCE_NODE_COUNT;
    const Vec2i e = EnemyGrid();
    const Vec3 eye = baseEnemy->PhysicControlPoint();
    possibleGrids.clear();
    // Steps of two thin out the search: an n of 4 would give the offsets -4, -2, 0, 2 and 4, so 25
    // cells are tested instead of 81.
    for (int dx = -n; dx <= n; dx += 2) {
        for (int dy = -n; dy <= n; dy += 2) {
            const Vec2i c = e + Vec2i(dx, dy);
            if (!areaData->IsInside(c) || !IsFree(c)) continue;
            // Equal safety passes, so an enemy on evenly rated ground still finds somewhere to go.
            if (toSafeArea && areaSafety(c.x, c.y) < areaSafety(e.x, e.y)) continue;
            // Only cells in a clear line from the enemy are kept, which leaves out near cells
            // behind an obstacle that could need a long way round.
            if (IsClear(eye, grid->GetWorldPosition(c, true))) possibleGrids.push_back(c);
        }
    }
    if (possibleGrids.empty()) {
        Vossil::DebugC::Log("AI", "No Safety Pos");
        return NO_GRID;
    }
    return RND::GetListItem(possibleGrids);
}

Vec2i EnemyAI::GetEscapeFromHeroGrid() {
    // The grid is cut into two blocks across and four along y. With 40 by 60 cells w is 20 and t
    // is 15, and a hero at cell (25, 31) stands in block (1, 2), which is then skipped.
    const int w = gridCountX / 2;
    const int t = gridCountY / 4;
    // A grid too small for the blocks would otherwise cause a division by zero below.
    if (w <= 0 || t <= 0) return NO_GRID;
    const Vec2i e = EnemyGrid();
    const Vec2i h = HeroGrid();
    const Vec2i heroBlock(h.x / w, h.y / t);
    const int a = Distance(e, h);
    std::vector<Vec2i> candidates;
    for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 4; ++k) {
            if (Vec2i(j, k) == heroBlock) continue;
            // Each block gets up to w random draws and adds its first fitting cell, so no block
            // can crowd out the others in the comparison below.
            for (int i = 0; i < w; ++i) {
                const int x = j * w + RND::GetInt(0, w);
                const int y = k * t + RND::GetInt(0, t);
                const Vec2i c(x, y);
                const int fromHero = Distance(c, h);
                // The cell must be farther from the hero than the enemy is now, and nearer to the
                // enemy than to the hero. With a at 10, a cell 14 from the hero passes at 12 from
                // the enemy but not at 15.
                if (IsFree(c) && fromHero > a && Distance(c, e) < fromHero) {
                    candidates.push_back(c);
                    break;
                }
            }
        }
    }
    if (candidates.empty()) return NO_GRID;
    Vec2i best = candidates.front();
    for (const Vec2i& c : candidates) {
        // Safety alone picks among the candidates; on a tie the earlier block wins.
        if (areaSafety(c.x, c.y) > areaSafety(best.x, best.y)) best = c;
    }
    return best;
}

Vec2i EnemyAI::GetRandomGrid() {
    // The tries are limited, so NO_GRID can come back although free cells exist.
    for (int i = 0; i < RANDOM_CELL_TRIES; ++i) {
        const int x = RND::GetInt(0, gridCountX);
        const int y = RND::GetInt(0, gridCountY);
        if (IsFree(Vec2i(x, y))) return Vec2i(x, y);
    }
    return NO_GRID;
}

Vec2i EnemyAI::GetSeeHeroGrid() {
    const Vec3 heroPoint = hero->PhysicControlPoint();
    for (int i = 0; i < RANDOM_CELL_TRIES; ++i) {
        const Vec2i c(RND::GetInt(0, gridCountX), RND::GetInt(0, gridCountY));
        // Sight is tested from the drawn cell and not from the enemy, and the walking distance
        // plays no part.
        if (IsFree(c) && IsClear(grid->GetWorldPosition(c, true), heroPoint)) return c;
    }
    return NO_GRID;
}

Vec2i EnemyAI::GetHideAreaGrid() {
    const std::vector<Vec2i>& cells = baseEnemy->F.AVAILABLE_GRIDS;
    const int n = static_cast<int>(cells.size());
    if (n == 0) return NO_GRID;
    const Vec2i e = EnemyGrid();
    std::vector<HideAreaPosData> data;
    data.reserve(cells.size());
    for (const Vec2i& c : cells)
        data.push_back({c, static_cast<float>(Distance(e, c))});
    // Exchange sort, as the draws below expect the same order on equal distances.
    for (int i = 0; i < n - 1; ++i) {
        for (int k = i; k < n; ++k) {
            if (data[static_cast<size_t>(i)].DISTANCE > data[static_cast<size_t>(k)].DISTANCE)
                std::swap(data[static_cast<size_t>(i)], data[static_cast<size_t>(k)]);
        }
    }
    // Picks among at most the three nearest cells, so the enemy does not run to the same one each
    // time. With a single cell, draws of 1 or 2 are repeated until 0 comes up; the empty list was
    // ruled out above, so a fitting draw exists.
    int r = RND::GetInt(0, 2, true);
    while (r > n - 1)
        r = RND::GetInt(0, 2, true);
    return data[static_cast<size_t>(r)].TARGET_GRID_INDEX;
}

Vec2i EnemyAI::GetAvailableGrid() {
    const std::vector<Vec2i>& cells = baseEnemy->F.AVAILABLE_GRIDS;
    if (cells.empty()) return NO_GRID;
    // Distance plays no part here, unlike in the choice of a hiding cell.
    return RND::GetListItem(cells);
}

Vec2i EnemyAI::DrawSniperTarget(const Vec2i& from) {
    const std::vector<Vec2i>& cells = baseEnemy->F.AVAILABLE_GRIDS;
    Vec2i p = NO_GRID;
    // The list must not be empty; both callers test that. The minimum distance is only a
    // preference: when all tries are too near, the last cell drawn is still returned.
    for (int i = 0; i < SNIPER_DRAW_TRIES; ++i) {
        p = RND::GetListItem(cells);
        if (Distance(p, from) > SNIPER_MIN_MOVE_DISTANCE) break;
    }
    return p;
}

Vec3 EnemyAI::GetSniperOutsidePosition(bool isShortMove) {
    EnemyControl::Features& f = baseEnemy->F;
    const Vec2i b =
        SniperRing::NearestByWorldDistance(*areaData, *grid, baseEnemy->GetTransform().Position());
    if (b == SniperRing::NO_GRID) return NO_POSITION;
    const int limit = isShortMove ? SNIPER_SHORT_MOVE_DISTANCE : SNIPER_NORMAL_MOVE_DISTANCE;
    f.AVAILABLE_GRIDS.clear();
    for (const Vec2i& c : areaData->SniperMoveGrids) {
        // Occupied ring cells are accepted, since the sniper goes to the point outside the cell
        // and does not enter it.
        if (c != b && Distance(b, c) < limit) f.AVAILABLE_GRIDS.push_back(c);
    }
    if (f.AVAILABLE_GRIDS.empty()) return NO_POSITION;
    const Vec2i p = DrawSniperTarget(b);
    // Remembered because the moves to the outside and along the inside measure from GRID_INDEX and
    // not from the enemy's position.
    f.GRID_INDEX = b;
    f.TARGET_GRID_INDEX = p;
    // Has to happen after ResetDecide, which switches the path search on for each new decision.
    f.DECIDE.IsNeedFindPath = false;
    return SniperRing::OutsidePoint(*areaData, *grid, p);
}

Vec3 EnemyAI::GetSniperToOutsidePosition() {
    EnemyControl::Features& f = baseEnemy->F;
    const Vec2i g = f.GRID_INDEX;
    Vec2i b = g;
    // Acts as an exclusive limit and then as the best distance so far. When no ring cell is
    // nearer, b stays at GRID_INDEX.
    int bestDistance = SNIPER_TO_OUTSIDE_DISTANCE;
    for (const Vec2i& c : areaData->SniperMoveGrids) {
        const int d = Distance(g, c);
        if (d < bestDistance) {
            bestDistance = d;
            b = c;
        }
    }
    f.DECIDE.IsNeedFindPath = false;
    if (SniperRing::HasOutwardDirection(*areaData, b)) return SniperRing::OutsidePoint(*areaData, *grid, b);
    // Without an outward direction the target is where the enemy already stands, so the move still
    // succeeds and the root stays MOVE.
    return baseEnemy->GetTransform().Position();
}

Vec3 EnemyAI::GetSniperToInsidePosition() {
    EnemyControl::Features& f = baseEnemy->F;
    const Vec2i b =
        SniperRing::NearestByWorldDistance(*areaData, *grid, baseEnemy->GetTransform().Position());
    // Another enemy holds the ring cell in front: stay outside this time.
    if (b == SniperRing::NO_GRID || !IsFree(b)) return NO_POSITION;
    f.TARGET_GRID_INDEX = b;
    f.DECIDE.IsNeedFindPath = false;
    return grid->GetWorldPosition(b, false);
}

Vec2i EnemyAI::GetSniperInsideGrid() {
    EnemyControl::Features& f = baseEnemy->F;
    const Vec2i g = f.GRID_INDEX;
    f.AVAILABLE_GRIDS.clear();
    for (const Vec2i& c : areaData->SniperMoveGrids) {
        // Sharing a row or column keeps the slide in a straight line. The cell must also be free,
        // because the sniper will stand in it.
        if ((c.x == g.x || c.y == g.y) && Distance(g, c) < SNIPER_SHORT_MOVE_DISTANCE && IsFree(c))
            f.AVAILABLE_GRIDS.push_back(c);
    }
    if (f.AVAILABLE_GRIDS.empty()) return NO_GRID;
    // IsNeedFindPath stays on here, so this move asks for a path search, unlike the other sniper
    // moves.
    return DrawSniperTarget(g);
}

}  // namespace AI
