#pragma once
// The bot's fingers on the screen. Everything the bot does reaches the game as
// touches pushed into the input module's script, one frame ahead, so a replay
// of the script alone plays the same war. Three fingers, never in each other's way:
//   - the tap finger fires: down and up on a ground point, never on the interface;
//   - the steering finger drags the joystick (or swipes towards a ground point);
//     it always becomes a drag before it lifts, since a lift that never dragged
//     would fire;
//   - the press finger presses the weapon buttons, and only those.
// A finger on the interface makes the hero's controls skip the whole frame, so
// presses wait until no tap is under way and the steering finger is dragging or up.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
class Input;
class Widget;
}  // namespace engine
namespace HeroControl {
class BaseInputControl;
}

namespace Bot {

class BotHand {
public:
    static constexpr int TAP_FINGER = 0;
    static constexpr int STEER_FINGER = 1;
    static constexpr int PRESS_FINGER = 2;
    // Pixels from the stick's rest point to the steering finger: past the drag
    // threshold (45) and inside the knob's reach (60), so the stick's base stays put.
    static constexpr float STICK_REACH = 54.0f;

    void Bind(engine::Engine& engine, engine::Camera& camera, HeroControl::BaseInputControl& scheme);
    bool IsBound() const { return input_ != nullptr; }

    // Call once per frame before asking for touches.
    void BeginFrame(int64_t frame);

    // The screen point of a world point on the plane taps are read on, when it is
    // on the screen and clear of the interface; else a point on the way to it from
    // `from` that is (the shot flies the same line), or nothing.
    std::optional<engine::Vec2> FreeTapPoint(const engine::Vec3& world, const engine::Vec3& from,
                                             float planeHeight) const;
    bool IsOverInterface(engine::Vec2 screen) const;

    bool CanTap() const;
    void Tap(engine::Vec2 screen);
    bool CanPress() const;
    // A tap on the middle of a button; false when it cannot be pressed now.
    bool Press(const engine::Widget& button);

    // Walks the hero along a world direction (x, z); zero stops.
    void Steer(engine::Vec2 worldDirection, const engine::Vec3& heroPosition);
    void StopSteering();
    bool IsSteering() const { return steer_ != SteerState::UP; }

    int TapCount() const { return taps_; }
    int PressCount() const { return presses_; }

private:
    enum class SteerState { UP, DOWN, DRAGGING };

    void SteerJoystick(engine::Vec2 direction);
    void SteerSwipe(engine::Vec2 direction, const engine::Vec3& heroPosition);
    void MoveSteerFinger(engine::Vec2 position);
    bool IsSteerFingerDragging() const;
    std::optional<engine::Vec2> ChooseStickRest() const;
    bool IsOnScreen(engine::Vec2 p) const;

    engine::Engine* engine_ = nullptr;
    engine::Input* input_ = nullptr;
    engine::Camera* camera_ = nullptr;
    HeroControl::BaseInputControl* scheme_ = nullptr;
    bool isSwipe_ = false;
    int64_t next_ = 0;
    int64_t tapFree_ = 0;
    int64_t pressFree_ = 0;
    SteerState steer_ = SteerState::UP;
    int64_t steerDownFrame_ = 0;
    int64_t steerUpFrame_ = -1;
    // The steering finger should lift as soon as it has become a drag.
    bool steerLiftWanted_ = false;
    engine::Vec2 steerStart_{0.0f};
    engine::Vec2 steerPosition_{0.0f};
    engine::Vec2 steerDirection_{0.0f};
    std::optional<engine::Vec2> stickRest_;
    int taps_ = 0;
    int presses_ = 0;
};

}  // namespace Bot
