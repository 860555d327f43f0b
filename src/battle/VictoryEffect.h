#pragma once
// The celebration behind a won war's panel: a warm glow that breathes, rings that
// spread from the title and confetti drifting down either side of the sheet. It
// runs on real time from the moment its widget is shown, and starts over each time.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace Game {

class VictoryEffect : public engine::Component {
public:
    static constexpr int CONFETTI_COUNT = 44;
    static constexpr int RING_COUNT = 3;

    // Builds the effect as the first child of `panel` (behind the panel's content),
    // hidden; show the returned widget to start it.
    engine::Widget& CreateWidgets(engine::Widget& panel, engine::Vec2 centre);
    void Update() override;

    engine::Widget* root = nullptr;
    // Seconds since the effect was last shown.
    float elapsed = 0.0f;

private:
    struct Piece {
        engine::Image* image = nullptr;
        engine::Vec2 start{0.0f};
        float fallSpeed = 0.0f;
        float swayPhase = 0.0f;
        float spin = 0.0f;
    };
    float Random01();

    engine::Image* glow_ = nullptr;
    std::vector<engine::Image*> rings_;
    std::vector<Piece> confetti_;
    engine::Vec2 centre_{0.0f};
    bool wasShown_ = false;
    // The effect's own sequence: it must not draw on the battle's random numbers.
    uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace Game
