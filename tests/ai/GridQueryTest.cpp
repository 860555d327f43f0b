// The five grid queries on the portrait battle grid with real colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "AIFixture.h"
#include "engine/physics/SphereCollider.h"
#include "scenes/HeroTemplates.h"

namespace {

using ai_test::EnemyTypes;
using ai_test::GridValues;
using engine::Vec2i;
using engine::Vec3;
using Scenes::BattleLayers;

// Orders cells by x, then by y. std::set treats two cells as the same when neither is less, so a
// repeated cell is stored once.
struct CellLess {
    bool operator()(const Vec2i& a, const Vec2i& b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};
using CellSet = std::set<Vec2i, CellLess>;

bool Contains(const std::vector<Vec2i>& cells, const Vec2i& c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Base for the query tests. Queries are called straight on the AIControl, without a think request,
// and leave their results in the enemy's AVAILABLE_ lists, which the next query of that kind
// overwrites.
class GridQuery : public ai_test::AITest {
protected:
    void SetUp() override {
        AITest::SetUp();
        queries = &BuildAI();
    }

    // Points at the object returned by BuildAI; the fixture does not delete it.
    AI::AIControl* queries = nullptr;
};

TEST_F(GridQuery, ShotRaysSeeOnlySolidLayersAndSightLinesOnlyObstacles) {
    // The masks are compared whole, so an extra layer fails as surely as a missing one. Bullets
    // are not among the four, which the test with a bullet on the firing line relies on.
    const uint32_t solid = BattleLayers::Mask(BattleLayers::OBSTACLE) |
                           BattleLayers::Mask(BattleLayers::BORDER) | BattleLayers::Mask(BattleLayers::HERO) |
                           BattleLayers::Mask(BattleLayers::ENEMY);
    EXPECT_EQ(queries->layerSolid, solid);
    EXPECT_EQ(queries->layerObstacle, BattleLayers::Mask(BattleLayers::OBSTACLE));
    EXPECT_EQ(ai->layerObstacle, BattleLayers::Mask(BattleLayers::OBSTACLE));
}

TEST_F(GridQuery, LookAroundInTheOpenFindsAllEightDirectionsShuffled) {
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    std::vector<std::vector<float>> orders;
    for (int i = 0; i < 6; ++i) {
        log.Clear();
        ASSERT_EQ(queries->AvailableCheckAround(enemy), 8);
        // The drawn order is stored before this copy is sorted; the sorted copy only serves to
        // check the set of angles.
        std::vector<float> angles = enemy.F.AVAILABLE_CHECK_ANGLES;
        orders.push_back(angles);
        std::sort(angles.begin(), angles.end());
        EXPECT_EQ(angles, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315}));
        EXPECT_EQ(Logged(), std::vector<std::string>{"Available Check Angles: 8"});
    }
    // Counts how many of the six orders equal the first. Six would mean the order never changed; a
    // single different one is enough to pass.
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()), 6) << "the order is drawn anew";
}

TEST_F(GridQuery, LookAroundRaysReachTenCells) {
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    const Vec3 p = enemy.GetTransform().Position();
    const float reach = area->CheckControlRayLenght;
    // Ten cells of a third of a unit each. The boxes below are placed relative to this reach, so
    // its value is pinned first.
    ASSERT_NEAR(reach, 3.333f, 0.001f);
    // Half the box's width is 0.25, so its near face is at about 3.283, just short of the ray's
    // end at 3.333. The western box starts at about 3.383 and is missed.
    BoxAt(p + Vec3(reach - 0.05f + 0.25f, 0.0f, 0.0f), Vec3(0.5f, 2.0f, 0.5f));     // just within reach: east
    BoxAt(p + Vec3(-(reach + 0.05f) - 0.25f, 0.0f, 0.0f), Vec3(0.5f, 2.0f, 0.5f));  // just beyond: west
    BoxAt(p + Vec3(0.0f, 0.0f, 1.0f), Vec3(0.5f, 0.4f, 0.5f));  // below the eye point: north
    queries->AvailableCheckAround(enemy);
    std::vector<float> angles = enemy.F.AVAILABLE_CHECK_ANGLES;
    std::sort(angles.begin(), angles.end());
    // Only 90, the angle towards positive x, drops out. 0 points to positive z and passes above
    // the low box; 270 ends just before the western one.
    EXPECT_EQ(angles, (std::vector<float>{0, 45, 135, 180, 225, 270, 315}));
}

// A dead end between walls: one free direction, so a decision never looks around there.
TEST_F(GridQuery, LookAroundInAPocketIsRefusedByTheDecision) {
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    const Vec3 p = enemy.GetTransform().Position();
    // The side walls have inner faces 0.6 from the enemy and run from z -1.0 to 2.0, and the back
    // wall closes z -0.6. A diagonal ray meets a side wall at z 0.6, well before the open end, so
    // only 0 stays free.
    BoxAt(p + Vec3(-0.75f, 0.0f, 0.5f), Vec3(0.3f, 2.0f, 3.0f));
    BoxAt(p + Vec3(0.75f, 0.0f, 0.5f), Vec3(0.3f, 2.0f, 3.0f));
    BoxAt(p + Vec3(0.0f, 0.0f, -0.75f), Vec3(1.8f, 2.0f, 0.3f));
    EXPECT_EQ(queries->AvailableCheckAround(enemy), 1);
    EXPECT_EQ(enemy.F.AVAILABLE_CHECK_ANGLES, std::vector<float>{0.0f});

    // With no hero seen or known and no bullets, the draw of 0 is left to choose among quiet
    // actions.
    enemy.F.IS_SEE_HERO = false;
    enemy.F.IS_HERO_LOCATION_KNOW = false;
    enemy.F.BULLET_COUNT = 0;
    AI::DecideNormal& manager = *ai->decideNormal;
    manager.percentDraw = [] { return 0; };
    // The manager is driven by hand in this order: the enemy and hero first, then a reset of the
    // old decision, then the new one.
    manager.SetDecideValues(enemy, hero);
    manager.ResetDecide();
    manager.SetDecide();
    EXPECT_EQ(enemy.F.DECIDE.Root, Constants::DecideRoots::MOVE);
    EXPECT_EQ(enemy.F.DECIDE.Move, Constants::DecideMoves::SAFETY_SHORT);
}

// Scene for the hiding and same-distance queries: the wall parts the hero at (18, 20) from the
// enemy at (18, 45), so both hidden and visible cells exist.
class HideQuery : public GridQuery {
protected:
    void SetUp() override {
        GridQuery::SetUp();
        // A long wall across the area between the hero and the enemy, a crate, and a
        // knee-high crate that hides the ground beside (5, 15) but not its eye point.
        Box(8, 30, 28, 31);
        Box(28, 50, 31, 53);
        Box(7, 15, 8, 16, 0.5f);
        RebuildGrid();
        HeroAt(Vec2i(18, 20));
        enemy = &Spawn(EnemyTypes::NORMAL, E_CELL);
    }

    // Every free cell of the every-fourth-cell lattice whose offsets from the
    // enemy's cell start at minus the grid's counts: here x = 1, 5, ... and y = 3, 7, ...
    CellSet FreeLattice() const {
        CellSet out;
        // The grid is wider than 18 and taller than 45 cells, so x0 and y0 are negative and the
        // differences below never are; the % 4 tests need no care for negative remainders.
        const int x0 = E_CELL.x - area->GridCountX;
        const int y0 = E_CELL.y - area->GridCountY;
        for (int x = 0; x < area->GridCountX; ++x) {
            for (int y = 0; y < area->GridCountY; ++y) {
                // For example (17, 35) is on the lattice: it lies 16 from x = 1 and 32 from y = 3,
                // both multiples of 4.
                if ((x - x0) % 4 == 0 && (y - y0) % 4 == 0 && IsFree(Vec2i(x, y))) out.insert(Vec2i(x, y));
            }
        }
        return out;
    }

    static constexpr Vec2i E_CELL{18, 45};
    EnemyControl::BaseEnemy* enemy = nullptr;
};

TEST_F(HideQuery, HidingCellsNeverSeeTheHeroAndTogetherWithClearCellsCoverTheLattice) {
    const int hidden = queries->AvailableHideOrClearGrids(*enemy, false);
    // Copied because the second query, with true, fills the same list with the cells that see the
    // hero.
    const std::vector<Vec2i> hideCells = enemy->F.AVAILABLE_GRIDS;
    ASSERT_EQ(hidden, static_cast<int>(hideCells.size()));
    // Without a minimum, an empty result would pass the loop below unnoticed.
    ASSERT_GT(hidden, 10);
    for (const Vec2i& c : hideCells) {
        EXPECT_EQ(area->GetGridValue(c), GridValues::EMPTY);
        EXPECT_FALSE(SeesHero(Eye(c))) << c.x << "," << c.y;
    }
    EXPECT_TRUE(Contains(hideCells, Vec2i(17, 35))) << "right behind the wall";
    // (5, 15) is on the lattice, 4 from x = 1 and 12 from y = 3, so the stride is not what keeps
    // it out; its eye point sees the hero.
    EXPECT_FALSE(Contains(hideCells, Vec2i(5, 15))) << "seen over the low crate";

    const int clear = queries->AvailableHideOrClearGrids(*enemy, true);
    const std::vector<Vec2i> clearCells = enemy->F.AVAILABLE_GRIDS;
    ASSERT_EQ(clear, static_cast<int>(clearCells.size()));
    for (const Vec2i& c : clearCells)
        EXPECT_TRUE(SeesHero(Eye(c))) << c.x << "," << c.y;

    CellSet all(hideCells.begin(), hideCells.end());
    all.insert(clearCells.begin(), clearCells.end());
    // The set drops repeats, so equal sizes prove both that the two lists share no cell and that
    // neither holds one twice.
    EXPECT_EQ(all.size(), hideCells.size() + clearCells.size()) << "no cell is both";
    // Sight only sorts the free lattice cells into two groups; none may be lost between them and
    // none added from off the lattice.
    EXPECT_EQ(all, FreeLattice());
}

TEST_F(HideQuery, CellsHeldOrClaimedByEnemiesAreNeverHidingCells) {
    const Vec2i claimed(17, 35);
    const Vec2i held(13, 39);
    // The first query shows that both cells are offered while nobody uses them, so their absence
    // later is due to the claim and the spawned enemy.
    queries->AvailableHideOrClearGrids(*enemy, false);
    ASSERT_TRUE(Contains(enemy->F.AVAILABLE_GRIDS, claimed));
    ASSERT_TRUE(Contains(enemy->F.AVAILABLE_GRIDS, held));

    // A claim is only a value in the grid with nobody standing there, while the other cell is
    // taken by an actual enemy. Both must be enough to exclude a cell.
    control->SetGridValue(claimed, GridValues::EMPTY, GridValues::TARGET_POS);
    Spawn(EnemyTypes::ROOKIE, held);
    log.Clear();
    queries->AvailableHideOrClearGrids(*enemy, false);
    EXPECT_FALSE(Contains(enemy->F.AVAILABLE_GRIDS, claimed));
    EXPECT_FALSE(Contains(enemy->F.AVAILABLE_GRIDS, held));
    EXPECT_TRUE(Logged().empty()) << "this query writes no line";
}

// Free even cells about as far from the hero as the enemy (within 200) and 80 ... 400
// from the enemy, band edges included, in the order x then y. From (18, 44) all
// three edges fall on even cells.
TEST_F(HideQuery, SameDistanceCellsAreExactlyTheBand) {
    const Vec2i h(18, 20);
    const Vec2i e(18, 44);
    // Moves the enemy up from the fixture's odd row 45, since the edges of the band are only met
    // from an even one.
    enemy->GetTransform().SetPosition(Centre(e));
    // Distances are squared cells: 24 rows give 576, so cells from 376 to 776 from the hero
    // qualify.
    const int a = Distance(e, h);
    for (bool mustSee : {true, false}) {
        log.Clear();
        const int n = queries->AvailableSameDistanceFromHeroGrids(*enemy, mustSee);
        const std::vector<Vec2i> cells = enemy->F.AVAILABLE_GRIDS;
        ASSERT_EQ(n, static_cast<int>(cells.size()));
        EXPECT_EQ(Logged(), std::vector<std::string>{"Same Distance Grid: " + std::to_string(n)});
        std::vector<Vec2i> expected;
        int edges = 0;
        for (int x = 0; x < area->GridCountX; ++x) {
            for (int y = 0; y < area->GridCountY; ++y) {
                const Vec2i c(x, y);
                const int fromHero = std::abs(Distance(c, h) - a);
                const int fromEnemy = Distance(c, e);
                // Edge cases by number: (26, 40) is 64 + 16 = 80 from the enemy, (2, 32) is 256 +
                // 144 = 400 from it, and (28, 46) is 100 + 676 = 776 from the hero, exactly 200
                // more than the enemy.
                if (x % 2 == 0 && y % 2 == 0 && IsFree(c) && fromHero <= 200 && fromEnemy >= 80 &&
                    fromEnemy <= 400 && SeesHero(Eye(c)) == mustSee) {
                    expected.push_back(c);
                    edges += fromHero == 200 || fromEnemy == 80 || fromEnemy == 400;
                }
            }
        }
        // The lists are compared as vectors, so the order of the cells is checked as well as their
        // choice.
        EXPECT_EQ(cells, expected) << "mustSee " << mustSee;
        // If no expected cell lay on an edge, a query using < in place of <= would go unnoticed.
        EXPECT_GE(edges, 2) << "the band's edges are in the scene";
    }
}

TEST_F(GridQuery, SameDistanceOnTheHerosCellStaysNearTheHero) {
    HeroAt(Vec2i(18, 40));
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 40));
    // On the hero's own cell the enemy's distance is 0, so the 200 tolerance becomes the outer
    // limit and is tighter than the usual 400. The inner limit of 80 still holds.
    ASSERT_GT(queries->AvailableSameDistanceFromHeroGrids(enemy, true), 0);
    for (const Vec2i& c : enemy.F.AVAILABLE_GRIDS) {
        EXPECT_LE(Distance(c, Vec2i(18, 40)), 200) << c.x << "," << c.y;
        EXPECT_GE(Distance(c, Vec2i(18, 40)), 80) << c.x << "," << c.y;
    }
}

// The hero at (18, 20), the enemy at (18, 40); (24, 36) is a firing position
// with a straight line to the hero through (21, 28).
class ShotQuery : public GridQuery {
protected:
    void SetUp() override {
        GridQuery::SetUp();
        HeroAt(Vec2i(18, 20));
        enemy = &Spawn(EnemyTypes::NORMAL, Vec2i(18, 40));
    }
    // Runs the query afresh and tells whether SPOT is in the result, checking the returned count
    // and the log line on the way. Tests call it again after changing the scene.
    bool Offered() {
        log.Clear();
        const int n = queries->AvailableChangeSeeHeroPositions(*enemy);
        EXPECT_EQ(n, static_cast<int>(enemy->F.AVAILABLE_GRIDS.size()));
        EXPECT_EQ(Logged(), std::vector<std::string>{"Available Shot Grids: " + std::to_string(n)});
        return Contains(enemy->F.AVAILABLE_GRIDS, SPOT);
    }
    // The midpoint between (24, 36) and (18, 20) is (21, 28), where the tests put whatever should
    // or should not block the shot.
    Vec3 OnTheLine() const { return (Centre(SPOT) + Centre(Vec2i(18, 20))) / 2.0f; }

    static constexpr Vec2i SPOT{24, 36};
    EnemyControl::BaseEnemy* enemy = nullptr;
};

TEST_F(ShotQuery, FiringPositionsAreNearbyWithARealShot) {
    ASSERT_TRUE(Offered());
    // On the edges of the band: 20 and 100 squared cells from the enemy.
    EXPECT_TRUE(Contains(enemy->F.AVAILABLE_GRIDS, Vec2i(20, 36)));
    EXPECT_TRUE(Contains(enemy->F.AVAILABLE_GRIDS, Vec2i(10, 34)));
    const int a = Distance(Vec2i(18, 40), Vec2i(18, 20));
    for (const Vec2i& c : enemy->F.AVAILABLE_GRIDS) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(c.x % 2, 0);
        EXPECT_EQ(c.y % 2, 0);
        EXPECT_TRUE(IsFree(c));
        EXPECT_LE(std::abs(Distance(c, Vec2i(18, 20)) - a), 200);
        EXPECT_GE(Distance(c, Vec2i(18, 40)), 20);
        EXPECT_LE(Distance(c, Vec2i(18, 40)), 100);
    }
}

TEST_F(ShotQuery, AnotherEnemyInTheWayRejectsTheCell) {
    EnemyControl::BaseEnemy& blocker = Spawn(EnemyTypes::ROOKIE, Vec2i(21, 28));
    // SPOT itself is free and no obstacle hides the hero from it, so the refusal can only come
    // from the shot ray, which also stops at enemies.
    ASSERT_TRUE(IsFree(SPOT));
    ASSERT_TRUE(SeesHero(Eye(SPOT))) << "no obstacle hides the hero";
    EXPECT_FALSE(Offered());
    // The same query succeeds once the blocker is gone, so the refusal depends on where it stands
    // and nothing is remembered between calls.
    blocker.GetTransform().SetPosition(Centre(Vec2i(5, 70)));
    EXPECT_TRUE(Offered());
}

TEST_F(ShotQuery, AnObstacleInTheWayRejectsTheCell) {
    // A narrow solid post on the line is enough; the trigger test below puts larger volumes there
    // without effect.
    BoxAt(OnTheLine(), Vec3(0.4f, 2.0f, 0.4f));
    EXPECT_FALSE(Offered());
}

// Triggers (the tap plane, mine and knife volumes) and bullets in flight are no cover.
TEST_F(ShotQuery, TriggersAndBulletsDoNotBlockTheShot) {
    Scenes::HeroTemplates::SetupLayers(E().GetLayers());
    BoxAt(OnTheLine(), Vec3(1.0f, 2.0f, 1.0f), Scenes::HeroTemplates::TOUCH_CONTROL).SetTrigger(true);
    // This volume is on the obstacle layer, which the shot ray does include, so only its trigger
    // flag can let the shot through.
    BoxAt(OnTheLine() + Vec3(0.5f, 0.0f, 1.0f), Vec3(1.0f, 2.0f, 1.0f), BattleLayers::OBSTACLE)
        .SetTrigger(true);
    engine::Object& bullet = E().CreateObject("Bullet");
    bullet.SetLayer(BattleLayers::BULLET);
    bullet.GetTransform().SetPosition(OnTheLine() + Vec3(0.0f, 1.0f, 0.0f));
    // The bullet's collider is not made a trigger, so here it is the layer that keeps it out of
    // the shot test.
    bullet.AddComponent<engine::SphereCollider>(0.3f);
    EXPECT_TRUE(Offered());
}

// The sniper stands outside below ring cell (18, 1).
class SniperShotQuery : public GridQuery {
protected:
    void SetUp() override {
        GridQuery::SetUp();
        HeroAt(Vec2i(18, 30));
        sniper = &Spawn(EnemyTypes::SNIPER, RING, false);
        // The sniper is moved straight down from the ring cell by the area's own outside distance,
        // and the flag below is set to match the new position.
        sniper->GetTransform().SetPosition(Centre(RING) -
                                           Vec3(0.0f, 0.0f, area->SniperMoveDistanceToOutside));
        sniper->F.IS_SNIPER_IS_INSIDE = false;
    }
    static constexpr Vec2i RING{18, 1};
    EnemyControl::BaseEnemy* sniper = nullptr;
};

TEST_F(SniperShotQuery, TheRingCellInFrontMustBeFreeAndHaveAShot) {
    // Establishes that the shot is free before anything is added; the refusals that follow are
    // measured against this.
    EXPECT_TRUE(queries->IsSniperTargetGridAvailableForShot(*sniper));

    // (18, 12) lies in the same column between the ring cell and the hero at (18, 30), so the
    // enemy stands right on the line.
    EnemyControl::BaseEnemy& other = Spawn(EnemyTypes::ROOKIE, Vec2i(18, 12));
    EXPECT_FALSE(queries->IsSniperTargetGridAvailableForShot(*sniper)) << "an enemy in the line of fire";
    other.GetTransform().SetPosition(Centre(Vec2i(5, 70)));
    EXPECT_TRUE(queries->IsSniperTargetGridAvailableForShot(*sniper));

    // The claim is put on (18, 2), one row above RING. The line of fire is open again at this
    // point, so the claim alone causes the refusal.
    control->SetGridValue(Vec2i(18, 2), GridValues::EMPTY, GridValues::TARGET_POS);
    EXPECT_FALSE(queries->IsSniperTargetGridAvailableForShot(*sniper)) << "the ring cell is claimed";
    // The claim is taken back before the box is added, so the last refusal cannot be due to it.
    control->SetGridValue(Vec2i(18, 2), GridValues::TARGET_POS, GridValues::EMPTY);

    BoxAt(Centre(Vec2i(18, 15)), Vec3(1.0f, 2.0f, 0.3f));
    EXPECT_FALSE(queries->IsSniperTargetGridAvailableForShot(*sniper)) << "an obstacle in the line of fire";
}

}  // namespace
