#pragma once
// Touches and keys, one consistent picture per frame.
//
// Backends, tools and tests push raw events at any time (FingerDown, FingerMove,
// FingerUp, FingerCancel, KeyDown, KeyUp); the desktop backend maps the mouse to
// finger 0 and keyboard steering to a virtual finger of its own. At the start of
// each frame (the module's OnFrameStart, first of all modules: add Input before
// the UI) the queued events become this frame's touch list and key states:
//   - touches are listed in platform order: the order in which their fingers first
//     appeared; a finger that came down this frame goes after the ones already down;
//   - a finger changes phase at most once per frame. Events that would change it a
//     second time (a down and an up, a down and a move, a move and an up in one
//     frame) stay queued, in order, for the next frames: a quick tap shows BEGAN in
//     one frame and ENDED in the next, never nothing. Several moves in one frame
//     add up into one MOVED touch;
//   - a finger that is down and did not move is STATIONARY;
//   - an ENDED or CANCELLED touch is listed for one frame and gone the frame after;
//   - keys follow the same rule: a key goes down or up at most once per frame, so a
//     press and release within one frame show GetKeyDown in one frame and GetKeyUp
//     in the next. Repeated downs of a held key are ignored.
// Screen positions are pixels with the origin at the bottom-left corner, y up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"

namespace engine {

class Input : public EngineModule {
public:
    // A finger that comes down again within this much real time and distance of the
    // last lift counts one more tap.
    static constexpr double MULTI_TAP_SECONDS = 0.3;
    static constexpr float MULTI_TAP_PIXELS = 40.0f;

    // Binds to Engine::Current() for frame numbers and real time; pass the engine
    // when several are alive.
    Input();
    explicit Input(Engine& engine);

    // The engine's input module, or null when it has none.
    static Input* Of(const Engine& engine) { return engine.GetModule<Input>(); }

    // Raw events; they take effect at the next frame start.
    void FingerDown(int fingerId, Vec2 position) { Push(InputEvent::Down(fingerId, position)); }
    void FingerMove(int fingerId, Vec2 position) { Push(InputEvent::Move(fingerId, position)); }
    void FingerUp(int fingerId, Vec2 position) { Push(InputEvent::Up(fingerId, position)); }
    void FingerCancel(int fingerId) { Push(InputEvent::Cancel(fingerId)); }
    void KeyDown(Key key) { Push(InputEvent::KeyDown(key)); }
    void KeyUp(Key key) { Push(InputEvent::KeyUp(key)); }
    void Push(const InputEvent& event) { incoming_.push_back(event); }
    // A mouse wheel turned by `notches` (positive away from the user); summed into
    // the next frame's ScrollDelta.
    void Scroll(float notches) { scrollPending_ += notches; }
    // Wheel notches of this frame.
    float ScrollDelta() const { return scrollDelta_; }
    // Typed characters (UTF-8) from the platform's text input, or a test's script;
    // they show in TypedText() from the next frame start.
    void TypeText(const std::string& text) { incomingText_ += text; }
    // What was typed for this frame.
    const std::string& TypedText() const { return typedText_; }
    // Drops every queued event, cancels every finger and releases every key from the
    // next frame on (the window lost focus, a scene wants a clean slate).
    void CancelAll();

    // This frame's touches in platform order.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;
    // The touch of a finger in this frame, or null.
    const Touch* FindTouch(int fingerId) const;

    // Held during this frame.
    bool GetKey(Key key) const { return held_[Index(key)]; }
    // Went down / up at this frame's start.
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }
    bool AnyKey() const;
    // Some key went down at this frame's start.
    bool AnyKeyDown() const;

    // The frame whose start was processed last (Time::frameCount); 0 before the first.
    int64_t Frame() const { return frame_; }
    // Events waiting: pushed since the last frame start or held back by the phase rule.
    size_t QueuedEventCount() const { return incoming_.size() + deferred_.size(); }

    // The script this module plays (empty by default); append to it or replace it.
    ScriptedInput& Script() { return script_; }
    void Play(ScriptedInput script) { script_ = std::move(script); }

    // While recording, every raw event is kept with the frame whose start first took
    // it in (script events too), which is what a replay needs.
    void SetRecording(bool recording) { recording_ = recording; }
    bool IsRecording() const { return recording_; }
    const ScriptedInput& Recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.Clear(); }

    void OnFrameStart() override;

private:
    struct Finger {
        int id = 0;
        Vec2 position{0.0f};
        Vec2 delta{0.0f};
        TouchPhase phase = TouchPhase::BEGAN;
        int tapCount = 1;
        bool changed = false;  // took its phase for this frame
    };
    struct LastTap {
        bool valid = false;
        double realTime = 0.0;
        Vec2 position{0.0f};
        int count = 0;
    };

    static size_t Index(Key key);
    Finger* FindFinger(int fingerId);
    // False when the event must wait for a later frame.
    bool ApplyFinger(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    int NextTapCount(Vec2 position) const;

    const Time* time_ = nullptr;
    int64_t frame_ = 0;
    float scrollPending_ = 0.0f;
    float scrollDelta_ = 0.0f;
    std::vector<InputEvent> incoming_;
    std::string incomingText_;
    std::string typedText_;
    std::deque<InputEvent> deferred_;
    std::vector<Finger> fingers_;  // platform order
    std::vector<Touch> touches_;
    std::array<bool, KEY_COUNT> held_{};
    std::array<bool, KEY_COUNT> pressed_{};
    std::array<bool, KEY_COUNT> released_{};
    std::array<bool, KEY_COUNT> keyChanged_{};
    LastTap lastTap_;
    ScriptedInput script_;
    ScriptedInput recorded_;
    bool recording_ = false;
};

}  // namespace engine
