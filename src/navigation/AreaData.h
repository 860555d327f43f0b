#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"
#include "navigation/Array2D.h"

namespace AStar {

// Geometry of the battle's navigation grid, the per-cell tags and shelter
// values, and the ring of cells snipers walk along. One per battle scene.
class AreaData : public SceneSingleton<AreaData> {
public:
    // Computes the geometry from AreaDimension and builds the sniper ring.
    void SetGridDatas();

    Constants::GridValues GetGridValue(const engine::Vec2i& index) const { return Grid_Values(index.x, index.y); }
    Constants::GridValues GetGridValue(int x, int y) const { return Grid_Values(x, y); }
    void SetGridValue(const engine::Vec2i& index, Constants::GridValues value) { Grid_Values(index.x, index.y) = value; }
    void SetGridValue(int x, int y, Constants::GridValues value) { Grid_Values(x, y) = value; }
    void SetAreaSafety(const Array2D<int>& areaSafety) { GridSafety = areaSafety; }

    int MaxSize() const { return GridCountX * GridCountY; }
    bool IsInside(const engine::Vec2i& index) const {
        return index.x >= 0 && index.y >= 0 && index.x < GridCountX && index.y < GridCountY;
    }

    // Visible area: x = width, y = depth, in world units.
    engine::Vec2 AreaDimension{0.0f};
    float AreaDiagonalDistance = 0.0f;
    engine::Vec2 GridWorldSize{0.0f};
    float GridLenght = 0.0f;
    int GridCountX = 0;
    int GridCountY = 0;
    int GridCountInPerArea = 0;
    float CharacterAreaDimension = 0.0f;
    float CheckControlRayLenght = 0.0f;
    engine::Vec3 WorldBottomLeft{0.0f};
    engine::Vec3 WorldTopRight{0.0f};
    float SniperMoveDistanceToOutside = 0.0f;
    std::vector<engine::Vec2i> SniperMoveGrids;
    Array2D<Constants::GridValues> Grid_Values;
    Array2D<int> GridSafety;
};

}  // namespace AStar
