/*
 * Carries one finger or key change as a plain value, with factories that fill the fields a type
 * does not use with fixed values, and gives each type the name that scripts store.
 */
#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

// A raw event as a platform reports it, before it is turned into touches and keys.
struct InputEvent {
    enum class Type { FINGER_DOWN, FINGER_MOVE, FINGER_UP, FINGER_CANCEL, KEY_DOWN, KEY_UP };

    Type type = Type::FINGER_DOWN;
    int fingerId = 0;
    Vec2 position{0.0f};  // screen pixels, bottom-left origin
    Key key = Key::NONE;

    bool IsFinger() const { return type != Type::KEY_DOWN && type != Type::KEY_UP; }

    static InputEvent Down(int fingerId, Vec2 position) {
        return {Type::FINGER_DOWN, fingerId, position, Key::NONE};
    }
    static InputEvent Move(int fingerId, Vec2 position) {
        return {Type::FINGER_MOVE, fingerId, position, Key::NONE};
    }
    static InputEvent Up(int fingerId, Vec2 position) {
        return {Type::FINGER_UP, fingerId, position, Key::NONE};
    }
    // A cancel has no place of its own; Input keeps the finger's last position.
    static InputEvent Cancel(int fingerId) { return {Type::FINGER_CANCEL, fingerId, Vec2(0.0f), Key::NONE}; }
    // Finger id 0 is only a filler here and also a valid finger, so test IsFinger before reading
    // fingerId.
    static InputEvent KeyDown(Key key) { return {Type::KEY_DOWN, 0, Vec2(0.0f), key}; }
    static InputEvent KeyUp(Key key) { return {Type::KEY_UP, 0, Vec2(0.0f), key}; }

    bool operator==(const InputEvent&) const = default;
};

// ScriptedInput writes these names to JSON and finds types by them, so they must stay distinct,
// and changing one makes saved scripts unreadable.
inline std::string_view InputEventTypeName(InputEvent::Type type) {
    switch (type) {
        case InputEvent::Type::FINGER_DOWN:
            return "DOWN";
        case InputEvent::Type::FINGER_MOVE:
            return "MOVE";
        case InputEvent::Type::FINGER_UP:
            return "UP";
        case InputEvent::Type::FINGER_CANCEL:
            return "CANCEL";
        case InputEvent::Type::KEY_DOWN:
            return "KEY_DOWN";
        case InputEvent::Type::KEY_UP:
            return "KEY_UP";
    }
    return "?";
}

}  // namespace engine
