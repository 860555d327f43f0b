/*
 * Converts keys to names and back through one table indexed by the enum value.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {
// The order must match the Key enum exactly: DIGIT_1, for example, is index 28 in both. A missing
// entry would shift the names after it without a compile error.
constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "NONE",      "A",          "B",        "C",         "D",       "E",         "F",          "G",
    "H",         "I",          "J",        "K",         "L",       "M",         "N",          "O",
    "P",         "Q",          "R",        "S",         "T",       "U",         "V",          "W",
    "X",         "Y",          "Z",        "DIGIT_0",   "DIGIT_1", "DIGIT_2",   "DIGIT_3",    "DIGIT_4",
    "DIGIT_5",   "DIGIT_6",    "DIGIT_7",  "DIGIT_8",   "DIGIT_9", "UP",        "DOWN",       "LEFT",
    "RIGHT",     "ESCAPE",     "SPACE",    "RETURN",    "TAB",     "BACKSPACE", "LEFT_SHIFT", "RIGHT_SHIFT",
    "LEFT_CTRL", "RIGHT_CTRL", "LEFT_ALT", "RIGHT_ALT", "F1",      "F2",        "F3",         "F4",
    "F5",        "F6",         "F7",       "F8",        "F9",      "F10",       "F11",        "F12",
};
}  // namespace

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    // Key::COUNT also ends here, since it equals KEY_COUNT.
    if (i < 0 || i >= KEY_COUNT) return NAMES[0];
    return NAMES[static_cast<size_t>(i)];
}

// The match is exact, including case. "NONE" is found and gives Key::NONE, while an unknown name
// gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace engine
