/*
 * Keeps a list of input events by frame, plays it into Input and converts it to and from JSON. The
 * building methods all end in At, which picks the place in entries_. FeedFrame walks next_ forward
 * through that list and removes nothing, so Rewind can play it again. FromJson also builds through
 * At, so a loaded script follows the same ordering.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cassert>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"

namespace engine {

ScriptedInput& ScriptedInput::At(int64_t frame, const InputEvent& event) {
    // upper_bound lands behind entries of the same frame: with frames 3, 5, 5, 9, a new event for
    // 5 goes just before the 9.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), frame,
                                [](int64_t f, const Entry& e) { return f < e.frame; });
    // An event added for a frame already played goes out with the next feed rather than never.
    auto firstUnfed = entries_.begin() + static_cast<std::ptrdiff_t>(next_);
    // Inserting before next_ would shift the list under it. With frames 3, 5, 9 and next_ at 2, an
    // event for 4 put at index 1 would never be pushed, and the 5 would be pushed twice.
    if (pos < firstUnfed) pos = firstUnfed;
    entries_.insert(pos, Entry{frame, event});
    return *this;
}

ScriptedInput& ScriptedInput::Down(int64_t frame, int fingerId, Vec2 position) {
    return At(frame, InputEvent::Down(fingerId, position));
}
ScriptedInput& ScriptedInput::Move(int64_t frame, int fingerId, Vec2 position) {
    return At(frame, InputEvent::Move(fingerId, position));
}
ScriptedInput& ScriptedInput::Up(int64_t frame, int fingerId, Vec2 position) {
    return At(frame, InputEvent::Up(fingerId, position));
}
ScriptedInput& ScriptedInput::Cancel(int64_t frame, int fingerId) {
    return At(frame, InputEvent::Cancel(fingerId));
}
ScriptedInput& ScriptedInput::Press(int64_t frame, Key key) {
    return At(frame, InputEvent::KeyDown(key));
}
ScriptedInput& ScriptedInput::Release(int64_t frame, Key key) {
    return At(frame, InputEvent::KeyUp(key));
}

ScriptedInput& ScriptedInput::Tap(int64_t frame, int fingerId, Vec2 position) {
    Down(frame, fingerId, position);
    // The up is due one frame later because Input shows only one phase of a finger per frame.
    return Up(frame + 1, fingerId, position);
}

ScriptedInput& ScriptedInput::Drag(int64_t frame, int fingerId, Vec2 from, Vec2 to, int frames) {
    // Zero or negative counts become 1, which also keeps the division below from dividing by zero.
    frames = std::max(frames, 1);
    Down(frame, fingerId, from);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        // Dragging from x 100 to x 300 in 12 frames from frame 20 gives x 200 at frame 26, x 300
        // at frame 32 and the up at frame 33.
        Move(frame + i, fingerId, from + (to - from) * t);
    }
    return Up(frame + frames + 1, fingerId, to);
}

ScriptedInput& ScriptedInput::Hold(int64_t frame, Key key, int frames) {
    Press(frame, key);
    // Hold(10, key, 3) keeps the key down in frames 10, 11 and 12 and releases it at 13. At least
    // one frame passes between press and release.
    return Release(frame + std::max(frames, 1), key);
}

int64_t ScriptedInput::LastFrame() const {
    // The last entry need not have the highest frame, since At puts late additions behind events
    // already pushed, so every entry is checked.
    int64_t last = 0;
    for (const Entry& e : entries_)
        last = std::max(last, e.frame);
    return last;
}

void ScriptedInput::Clear() {
    entries_.clear();
    next_ = 0;
}

void ScriptedInput::FeedFrame(int64_t frame, Input& input) {
    // Comparing with <= catches up on frames that were skipped. The loop stops at the first entry
    // not yet due.
    while (next_ < entries_.size() && entries_[next_].frame <= frame) {
        input.Push(entries_[next_].event);
        ++next_;
    }
}

namespace {
std::optional<InputEvent::Type> TypeFromName(std::string_view name) {
    for (auto t : {InputEvent::Type::FINGER_DOWN, InputEvent::Type::FINGER_MOVE, InputEvent::Type::FINGER_UP,
                   InputEvent::Type::FINGER_CANCEL, InputEvent::Type::KEY_DOWN, InputEvent::Type::KEY_UP}) {
        // Comparing with InputEventTypeName keeps writing and reading on one set of names.
        if (InputEventTypeName(t) == name) return t;
    }
    return std::nullopt;
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}
}  // namespace

std::string ScriptedInput::ToJson() const {
    nlohmann::json events = nlohmann::json::array();
    for (const Entry& e : entries_) {
        nlohmann::json j;
        j["frame"] = e.frame;
        j["type"] = std::string(InputEventTypeName(e.event.type));
        if (e.event.IsFinger()) {
            j["finger"] = e.event.fingerId;
            // A cancel is written without x and y. Reading it back leaves the position at zero, as
            // InputEvent::Cancel sets it, so the round trip compares equal.
            if (e.event.type != InputEvent::Type::FINGER_CANCEL) {
                j["x"] = e.event.position.x;
                j["y"] = e.event.position.y;
            }
        } else {
            j["key"] = std::string(KeyName(e.event.key));
        }
        events.push_back(std::move(j));
    }
    nlohmann::json root;
    root["events"] = std::move(events);
    return root.dump();
}

std::optional<ScriptedInput> ScriptedInput::FromJson(std::string_view text, std::string* error) {
    // The false turns off exceptions, so bad text comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        SetError(error, "input script is not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("events") || !root["events"].is_array()) {
        SetError(error, "input script has no \"events\" array");
        return std::nullopt;
    }
    ScriptedInput script;
    size_t index = 0;
    for (const auto& j : root["events"]) {
        std::string where = "input script event " + std::to_string(index++) + ": ";
        // The order of these tests matters: j is const, and indexing a const JSON object by a key
        // it lacks is undefined. A frame written as 3.0 is refused, as it is not an integer.
        if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer() ||
            !j.contains("type") || !j["type"].is_string()) {
            SetError(error, where + "needs an integer \"frame\" and a string \"type\"");
            return std::nullopt;
        }
        auto type = TypeFromName(j["type"].get<std::string>());
        if (!type) {
            SetError(error, where + "unknown type \"" + j["type"].get<std::string>() + "\"");
            return std::nullopt;
        }
        InputEvent e;
        e.type = *type;
        if (e.IsFinger()) {
            if (!j.contains("finger") || !j["finger"].is_number_integer()) {
                SetError(error, where + "needs an integer \"finger\"");
                return std::nullopt;
            }
            e.fingerId = j["finger"].get<int>();
            if (e.type != InputEvent::Type::FINGER_CANCEL) {
                if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number()) {
                    SetError(error, where + "needs numbers \"x\" and \"y\"");
                    return std::nullopt;
                }
                e.position = Vec2(j["x"].get<float>(), j["y"].get<float>());
            }
        } else {
            auto key = j.contains("key") && j["key"].is_string() ? KeyFromName(j["key"].get<std::string>())
                                                                 : std::nullopt;
            if (!key) {
                SetError(error, where + "needs a known \"key\"");
                return std::nullopt;
            }
            e.key = *key;
        }
        // At sorts as it adds, so events in the text may come in any frame order.
        script.At(j["frame"].get<int64_t>(), e);
    }
    return script;
}

}  // namespace engine
