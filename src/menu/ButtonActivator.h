#pragma once
// Dims a button and its texts and images when it is switched off.
#include <vector>


namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace Menu {

class ButtonActivator {
public:
    engine::Button* button = nullptr;
    // Texts and images that fade with the button (the button itself included).
    std::vector<engine::Widget*> buttonImages;

    void SetButton(bool isEnable, bool isIncludeInteractable);
    // Switches a lone button off, dimmed.
    static void Disable(engine::Button& button);
    bool IsEnabled() const { return isEnabled_; }

private:
    bool isEnabled_ = true;
};

}  // namespace Menu
