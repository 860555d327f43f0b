#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (interactable && ActiveInHierarchy() && enabled) onClick.Invoke();
}

Color Button::DrawColor() const {
    if (!interactable) return color * disabledTint;
    return pressed_ ? color * pressedTint : color;
}

void Button::PointerDown(const PointerEvent& e) {
    if (!interactable) return;
    ++pressesDelivered_;
    Widget::PointerDown(e);
}

void Button::PointerUp(const PointerEvent& e) {
    // A release always follows a delivered press, even if the button was switched off meanwhile.
    if (pressesDelivered_ == 0) return;
    --pressesDelivered_;
    Widget::PointerUp(e);
}

void Button::PointerClick(const PointerEvent& /*e*/) {
    if (interactable) onClick.Invoke();
}

}  // namespace engine
