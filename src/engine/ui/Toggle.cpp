/*
 * Flips an on/off state on click and shows it by switching a checkmark child. SetIsOn updates the
 * checkmark before notifying, so handlers find state and checkmark in step.
 */
#include "engine/ui/Toggle.h"

namespace engine {

Toggle::Toggle(std::string name, bool on) : Image(std::move(name)), isOn_(on) {
    sizeDelta = Vec2(40.0f);
    Image& check = AddChild<Image>("Checkmark", Color(0.1f, 0.1f, 0.1f, 1.0f));
    check.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
    check.raycastTarget = false;
    check.SetActive(on);
    checkmark_ = &check;
}

void Toggle::SetIsOn(bool on) {
    // Setting the same state again does not notify.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Image* check = checkmark_.Get()) check->SetActive(on);
}

void Toggle::PointerClick(const PointerEvent& /*e*/) {
    if (interactable) SetIsOn(!isOn_);
}

}  // namespace engine
