#pragma once
#include <cstdint>

namespace engine {
class Engine;
}
namespace Game {
class AreaControl;
}
namespace AStar {
class AreaData;
class Grid;
}  // namespace AStar

namespace AI {

// The parts of the object tagged "Area Control" the AI reads, and the layer
// masks it tests against when the scene has not set its own.
struct AreaLink {
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    AStar::AreaData* areaData = nullptr;

    // Looks the object up again while something is missing; true when grid and data are there.
    bool Find(engine::Engine& engine);
    bool IsReady() const { return grid != nullptr && areaData != nullptr; }

    // The "Obstacle" layer, by name.
    static uint32_t ObstacleMask(engine::Engine& engine);
    // The layers of real bodies, by name: obstacles, border walls, the hero and
    // the enemies. Bullets, grenades, bonuses, mines and the tap plane are left out.
    static uint32_t SolidMask(engine::Engine& engine);
};

}  // namespace AI
