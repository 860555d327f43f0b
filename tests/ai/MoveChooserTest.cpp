// Where a move goes: the choosers of EnemyAI on the portrait grid with real colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "AIFixture.h"
#include "ai/SniperRing.h"

namespace {

using ai_test::EnemyTypes;
using ai_test::GridValues;
using engine::Vec2i;
using engine::Vec3;

bool Contains(const std::vector<Vec2i>& cells, const Vec2i& c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Each test names the asking enemy, calls a chooser on ai and compares the result with cells
// worked out in the test itself. Where the draw matters, the test copies the shared generator
// before the call and replays the same draws on the copy.
class MoveChooser : public ai_test::AITest {
protected:
    // The grid is rebuilt only after the last box stands, so that the cells the choosers take for
    // free agree with the colliders that block sight. A box added later in a test would need
    // another rebuild.
    void SetUp() override {
        AITest::SetUp();
        BuildAI();
        // Crates and walls spread over the area, so that shelter and sight vary.
        Box(8, 30, 20, 31);
        Box(24, 40, 26, 44);
        Box(5, 50, 8, 52);
        Box(14, 58, 22, 58);
        Box(28, 12, 30, 16);
        RebuildGrid();
    }

    // Makes the spawned enemy the one ai chooses for. Spawned like this it also holds its own cell
    // and the neighbours, so a chooser that wants free cells cannot return the cell it stands on.
    EnemyControl::BaseEnemy& Asking(EnemyTypes kind, const Vec2i& cell) {
        EnemyControl::BaseEnemy& enemy = Spawn(kind, cell);
        ai->baseEnemy = &enemy;
        return enemy;
    }
    int Safety(const Vec2i& c) const { return ai->areaSafety(c.x, c.y); }
};

// The plain short move comes first because its candidates are the reference: the sheltered move
// has to pick from the same cells, less those with a lower safety than the enemy's own.
TEST_F(MoveChooser, SafetyShortNeverLowersShelter) {
    const Vec2i e(17, 33);
    EnemyControl::BaseEnemy& enemy = Asking(EnemyTypes::NORMAL, e);
    ASSERT_GT(Safety(e), 0);

    // Every second cell up to 12 away in each axis, free and in the enemy's sight, x-major.
    std::vector<Vec2i> reachable;
    // Steps of 2 from -12 to 12 give 13 offsets per axis, so at most 169 cells. The x loop must
    // stay outside: the list is compared element by element and the drawn index picks by position.
    for (int dx = -12; dx <= 12; dx += 2) {
        for (int dy = -12; dy <= 12; dy += 2) {
            const Vec2i c = e + Vec2i(dx, dy);
            if (area->IsInside(c) && IsFree(c) &&
                !engine::Physics::Linecast(enemy.PhysicControlPoint(), Eye(c), ai->layerObstacle))
                reachable.push_back(c);
        }
    }
    // An argument of 0 leaves its axis out. reaches(12, 0) asks for a listed cell with x = 17 + 12
    // = 29 at whatever y. Without these edge cells a chooser with a shorter reach could pass
    // unnoticed.
    auto reaches = [&](int dx, int dy) {
        return std::any_of(reachable.begin(), reachable.end(), [&](const Vec2i& c) {
            return (dx != 0 && c.x - e.x == dx) || (dy != 0 && c.y - e.y == dy);
        });
    };
    // The wall below hides the lowest row.
    ASSERT_TRUE(reaches(12, 0) && reaches(-12, 0) && reaches(0, 12)) << "the lattice's edges are in sight";
    // The copy has to be taken before the call, while both generators are in the same state. One
    // draw over the list size then gives the index that GetShortGrid must have used.
    engine::Random oracle = engine::SharedRandom();
    EXPECT_EQ(ai->GetShortGrid(false),
              reachable[static_cast<size_t>(oracle.Range(0, static_cast<int>(reachable.size())))]);
    // Kept as a copy, because the calls with true below go through the same possibleGrids member.
    const std::vector<Vec2i> any = ai->possibleGrids;
    EXPECT_EQ(any, reachable);
    ASSERT_TRUE(std::any_of(any.begin(), any.end(), [&](const Vec2i& c) { return Safety(c) < Safety(e); }))
        << "the plain short move has less sheltered cells to offer";

    // The choice is random, so it is repeated. Checking the whole candidate list in every round
    // also catches a less sheltered cell that was offered but happened not to be drawn.
    for (int i = 0; i < 100; ++i) {
        const Vec2i c = ai->GetShortGrid(true);
        ASSERT_NE(c, AI::EnemyAI::NO_GRID);
        EXPECT_GE(Safety(c), Safety(e));
        EXPECT_TRUE(Contains(any, c));
        for (const Vec2i& p : ai->possibleGrids)
            EXPECT_GE(Safety(p), Safety(e));
    }
}

// Any free spot 4 to 10 cells from the hero in one axis, at most 10 in both, no
// farther from the enemy than the hero is, in the hero's sight; all of them in time.
TEST_F(MoveChooser, CloseToHeroChoosesEverySpotInItsRingAndNoOther) {
    const Vec2i h(18, 20);
    HeroAt(h);
    const Vec2i e(18, 45);
    Asking(EnemyTypes::NORMAL, e);
    // Distance is squared: 25 rows apart gives 625. The same scale holds for every limit compared
    // with Distance in these tests.
    const int a = Distance(e, h);
    std::set<std::pair<int, int>> spots;
    for (int dx = -10; dx <= 10; ++dx) {
        for (int dy = -10; dy <= 10; ++dy) {
            const Vec2i c = h + Vec2i(dx, dy);
            if ((std::abs(dx) >= 4 || std::abs(dy) >= 4) && area->IsInside(c) && Distance(c, e) <= a &&
                IsFree(c) && SeesHero(Eye(c)))
                spots.insert({c.x, c.y});
        }
    }
    // Both cells lie 7 columns and 24 rows from the enemy, and 49 + 576 = 625 equals the hero's
    // distance. They prove that the limit is inclusive; with a strict comparison they would drop
    // out.
    ASSERT_TRUE(spots.count({25, 21}) && spots.count({11, 21}))
        << "exactly as far from the enemy as the hero";
    // The distance limit leaves at most 181 offsets before shelter and sight are looked at. With
    // even draws that is some 22 hits per spot in 4000 calls, so a spot still missing at the end
    // points to a wrong rule and not to bad luck.
    std::set<std::pair<int, int>> chosen;
    for (int i = 0; i < 4000; ++i) {
        const Vec2i c = ai->GetCloseToHeroGrid();
        ASSERT_NE(c, AI::EnemyAI::NO_GRID);
        chosen.insert({c.x, c.y});
    }
    EXPECT_EQ(chosen, spots);
}

// The draws of a replayed battle must match: dx before dy, both -10 ... 10.
TEST_F(MoveChooser, CloseToHeroDrawsOffsetsInOrder) {
    HeroAt(Vec2i(18, 64));
    const Vec2i e(18, 70);
    Asking(EnemyTypes::NORMAL, e);
    engine::SharedRandom().InitState(3);
    // Copied after the seed is set and before the chooser runs; in another order the two would not
    // draw the same numbers.
    engine::Random oracle = engine::SharedRandom();
    const Vec2i c = ai->GetCloseToHeroGrid();
    Vec2i expected = AI::EnemyAI::NO_GRID;
    // Sight is left out of this replay on purpose of the layout: a spot may be at most 6 cells
    // from (18, 70), so its y is 64 or more, and the nearest wall is at y = 58, behind the hero.
    for (int i = 0; i < 40 && expected == AI::EnemyAI::NO_GRID; ++i) {
        // The upper bound is exclusive, so 11 makes 10 the largest offset. A rejected pair still
        // uses up two draws, which is why both are drawn before the test.
        const int dx = oracle.Range(-10, 11);
        const int dy = oracle.Range(-10, 11);
        const Vec2i t = Vec2i(18, 64) + Vec2i(dx, dy);
        if ((std::abs(dx) > 3 || std::abs(dy) > 3) && area->IsInside(t) &&
            Distance(t, e) <= Distance(e, Vec2i(18, 64)) && IsFree(t))
            expected = t;
    }
    EXPECT_EQ(c, expected);
}

// Blocks of 18 x 19 cells: the hero's block at the top right is skipped and the
// most sheltered candidate wins, the earliest found (column-major) on ties.
TEST_F(MoveChooser, EscapeFromHeroSkipsTheHerosBlockAndTakesTheMostShelteredCandidate) {
    HeroAt(Vec2i(30, 70));
    const Vec2i e(25, 50);
    Asking(EnemyTypes::NORMAL, e);
    const int a = Distance(e, Vec2i(30, 70));
    // Integer division gives the block: the hero at (30, 70) is in (1, 3), the enemy at (25, 50)
    // in (1, 2). The grid does not divide evenly, so column 36 and rows 76 and 77 fall into blocks
    // of index 2 and 4.
    auto blockOf = [](const Vec2i& c) { return Vec2i(c.x / 18, c.y / 19); };
    // Replaces the safety table of ai with one that is 0 outside the listed blocks, so the winner
    // depends on the row alone and not on the real area.
    auto shelter = [&](std::vector<std::pair<Vec2i, int>> blocks) {
        ai->areaSafety = AStar::Array2D<int>(area->GridCountX, area->GridCountY, 0);
        for (int x = 0; x < area->GridCountX; ++x) {
            for (int y = 0; y < area->GridCountY; ++y) {
                for (const auto& [block, value] : blocks)
                    if (blockOf(Vec2i(x, y)) == block) ai->areaSafety(x, y) = value;
            }
        }
    };
    struct Row {
        std::vector<std::pair<Vec2i, int>> shelter;
        Vec2i expectedBlock;
    };
    // The hero's block has the highest value, 250, in each row, so choosing by shelter alone would
    // fail. In the first row the rest tie at 0 and (0, 0) is found first. In the second, (0, 2)
    // and (1, 1) tie at 60 and the lower column wins. In the third, 59 against 60 is enough to
    // turn the choice.
    const std::vector<Row> rows = {
        {{{Vec2i(1, 3), 250}}, Vec2i(0, 0)},
        {{{Vec2i(1, 3), 250}, {Vec2i(1, 1), 60}, {Vec2i(0, 2), 60}}, Vec2i(0, 2)},
        {{{Vec2i(1, 3), 250}, {Vec2i(1, 1), 60}, {Vec2i(0, 2), 59}}, Vec2i(1, 1)},
    };
    for (const Row& row : rows) {
        shelter(row.shelter);
        for (int i = 0; i < 20; ++i) {
            const Vec2i c = ai->GetEscapeFromHeroGrid();
            ASSERT_NE(c, AI::EnemyAI::NO_GRID);
            EXPECT_EQ(blockOf(c), row.expectedBlock) << c.x << "," << c.y;
            EXPECT_TRUE(IsFree(c));
            // The cell must be farther from the hero than the enemy is now, 25 + 400 = 425
            // squared, and the next check keeps it nearer to the enemy than to the hero, so that
            // the way there does not lead past him.
            EXPECT_GT(Distance(c, Vec2i(30, 70)), a);
            EXPECT_LT(Distance(c, e), Distance(c, Vec2i(30, 70)));
        }
    }
}

TEST_F(MoveChooser, RandomAndSeeHeroCellsAreFreeAndTheFirstDrawnThatFits) {
    HeroAt(Vec2i(18, 20));
    Asking(EnemyTypes::NORMAL, Vec2i(18, 45));
    engine::SharedRandom().InitState(11);
    engine::Random oracle = engine::SharedRandom();
    // The copy and the shared generator run on side by side through all 50 calls. A single extra
    // or missing draw in GetRandomGrid would shift every later cell.
    for (int i = 0; i < 50; ++i) {
        Vec2i expected = AI::EnemyAI::NO_GRID;
        for (int k = 0; k < 250 && expected == AI::EnemyAI::NO_GRID; ++k) {
            const int x = oracle.Range(0, area->GridCountX);
            const int y = oracle.Range(0, area->GridCountY);
            if (IsFree(Vec2i(x, y))) expected = Vec2i(x, y);
        }
        EXPECT_EQ(ai->GetRandomGrid(), expected);
    }
    for (int i = 0; i < 50; ++i) {
        const Vec2i c = ai->GetSeeHeroGrid();
        ASSERT_NE(c, AI::EnemyAI::NO_GRID);
        EXPECT_TRUE(IsFree(c));
        EXPECT_TRUE(SeesHero(Eye(c))) << c.x << "," << c.y;
    }
}

TEST_F(MoveChooser, HidingGoesToOneOfTheThreeNearestCandidates) {
    const Vec2i e(18, 45);
    EnemyControl::BaseEnemy& enemy = Asking(EnemyTypes::NORMAL, e);
    struct Row {
        std::vector<Vec2i> cells;
        std::set<std::pair<int, int>> chosen;
    };
    const std::vector<Row> rows = {
        // Listed out of order; distances 100, 4, 36, 64, 16.
        {{Vec2i(28, 45), Vec2i(18, 47), Vec2i(12, 45), Vec2i(18, 53), Vec2i(14, 45)},
         {{18, 47}, {14, 45}, {12, 45}}},
        {{Vec2i(28, 45), Vec2i(18, 47)}, {{28, 45}, {18, 47}}},
        {{Vec2i(28, 45)}, {{28, 45}}},
    };
    for (const Row& row : rows) {
        enemy.F.AVAILABLE_GRIDS = row.cells;
        std::set<std::pair<int, int>> seen;
        // With at most three cells to choose from, 60 even draws practically always show each of
        // them, so the sets can be compared for equality. Lists of two and one must work without a
        // third candidate.
        for (int i = 0; i < 60; ++i) {
            const Vec2i c = ai->GetHideAreaGrid();
            seen.insert({c.x, c.y});
        }
        EXPECT_EQ(seen, row.chosen);
    }
    enemy.F.AVAILABLE_GRIDS.clear();
    // Comparing the next number of both generators shows whether the calls in between moved the
    // shared one. A stray draw on an empty list would change everything a replay draws afterwards.
    engine::Random before = engine::SharedRandom();
    EXPECT_EQ(ai->GetHideAreaGrid(), AI::EnemyAI::NO_GRID);
    EXPECT_EQ(ai->GetAvailableGrid(), AI::EnemyAI::NO_GRID);
    EXPECT_EQ(engine::SharedRandom().NextU32(), before.NextU32()) << "an empty list draws nothing";
}

// Snipers on the ring of the 37 x 78 grid: (18, 1) is on the bottom side.
class SniperMoves : public MoveChooser {
protected:
    // The sniper is spawned with false so that its ring cell stays free, then moved to the point
    // outside that cell. Position and inside flag have to be set together, as the moves start from
    // both.
    EnemyControl::BaseEnemy& SniperOutsideBelow(const Vec2i& ring) {
        EnemyControl::BaseEnemy& sniper = Spawn(EnemyTypes::SNIPER, ring, false);
        sniper.GetTransform().SetPosition(AI::SniperRing::OutsidePoint(*area, *grid, ring));
        sniper.F.IS_SNIPER_IS_INSIDE = false;
        ai->baseEnemy = &sniper;
        return sniper;
    }
};

TEST_F(SniperMoves, OutwardDirectionsAndOutsidePoints) {
    const float d = area->SniperMoveDistanceToOutside;
    ASSERT_NEAR(d, 1.5f, 1e-5f);
    struct Row {
        Vec2i cell;
        Vec3 direction;
    };
    // The corner (1, 1) belongs to the left and the bottom side, and left wins. (18, 40) is not on
    // the ring: its direction is zero, so the outside point is simply the centre of the cell.
    for (const Row& r : {Row{Vec2i(1, 40), Vec3(-1, 0, 0)}, Row{Vec2i(18, 1), Vec3(0, 0, -1)},
                         Row{Vec2i(35, 40), Vec3(1, 0, 0)}, Row{Vec2i(18, 76), Vec3(0, 0, 1)},
                         Row{Vec2i(1, 1), Vec3(-1, 0, 0)}, Row{Vec2i(18, 40), Vec3(0)}}) {
        EXPECT_EQ(AI::SniperRing::OutwardDirection(*area, r.cell), r.direction)
            << r.cell.x << "," << r.cell.y;
        const Vec3 p = AI::SniperRing::OutsidePoint(*area, *grid, r.cell);
        EXPECT_NEAR(glm::distance(p, Centre(r.cell) + r.direction * d), 0.0f, 1e-5f);
    }
}

TEST_F(SniperMoves, AlongTheOutsideDrawsAFarEnoughRingCell) {
    const Vec2i b(18, 1);
    EnemyControl::BaseEnemy& sniper = SniperOutsideBelow(b);
    for (int seed = 1; seed <= 120; ++seed) {
        const bool isShort = seed % 2 == 0;
        SCOPED_TRACE(seed);
        // Cleared in every round, so that the later check proves the call found the sniper's ring
        // cell (18, 1) itself.
        sniper.F.GRID_INDEX = Vec2i(-1, -1);
        engine::SharedRandom().InitState(static_cast<uint64_t>(seed));
        engine::Random oracle = engine::SharedRandom();
        const Vec3 p = ai->GetSniperOutsidePosition(isShort);

        const std::vector<Vec2i>& list = sniper.F.AVAILABLE_GRIDS;
        // Squared limits: a short move reaches about 17 cells, a long one about 28. The corner
        // neighbour (1, 2) is just within the short one, as 17 x 17 + 1 x 1 = 290.
        const int limit = isShort ? 300 : 800;
        std::vector<Vec2i> expectedList;
        for (const Vec2i& c : area->SniperMoveGrids)
            if (c != b && Distance(b, c) < limit) expectedList.push_back(c);
        EXPECT_EQ(list, expectedList) << "every other ring cell in reach, in ring order";
        EXPECT_TRUE(Contains(list, Vec2i(1, 2))) << "round the corner counts too";

        Vec2i expected = AI::EnemyAI::NO_GRID;
        // Up to ten draws look for a cell more than 10 cells away, squared above 100. If none of
        // them is, the tenth stands although it is near, so a target is always found.
        for (int i = 0; i < 10; ++i) {
            expected = list[static_cast<size_t>(oracle.Range(0, static_cast<int>(list.size())))];
            if (Distance(expected, b) > 100) break;
        }
        EXPECT_EQ(sniper.F.TARGET_GRID_INDEX, expected);
        EXPECT_EQ(sniper.F.GRID_INDEX, b);
        EXPECT_FALSE(sniper.F.DECIDE.IsNeedFindPath);
        EXPECT_EQ(p, AI::SniperRing::OutsidePoint(*area, *grid, expected));
    }
}

TEST_F(SniperMoves, IntoTheAreaOnlyThroughAFreeRingCell) {
    EnemyControl::BaseEnemy& sniper = SniperOutsideBelow(Vec2i(18, 1));
    // Set to true first, since otherwise the check for false below would pass even if the call
    // never touched the flag.
    sniper.F.DECIDE.IsNeedFindPath = true;
    EXPECT_EQ(ai->GetSniperToInsidePosition(), Centre(Vec2i(18, 1)));
    EXPECT_EQ(sniper.F.TARGET_GRID_INDEX, Vec2i(18, 1));
    EXPECT_FALSE(sniper.F.DECIDE.IsNeedFindPath);

    sniper.F.TARGET_GRID_INDEX = Vec2i(-1, -1);
    // A soldier holds the cells around its own as well, so one at (19, 2) also covers (18, 1). The
    // refused move must leave the target as it was.
    Spawn(EnemyTypes::ROOKIE, Vec2i(19, 2));
    EXPECT_EQ(ai->GetSniperToInsidePosition(), AI::EnemyAI::NO_POSITION);
    EXPECT_EQ(sniper.F.TARGET_GRID_INDEX, Vec2i(-1, -1));
}

TEST_F(SniperMoves, AlongTheInsideStaysOnItsSideAndWalks) {
    const Vec2i g(18, 1);
    EnemyControl::BaseEnemy& sniper = Asking(EnemyTypes::SNIPER, g);
    Spawn(EnemyTypes::ROOKIE, Vec2i(26, 2));
    for (int i = 0; i < 30; ++i) {
        const Vec2i c = ai->GetSniperInsideGrid();
        ASSERT_NE(c, AI::EnemyAI::NO_GRID);
        EXPECT_EQ(c.y, 1) << "the only ring cells in reach share its row";
        EXPECT_TRUE(IsFree(c));
        for (const Vec2i& o : sniper.F.AVAILABLE_GRIDS) {
            EXPECT_TRUE(IsFree(o));
            EXPECT_LT(Distance(o, g), 300);
            EXPECT_EQ(o.y, 1);
        }
    }
    EXPECT_FALSE(Contains(sniper.F.AVAILABLE_GRIDS, Vec2i(26, 1))) << "held by the other soldier";
    EXPECT_FALSE(Contains(sniper.F.AVAILABLE_GRIDS, Vec2i(18, 1))) << "its own, held";
    // Of the 33 cells, 3 are held by the sniper itself, x = 17 to 19, and 3 by the rookie at (26,
    // 2), x = 25 to 27, whose block reaches down into row 1.
    EXPECT_EQ(sniper.F.AVAILABLE_GRIDS.size(), 33u - 6u);
}

TEST_F(SniperMoves, ToTheOutsideFromTheNearestRingCell) {
    struct Row {
        Vec2i gridIndex;
        Vec3 expected;
    };
    const float d = area->SniperMoveDistanceToOutside;
    // The nearest ring cell decides the side. (18, 40) is 17 columns from x = 1 and from x = 35.
    // (33, 75) is one row from the top but two columns from the right, so it leaves at the top.
    const std::vector<Row> rows = {
        {Vec2i(18, 1), Centre(Vec2i(18, 1)) + Vec3(0, 0, -d)},
        {Vec2i(18, 2), Centre(Vec2i(18, 1)) + Vec3(0, 0, -d)},
        // Equally near the left and the right side: the left comes first on the ring.
        {Vec2i(18, 40), Centre(Vec2i(1, 40)) + Vec3(-d, 0, 0)},
        {Vec2i(33, 75), Centre(Vec2i(33, 76)) + Vec3(0, 0, d)},
    };
    EnemyControl::BaseEnemy& sniper = Asking(EnemyTypes::SNIPER, Vec2i(10, 10));
    for (const Row& r : rows) {
        // Only GRID_INDEX changes between the rows while the sniper stays at (10, 10), so the
        // results show that the move starts from the index and not from the position.
        sniper.F.GRID_INDEX = r.gridIndex;
        sniper.F.DECIDE.IsNeedFindPath = true;
        EXPECT_EQ(ai->GetSniperToOutsidePosition(), r.expected) << r.gridIndex.x << "," << r.gridIndex.y;
        EXPECT_FALSE(sniper.F.DECIDE.IsNeedFindPath);
    }
    // No ring cell within reach of a nonsense cell: it stays where it is.
    sniper.F.GRID_INDEX = Vec2i(-40, -40);
    EXPECT_EQ(ai->GetSniperToOutsidePosition(), sniper.GetTransform().Position());
}

}  // namespace
