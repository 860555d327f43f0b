/*
 * Builds an area without obstacles and checks what AreaControl derives from its size alone: the
 * safety of the cells, the enemy spawn points, the border walls and the hero's start. The last two
 * tests go on to use the finished area, filtering spawn points by the hero's position and marking
 * cells in the grid for soldiers. Every test builds its own area, so marks and heroes do not carry
 * over. The expected numbers hold for the one size set in EmptyArea, which gives 37 x 78 cells.
 */
#include <gtest/gtest.h>

#include "area/AreaControl.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"
#include "navigation/AreaData.h"

using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;
using Game::AreaControl;

namespace {
// The portrait 1080x1920 area with no obstacle at all.
struct EmptyArea {
    engine::Engine engine;
    // The three pointers refer to components on an object of the engine above, so they are good
    // only as long as this struct lives.
    AreaControl* control = nullptr;
    AStar::AreaData* data = nullptr;
    AStar::Grid* grid = nullptr;
    EmptyArea() {
        engine::Object& o = engine.CreateObject("Area Control");
        o.SetTag("Area Control");
        data = &o.AddComponent<AStar::AreaData>();
        grid = &o.AddComponent<AStar::Grid>();
        control = &o.AddComponent<AreaControl>();
        // Answers every obstacle query with no, and must be in place together with the dimension
        // before CreateArea, which builds the grid from them.
        grid->obstacleOverlap = [](const Vec3&, float, uint32_t) { return false; };
        data->AreaDimension = engine::Vec2(12.375f, 25.403383f);
        control->CreateArea();
    }
};
}  // namespace

TEST(AreaControl, SafetySpreadsFromTheOuterRing) {
    EmptyArea a;
    ASSERT_TRUE(a.control->isAreaSafetiesCalculated);
    const std::vector<int> expected{255, 226, 199, 175, 154, 135, 119, 105, 92, 81,
                                    71,  62,  54,  47,  41,  36,  31,  27,  26};
    // Column 39 - x pairs do not matter here, only the distance to the nearer side: x and 36 - x
    // are equally far from theirs, and both meet at the middle column 18 with 26.
    for (int x = 0; x <= 18; ++x) {
        EXPECT_EQ(a.data->GridSafety(x, 39), expected[x]) << "x = " << x;
        EXPECT_EQ(a.data->GridSafety(36 - x, 39), expected[x]) << "mirrored x = " << 36 - x;
    }
    // In these rows the top and bottom edges are at least 20 cells away, against 18 to the sides,
    // so the sides alone set the value and it stays the same.
    for (int y = 20; y < 58; ++y) EXPECT_EQ(a.data->GridSafety(18, y), 26) << "y = " << y;
    for (int v : a.data->GridSafety.Data()) EXPECT_GT(v, 0);
}

TEST(AreaControl, SpawnPointsBordersAndHeroStart) {
    EmptyArea a;
    const auto& spawns = a.control->enemyCreateDatas;
    // The order matters as much as the count: with 12 + 12 + 24 + 24 points the sides start at
    // index 0, 12, 24 and 48, and those four are checked below to face into the area.
    ASSERT_EQ(spawns.size(), 72u);
    // 12 bottom, 12 top, 24 left, 24 right.
    const float u = a.data->CharacterAreaDimension;
    EXPECT_NEAR(spawns[0].CREATE_POS.z, a.grid->GetWorldPosition(1, 1, false).z - u, 1e-5f);
    EXPECT_NEAR(glm::length(spawns[0].ROTATION * engine::VEC3_FORWARD - Vec3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(spawns[12].ROTATION * engine::VEC3_FORWARD - Vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(spawns[24].ROTATION * engine::VEC3_FORWARD - Vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(spawns[48].ROTATION * engine::VEC3_FORWARD - Vec3(-1, 0, 0)), 0.0f, 1e-5f);
    // The point lies u to the left of the grid, so it is moved in by u before its row is read.
    EXPECT_EQ(a.grid->GetGridIndexFromWorldPosition(spawns[24].CREATE_POS + Vec3(u, 0, 0)).y, 4)
        << "the first side point is y = 1 + p";

    const auto& b = a.control->borderPositions;
    EXPECT_NEAR(b.LEFT.z, -1.0f, 1e-6f);
    // The grid is a little narrower than the area, so the walls are not symmetric.
    EXPECT_NEAR(b.LEFT.x, a.grid->GetWorldPosition(0, 0, false).x - u, 1e-5f);
    EXPECT_NEAR(b.RIGHT.x, a.grid->GetWorldPosition(36, 77, false).x + u, 1e-5f);
    EXPECT_LT(b.BOTTOM.z, a.data->WorldBottomLeft.z);
    // Half the depth, 12.70, is the lower edge of the area, and the hero starts one u inside it.
    EXPECT_NEAR(a.control->HeroCreatePos().z, u - 25.403383f / 2.0f, 1e-4f);
    EXPECT_EQ(a.control->HeroCreatePos().x, 0.0f);
}

TEST(AreaControl, AvailableSpawnPointsKeepTheirDistanceFromTheHero) {
    EmptyArea a;
    engine::Object& hero = a.engine.CreateObject("Hero");
    a.control->SetHero(hero);
    Vec3 corner = a.control->enemyCreateDatas[0].CREATE_POS;  // bottom-left spawn
    // The hero stands exactly on the first spawn point, so at least that one, at distance 0, must
    // be left out.
    hero.GetTransform().SetPosition(corner);
    auto available = a.control->GetAvailableEnemyCreateDatas();
    EXPECT_LT(available.size(), a.control->enemyCreateDatas.size());
    for (const auto& d : available) EXPECT_GE(glm::distance(d.CREATE_POS, corner), 9.0f);
    size_t near = 0;
    // Adds 1 for each point closer than 9. Together with the available ones this must give the
    // full count, which shows that no point far enough away was dropped; one at exactly 9 stays
    // available.
    for (const auto& d : a.control->enemyCreateDatas) near += glm::distance(d.CREATE_POS, corner) < 9.0f;
    EXPECT_EQ(available.size() + near, a.control->enemyCreateDatas.size());
    EXPECT_EQ(a.control->enemyCreateDatas.size(), 72u) << "the list itself is untouched";
}

TEST(AreaControl, GridMarksStayInsideAndOnlyReplaceTheirOwnTag) {
    EmptyArea a;
    // The second value is the one that may be replaced, the third the new one. The mark covers the
    // neighbours too, here x = 0 to 2, but x = 0 is OBSTACLE and not EMPTY, so it stays.
    a.control->SetGridValue({1, 5}, GridValues::EMPTY, GridValues::CHARACTER);
    EXPECT_EQ(a.data->GetGridValue(0, 5), GridValues::OBSTACLE) << "ring cells never change";
    EXPECT_EQ(a.data->GetGridValue(1, 5), GridValues::CHARACTER);
    EXPECT_EQ(a.data->GetGridValue(2, 6), GridValues::CHARACTER);
    a.control->SetGridValue({0, 10}, GridValues::EMPTY, GridValues::TARGET_POS);
    EXPECT_EQ(a.data->GetGridValue(1, 10), GridValues::TARGET_POS) << "index 0 still reaches index 1";

    // Two neighbours: a death frees only the CHARACTER cells, not the other's target.
    a.control->SetGridValue({12, 10}, GridValues::EMPTY, GridValues::TARGET_POS);
    // The target above already took x = 11 to 13, so this mark, meant for 9 to 11, gets only 9 and
    // 10. The order of the two calls makes the overlap at 11 belong to the target.
    a.control->SetGridValue({10, 10}, GridValues::EMPTY, GridValues::CHARACTER);
    a.control->EnemyDeath({10, 10}, {-1, -1});
    EXPECT_EQ(a.data->GetGridValue(10, 10), GridValues::EMPTY);
    EXPECT_EQ(a.data->GetGridValue(11, 10), GridValues::TARGET_POS);
    a.control->EnemyDeath({-1, -1}, {-1, -1});  // never entered the area: touches nothing
}
