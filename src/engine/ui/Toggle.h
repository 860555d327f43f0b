#pragma once
// An on/off switch: a background image with a "Checkmark" child image that shows
// while the toggle is on. A tap on it (down and up on it) flips it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Image {
public:
    explicit Toggle(std::string name = "Toggle", bool on = false);
    WidgetKind Kind() const override { return WidgetKind::TOGGLE; }

    bool interactable = true;
    // Runs with the new state whenever it changes (tap or SetIsOn).
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Image* Checkmark() const { return checkmark_.Get(); }

    bool HandlesPointer() const override { return true; }
    void PointerClick(const PointerEvent& e) override;

private:
    bool isOn_;
    Ref<Image> checkmark_;
};

}  // namespace engine
