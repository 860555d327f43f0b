#include "menu/ButtonActivator.h"

#include "engine/ui/Button.h"

namespace Menu {

void ButtonActivator::SetButton(bool isEnable, bool isIncludeInteractable) {
    isEnabled_ = isEnable;
    if (isIncludeInteractable && button != nullptr) button->interactable = isEnable;
    for (engine::Widget* w : buttonImages) {
        if (w != nullptr) w->alpha = isEnable ? 1.0f : 0.3f;
    }
}

void ButtonActivator::Disable(engine::Button& button) {
    ButtonActivator dim;
    dim.button = &button;
    dim.buttonImages = {&button};
    dim.SetButton(false, true);
}

}  // namespace Menu
