#pragma once
// Turns SDL's events into the engine's raw input: every finger of a touch
// screen one to one (engine fingers 1, 2, ...), the left mouse button as finger
// 0, keys as keys, and the steering keys (WASD and the arrows) as one more
// finger, VIRTUAL_FINGER, held down on a stick centre and pushed towards the
// keys' direction, so desktop players steer and tap to fire at once through the
// same touch logic. Escape (and a phone's back key) is Key::ESCAPE.
#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

class SdlInput {
public:
    static constexpr int MOUSE_FINGER = 0;
    static constexpr int VIRTUAL_FINGER = 100;

    explicit SdlInput(Input& input) : input_(input) {}

    // The framebuffer in pixels and the window in SDL's window units (they differ on
    // high-density screens).
    void SetScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
    void Handle(const SDL_Event& event);
    // After the events of a frame: moves the steering finger to follow the keys.
    void EndEvents();
    // The window lost focus: every finger and key lets go.
    void Release();

    // Where the steering finger rests, as a fraction of the screen (bottom-left origin),
    // and how far the keys push it, as a fraction of the shorter screen side.
    Vec2 stickCentre{0.18f, 0.28f};
    float stickReach = 0.1f;
    // Off when the game steers with the keys itself (the battle's desktop controls):
    // the keys then stay plain keys.
    bool steerWithKeys = true;

    static std::optional<Key> MapKey(SDL_Scancode code);
    bool StickDown() const { return stickDown_; }
    Vec2 StickPosition() const { return stickPosition_; }

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;
    int FingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void SetSteer(Key key, bool down);

    Input& input_;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    bool mouseDown_ = false;
    bool steerUp_ = false;
    bool steerDown_ = false;
    bool steerLeft_ = false;
    bool steerRight_ = false;
    bool stickDown_ = false;
    Vec2 stickPosition_{0.0f};
};

}  // namespace engine
