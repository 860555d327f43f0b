#pragma once
// The hero on the skins screen: a 3D figure in the browsed skin standing on a
// small grass platform, placed under a widget of the screen (its stage) and
// sized to it. An idle routine runs for the life of the screen: every few
// seconds the hero stands, walks or runs, and the grass scrolls under its feet
// to match.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace engine {
class Animator;
class Camera;
class Transform;
class Widget;
}  // namespace engine

namespace Game {
class MaterialTextureMovement;
}

namespace Menu {

class HeroSkinModel : public engine::Component {
public:
    // The grass speed for each idle choice: standing, walking, running.
    static constexpr std::array<float, 3> PLATFORM_SPEEDS = {0.0f, 0.65f, 1.8f};
    static constexpr std::array<float, 3> RUN_SPEEDS = {0.0f, 0.55f, 1.25f};
    static constexpr float PERIOD_SHORTEST = 3.0f;
    static constexpr float PERIOD_LONGEST = 4.0f;
    // The figure's height in its own units, fitted to the stage's height.
    float figureHeight = 2.0f;
    // Of the stage's height, what the figure takes.
    float fill = 0.62f;

    // Set by the scene.
    std::function<void(Constants::SKINS)> paint;
    engine::Animator* animator = nullptr;
    Game::MaterialTextureMovement* platform = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* figure = nullptr;
    engine::Widget* stage = nullptr;

    void SetSkin(Constants::SKINS skin);
    Constants::SKINS Skin() const { return skin_; }
    // The present idle choice (0 stand, 1 walk, 2 run) and the period between choices.
    int Choice() const { return choice_; }
    float Period() const { return period_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Choose(int choice);

    Constants::SKINS skin_ = Constants::SKINS::BLUE;
    int choice_ = 0;
    float period_ = PERIOD_SHORTEST;
    float elapsed_ = 0.0f;
};

}  // namespace Menu
