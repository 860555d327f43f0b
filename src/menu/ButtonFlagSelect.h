#pragma once
// One nation of the flag grid: its flag and name on a background that lights up
// while it is the chosen one.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelFlagSelection;

class ButtonFlagSelect {
public:
    static constexpr float WIDTH = 250.0f;
    static constexpr float HEIGHT = 230.0f;
    static inline const engine::Color SELECTED_COLOUR{255.0f / 255.0f, 205.0f / 255.0f, 141.0f / 255.0f, 1.0f};
    static inline const engine::Color UNSELECTED_COLOUR{255.0f / 255.0f, 205.0f / 255.0f, 141.0f / 255.0f, 0.0f};

    // Builds the cell under `content` for the nation at `index` of the alphabetical list.
    void CreateWidgets(engine::Widget& content, int index, const std::string& countryName, PanelFlagSelection& owner);
    // The cell's own click: marks it chosen and tells the panel, unless it already is.
    void SelectFlag();
    void UnSelect();

    int flagIndex = -1;
    engine::Image* imageFlag = nullptr;
    engine::Text* TMPCountryName = nullptr;
    engine::Button* button = nullptr;
    // The button's background.
    engine::Image* imageButton = nullptr;
    bool isSelected = false;

private:
    PanelFlagSelection* panel_ = nullptr;
};

}  // namespace Menu
