#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "navigation/Array2D.h"
#include "navigation/Node.h"

namespace AStar {

class AreaData;

// The path-finding nodes of the battle grid and the conversions between world
// positions and cell indices. Lives on the object tagged "Area Control".
class Grid : public engine::Component {
public:
    // Whether a sphere at `center` touches a collider of `layerMask`. The battle
    // uses the physics world; tests may put their own obstacles here.
    using OverlapTest = std::function<bool(const engine::Vec3& center, float radius, uint32_t layerMask)>;

    // Builds nodes, walkability, the cell tags and the initial shelter values.
    void CreateGrid();

    engine::Vec3 GetWorldPosition(int x, int y, bool isMoveUpToOneUnit) const;
    engine::Vec3 GetWorldPosition(const engine::Vec2i& index, bool isMoveUpToOneUnit) const {
        return GetWorldPosition(index.x, index.y, isMoveUpToOneUnit);
    }
    engine::Vec2i GetGridIndexFromWorldPosition(const engine::Vec3& position) const;
    Node& GetNodeFromWorldPosition(const engine::Vec3& position);
    static int GetDistanceBetweenTwoGrids(const engine::Vec2i& a, const engine::Vec2i& b) {
        int dx = a.x - b.x;
        int dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
    // Up to 8 neighbours, dx-major from (-1, -1), walkable or not.
    std::vector<Node*> GetNeighbours(const Node& node);

    uint32_t layerObstacle = 0;
    bool displayGridGizmos = false;
    Array2D<Node> grid;
    OverlapTest obstacleOverlap;

private:
    AreaData& Area() const;
};

}  // namespace AStar
