#pragma once
#include <cstdint>

namespace engine {
class Layers;
}

namespace Scenes {

// The named physics layers of the game. Their numbers are fixed so that
// templates and masks agree everywhere.
struct BattleLayers {
    static constexpr int GROUND = 8;
    static constexpr int OBSTACLE = 9;
    static constexpr int BORDER = 10;
    static constexpr int HERO = 11;
    static constexpr int ENEMY = 12;
    static constexpr int BULLET = 13;
    static constexpr int BONUS = 14;
    static constexpr int GRENADE = 15;

    // Names the layers and sets which collide; safe to call again.
    static void Setup(engine::Layers& layers);
    static uint32_t Mask(int layer) { return 1u << layer; }
};

}  // namespace Scenes
