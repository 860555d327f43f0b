// Whole think requests: manager, destination, throw point, the test decision
// and the sniper rotation switch, and the replay of a seeded run.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "AIFixture.h"
#include "ai/SniperRing.h"

namespace {

using ai_test::EnemyTypes;
using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;
using engine::Vec2i;
using engine::Vec3;

// Tests share one scene: three boxes on the grid and the hero at (18, 20). A test spawns enemies,
// runs requests through Think and reads the outcome from enemy.F.DECIDE, the AVAILABLE_ lists and
// the log.
class ThinkRequest : public ai_test::AITest {
protected:
    // The boxes go in before RebuildGrid, so the grid is built with them present; a box added
    // later needs another rebuild, as Cage's caller does.
    void SetUp() override {
        AITest::SetUp();
        BuildAI();
        Box(8, 30, 20, 31);
        Box(24, 40, 26, 44);
        Box(5, 50, 8, 52);
        RebuildGrid();
        HeroAt(Vec2i(18, 20));
    }

    // Four walls round `cell`, a little higher than the eye points.
    void Cage(const Vec2i& cell) {
        // Each wall is 0.3 thick and centred 0.65 out, so its inner face is 0.5 from the cell's
        // centre and its outer face 0.8. The 1.6 length spans -0.8 to 0.8, which closes the
        // corners.
        const Vec3 c = Centre(cell);
        BoxAt(c + Vec3(-0.65f, 0.0f, 0.0f), Vec3(0.3f, 1.5f, 1.6f));
        BoxAt(c + Vec3(0.65f, 0.0f, 0.0f), Vec3(0.3f, 1.5f, 1.6f));
        BoxAt(c + Vec3(0.0f, 0.0f, -0.65f), Vec3(1.6f, 1.5f, 0.3f));
        BoxAt(c + Vec3(0.0f, 0.0f, 0.65f), Vec3(1.6f, 1.5f, 0.3f));
    }
};

TEST_F(ThinkRequest, AShortMoveWithNoReachableCellIsVoidAndKeepsTheOldTargets) {
    Cage(Vec2i(18, 45));
    RebuildGrid();
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    // These three moves must fail alike when the enemy is walled in.
    for (DecideMoves move :
         {DecideMoves::SHORT, DecideMoves::SAFETY_SHORT, DecideMoves::ESCAPE_FROM_GRENADE}) {
        // Both points get recognisable values on each pass, so a request that wrote to either
        // before giving up would show in the comparisons below.
        enemy.F.DECIDE.TargetMovePosition = Vec3(5.0f, 0.0f, 5.0f);
        enemy.F.DECIDE.TargetBombThrowPosition = Vec3(1.0f, 0.0f, 1.0f);
        log.Clear();
        const AI::DecideReturn test =
            TestDecide(DecideRoots::MOVE, DecideWaits::NONE, move, DecideShots::NONE);
        // Think still gives 1 for a request that finds nothing; failure is told by Root alone.
        EXPECT_EQ(Think(enemy, &test), 1);
        EXPECT_EQ(enemy.F.DECIDE.Root, DecideRoots::NONE);
        // Only Root is voided. Move keeps the kind that was tried, so a reader must check Root
        // before acting on Move.
        EXPECT_EQ(enemy.F.DECIDE.Move, move);
        EXPECT_EQ(enemy.F.DECIDE.TargetMovePosition, Vec3(5.0f, 0.0f, 5.0f));
        EXPECT_EQ(enemy.F.DECIDE.TargetBombThrowPosition, Vec3(1.0f, 0.0f, 1.0f));
        EXPECT_TRUE(ai->possibleGrids.empty());
        // The whole log is compared, so the order counts too: first the line naming the test
        // decision, then the line for the failed search.
        EXPECT_EQ(Logged(),
                  (std::vector<std::string>{"Enemy AI Test Decide - ROOT: MOVE WAIT: NONE SHOT: NONE MOVE: " +
                                                std::string(Constants::EnumName(move)),
                                            "No Safety Pos"}));
    }
}

TEST_F(ThinkRequest, EveryRequestStartsFromAFreshDecision) {
    // Two requests run on the same sniper. The first leaves Root, Move and IsNeedFindPath at
    // values that differ from what the second must end with, so anything carried over is caught.
    EnemyControl::BaseEnemy& sniper = Spawn(EnemyTypes::SNIPER, Vec2i(18, 1));
    const AI::DecideReturn out =
        TestDecide(DecideRoots::MOVE, DecideWaits::NONE, DecideMoves::SNIPER_TO_OUTSIDE, DecideShots::NONE);
    ASSERT_EQ(Think(sniper, &out), 1);
    ASSERT_EQ(sniper.F.DECIDE.Root, DecideRoots::MOVE);
    // The flag has to be false here, otherwise finding it true after the second request would
    // prove nothing.
    ASSERT_FALSE(sniper.F.DECIDE.IsNeedFindPath);
    const Vec3 target = sniper.F.DECIDE.TargetMovePosition;

    // A watch is answered at once, with no draw and no search.
    log.Clear();
    // This is a copy of the shared generator, not a reference. If the request draws even once, the
    // two fall out of step and the NextU32 comparison below fails.
    engine::Random before = engine::SharedRandom();
    const AI::DecideReturn watch =
        TestDecide(DecideRoots::WAIT, DecideWaits::LOOK_HERO, DecideMoves::NONE, DecideShots::NONE);
    ASSERT_EQ(Think(sniper, &watch), 1);
    EXPECT_EQ(sniper.F.DECIDE.Root, DecideRoots::WAIT);
    EXPECT_EQ(sniper.F.DECIDE.Wait, DecideWaits::LOOK_HERO);
    EXPECT_EQ(sniper.F.DECIDE.Move, DecideMoves::NONE);
    // A watch needs no path, yet the flag is true: that is its value in a fresh decision, restored
    // after the first request had cleared it.
    EXPECT_TRUE(sniper.F.DECIDE.IsNeedFindPath);
    EXPECT_EQ(sniper.F.DECIDE.TargetMovePosition, target) << "a point is only ever replaced by a new one";
    EXPECT_EQ(engine::SharedRandom().NextU32(), before.NextU32());
    EXPECT_EQ(Logged(), std::vector<std::string>{
                            "Enemy AI Test Decide - ROOT: WAIT WAIT: LOOK_HERO SHOT: NONE MOVE: NONE"});
}

TEST_F(ThinkRequest, SniperToTheOutsideFromTheBottomRowNeedsNoPath) {
    EnemyControl::BaseEnemy& sniper = Spawn(EnemyTypes::SNIPER, Vec2i(18, 1));
    // The escape from a bullet must give the same way out as the plain move outside. The sniper's
    // transform is not touched between the passes.
    for (DecideMoves move : {DecideMoves::SNIPER_TO_OUTSIDE, DecideMoves::SNIPER_ESCAPE_FROM_BULLET}) {
        const AI::DecideReturn test =
            TestDecide(DecideRoots::MOVE, DecideWaits::NONE, move, DecideShots::NONE);
        ASSERT_EQ(Think(sniper, &test), 1);
        EXPECT_EQ(sniper.F.DECIDE.Root, DecideRoots::MOVE);
        EXPECT_FALSE(sniper.F.DECIDE.IsNeedFindPath);
        // The point lies 1.5 straight below the centre of the sniper's own cell, on the z axis.
        // The comparison is by distance because float sums need not match exactly.
        const Vec3 expected = Centre(Vec2i(18, 1)) - Vec3(0.0f, 0.0f, 1.5f);
        EXPECT_NEAR(glm::distance(sniper.F.DECIDE.TargetMovePosition, expected), 0.0f, 1e-5f);
    }
}

TEST_F(ThinkRequest, GrenadesLandNearTheHeroAndOffTheRim) {
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    const Vec3 bottomLeft = area->WorldBottomLeft;
    const Vec3 topRight = area->WorldTopRight;
    // minThrows is the least number of the 200 requests that must end in a throw for that hero
    // position; the upper limit after the loop is derived from it.
    struct Row {
        Vec3 hero;
        int minThrows;
    };
    // At the very bottom edge most throws would land on the rim; in the open almost none.
    for (const Row& row :
         {Row{Vec3(0.0f, 0.0f, bottomLeft.z + 0.1f), 20}, Row{Vec3(0.0f, 0.0f, 0.0f), 190}}) {
        heroObject->GetTransform().SetPosition(row.hero);
        int thrown = 0;
        for (int i = 0; i < 200; ++i) {
            // The old point is written before each request, so a refused throw can be told from
            // one that happened to repeat an earlier point.
            const Vec3 old(7.0f, 0.0f, 7.0f);
            enemy.F.DECIDE.TargetBombThrowPosition = old;
            const AI::DecideReturn test =
                TestDecide(DecideRoots::SHOT, DecideWaits::NONE, DecideMoves::NONE, DecideShots::GRENADE);
            ASSERT_EQ(Think(enemy, &test), 1);
            const Vec3 p = enemy.F.DECIDE.TargetBombThrowPosition;
            // A refused throw voids the request and leaves the old point alone. It counts as
            // neither a throw nor an error, and the range checks below do not apply to it.
            if (enemy.F.DECIDE.Root == DecideRoots::NONE) {
                EXPECT_EQ(p, old);
                continue;
            }
            ++thrown;
            EXPECT_EQ(p.y, 0.0f);
            // The bottom margin is 1.5, three times the 0.5 kept on the other sides.
            EXPECT_GT(p.z, bottomLeft.z + 1.5f);
            EXPECT_LT(p.z, topRight.z - 0.5f);
            EXPECT_GT(p.x, bottomLeft.x + 0.5f);
            EXPECT_LT(p.x, topRight.x - 0.5f);
            // The distance is measured on the ground plane, with both heights set to 0; the 1e-4
            // allows for float rounding at the edge of the circle.
            EXPECT_LE(glm::distance(Vec3(p.x, 0.0f, p.z), Vec3(row.hero.x, 0.0f, row.hero.z)), 2.0f + 1e-4f);
        }
        EXPECT_GE(thrown, row.minThrows);
        // For minThrows 20 the limit is 200 - 20 = 180, so at least 21 requests must be refused.
        // For 190 it is 201, so all 200 may succeed.
        EXPECT_LT(thrown, 200 + (row.minThrows > 100 ? 1 : -20)) << "kept off the rim";
    }
}

// Test decisions get the places the manager would have asked for.
TEST_F(ThinkRequest, ATestDecisionAsksForItsPlaces) {
    // One enemy takes three test decisions in turn, each needing a different query: hiding cells,
    // free view angles and firing cells.
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    const AI::DecideReturn hide = TestDecide(DecideRoots::MOVE, DecideWaits::NONE,
                                             DecideMoves::SHORT_TO_HIDDEN_AREA, DecideShots::NONE);
    ASSERT_EQ(Think(enemy, &hide), 1);
    ASSERT_EQ(enemy.F.DECIDE.Root, DecideRoots::MOVE);
    // The list is copied because the firing query further down fills the same AVAILABLE_GRIDS
    // again.
    const std::vector<Vec2i> hidden = enemy.F.AVAILABLE_GRIDS;
    ASSERT_FALSE(hidden.empty());
    const Vec2i to = grid->GetGridIndexFromWorldPosition(enemy.F.DECIDE.TargetMovePosition);
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), to), hidden.end());
    EXPECT_FALSE(SeesHero(Eye(to)));
    // The target is turned into a cell and back into a centre; equality shows that the move aims
    // at the exact centre, not at some point within the cell.
    EXPECT_EQ(enemy.F.DECIDE.TargetMovePosition, Centre(to));

    const AI::DecideReturn look =
        TestDecide(DecideRoots::WAIT, DecideWaits::CHECK_AROUND, DecideMoves::NONE, DecideShots::NONE);
    log.Clear();
    ASSERT_EQ(Think(enemy, &look), 1);
    EXPECT_EQ(enemy.F.DECIDE.Root, DecideRoots::WAIT);
    // Eight angles are the full circle in steps of 45 degrees, so nothing near this cell blocks a
    // view.
    EXPECT_EQ(enemy.F.AVAILABLE_CHECK_ANGLES.size(), 8u);
    EXPECT_TRUE(WasLogged("Available Check Angles: 8"));

    const AI::DecideReturn spot = TestDecide(DecideRoots::MOVE, DecideWaits::NONE,
                                             DecideMoves::CHANGE_SHOOT_POSITION, DecideShots::NONE);
    log.Clear();
    ASSERT_EQ(Think(enemy, &spot), 1);
    EXPECT_TRUE(log.Contains("Available Shot Grids: "));
    // Both outcomes are accepted, but they must agree with the list: a move goes to one of the
    // offered cells, and a void decision is allowed only when none was offered.
    if (enemy.F.DECIDE.Root == DecideRoots::MOVE) {
        const Vec2i c = grid->GetGridIndexFromWorldPosition(enemy.F.DECIDE.TargetMovePosition);
        EXPECT_NE(std::find(enemy.F.AVAILABLE_GRIDS.begin(), enemy.F.AVAILABLE_GRIDS.end(), c),
                  enemy.F.AVAILABLE_GRIDS.end());
    } else {
        EXPECT_TRUE(enemy.F.AVAILABLE_GRIDS.empty());
    }
}

// Snipers are decided by DecideSniper, every other kind (boss and ghost too) by DecideNormal.
TEST_F(ThinkRequest, EachKindGoesToItsManager) {
    int normal = 0;
    int sniper = 0;
    // The comma expression counts the draw and then returns 0, so each manager both reports that
    // it was used and decides on a fixed number.
    ai->decideNormal->percentDraw = [&] { return ++normal, 0; };
    ai->decideSniper->percentDraw = [&] { return ++sniper, 0; };
    for (EnemyTypes kind : {EnemyTypes::ROOKIE, EnemyTypes::BOSS, EnemyTypes::GHOST, EnemyTypes::SMOKER,
                            EnemyTypes::EXPERT_HEAL, EnemyTypes::SNIPER}) {
        // The column depends on the kind's numeric value, two cells apart per step, so no two
        // enemies of this loop share a cell.
        EnemyControl::BaseEnemy& enemy = Spawn(kind, Vec2i(6 + 2 * static_cast<int>(kind), 60));
        enemy.enemyType = kind;
        enemy.F.IS_SEE_HERO = true;
        EXPECT_EQ(Think(enemy), 1);
        EXPECT_EQ(enemy.F.DECIDE.Root, DecideRoots::SHOT) << Constants::EnumName(kind);
    }
    // The totals also show that this path takes one draw per decision: five kinds went to the
    // normal manager and one to the sniper's.
    EXPECT_EQ(normal, 5);
    EXPECT_EQ(sniper, 1);
}

// A normal soldier that sees the hero close by and draws 95 with a free hand hides.
TEST_F(ThinkRequest, AFullDecisionHidesInOneOfTheNearestHidingCells) {
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(14, 34));
    enemy.F.IS_SEE_HERO = true;
    // Only the percent draw is fixed. The choice among the hiding cells is left open, which is why
    // the checks below accept a range of cells.
    ai->decideNormal->percentDraw = [] { return 95; };
    ASSERT_EQ(Think(enemy), 1);
    ASSERT_EQ(enemy.F.DECIDE.Root, DecideRoots::MOVE);
    ASSERT_EQ(enemy.F.DECIDE.Move, DecideMoves::SHORT_TO_HIDDEN_AREA);
    std::vector<Vec2i> hidden = enemy.F.AVAILABLE_GRIDS;
    // Sorting by distance from the enemy's own cell puts the third nearest hiding cell at index 2.
    // Comparing distances instead of cells lets a cell that ties with it pass.
    std::stable_sort(hidden.begin(), hidden.end(), [](const Vec2i& a, const Vec2i& b) {
        return Distance(a, Vec2i(14, 34)) < Distance(b, Vec2i(14, 34));
    });
    // Guards the read of hidden[2].
    ASSERT_GE(hidden.size(), 3u);
    const Vec2i to = grid->GetGridIndexFromWorldPosition(enemy.F.DECIDE.TargetMovePosition);
    EXPECT_LE(Distance(to, Vec2i(14, 34)), Distance(hidden[2], Vec2i(14, 34)));
    EXPECT_FALSE(SeesHero(Eye(to)));
    EXPECT_TRUE(enemy.F.DECIDE.IsNeedFindPath);
}

TEST_F(ThinkRequest, WithoutTheHeroEveryRequestIsVoid) {
    // This AI is put together by hand instead of through BuildAI, and nothing here hands it a
    // hero.
    engine::Object& o = E().CreateObject("Second AI");
    o.AddComponent<AI::AIControl>();
    o.AddComponent<AI::DecideNormal>();
    auto& unwired = o.AddComponent<AI::EnemyAI>();
    EnemyControl::BaseEnemy& enemy = Spawn(EnemyTypes::NORMAL, Vec2i(18, 45));
    // Root starts as MOVE, so the NONE checked at the end must have been written by the request.
    enemy.F.DECIDE.Root = DecideRoots::MOVE;
    int calls = 0;
    unwired.GetDecide(
        AI::DecideRequest(&enemy), [&](AI::DecideReturn&) { ++calls; }, nullptr);
    // The callback runs even for a void request, so a caller waiting for its answer is not left
    // hanging.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(enemy.F.DECIDE.Root, DecideRoots::NONE);
}

// The editor switch walks a sniper through a fixed rotation of moves.
TEST_F(ThinkRequest, SniperRotationSwitch) {
    // With the switch on, Think is called without a test decision and the rotation picks the move.
    ai->isTestActive = true;
    EnemyControl::BaseEnemy& sniper = Spawn(EnemyTypes::SNIPER, Vec2i(18, 1), false);
    sniper.F.BULLET_COUNT = 5;
    std::vector<DecideMoves> inside;
    for (int i = 0; i < 4; ++i) {
        Think(sniper);
        EXPECT_EQ(sniper.F.DECIDE.Root, DecideRoots::MOVE);
        inside.push_back(sniper.F.DECIDE.Move);
    }
    // Inside, the two moves simply alternate, starting with the short one. IS_SNIPER_IS_INSIDE is
    // not changed between these requests, so a move to the outside does not end the inside
    // sequence.
    EXPECT_EQ(inside, (std::vector<DecideMoves>{
                          DecideMoves::SNIPER_SHORT_AT_INSIDE, DecideMoves::SNIPER_TO_OUTSIDE,
                          DecideMoves::SNIPER_SHORT_AT_INSIDE, DecideMoves::SNIPER_TO_OUTSIDE}));
    EXPECT_EQ(ai->testValueA, 4);

    // The flag and the position are changed together, so that the sniper both counts as outside
    // and stands there.
    sniper.F.IS_SNIPER_IS_INSIDE = false;
    sniper.GetTransform().SetPosition(AI::SniperRing::OutsidePoint(*area, *grid, Vec2i(18, 1)));
    log.Clear();
    std::vector<DecideMoves> outside;
    for (int i = 0; i < 12; ++i) {
        Think(sniper);
        EXPECT_EQ(sniper.F.DECIDE.Root, DecideRoots::MOVE);
        outside.push_back(sniper.F.DECIDE.Move);
        // Stand outside again for the next request.
        sniper.GetTransform().SetPosition(AI::SniperRing::OutsidePoint(*area, *grid, Vec2i(18, 1)));
    }
    // Even requests go back inside and odd ones choose between two outside moves. Of the 12, six
    // are such choices, and walks counts how many took the longer kind.
    int walks = 0;
    for (size_t i = 0; i < outside.size(); ++i) {
        if (i % 2 == 0) {
            EXPECT_EQ(outside[i], DecideMoves::SNIPER_TO_INSIDE);
        } else {
            EXPECT_TRUE(outside[i] == DecideMoves::SNIPER_SHORT_AT_OUTSIDE ||
                        outside[i] == DecideMoves::SNIPER_NORMAL_AT_OUTSIDE);
            walks += outside[i] == DecideMoves::SNIPER_NORMAL_AT_OUTSIDE;
        }
    }
    // A count from 1 to 5 shows that both outside moves were chosen at least once; 0 or 6 would
    // mean a constant choice.
    EXPECT_GT(walks, 0);
    EXPECT_LT(walks, 6);
    const std::vector<std::string> lines = Logged();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "MOVE AT OUTSIDE"), 6);
}

// The same seed gives the same battle: every draw of trees, queries and choosers in order.
TEST_F(ThinkRequest, ASeededRunReplaysIdentically) {
    EnemyControl::BaseEnemy& a = Spawn(EnemyTypes::NORMAL, Vec2i(14, 34));
    EnemyControl::BaseEnemy& b = Spawn(EnemyTypes::SNIPER, Vec2i(18, 1));
    // Set once, outside run, so both runs see the same value.
    hero->SeeEnemyCount = 1;
    using Record = std::tuple<DecideRoots, DecideWaits, DecideMoves, DecideShots, float, float, float, float>;
    auto run = [&] {
        // Reseeding belongs inside run: the second run would otherwise go on from where the first
        // left the generator.
        engine::SharedRandom().InitState(2024);
        std::vector<Record> out;
        for (int i = 0; i < 40; ++i) {
            // Every third request, from i = 2 on, goes to the sniper: 13 of the 40, with 27 for
            // the soldier.
            EnemyControl::BaseEnemy& e = i % 3 == 2 ? b : a;
            // The flags follow different periods, which mixes their combinations. Each is assigned
            // before every request, so none leaks from one run into the next. The sniper flag is
            // false only when i % 6 is 5; there i % 3 is 2, so only the sniper is ever outside.
            e.F.IS_SEE_HERO = i % 2 == 0;
            e.F.IS_HERO_LOCATION_KNOW = i % 5 != 0;
            e.F.GRENADE_COUNT = i % 4 == 0 ? 1 : 0;
            e.F.BULLET_COUNT = i % 7 == 0 ? 0 : 5;
            e.F.IS_SNIPER_IS_INSIDE = i % 6 != 5;
            Think(e);
            const AI::DecideReturn& d = e.F.DECIDE;
            // Both target points are recorded even when the request has no use for them, since a
            // stale point is part of the state that must replay.
            out.emplace_back(d.Root, d.Wait, d.Move, d.Shot, d.TargetMovePosition.x, d.TargetMovePosition.z,
                             d.TargetBombThrowPosition.x, d.TargetBombThrowPosition.z);
        }
        return out;
    };
    const std::vector<Record> first = run();
    // A void request keeps the old target points, so without this reset the second run could
    // record points left over from the first.
    a.F.DECIDE = AI::DecideReturn();
    b.F.DECIDE = AI::DecideReturn();
    EXPECT_EQ(run(), first);
}

}  // namespace
