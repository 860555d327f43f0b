#pragma once
// The control scheme chooser: one framed picture per scheme (swipe, moving
// joystick, fixed joystick). A tap saves that scheme at once; the close button
// shows once a scheme has been tapped.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelChangeControl : public SceneSingleton<PanelChangeControl> {
public:
    static constexpr size_t SCHEMES = Constants::EnumCount<Constants::ControlTypes>;

    void CreateWidgets(engine::Widget& parent);

    engine::Widget* background = nullptr;
    engine::Button* buttonClose = nullptr;
    // By ControlTypes: the frame round each picture (the tap target) and the picture.
    std::array<engine::Button*, SCHEMES> frames{};
    std::array<engine::Image*, SCHEMES> images{};
    std::array<engine::Text*, SCHEMES> names{};
    // The pictures' sprite ids; the scene sets them before CreateWidgets.
    std::array<std::string, SCHEMES> pictureSprites{};
    engine::Color colorSelected{0.98f, 0.74f, 0.18f, 1.0f};
    engine::Color colorDisable{0.45f, 0.47f, 0.5f, 1.0f};
    bool isSetItems = true;
    // The scheme when the chooser opened.
    Constants::ControlTypes savedControlType = Constants::ControlTypes::JOYSTICK_DYNAMIC;

    void ShowPanelChangeControl(bool isShow);
    bool IsShown() const;
    void SelectControl(int controlIndex);
    void Close();

private:
    void SetItems();
};

}  // namespace Menu
