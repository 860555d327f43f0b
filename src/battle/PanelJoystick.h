#pragma once
#include "foundation/Singleton.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace HeroControl {
class JoystickControl;
}

namespace Game {

// The on-screen stick of the joystick schemes: a base and a knob that follow what
// the hero's joystick control reports, hidden while no finger steers.
class PanelJoystick : public SceneSingleton<PanelJoystick> {
public:
    // Default widgets on `canvas` (the battle scene's HUD canvas).
    void CreateWidgets(engine::Canvas& canvas);

    engine::Image* GetJoystick() const { return joystick_; }
    engine::Image* GetHandle() const { return handle_; }

    // Moves the images with the stick; the sizes come from the control's knob size.
    void Connect(HeroControl::JoystickControl& control);
    void Refresh(const HeroControl::JoystickControl& control);

private:
    engine::Canvas* canvas_ = nullptr;
    engine::Image* joystick_ = nullptr;
    engine::Image* handle_ = nullptr;
};

}  // namespace Game
