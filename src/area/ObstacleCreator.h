#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "area/O_Grid.h"
#include "area/ObstacleResources.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "navigation/Array2D.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace Game {

// One obstacle the layout put down, kept for tools and tests.
struct PlacedObstacle {
    std::string templateName;
    Constants::ObstacleSizeType size = Constants::ObstacleSizeType::_1x1;
    Constants::Directions direction = Constants::Directions::UP;
    engine::Vec2i anchor{0};
    std::vector<engine::Vec2i> cells;
    engine::Vec3 position{0.0f};
    float yaw = 0.0f;
    engine::Ref<engine::Object> object;
};

// Scatters the country's obstacles over a coarse grid of one-unit cells so that
// no two touch, the hero's start stays clear and a band along the rim stays free.
// Runs before the navigation grid exists; that grid finds them by their colliders.
class ObstacleCreator : public engine::Component {
public:
    // The whole layout for a battle on this ground.
    void CreateObstacles(Constants::GroundTypes groundType);

    // World centre of a coarse cell.
    engine::Vec3 GridToWorldPosition(const engine::Vec2i& index) const;
    int GetRndListIndex(int x, int y) const { return x + y * obstacleGridCountX; }
    engine::Vec2i GetTargetGridIndex(int index) const {
        return {index % obstacleGridCountX, index / obstacleGridCountX};
    }
    static O_Grid GetObstacleGrid(Constants::ObstacleSizeType size, Constants::Directions direction);
    static float GetObstacleRotationAngle(Constants::Directions direction);
    static std::string_view FolderFor(Constants::GroundTypes groundType) {
        return path[static_cast<size_t>(groundType)];
    }

    // Steps of CreateObstacles, public for tools and tests.
    void CreateGridArea();
    // One placement attempt with up to ten anchors; false when nothing fitted.
    bool PlaceObstacle();
    // The country's count (the first battle uses country 99), or the test override.
    int ReadObstacleCount() const;

    engine::Vec2 obstacleAreaDimension{0.0f};
    engine::Transform* obstacleParent = nullptr;
    bool isDrawGizmos = false;
    std::vector<ObstacleTemplate> obstacles;
    AStar::Array2D<Constants::GridValues> obstacleGrids;
    int obstacleGridCountX = 0;
    int obstacleGridCountY = 0;
    std::vector<int> rndList;
    float obstacleGridLenght = 1.0f;
    bool isGridAreaCalculated = false;
    engine::Vec2 worldBottomLeft{0.0f};
    int testObstacleCount = -1;
    int obstacleCount = 6;
    static constexpr std::array<std::string_view, 6> path = {"Desert",     "Semi Grass", "Semi Grass",
                                                             "Semi Grass", "Snow",       "Semi Grass"};

    std::vector<PlacedObstacle> placedObstacles;

private:
    void RemoveFromRndList(int flatIndex);
};

}  // namespace Game
