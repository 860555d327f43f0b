#pragma once
// The battle played with a keyboard beside the mouse (the mouse already is the
// tapping finger). Lives on the HUD canvas; keys count only while the war runs.
//
//   - W A S D and the arrows steer through the hero's own touch path: a virtual
//     finger comes down and is pushed towards the held direction (two keys make a
//     diagonal), and lifts when no steering key is held. It waits while another
//     finger is on the screen (the mouse held down, a thumb). With a joystick scheme it
//     comes down on the keys' stick rest point and is pushed to the knob's rim, so
//     the hero walks exactly as under a thumb on the stick; with the swipe scheme
//     it comes down on the hero and keeps ahead of him, as a swiping thumb does.
//   - 1..9 pick weapon slots as the selector's list buttons do.
//   - Escape pauses and resumes as the pause and resume buttons do.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace HeroControl {
class BaseInputControl;
class Hero;
}

namespace Game {

class GameControl;

class DesktopControls : public engine::Component {
public:
    // The keys' fingers: clear of the mouse (0), a touch screen's fingers (1, 2, ...)
    // and the desktop backend's own steering finger (100). Two, so that a new swipe
    // can come down in the frame the old one lifts.
    static constexpr int STEER_FINGER = 101;
    static constexpr int STEER_FINGER_OTHER = 102;
    // Keys 1..9 pick slots 0..8.
    static constexpr int SLOT_KEY_COUNT = 9;

    // Where the keys' stick rests, as a fraction of the screen from the bottom-left
    // corner: where a left thumb lands, clear of the HUD.
    engine::Vec2 stickRest{0.2f, 0.25f};
    // Screen pixels the swipe finger keeps ahead of the hero.
    float swipeReach = 90.0f;

    void Update() override;
    void OnDisable() override;

    // Started and not over (the hero alive): only then do keys count.
    bool IsWarRunning();
    // The pause sheet is up (or still folding away).
    static bool IsPaused();
    // The direction the steering keys hold, screen axes with y up; zero when none
    // (or when opposite keys cancel out).
    static engine::Vec2 HeldDirection(const engine::Input& input);

    bool IsSteering() const { return fingerDown_; }
    int SteeringFinger() const { return finger_; }
    // Where the keys' finger was last sent.
    engine::Vec2 FingerPosition() const { return fingerPosition_; }

private:
    GameControl* Control();
    HeroControl::BaseInputControl* ActiveScheme();
    // The hero component of the object with `heroSerial_`, found once: asked every frame.
    const HeroControl::Hero* HeroOf(engine::Object& hero);
    void Steer(engine::Input& input, engine::Vec2 direction);
    void Lift(engine::Input& input);
    void SelectWeapon(int slot);
    void TogglePause();
    bool IsOwnFinger(int fingerId) const {
        return fingerId == STEER_FINGER || fingerId == STEER_FINGER_OTHER;
    }
    // While another finger is on the screen the keys' finger stays up: a drag of the
    // other one steers already, and a finger beside it might never become a drag,
    // whose lift would fire. This also leaves the steering to a platform's own
    // keyboard finger where there is one.
    bool IsOtherFingerDown(const engine::Input& input) const;
    engine::Vec2 StickRestPoint() const;
    engine::Vec2 StickTarget(const HeroControl::BaseInputControl& scheme, engine::Vec2 direction) const;
    // The hero's ground point on screen, and the point swipeReach ahead of it.
    bool SwipePoints(const HeroControl::BaseInputControl& scheme, engine::Vec2 direction, engine::Vec2& hero,
                     engine::Vec2& ahead) const;

    engine::Ref<GameControl> control_;
    engine::Ref<HeroControl::BaseInputControl> scheme_;
    bool fingerDown_ = false;
    int finger_ = STEER_FINGER_OTHER;
    engine::Vec2 fingerStart_{0.0f};
    engine::Vec2 fingerPosition_{0.0f};
    engine::Vec2 fingerDirection_{0.0f};
    uint64_t heroSerial_ = 0;
    const HeroControl::Hero* heroComponent_ = nullptr;
};

}  // namespace Game
