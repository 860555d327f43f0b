/*
 * Checks how finger events become the touches that a frame shows: phase, position, delta, tap
 * count and list order. Events pushed before a Tick are queued, and Tick turns them into one phase
 * per finger, keeping back those that would need a second phase in the same frame. A table drives
 * the phase rules, with one fresh engine for each row. The later tests cover sums over a frame,
 * events pushed from inside a frame, repeated taps and cancelling everything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using engine::Engine;
using engine::Input;
using engine::InputEvent;
using engine::TouchPhase;
using engine::Vec2;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// "5:BEGAN 2:STATIONARY": the frame's touches in list order.
std::string Describe(const Input& input) {
    std::string out;
    for (const auto& t : input.Touches()) {
        // A space goes only between entries, so a frame without touches gives an empty string.
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ":" + std::string(engine::TouchPhaseName(t.phase));
    }
    return out;
}

// Down and up default to the same point, so a lift without a position adds no movement.
InputEvent D(int id, Vec2 p = {10, 10}) {
    return InputEvent::Down(id, p);
}
InputEvent M(int id, Vec2 p) {
    return InputEvent::Move(id, p);
}
InputEvent U(int id, Vec2 p = {10, 10}) {
    return InputEvent::Up(id, p);
}
InputEvent C(int id) {
    return InputEvent::Cancel(id);
}

// One row of the table. Both lists run in step: entry f holds the events before tick f + 1 and the
// text expected after it.
struct PhaseCase {
    const char* name;
    std::vector<std::vector<InputEvent>> framesOfEvents;  // pushed before each Tick
    std::vector<std::string> expected;                    // touches after each Tick
};
}  // namespace

TEST(TouchPhases, FollowTheEventsFrameByFrame) {
    // The rule behind the rows: a finger shows one phase a frame, and an event that needs another
    // phase waits, with order kept within that finger. So D, M, U in one frame take three frames,
    // while several moves merge into one MOVED. Other fingers don't wait along. For a reused id, U
    // then D in frame 2 gives ENDED there and BEGAN in frame 3. An ended or cancelled finger is
    // listed for that one frame and then leaves.
    const std::vector<PhaseCase> cases = {
        {"hold, move, lift",
         {{D(0)}, {}, {M(0, {30, 10})}, {}, {U(0, {30, 10})}, {}},
         {"0:BEGAN", "0:STATIONARY", "0:MOVED", "0:STATIONARY", "0:ENDED", ""}},
        {"down and up in one frame shows both", {{D(0), U(0)}, {}, {}}, {"0:BEGAN", "0:ENDED", ""}},
        {"down, move and up in one frame take three frames",
         {{D(0), M(0, {40, 10}), U(0, {40, 10})}, {}, {}, {}},
         {"0:BEGAN", "0:MOVED", "0:ENDED", ""}},
        {"moves of one frame make one MOVED",
         {{D(0)}, {M(0, {11, 10}), M(0, {12, 10}), M(0, {13, 10})}, {}},
         {"0:BEGAN", "0:MOVED", "0:STATIONARY"}},
        {"move then up in one frame",
         {{D(0)}, {M(0, {50, 10}), U(0, {50, 10})}, {}, {}},
         {"0:BEGAN", "0:MOVED", "0:ENDED", ""}},
        {"cancel", {{D(0)}, {C(0)}, {}}, {"0:BEGAN", "0:CANCELLED", ""}},
        {"two fingers keep platform order; a new finger goes last",
         {{D(5), D(2)}, {U(5)}, {D(7)}, {}},
         {"5:BEGAN 2:BEGAN", "5:ENDED 2:STATIONARY", "2:STATIONARY 7:BEGAN", "2:STATIONARY 7:STATIONARY"}},
        {"a finger held back does not hold back others",
         {{D(0), U(0), D(1)}, {U(1)}, {}},
         {"0:BEGAN 1:BEGAN", "0:ENDED 1:ENDED", ""}},
        {"a reused finger id starts again after its end is seen",
         {{D(0)}, {U(0), D(0)}, {}, {}},
         {"0:BEGAN", "0:ENDED", "0:BEGAN", "0:STATIONARY"}},
        {"events of unknown fingers are dropped", {{M(3, {1, 1}), U(3), C(4)}, {}}, {"", ""}},
        {"a move to the same place is no move",
         {{D(0, {10, 10})}, {M(0, {10, 10})}},
         {"0:BEGAN", "0:STATIONARY"}},
        {"a second down of a held finger moves it",
         {{D(0, {10, 10})}, {D(0, {20, 10})}, {}},
         {"0:BEGAN", "0:MOVED", "0:STATIONARY"}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so no held finger or queued event carries over.
        Engine engine;
        Input& input = engine.AddModule<Input>();
        // The loop indexes both lists by the same f, so unequal lengths must stop the test here.
        ASSERT_EQ(c.framesOfEvents.size(), c.expected.size());
        for (size_t f = 0; f < c.expected.size(); ++f) {
            for (const InputEvent& e : c.framesOfEvents[f])
                input.Push(e);
            engine.Tick(FRAME);
            EXPECT_EQ(Describe(input), c.expected[f]) << "frame " << f + 1;
        }
        // Rows therefore need enough empty frames at the end for held-back events to come out.
        EXPECT_EQ(input.QueuedEventCount(), 0u) << "every held-back event was used";
    }
}

TEST(TouchPhases, PositionsAndDeltasAddUpOverAFrame) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    input.FingerDown(3, {10, 10});
    engine.Tick(FRAME);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 10));
    // A new touch has no earlier position to differ from, so its delta is zero and not the
    // position itself.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));

    input.FingerMove(3, {20, 10});
    input.FingerMove(3, {25, 30});
    engine.Tick(FRAME);
    // Looks up by finger id, unlike GetTouch, which takes a place in the list.
    const engine::Touch* t = input.FindTouch(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::MOVED);
    EXPECT_EQ(t->position, Vec2(25, 30));
    // The sum over both moves, from (10, 10) to (25, 30), not just the last step of (5, 20).
    EXPECT_EQ(t->deltaPosition, Vec2(15, 20));

    engine.Tick(FRAME);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0)) << "a still finger has no delta";

    // Lifts 5 to the right of the last position. The step goes into the ENDED frame itself, with
    // no MOVED frame before it.
    input.FingerUp(3, {30, 30});
    engine.Tick(FRAME);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(30, 30)) << "the lift position counts";
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(5, 0));

    input.FingerDown(4, {0, 0});
    input.FingerCancel(4);
    // Shows BEGAN; the cancel came in the same frame as the down and waits for the second tick.
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    ASSERT_NE(input.FindTouch(4), nullptr);
    EXPECT_EQ(input.FindTouch(4)->phase, TouchPhase::CANCELLED);
    EXPECT_EQ(input.FindTouch(4)->position, Vec2(0, 0)) << "a cancel keeps the last position";
}

TEST(TouchPhases, EventsPushedDuringAFrameCountForTheNextOne) {
    // A bot in Update pushes input like a player would between frames.
    class Pusher : public engine::Component {
    public:
        void Update() override {
            // Limited to one frame, since a down in each update would keep feeding events to the
            // finger.
            if (GetTime().frameCount == 2) Input::Of(GetEngine())->FingerDown(9, {5, 5});
        }
    };
    Engine engine;
    Input& input = engine.AddModule<Input>();
    engine.CreateObject("bot").AddComponent<Pusher>();
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    EXPECT_EQ(input.TouchCount(), 0) << "frame 2's touches were fixed at its start";
    // The event pushed in frame 2 is taken from the queue at the start of frame 3.
    engine.Tick(FRAME);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::BEGAN);
}

TEST(TouchPhases, QuickRepeatedTapsCountUp) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    auto tapAt = [&](Vec2 p) {
        input.FingerDown(0, p);
        input.FingerUp(0, p);
        // Down and up arrive together, so this tick shows BEGAN and the one after the read shows
        // ENDED. The count is read in the BEGAN frame, so it has to be known when the finger
        // lands, not when it lifts.
        engine.Tick(FRAME);
        int count = input.GetTouch(0).tapCount;
        engine.Tick(FRAME);
        return count;
    };
    EXPECT_EQ(tapAt({100, 100}), 1);
    EXPECT_EQ(tapAt({105, 100}), 2) << "again, soon and near";
    EXPECT_EQ(tapAt({400, 100}), 1) << "far away starts over";
    // 30 frames of 1/60 s make half a second. The tap after it lands on the same spot as the last
    // one, so only the time can reset the count.
    for (int i = 0; i < 30; ++i)
        engine.Tick(FRAME);
    EXPECT_EQ(tapAt({400, 100}), 1) << "half a second later starts over";
}

TEST(TouchPhases, CancelAllEndsFingersAndKeysAndDropsTheQueue) {
    Engine engine;
    Input& input = engine.AddModule<Input>();
    input.FingerDown(0, {1, 1});
    input.FingerDown(1, {2, 2});
    input.KeyDown(engine::Key::W);
    engine.Tick(FRAME);
    input.FingerMove(0, {50, 50});
    input.FingerDown(2, {3, 3});
    // Called with two kinds of state present: fingers 0 and 1 and key W already applied by a tick,
    // and a move and a new finger still queued. The first kind ends visibly in the next frame,
    // while the second vanishes, so finger 2 never appears.
    input.CancelAll();
    engine.Tick(FRAME);
    EXPECT_EQ(Describe(input), "0:CANCELLED 1:CANCELLED")
        << "the queued move and the new finger were dropped";
    EXPECT_TRUE(input.GetKeyUp(engine::Key::W));
    EXPECT_FALSE(input.GetKey(engine::Key::W));
    // The cancelled fingers were listed for one frame, like any that end, and are gone now.
    engine.Tick(FRAME);
    EXPECT_EQ(input.TouchCount(), 0);
}
