#include "menu/PanelBackground.h"

#include "engine/render/Camera.h"

namespace Menu {

void PanelBackground::ChangeBackground(Constants::BackgroundType backgroundType) {
    current_ = backgroundType;
    if (imageBackground != nullptr) imageBackground->backgroundColor = spBackgrounds[static_cast<size_t>(backgroundType)];
}

}  // namespace Menu
