#pragma once
// A list of raw input events, each due at a frame (Time::frameCount). The Input
// module plays one script: at the start of frame f it pushes every event due at
// or before f that it has not pushed yet, ahead of the frame's own processing,
// so an event scripted for frame f shows in frame f's touches (as far as the
// one-phase-per-frame rule lets it). Recording the events a real player makes
// gives a script that replays the same touches.
//
//   input.Script().Tap(10, 0, {640, 360}).Drag(20, 1, {100, 100}, {300, 100}, 12);
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Input;

class ScriptedInput {
public:
    struct Entry {
        int64_t frame = 0;
        InputEvent event;
        bool operator==(const Entry&) const = default;
    };

    // Events of one frame keep the order they were added in.
    ScriptedInput& At(int64_t frame, const InputEvent& event);
    ScriptedInput& Down(int64_t frame, int fingerId, Vec2 position);
    ScriptedInput& Move(int64_t frame, int fingerId, Vec2 position);
    ScriptedInput& Up(int64_t frame, int fingerId, Vec2 position);
    ScriptedInput& Cancel(int64_t frame, int fingerId);
    ScriptedInput& Press(int64_t frame, Key key);
    ScriptedInput& Release(int64_t frame, Key key);

    // Down at `frame`, up at the same place one frame later.
    ScriptedInput& Tap(int64_t frame, int fingerId, Vec2 position);
    // Down at `frame` on `from`, one move per frame along the straight line so that
    // the finger is on `to` at frame + frames, and up there one frame later.
    ScriptedInput& Drag(int64_t frame, int fingerId, Vec2 from, Vec2 to, int frames);
    // Key down at `frame`, up at frame + frames.
    ScriptedInput& Hold(int64_t frame, Key key, int frames);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    // The frame of the last event; 0 for an empty script.
    int64_t LastFrame() const;
    // True once every event has been pushed.
    bool Finished() const { return next_ >= entries_.size(); }
    // Starts again from the first event.
    void Rewind() { next_ = 0; }
    void Clear();

    // Pushes the events due at or before `frame` that were not pushed yet.
    void FeedFrame(int64_t frame, Input& input);

    // {"events":[{"frame":3,"type":"DOWN","finger":0,"x":100.5,"y":20},
    //            {"frame":9,"type":"KEY_DOWN","key":"W"}, ...]}
    std::string ToJson() const;
    // Parses what ToJson writes; on a malformed text returns nothing and says why in `error`.
    static std::optional<ScriptedInput> FromJson(std::string_view text, std::string* error = nullptr);

    bool operator==(const ScriptedInput& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;  // by frame; stable within a frame
    size_t next_ = 0;
};

}  // namespace engine
