/*
 * Checks the battle grid from its size up to its neighbour lists. The first test reads the
 * geometry straight after the fixture is constructed, while the others call Build first because
 * they look at cells. Obstacle boxes are put in before Build, so that the blocked cells can be
 * compared with the distance from the box edge. Conversions between world positions and indices
 * are tested both inside the area and far beyond it.
 */
#include <gtest/gtest.h>

#include "NavFixture.h"
#include "foundation/Constants.h"

using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;
using navtest::NavFixture;

TEST(AreaGrid, PortraitScreenGeometry) {
    NavFixture f;
    EXPECT_EQ(f.area->GridCountX, 37);
    EXPECT_EQ(f.area->GridCountY, 78);
    EXPECT_EQ(f.area->GridCountInPerArea, 3);
    EXPECT_FLOAT_EQ(f.area->CharacterAreaDimension, 1.0000002f);
    EXPECT_NEAR(f.area->CheckControlRayLenght, 3.333f, 1e-3f);
    EXPECT_FLOAT_EQ(f.area->GridLenght, 0.3333334f);
    EXPECT_EQ(f.area->MaxSize(), 37 * 78);
    // The list follows the ring one cell in from the border, without its corners: x from 2 to 34
    // gives 33 pairs, or 66 entries, and y from 2 to 75 gives 74 pairs, or 148, together 214. The
    // left/right part therefore starts at index 66.
    EXPECT_EQ(f.area->SniperMoveGrids.size(), 214u);
    // Ring order: bottom/top pairs first, then left/right pairs.
    EXPECT_EQ(f.area->SniperMoveGrids[0], Vec2i(2, 1));
    EXPECT_EQ(f.area->SniperMoveGrids[1], Vec2i(2, 76));
    EXPECT_EQ(f.area->SniperMoveGrids[66], Vec2i(1, 2));
    EXPECT_EQ(f.area->SniperMoveGrids[67], Vec2i(35, 2));
    // Corners are shifted two cells towards -z.
    const float r = Constants::PathConstants::NODE_RADIUS;
    EXPECT_NEAR(f.area->WorldBottomLeft.z, -(f.area->GridWorldSize.y / 2 + 4 * r), 1e-5f);
    EXPECT_NEAR(f.area->WorldTopRight.z, f.area->GridWorldSize.y / 2 - 4 * r, 1e-5f);
}

TEST(AreaGrid, OuterRingIsBlockedEvenWithoutObstacles) {
    NavFixture f;
    f.Build();
    const int cx = f.area->GridCountX, cy = f.area->GridCountY;
    int blocked = 0;
    for (int x = 0; x < cx; ++x) {
        for (int y = 0; y < cy; ++y) {
            bool ring = x == 0 || y == 0 || x == cx - 1 || y == cy - 1;
            EXPECT_EQ(!f.grid->grid(x, y).walkable, ring);
            EXPECT_EQ(f.area->GetGridValue(x, y), ring ? GridValues::OBSTACLE : GridValues::EMPTY);
            EXPECT_EQ(f.area->GridSafety(x, y), ring ? 255 : 0);
            blocked += ring;
        }
    }
    // The four corners belong to two sides each, hence the minus 4: 74 + 156 - 4 = 226.
    EXPECT_EQ(blocked, 2 * cx + 2 * cy - 4);
}

TEST(AreaGrid, ObstaclesGrowByAboutOneCell) {
    NavFixture f;
    // A 1x1 crate centred on the origin.
    f.boxes.push_back({{-0.5f, -0.5f}, {0.5f, 0.5f}});
    f.Build();
    Vec2i centre = f.grid->GetGridIndexFromWorldPosition(Vec3(0));
    EXPECT_FALSE(f.grid->grid(centre.x, centre.y).walkable);
    // 0.5 + 0.367 reach: a cell centre 0.8 from the middle is blocked, one at 1.1 is not.
    auto cellAt = [&](float x) { return f.grid->GetGridIndexFromWorldPosition(Vec3(x, 0, 0)); };
    Vec2i near = cellAt(0.8f), far = cellAt(1.2f);
    float nearX = f.Cell(near.x, near.y).x, farX = f.Cell(far.x, far.y).x;
    // The expected value comes from the real centre of the cell, because the position asked for
    // can lie anywhere inside it. The box edge is at 0.5, so centres up to about 0.867 are
    // blocked.
    EXPECT_EQ(f.grid->grid(near.x, near.y).walkable, nearX - 0.5f > 0.3666668f);
    EXPECT_EQ(f.grid->grid(far.x, far.y).walkable, farX - 0.5f > 0.3666668f);
    EXPECT_TRUE(f.grid->grid(far.x + 1, far.y).walkable);
}

TEST(AreaGrid, WorldPositionsAndIndicesRoundTrip) {
    NavFixture f;
    f.Build();
    for (auto idx : {Vec2i(0, 0), Vec2i(5, 9), Vec2i(36, 77), Vec2i(18, 39)}) {
        Vec3 p = f.grid->GetWorldPosition(idx, false);
        EXPECT_EQ(f.grid->GetGridIndexFromWorldPosition(p), idx);
        EXPECT_FLOAT_EQ(f.grid->GetWorldPosition(idx, true).y, p.y + 1.0f);
    }
    // Positions outside the area are clamped to the nearest border cell and height is ignored. A
    // NaN coordinate ends at index 0 and an infinite one at the last index.
    struct Case {
        Vec3 p;
        Vec2i expected;
    } cases[] = {
        {{-1000, 0, -1000}, {0, 0}},   {{1000, 0, 1000}, {36, 77}}, {{1000, 0, -1000}, {36, 0}},
        {{0, 0, 1000}, {18, 77}},      {{-1000, 50, 0}, {0, f.grid->GetGridIndexFromWorldPosition(Vec3(0)).y}},
        {{NAN, 0, INFINITY}, {0, 77}},
    };
    for (const auto& c : cases) EXPECT_EQ(f.grid->GetGridIndexFromWorldPosition(c.p), c.expected);
    // The result is the squared distance, with no root taken: 3 * 3 + 4 * 4 = 25.
    EXPECT_EQ(AStar::Grid::GetDistanceBetweenTwoGrids({1, 2}, {4, 6}), 25);
}

TEST(AreaGrid, NeighboursCountAndOrder) {
    NavFixture f;
    f.Build();
    // Neighbours are not filtered by walkability: the three of this corner include (0, 1) and (1,
    // 0), which lie on the blocked ring. Callers have to check walkable themselves.
    EXPECT_EQ(f.grid->GetNeighbours(f.grid->grid(0, 0)).size(), 3u);
    EXPECT_EQ(f.grid->GetNeighbours(f.grid->grid(0, 10)).size(), 5u);
    auto inner = f.grid->GetNeighbours(f.grid->grid(5, 5));
    ASSERT_EQ(inner.size(), 8u);
    std::vector<Vec2i> order;
    for (auto* n : inner) order.emplace_back(n->gridX, n->gridY);
    std::vector<Vec2i> expected{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}};
    EXPECT_EQ(order, expected);
}
