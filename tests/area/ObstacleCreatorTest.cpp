/*
 * Checks how obstacles are laid out on a coarse grid: which anchor cells are free at the start,
 * which cells a footprint covers, and what a random placement leaves behind. Apart from the
 * footprint table, the tests build a Layout, which fills the shared template registry and sets the
 * area size, and then call the creator directly without ticking the engine. A placement is judged
 * by three records that have to agree with each other: the placed obstacles, the cell grid and the
 * list of free anchors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "area/Obstacle.h"
#include "area/ObstacleCreator.h"
#include "area/ObstacleResources.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

using Constants::Directions;
using Constants::GridValues;
using Constants::ObstacleSizeType;
using engine::Vec2;
using engine::Vec2i;
using Game::ObstacleCreator;
using Game::ObstacleResources;

namespace {

// The portrait 1080x1920 strip: 12.375 wide, the area depth plus four node radii deep.
const Vec2 PORTRAIT_STRIP(12.375f, 25.403383f + 4.0f * Constants::PathConstants::NODE_RADIUS);

// Templates of every shipped footprint size in one folder.
void RegisterFolder(const std::string& folder) {
    // _3X2 has no template here, and GetObstacleGrid returns no cells for it, so a placement has
    // no such obstacle to draw.
    const ObstacleSizeType sizes[] = {ObstacleSizeType::_1x1, ObstacleSizeType::_2x1, ObstacleSizeType::_3x1,
                                      ObstacleSizeType::_4x1, ObstacleSizeType::_2x2, ObstacleSizeType::_3x3};
    for (ObstacleSizeType size : sizes) {
        // The folder and a space have to come first, because the ground type test tells a
        // template's folder by that prefix.
        std::string name = folder + " " + std::string(Constants::EnumName(size));
        // The size is captured by value, since the registered template is used after this pass of
        // the loop has ended.
        ObstacleResources::Register(
            folder,
            {engine::MakeTemplate(name, [size](engine::Object& o) { o.AddComponent<Game::Obstacle>(size); }),
             size});
    }
}

// The template registry is static and outlives a Layout, so it is emptied before filling and again
// on destruction; otherwise one test's templates would carry over into the next. Keep just one
// Layout alive at a time, because a second one would clear the templates of the first. The creator
// belongs to the engine's object and is not deleted here.
struct Layout {
    engine::Engine engine;
    ObstacleCreator* creator = nullptr;
    explicit Layout(uint64_t seed, Vec2 strip = PORTRAIT_STRIP)
        : engine(engine::EngineConfig{seed, 1080, 1920}) {
        ObstacleResources::Clear();
        RegisterFolder("Desert");
        RegisterFolder("Semi Grass");
        RegisterFolder("Snow");
        creator = &engine.CreateObject("Environment Control").AddComponent<ObstacleCreator>();
        // The dimension has to be set before CreateGridArea or CreateObstacles, which derive the
        // cell counts from it.
        creator->obstacleAreaDimension = strip;
    }
    ~Layout() { ObstacleResources::Clear(); }
};

}  // namespace

TEST(ObstacleCreator, FreeAnchorsOfThePortraitCoarseGrid) {
    Layout l(1);
    l.creator->CreateGridArea();
    ASSERT_EQ(l.creator->obstacleGridCountX, 12);
    ASSERT_EQ(l.creator->obstacleGridCountY, 26);
    std::vector<int> expected;
    // Columns 0 and 11 and rows 0, 1, 24 and 25 form the rim. That leaves 22 rows of 10 cells,
    // less the two skipped below, so 218 anchors.
    for (int y = 2; y <= 23; ++y) {
        for (int x = 1; x <= 10; ++x) {
            // The two middle cells of the lowest usable row stay clear for the hero's start; their
            // indices are 5 + 2 * 12 = 29 and 30.
            if (y == 2 && (x == 5 || x == 6)) continue;
            expected.push_back(x + y * 12);
        }
    }
    // The vectors are compared element by element, so the order counts too: ascending, row by row,
    // from 25 to 286.
    EXPECT_EQ(l.creator->rndList, expected);
    // The coarse grid shares its corner with the navigation grid.
    EXPECT_FLOAT_EQ(l.creator->worldBottomLeft.x, -12.375f / 2.0f);
    EXPECT_NEAR(l.creator->worldBottomLeft.y, -PORTRAIT_STRIP.y / 2.0f - 4.0f / 6.0f, 1e-5f);
    EXPECT_EQ(l.creator->GetTargetGridIndex(l.creator->GetRndListIndex(7, 13)), Vec2i(7, 13));
}

TEST(ObstacleCreator, OddWidthKeepsOneMiddleCellFree) {
    Layout l(1, Vec2(13.5f, 10.0f));
    l.creator->CreateGridArea();
    ASSERT_EQ(l.creator->obstacleGridCountX, 13);
    // With 13 columns the middle is column 6, with six on either side. Marking the cell OBSTACLE
    // is what keeps it clear, as nothing can then be placed on it.
    EXPECT_EQ(l.creator->obstacleGrids(6, 2), GridValues::OBSTACLE);
    EXPECT_EQ(l.creator->obstacleGrids(5, 2), GridValues::EMPTY);
    EXPECT_EQ(l.creator->obstacleGrids(7, 2), GridValues::EMPTY);
}

TEST(ObstacleCreator, FootprintTable) {
    struct Case {
        ObstacleSizeType size;
        Directions direction;
        std::vector<Vec2i> cells;
        Vec2 offset;
    } cases[] = {
        {ObstacleSizeType::_1x1, Directions::LEFT, {{0, 0}}, {0, 0}},
        {ObstacleSizeType::_2x1, Directions::UP, {{0, 0}, {0, 1}}, {0, 0.5f}},
        {ObstacleSizeType::_2x1, Directions::RIGHT, {{0, 0}, {1, 0}}, {0.5f, 0}},
        {ObstacleSizeType::_3x1, Directions::DOWN, {{0, 0}, {0, 1}, {0, 2}}, {0, 1}},
        {ObstacleSizeType::_4x1, Directions::LEFT, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1.5f, 0}},
        {ObstacleSizeType::_2x2, Directions::UP, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0.5f, 0.5f}},
        {ObstacleSizeType::_3x3,
         Directions::RIGHT,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
         {1, 1}},
        {ObstacleSizeType::_3X2, Directions::UP, {}, {0, 0}},
    };
    // The offset is the midpoint of the covered cells relative to the anchor: cells 0 to 3 of a
    // 4x1 give (0 + 3) / 2 = 1.5. Cells extend from the anchor towards positive x or y, even for
    // LEFT and DOWN in this table, so the direction's sign shows in the rotation angle and not in
    // the cells.
    for (const auto& c : cases) {
        auto g = ObstacleCreator::GetObstacleGrid(c.size, c.direction);
        EXPECT_EQ(g.Target, c.cells) << Constants::EnumName(c.size) << " "
                                     << Constants::EnumName(c.direction);
        EXPECT_EQ(g.centerOffset, c.offset) << Constants::EnumName(c.size);
    }
    EXPECT_EQ(ObstacleCreator::GetObstacleRotationAngle(Directions::UP), -90.0f);
    EXPECT_EQ(ObstacleCreator::GetObstacleRotationAngle(Directions::RIGHT), 0.0f);
    EXPECT_EQ(ObstacleCreator::GetObstacleRotationAngle(Directions::DOWN), 90.0f);
    EXPECT_EQ(ObstacleCreator::GetObstacleRotationAngle(Directions::LEFT), 180.0f);
}

TEST(ObstacleCreator, PlacedObstaclesNeverTouchAndKeepTheRimAndStartFree) {
    // Placement is random, so the rules are checked over 25 seeds instead of against one fixed
    // layout.
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        Layout l(seed);
        l.creator->testObstacleCount = 12;
        l.creator->CreateObstacles(Constants::GroundTypes::DESERT);
        const auto& placed = l.creator->placedObstacles;
        ASSERT_FALSE(placed.empty()) << "seed " << seed;
        std::set<std::pair<int, int>> taken;
        for (size_t i = 0; i < placed.size(); ++i) {
            const auto& p = placed[i];
            for (const Vec2i& c : p.cells) {
                EXPECT_TRUE(c.x >= 1 && c.x <= 10 && c.y >= 2 && c.y <= 23) << "seed " << seed;
                EXPECT_FALSE(c.y == 2 && (c.x == 5 || c.x == 6))
                    << "the hero's start is blocked, seed " << seed;
                // insert reports false for a cell that is already in the set, which catches two
                // obstacles sharing a cell.
                EXPECT_TRUE(taken.insert({c.x, c.y}).second);
                EXPECT_EQ(l.creator->obstacleGrids(c.x, c.y), GridValues::OBSTACLE);
            }
            for (size_t j = i + 1; j < placed.size(); ++j) {
                for (const Vec2i& a : p.cells) {
                    for (const Vec2i& b : placed[j].cells) {
                        // The larger of the two axis distances counts diagonal neighbours as
                        // touching: (3,4) and (4,5) give 1 and fail, (3,4) and (5,4) give 2 and
                        // pass.
                        EXPECT_GT(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), 1)
                            << "obstacles " << i << " and " << j << " touch, seed " << seed;
                    }
                }
            }
            // Copied at the anchor's centre plus the footprint's offset, turned by its direction.
            engine::Object* o = p.object.Get();
            ASSERT_NE(o, nullptr);
            auto g = ObstacleCreator::GetObstacleGrid(p.size, p.direction);
            // Grid y runs along world z, and the offset is added unscaled because a cell is one
            // world unit wide.
            engine::Vec3 expected = l.creator->GridToWorldPosition(p.anchor) +
                                    engine::Vec3(g.centerOffset.x, 0.0f, g.centerOffset.y);
            EXPECT_NEAR(glm::distance(o->GetTransform().Position(), expected), 0.0f, 1e-5f);
            // The rotations are compared by the angle between them, so rounding in single
            // components does not matter.
            EXPECT_NEAR(
                engine::Angle(o->GetTransform().Rotation(),
                              engine::AngleAxis(ObstacleCreator::GetObstacleRotationAngle(p.direction),
                                                engine::VEC3_UP)),
                0.0f, 0.01f);
            EXPECT_EQ(o->GetComponent<Game::Obstacle>()->GetObstacleSizeType(), p.size);
        }
        // Nothing free is left next to an obstacle.
        for (int x = 0; x < 12; ++x) {
            for (int y = 0; y < 26; ++y) {
                if (l.creator->obstacleGrids(x, y) != GridValues::EMPTY) continue;
                for (const auto& t : taken) {
                    EXPECT_GT(std::max(std::abs(t.first - x), std::abs(t.second - y)), 1);
                }
                // The search needs rndList in ascending order, so taking anchors out of the list
                // must not shuffle the rest.
                EXPECT_TRUE(
                    std::binary_search(l.creator->rndList.begin(), l.creator->rndList.end(), x + y * 12));
            }
        }
        EXPECT_TRUE(l.creator->isGridAreaCalculated);
    }
}

TEST(ObstacleCreator, TooManyObstaclesForASmallAreaGiveFewerWithoutError) {
    Layout l(7, Vec2(6.0f, 7.0f));
    // Even single cells with a clear ring need about a 2 by 2 block each, so roughly 3 * 4 = 12
    // would fill this area. The creator has to stop early once no anchor fits.
    l.creator->testObstacleCount = 40;
    l.creator->CreateObstacles(Constants::GroundTypes::SNOW);
    EXPECT_LT(l.creator->placedObstacles.size(), 40u);
    EXPECT_GT(l.creator->placedObstacles.size(), 0u);
    EXPECT_TRUE(l.creator->rndList.empty() || l.creator->placedObstacles.size() < 40u);
}

TEST(ObstacleCreator, GroundTypesDrawFromTheirFolders) {
    using Constants::GroundTypes;
    // Ground types without a registered folder of their own, here ASPHALT, GRASS and DIRT, draw
    // from "Semi Grass".
    const std::pair<GroundTypes, std::string> cases[] = {
        {GroundTypes::DESERT, "Desert"},    {GroundTypes::ASPHALT, "Semi Grass"},
        {GroundTypes::GRASS, "Semi Grass"}, {GroundTypes::SEMI_GRASS, "Semi Grass"},
        {GroundTypes::SNOW, "Snow"},        {GroundTypes::DIRT, "Semi Grass"},
    };
    for (const auto& [ground, folder] : cases) {
        Layout l(3);
        l.creator->testObstacleCount = 6;
        l.creator->CreateObstacles(ground);
        ASSERT_FALSE(l.creator->placedObstacles.empty());
        for (const auto& p : l.creator->placedObstacles) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix.
            EXPECT_EQ(p.templateName.rfind(folder + " ", 0), 0u)
                << p.templateName << " for " << Constants::EnumName(ground);
        }
    }
}
