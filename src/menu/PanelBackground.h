#pragma once
// What lies behind the globe: deep blue for the player's own views, dark red while
// the globe shows the online arena. The globe stands in front of the interface's
// background, so this is the menu camera's clear colour.
#include <array>

#include "engine/core/Math.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace engine {
class Camera;
}

namespace Menu {

class PanelBackground : public SceneSingleton<PanelBackground> {
public:
    std::array<engine::Color, 2> spBackgrounds{engine::Color(0.02f, 0.05f, 0.13f, 1.0f),
                                               engine::Color(0.16f, 0.03f, 0.05f, 1.0f)};
    engine::Camera* imageBackground = nullptr;

    void ChangeBackground(Constants::BackgroundType backgroundType);
    Constants::BackgroundType Current() const { return current_; }

private:
    Constants::BackgroundType current_ = Constants::BackgroundType::BLUE;
};

}  // namespace Menu
