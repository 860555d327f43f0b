// The bot's picture of the area: sight lines stop at walls (and its memory of
// them agrees with a fresh look), walks go round walls without cutting corners,
// and walks through a danger cost extra.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bot/BotMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "scenes/BattleLayers.h"

using engine::Vec2i;
using engine::Vec3;

namespace {

// Builds a small physics scene holding one wall, derives the navigation grid from it, and checks
// what the bot's map answers about sight and walking there. Sight is asked in two ways, between
// points at eye height and between cells, and both must agree. Walking goes through Spread, which
// fixes the start and the dangers; CostTo and PathTo then answer for a goal from that last spread.
constexpr float PORTRAIT_WIDTH = 12.375f;
constexpr float PORTRAIT_DEPTH = 25.403383f;

// A portrait battle grid with one wall across the middle, 6 units wide, 2 high.
class BotMapTest : public ::testing::Test {
protected:
    // The order counts: the physics world comes first, then the wall, and only then the grid,
    // whose obstacle queries have to find the wall already standing. The wall spans x -3 to 3, y 0
    // to 2 and z -0.3 to 0.3.
    BotMapTest() {
        engine_.AddModule<engine::PhysicsWorld>(engine_);
        const uint32_t mask = Scenes::BattleLayers::Mask(Scenes::BattleLayers::OBSTACLE);
        engine::Object& wall = engine_.CreateObject("Wall");
        wall.SetLayer(Scenes::BattleLayers::OBSTACLE);
        wall.GetTransform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
        wall.AddComponent<engine::BoxCollider>(Vec3(6.0f, 2.0f, 0.6f));
        engine::Object& control = engine_.CreateObject("Area Control");
        area_ = &control.AddComponent<AStar::AreaData>();
        grid_ = &control.AddComponent<AStar::Grid>();
        area_->AreaDimension = engine::Vec2(PORTRAIT_WIDTH, PORTRAIT_DEPTH);
        area_->SetGridDatas();
        grid_->layerObstacle = mask;
        // The grid asks about obstacles through this hook; trigger colliders are ignored, so only
        // solid ones can block a cell.
        grid_->obstacleOverlap = [](const Vec3& c, float r, uint32_t m) {
            return engine::Physics::CheckSphere(c, r, m, engine::QueryTriggerInteraction::IGNORE);
        };
        grid_->CreateGrid();
        // The result is kept rather than asserted here, because a fatal gtest assertion cannot be
        // used in a constructor; each test asserts it first.
        ok_ = map_.Build(*grid_, *area_, mask);
    }

    Vec2i At(float x, float z) const { return map_.CellOf(Vec3(x, 0.0f, z)); }
    // One unit up is half the wall's height, so a look across the middle meets the wall instead of
    // passing over it.
    Vec3 Eye(Vec2i c) const { return map_.CenterOf(c) + Vec3(0.0f, 1.0f, 0.0f); }

    engine::Engine engine_;
    AStar::AreaData* area_ = nullptr;
    AStar::Grid* grid_ = nullptr;
    Bot::BotMap map_;
    bool ok_ = false;
};

TEST_F(BotMapTest, SightStopsAtTheWallAndTheRememberedLookAgreesWithAFreshOne) {
    ASSERT_TRUE(ok_);
    ASSERT_EQ(map_.CountX(), 37);
    ASSERT_EQ(map_.CountY(), 78);
    struct Case {
        engine::Vec2 from;
        engine::Vec2 to;
        bool sight;
    };
    const Case cases[] = {
        {{0.0f, -3.0f}, {0.0f, 3.0f}, false},   // straight through the wall
        {{-2.5f, -2.0f}, {2.5f, 2.0f}, false},  // across it
        {{-2.0f, -3.0f}, {2.0f, -3.0f}, true},  // along one side
        {{-5.0f, -3.0f}, {-5.0f, 3.0f}, true},  // past its end
        {{0.0f, -0.8f}, {0.0f, -8.0f}, true},   // from beside it, away from it
    };
    for (const Case& c : cases) {
        // Both ends snap to cells, so the look runs between cell centres and not between the exact
        // points of the table.
        const Vec2i a = At(c.from.x, c.from.y);
        const Vec2i b = At(c.to.x, c.to.y);
        EXPECT_EQ(map_.HasSight(Eye(a), Eye(b)), c.sight) << c.from.x << ", " << c.from.y;
        EXPECT_EQ(map_.HasSight(a, b), c.sight) << "remembered, " << c.from.x << ", " << c.from.y;
        EXPECT_EQ(map_.HasSight(b, a), c.sight) << "the other way, " << c.from.x << ", " << c.from.y;
    }
    // Many pairs, asked twice in both orders: what is remembered is what is seen.
    engine::Random rnd(5);
    for (int i = 0; i < 3000; ++i) {
        const Vec2i a(rnd.Range(0, map_.CountX()), rnd.Range(0, map_.CountY()));
        const Vec2i b(rnd.Range(0, map_.CountX()), rnd.Range(0, map_.CountY()));
        const bool fresh = map_.HasSight(Eye(a), Eye(b));
        // A fatal check ends the test at the first pair that disagrees instead of reporting
        // thousands.
        ASSERT_EQ(map_.HasSight(a, b), fresh) << a.x << "," << a.y << " - " << b.x << "," << b.y;
        ASSERT_EQ(map_.HasSight(b, a), fresh) << b.x << "," << b.y << " - " << a.x << "," << a.y;
        ASSERT_EQ(map_.HasSight(a, b), fresh) << "asked again";
    }
}

TEST_F(BotMapTest, WalksGoRoundTheWallWithoutCuttingCornersAndShunDangers) {
    ASSERT_TRUE(ok_);
    const Vec2i start = At(0.0f, -2.0f);
    const Vec2i goal = At(0.0f, 2.0f);
    map_.Spread(start, 2000);
    // The cost if no wall stood between. With a goal 12 cells further on, the real way would have
    // to cost more than 16 steps.
    const int straight = (goal.y - start.y) * Bot::BotMap::STEP;
    ASSERT_NE(map_.CostTo(goal), Bot::BotMap::UNREACHED);
    EXPECT_GT(map_.CostTo(goal), straight + 4 * Bot::BotMap::STEP) << "the way leads round the wall";
    // The fatal check inside only leaves this lambda, not the test, and it needs the lambda to
    // return nothing.
    auto checkPath = [&](const std::vector<Vec2i>& path) {
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back(), goal);
        Vec2i from = start;
        for (const Vec2i& c : path) {
            EXPECT_TRUE(map_.IsWalkable(c)) << c.x << "," << c.y;
            EXPECT_LE(std::abs(c.x - from.x), 1);
            EXPECT_LE(std::abs(c.y - from.y), 1);
            // A diagonal step needs both cells beside it free: going from (4,7) to (5,8), both
            // (5,7) and (4,8) must be walkable.
            if (c.x != from.x && c.y != from.y) {
                EXPECT_TRUE(map_.IsWalkable(Vec2i(c.x, from.y)) && map_.IsWalkable(Vec2i(from.x, c.y)))
                    << "a corner cut at " << c.x << "," << c.y;
            }
            from = c;
        }
    };
    checkPath(map_.PathTo(goal));
    int leftmost = map_.CountX();
    for (const Vec2i& c : map_.PathTo(goal)) leftmost = std::min(leftmost, c.x);

    // A grenade by the wall's end the way went round: the way goes round the other end.
    const bool wentLeft = leftmost < start.x;
    // A danger packs ground x, ground z and radius into one vector. On the line z = 0 this one
    // covers 3.5 to each side, for example x -7.1 to -0.1, closing the gap beyond that end of the
    // wall. Start and goal stay outside, about 4.1 away from its centre.
    const std::vector<Vec3> dangers = {Vec3(wentLeft ? -3.6f : 3.6f, 0.0f, 3.5f)};
    map_.Spread(start, 4000, dangers, 600);
    checkPath(map_.PathTo(goal));
    for (const Vec2i& c : map_.PathTo(goal)) {
        const Vec3 p = map_.CenterOf(c);
        EXPECT_GE(std::hypot(p.x - dangers[0].x, p.z - dangers[0].y), dangers[0].z) << c.x << "," << c.y;
    }
}

}  // namespace
