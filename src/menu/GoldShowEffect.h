#pragma once
// The burst that shows gold arriving: "+N" rises from where the gold was won,
// grows and fades, with a ring of coins flying out.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class GoldShowEffect : public engine::Component {
public:
    static constexpr float SECONDS = 0.9f;
    static constexpr int COINS = 8;

    void CreateWidgets(engine::Widget& parent, engine::Vec2 position);
    void Play(int gold);
    void Update() override;
    bool IsPlaying() const { return elapsed_ < SECONDS; }

    engine::Widget* root = nullptr;
    engine::Text* amount = nullptr;

private:
    std::array<engine::Image*, COINS> coins_{};
    float elapsed_ = SECONDS;
};

}  // namespace Menu
