/*
 * Checks how key events pushed between frames turn into the down, held and up flags of a frame.
 * Events wait in the Input module until Tick applies them, so each test pushes first, ticks, and
 * then reads the flags through KeyState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using engine::Engine;
using engine::Input;
using engine::Key;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// "down held up" flags of one key in one frame, e.g. "D H -".
std::string KeyState(const Input& input, Key key) {
    std::string s;
    s += input.GetKeyDown(key) ? 'D' : '-';
    s += input.GetKey(key) ? 'H' : '-';
    s += input.GetKeyUp(key) ? 'U' : '-';
    return s;
}
}  // namespace

TEST(Keys, EdgesLastOneFrameAndHoldingLastsUntilRelease) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    std::vector<std::string> seen;
    auto tick = [&] {
        engine.Tick(FRAME);
        seen.push_back(KeyState(input, Key::SPACE));
    };
    input.KeyDown(Key::SPACE);
    tick();
    tick();
    // A down of a key already held must not raise a second down flag.
    input.KeyDown(Key::SPACE);  // the platform's key repeat
    tick();
    input.KeyUp(Key::SPACE);
    tick();
    tick();
    input.KeyUp(Key::SPACE);  // an up of a key not held
    tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"DH-", "-H-", "-H-", "--U", "---", "---"}));
}

TEST(Keys, APressAndReleaseInOneFrameIsNeverLost) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    input.KeyDown(Key::ESCAPE);
    input.KeyUp(Key::ESCAPE);
    input.KeyDown(Key::DIGIT_1);
    engine.Tick(FRAME);
    EXPECT_EQ(KeyState(input, Key::ESCAPE), "DH-");
    EXPECT_EQ(KeyState(input, Key::DIGIT_1), "DH-") << "another key is not held back";
    // The release was held back, since one frame can't show both edges of a key; it comes out
    // here.
    engine.Tick(FRAME);
    EXPECT_EQ(KeyState(input, Key::ESCAPE), "--U");
    // DIGIT_1 was never released, so it is still held.
    EXPECT_TRUE(input.AnyKey());
    engine.Tick(FRAME);
    EXPECT_EQ(KeyState(input, Key::ESCAPE), "---");
}

TEST(Keys, NamesRoundTrip) {
    // Walks the enum by number, so the key values must run from 0 to KEY_COUNT - 1 without gaps.
    for (int i = 0; i < engine::KEY_COUNT; ++i) {
        Key k = static_cast<Key>(i);
        auto back = engine::KeyFromName(engine::KeyName(k));
        // Fatal on failure, since the next check dereferences the optional.
        ASSERT_TRUE(back.has_value()) << engine::KeyName(k);
        EXPECT_EQ(*back, k);
    }
    EXPECT_EQ(engine::KeyName(Key::DIGIT_7), "DIGIT_7");
    EXPECT_FALSE(engine::KeyFromName("PAGE_UP").has_value());
}
