/*
 * Lays obstacles out at random on a coarse grid and instantiates them. CreateObstacles loads the
 * ground's templates, builds the grid, reads the count and calls PlaceObstacle that many times.
 * Two structures describe the free space and must change together: obstacleGrids holds a tag per
 * cell, and rndList holds the sorted flat indices of the cells still EMPTY. Anchors are drawn from
 * rndList, so a cell that is taken has to leave it.
 */
#include "area/ObstacleCreator.h"

#include <algorithm>
#include <cmath>

#include "battle/CameraControl.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"
#include "foundation/RND.h"

namespace Game {

using Constants::Directions;
using Constants::GridValues;
using Constants::ObstacleSizeType;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;

void ObstacleCreator::CreateObstacles(Constants::GroundTypes groundType) {
    obstacles = ObstacleResources::LoadAll(FolderFor(groundType));
    CreateGridArea();
    obstacleCount = ReadObstacleCount();
    placedObstacles.clear();
    // The count is a number of tries: a failed PlaceObstacle is not repeated, so a crowded grid
    // can end up with fewer obstacles.
    for (int i = 0; i < obstacleCount; ++i)
        PlaceObstacle();
    isGridAreaCalculated = true;
}

int ObstacleCreator::ReadObstacleCount() const {
    // -1 means no override; 0 is a valid override and places nothing.
    if (testObstacleCount != -1) return testObstacleCount;
    int c = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        c = Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1;
    }
    return GameData::CountriesDataControl::Instance().GetObstacleCount(c);
}

void ObstacleCreator::CreateGridArea() {
    if (CameraControl* cam = CameraControl::Instance())
        obstacleAreaDimension = cam->GetObstacleAreaDimension();
    obstacleGridLenght = Constants::AreaConstants::OBSTACLE_SINGLE_AREA_LENGHT;
    const float width = obstacleAreaDimension.x;
    const float depth = obstacleAreaDimension.y;
    // The cast drops a partial cell: a width of 9.7 with cells of length 1 gives 9 columns.
    obstacleGridCountX = static_cast<int>(width / obstacleGridLenght);
    obstacleGridCountY = static_cast<int>(depth / obstacleGridLenght);
    worldBottomLeft = Vec2(-width / 2.0f, -depth / 2.0f - 4.0f * Constants::PathConstants::NODE_RADIUS);
    const int cx = obstacleGridCountX;
    const int cy = obstacleGridCountY;
    obstacleGrids = AStar::Array2D<GridValues>(std::max(cx, 0), std::max(cy, 0), GridValues::EMPTY);
    for (int x = 0; x < cx; ++x) {
        for (int y = 0; y < cy; ++y) {
            // Two rows at the bottom and top and one column on each side are closed from the
            // start. PlaceObstacle relies on this rim to stop footprints that would run off the
            // grid.
            bool fixed = y < 2 || y >= cy - 2 || x == 0 || x == cx - 1;
            if (fixed) obstacleGrids(x, y) = GridValues::OBSTACLE;
        }
    }
    // The hero starts in the middle of row 2.
    if (cy > 2 && cx > 0) {
        // An odd width has one middle column, an even width two: cx = 9 closes column 4, cx = 10
        // closes columns 4 and 5.
        if (cx % 2 == 1) {
            obstacleGrids(cx / 2, 2) = GridValues::OBSTACLE;
        } else if (cx >= 2) {
            obstacleGrids(cx / 2 - 1, 2) = GridValues::OBSTACLE;
            obstacleGrids(cx / 2, 2) = GridValues::OBSTACLE;
        }
    }
    rndList.clear();
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            if (obstacleGrids(x, y) == GridValues::EMPTY) rndList.push_back(GetRndListIndex(x, y));
        }
    }
    // RemoveFromRndList does a binary search, so ascending order must hold here and after each
    // removal.
    std::sort(rndList.begin(), rndList.end());
}

bool ObstacleCreator::PlaceObstacle() {
    if (obstacles.empty() || rndList.empty()) return false;
    // Template and direction are drawn once and kept for all ten attempts; only the anchor
    // changes. A rejected anchor stays in rndList and may be drawn again.
    const ObstacleTemplate& chosen = RND::GetListItem(obstacles);
    const Directions direction = RND::GetEnum<Directions>();
    const O_Grid footprint = GetObstacleGrid(chosen.size, direction);
    for (int attempt = 0; attempt < 10 && !rndList.empty(); ++attempt) {
        const Vec2i anchor = GetTargetGridIndex(RND::GetListItem(rndList));
        bool fits = true;
        // Offsets only go up or right and the top rows and right column are taken,
        // so a footprint leaving the grid meets a taken cell first; the bounds test
        // only guards against a degenerate grid.
        for (const Vec2i& offset : footprint.Target) {
            Vec2i c = anchor + offset;
            // Gap cells are tagged CHARACTER, so testing for anything but EMPTY rejects them as
            // well as occupied cells.
            if (!obstacleGrids.Contains(c.x, c.y) || obstacleGrids(c.x, c.y) != GridValues::EMPTY) {
                fits = false;
                break;
            }
        }
        if (!fits) continue;

        // Nothing is written until every cell has passed, so a rejected anchor leaves the grid and
        // rndList unchanged.
        PlacedObstacle placed;
        placed.templateName = chosen.tmpl ? chosen.tmpl->name : std::string();
        placed.size = chosen.size;
        placed.direction = direction;
        placed.anchor = anchor;
        for (const Vec2i& offset : footprint.Target) {
            Vec2i c = anchor + offset;
            obstacleGrids(c.x, c.y) = GridValues::OBSTACLE;
            RemoveFromRndList(GetRndListIndex(c.x, c.y));
            placed.cells.push_back(c);
        }
        // The anchor's centre plus centerOffset gives the middle of the footprint, with a cell
        // counted as one world unit. For anchor x = 3 and a 2x1 facing RIGHT this is 0.5 + 3 + 0.5
        // = 4, the seam between cells 3 and 4.
        placed.position =
            Vec3(worldBottomLeft.x + 0.5f + static_cast<float>(anchor.x) + footprint.centerOffset.x, 0.0f,
                 worldBottomLeft.y + 0.5f + static_cast<float>(anchor.y) + footprint.centerOffset.y);
        placed.yaw = GetObstacleRotationAngle(direction);
        // An entry without a template still takes its cells and is recorded, but has no object.
        if (chosen.tmpl) {
            engine::Object& o =
                GetEngine().Instantiate(*chosen.tmpl, placed.position,
                                        engine::AngleAxis(placed.yaw, engine::VEC3_UP), obstacleParent);
            placed.object = &o;
        }
        // A one-cell gap around every obstacle keeps any two from touching.
        for (const Vec2i& c : placed.cells) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    int x = c.x + dx;
                    int y = c.y + dy;
                    // Only EMPTY cells become gap, so the obstacle's own cells keep their OBSTACLE
                    // tag. In open space a 1x1 removes nine cells from rndList: its own and eight
                    // around it.
                    if (!obstacleGrids.Contains(x, y) || obstacleGrids(x, y) != GridValues::EMPTY) continue;
                    obstacleGrids(x, y) = GridValues::CHARACTER;
                    RemoveFromRndList(GetRndListIndex(x, y));
                }
            }
        }
        placedObstacles.push_back(std::move(placed));
        return true;
    }
    return false;
}

void ObstacleCreator::RemoveFromRndList(int flatIndex) {
    auto it = std::lower_bound(rndList.begin(), rndList.end(), flatIndex);
    // lower_bound returns the first index not below flatIndex, so the equality test is needed to
    // avoid erasing a neighbour when the index is absent.
    if (it != rndList.end() && *it == flatIndex) rndList.erase(it);
}

Vec3 ObstacleCreator::GridToWorldPosition(const Vec2i& index) const {
    return Vec3(worldBottomLeft.x + 0.5f + static_cast<float>(index.x) * obstacleGridLenght, 0.0f,
                worldBottomLeft.y + 0.5f + static_cast<float>(index.y) * obstacleGridLenght);
}

O_Grid ObstacleCreator::GetObstacleGrid(ObstacleSizeType size, Directions direction) {
    // Opposite directions cover the same cells and differ only in yaw.
    const bool vertical = direction == Directions::UP || direction == Directions::DOWN;
    O_Grid g;
    auto line = [&](int n) {
        for (int i = 0; i < n; ++i)
            g.Target.push_back(vertical ? Vec2i(0, i) : Vec2i(i, 0));
        // Half the distance between the first and last cell centres: n = 4 gives 1.5, and n = 1
        // gives 0.
        float c = static_cast<float>(n - 1) / 2.0f;
        g.centerOffset = vertical ? Vec2(0.0f, c) : Vec2(c, 0.0f);
    };
    // A square covers the same cells in every direction, so only its yaw depends on the draw.
    auto block = [&](int n) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x)
                g.Target.push_back(Vec2i(x, y));
        }
        float c = static_cast<float>(n - 1) / 2.0f;
        g.centerOffset = Vec2(c, c);
    };
    switch (size) {
        case ObstacleSizeType::_1x1:
            line(1);
            break;
        case ObstacleSizeType::_2x1:
            line(2);
            break;
        case ObstacleSizeType::_3x1:
            line(3);
            break;
        case ObstacleSizeType::_4x1:
            line(4);
            break;
        case ObstacleSizeType::_2x2:
            block(2);
            break;
        case ObstacleSizeType::_3x3:
            block(3);
            break;
        // No footprint of its own; no template of this size is shipped.
        case ObstacleSizeType::_3X2:
            break;
    }
    return g;
}

float ObstacleCreator::GetObstacleRotationAngle(Directions direction) {
    // The yaw turns about the vertical axis, with RIGHT as the unrotated pose; UP and DOWN are
    // quarter turns to either side of it.
    switch (direction) {
        case Directions::UP:
            return -90.0f;
        case Directions::RIGHT:
            return 0.0f;
        case Directions::DOWN:
            return 90.0f;
        case Directions::LEFT:
            return 180.0f;
    }
    return 0.0f;
}

}  // namespace Game
