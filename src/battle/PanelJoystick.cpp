#include "battle/PanelJoystick.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "hero/JoystickControl.h"

namespace Game {

void PanelJoystick::CreateWidgets(engine::Canvas& canvas) {
    canvas_ = &canvas;
    // A ring with arrows at the compass points, and a round knob (pictures of the battle's look).
    joystick_ = &canvas.Root().AddChild<engine::Image>("Joystick", engine::Color(1.0f, 1.0f, 1.0f, 0.55f));
    joystick_->spriteId = "icon/joystick_ring";
    joystick_->raycastTarget = false;
    joystick_->SetActive(false);
    handle_ = &joystick_->AddChild<engine::Image>("Handle", engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
    handle_->spriteId = "icon/joystick_knob";
    handle_->raycastTarget = false;
}

void PanelJoystick::Connect(HeroControl::JoystickControl& control) {
    control.onJoystickChanged = [](const HeroControl::JoystickControl& c) {
        if (PanelJoystick* panel = Instance()) panel->Refresh(c);
    };
    Refresh(control);
}

void PanelJoystick::Refresh(const HeroControl::JoystickControl& control) {
    if (joystick_ == nullptr || canvas_ == nullptr) return;
    joystick_->SetActive(control.isJoystickVisible);
    // Screen positions from the bottom-left corner; the widgets hang from the same corner.
    const engine::Vec2 base = canvas_->ScreenToCanvas(control.joystickPosition);
    joystick_->Place(engine::Vec2(0.0f), base, control.handleSizeDelta * 2.0f);
    const engine::Vec2 knob = canvas_->ScreenToCanvas(control.handlePosition) - base;
    handle_->Place(engine::Vec2(0.5f), knob, control.handleSizeDelta);
}

}  // namespace Game
