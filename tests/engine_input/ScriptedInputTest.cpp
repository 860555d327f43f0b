/*
 * Plays input from a script instead of a player and checks that it arrives in the right frames. A
 * script is built by chained calls, read from JSON or recorded from live events, and the Input
 * module feeds it out as the engine ticks. The replay test closes the circle: it records a live
 * run, passes the recording through text, plays it in a second engine and compares both runs frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using engine::Engine;
using engine::Input;
using engine::Key;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vec2;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// This frame's touches and W edges as "frame id PHASE x y" lines, for comparing two runs.
void Snapshot(const Input& input, std::vector<std::string>& out) {
    std::string frame = std::to_string(input.Frame());
    for (const auto& t : input.Touches()) {
        // Positions go in as text with six decimals, so two runs count as equal to that precision.
        out.push_back(frame + " " + std::to_string(t.fingerId) + " " +
                      std::string(engine::TouchPhaseName(t.phase)) + " " + std::to_string(t.position.x) +
                      " " + std::to_string(t.position.y));
    }
    if (input.GetKeyDown(Key::W)) out.push_back(frame + " W down");
    if (input.GetKeyUp(Key::W)) out.push_back(frame + " W up");
}
}  // namespace

TEST(ScriptedInput, EventsShowInTheFramesTheyAreScriptedFor) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    // The tap begins in frame 3 and ends in 4. The drag begins in 5, moves in 6, 7 and 8 and lifts
    // in 9. W is held in 4 and 5, overlapping both fingers.
    input.Script().Tap(3, 0, {100, 200}).Drag(5, 1, {0, 0}, {30, 0}, 3).Hold(4, Key::W, 2);
    std::vector<std::string> phases;
    for (int f = 1; f <= 10; ++f) {
        engine.Tick(FRAME);
        // Finger id and first letter of the phase, then w if held: "0Ew" is finger 0 ended with W
        // down.
        std::string s;
        for (const auto& t : input.Touches())
            s += std::to_string(t.fingerId) + std::string(engine::TouchPhaseName(t.phase)).substr(0, 1);
        phases.push_back(s + (input.GetKey(Key::W) ? "w" : ""));
    }
    // B began, S stationary, M moved, E ended.
    EXPECT_EQ(phases, (std::vector<std::string>{"", "", "0B", "0Ew", "1Bw", "1M", "1M", "1M", "1E", ""}));
    // The last event belongs to frame 9, so nothing is left after ten ticks.
    EXPECT_TRUE(input.Script().Finished());

    // The drag moves in equal steps and ends where it lifts.
    Engine second;
    Input& in2 = second.AddModule<Input>();
    in2.Script().Drag(1, 0, {0, 0}, {30, 0}, 3);
    std::vector<float> xs;
    for (int f = 0; f < 5; ++f) {
        second.Tick(FRAME);
        // An index into the touch list, not a finger id. It is valid in all five frames, as the
        // finger stays listed through the frame in which it ends.
        xs.push_back(in2.GetTouch(0).position.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 30, 30}));
}

TEST(ScriptedInput, ARecordingReplaysTheSameTouches) {
    Engine live;
    Input& input = live.AddModule<Input>();
    // Switched on before the first event, so the recording covers the whole run.
    input.SetRecording(true);
    std::vector<std::string> played;
    // A player: pushes between frames, including two events that must wait a frame.
    for (int f = 1; f <= 12; ++f) {
        if (f == 2) input.FingerDown(0, {10.5f, 20.25f});
        // The move shows in frame 4 and the lift waits until frame 5.
        if (f == 4) input.FingerMove(0, {40, 20}), input.FingerUp(0, {40, 20});
        // Likewise W goes down in frame 5 and up in frame 6, while finger 1 begins in the frame in
        // which finger 0 ends.
        if (f == 5) input.FingerDown(1, {7, 7}), input.KeyDown(Key::W), input.KeyUp(Key::W);
        if (f == 8) input.FingerCancel(1);
        live.Tick(FRAME);
        Snapshot(input, played);
    }
    // Without this, two empty runs would compare as equal and prove nothing.
    ASSERT_FALSE(input.Recorded().Empty());

    // Through text, as a replay file would carry it.
    std::string error;
    auto loaded = ScriptedInput::FromJson(input.Recorded().ToJson(), &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(*loaded, input.Recorded());

    Engine replay;
    Input& again = replay.AddModule<Input>();
    again.Play(*loaded);
    std::vector<std::string> replayed;
    // Starts at frame 1 and ticks as often as the live run, since the snapshot lines carry the
    // frame number.
    for (int f = 1; f <= 12; ++f) {
        replay.Tick(FRAME);
        Snapshot(again, replayed);
    }
    EXPECT_EQ(replayed, played);
}

TEST(ScriptedInput, MalformedScriptsSayWhatIsWrong) {
    struct Bad {
        const char* text;
        const char* fragment;
    };
    // Each text breaks one rule, from the outer form down to single fields. Events are counted
    // from 0, so a bad second event is reported as event 1.
    const std::vector<Bad> cases = {
        {"not json", "not valid JSON"},
        {"{\"moves\": []}", "\"events\""},
        {"{\"events\": [{\"frame\": 1}]}", "event 0"},
        {"{\"events\": [{\"frame\": 1, \"type\": \"DOWN\", \"finger\": 0, \"x\": 1, \"y\": 2},"
         " {\"frame\": 2, \"type\": \"WIGGLE\"}]}",
         "event 1: unknown type \"WIGGLE\""},
        {"{\"events\": [{\"frame\": 1, \"type\": \"DOWN\", \"finger\": 0}]}", "\"x\" and \"y\""},
        {"{\"events\": [{\"frame\": 1, \"type\": \"KEY_DOWN\", \"key\": \"HYPER\"}]}", "known \"key\""},
    };
    for (const Bad& c : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::FromJson(c.text, &error).has_value()) << c.text;
        // Only a fragment is compared, so the rest of the message may change freely.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " said: " << error;
    }
}

TEST(ScriptedInput, AnEventAddedForAPastFrameGoesOutNext) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    input.Script().Down(1, 0, {1, 1});
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    // Two frames have run, so an exact match on frame 1 would never come; the event has to go out
    // in frame 3 instead of being lost.
    input.Script().Up(1, 0, {1, 1});  // frame 1 is over
    engine.Tick(FRAME);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
}
