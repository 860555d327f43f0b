#pragma once
// A pressable image. onClick runs when a finger comes down on the button and
// lifts on it again while the button is interactable; dragging a scroll view
// that holds the button cancels the click.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Image {
public:
    explicit Button(std::string name = "Button", Color colour = Color(1.0f))
        : Image(std::move(name), colour) {}
    WidgetKind Kind() const override { return WidgetKind::BUTTON; }

    bool interactable = true;
    UIEvent<> onClick;
    // Multiplied into the colour while pressed and while not interactable.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // A finger pressed on the button is over it.
    bool IsPressed() const { return pressed_; }
    // Runs the click handlers as a tap would (nothing when not interactable).
    void Click();

    Color DrawColor() const override;
    bool HandlesPointer() const override { return true; }
    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void PointerClick(const PointerEvent& e) override;
    void SetPressed(bool pressed) override { pressed_ = pressed && interactable; }

private:
    bool pressed_ = false;
    int pressesDelivered_ = 0;
};

}  // namespace engine
