#pragma once
// Keyboard keys the game and the desktop backend agree on. The backend maps its
// own key codes onto these; anything it cannot map it drops.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    NONE,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    UP, DOWN, LEFT, RIGHT,
    ESCAPE, SPACE, RETURN, TAB, BACKSPACE,
    LEFT_SHIFT, RIGHT_SHIFT, LEFT_CTRL, RIGHT_CTRL, LEFT_ALT, RIGHT_ALT,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    COUNT  // not a key: the number of values
};
// clang-format on

inline constexpr int KEY_COUNT = static_cast<int>(Key::COUNT);

// The enumeration name ("W", "DIGIT_1", "ESCAPE"); "NONE" for anything out of range.
std::string_view KeyName(Key key);
// The key of an enumeration name, as KeyName writes it.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
