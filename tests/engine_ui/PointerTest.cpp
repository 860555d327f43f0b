/*
 * Plays finger input against buttons, a toggle, a slider and a scroll view, and checks what the
 * widgets make of it. A test queues finger events on `input` and calls Tick, which lets the UI
 * system turn them into presses, drags and clicks. It then reads widget state, or what its
 * listeners recorded. Queued events have no effect until a frame runs, so a check placed before
 * the Tick would see the old state. Screen y grows upwards, which matters for the scroll offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::Button;
using engine::Panel;
using engine::PointerEvent;
using engine::Vec2;
using engine::Widget;
using uitest::UIFixture;

namespace {

// Gives each test a fresh button with a label and a click counter fed by a listener, so tests
// start from zero clicks.
class ButtonTest : public UIFixture {
protected:
    // The base constructor has already built the canvas when this initializer runs, so Root() is
    // usable here, as the reference member needs.
    ButtonTest() : button(Root().AddChild<Button>("ok")) {
        button.Place({0, 0}, {100, 100}, {200, 100}, {0, 0});  // 100..300 x 100..200
        label = &button.AddChild<engine::Text>("label", "OK");
        label->Stretch();
        label->raycastTarget = true;  // a hit on the label still clicks the button
        button.onClick.AddListener([this] { ++clicks; });
    }
    // The widget tree owns the button. A test that destroys the button or its canvas must not
    // touch this reference afterwards.
    Button& button;
    engine::Text* label = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up: one event per frame
        bool interactable;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"tap on it", {{150, 150}, {150, 150}}, true, 1},
        {"tap on its label", {{200, 150}, {200, 150}}, true, 1},
        {"press on it, lift off it", {{150, 150}, {400, 150}}, true, 0},
        {"press off it, lift on it", {{400, 150}, {150, 150}}, true, 0},
        {"leave and come back", {{150, 150}, {400, 150}, {160, 160}, {160, 160}}, true, 1},
        {"not interactable", {{150, 150}, {150, 150}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button and one counter, so a count left over from the previous case
        // would spoil the next.
        clicks = 0;
        button.interactable = c.interactable;
        input.FingerDown(0, c.path.front());
        Tick();
        // Walks the points between the first and the last. With two points it does not run, so the
        // up event alone brings the finger to its final place; with four it sends two moves, {400,
        // 150} and {160, 160}.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            input.FingerMove(0, c.path[i]);
            Tick();
        }
        input.FingerUp(0, c.path.back());
        // The second frame gives a late or repeated click the chance to show up in the count.
        Tick(2);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST_F(ButtonTest, PressedStateFollowsTheFingerAndTheClickRunsBeforeUpdate) {
    // -1 tells "Update never ran" apart from "Update saw no click".
    int clicksSeenInUpdate = -1;
    // Runs a function on each Update, to observe the click count from inside the frame.
    class Watcher : public engine::Component {
    public:
        explicit Watcher(std::function<void()> f) : fn(std::move(f)) {}
        void Update() override { fn(); }
        std::function<void()> fn;
    };
    // The lambda refers to locals of this test, which is fine as long as the engine is ticked only
    // inside this body.
    engine.CreateObject("watcher").AddComponent<Watcher>([&] { clicksSeenInUpdate = clicks; });

    input.FingerDown(3, {150, 150});
    Tick();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(ui.PressedWidget(3), &button);
    EXPECT_TRUE(ui.IsFingerOverUI(3));
    input.FingerMove(3, {400, 150});
    Tick();
    EXPECT_FALSE(button.IsPressed()) << "the finger left the button";
    input.FingerMove(3, {150, 150});
    Tick();
    EXPECT_TRUE(button.IsPressed());
    // The lift and the Update that follows fall in the same Tick. If the click were handled after
    // Update, the watcher would still have stored 0.
    input.FingerUp(3, {150, 150});
    Tick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicksSeenInUpdate, 1) << "handlers run at frame start, before Update";
    EXPECT_EQ(ui.PressedWidget(3), nullptr);
}

TEST_F(ButtonTest, TwoFingersPressTwoButtonsAtOnce) {
    Button& other = Root().AddChild<Button>("other");
    other.Place({0, 0}, {600, 100}, {100, 100}, {0, 0});
    int otherClicks = 0;
    other.onClick.AddListener([&] { ++otherClicks; });
    // Each finger carries its own press: lifting finger 1 clicks `other` (600..700 along x) and
    // leaves the press of finger 0 untouched.
    input.FingerDown(0, {150, 150});
    input.FingerDown(1, {650, 150});
    Tick();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(other.IsPressed());
    input.FingerUp(1, {650, 150});
    Tick();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.IsPressed());
    input.FingerUp(0, {150, 150});
    Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhenTheButtonIsCoveredHiddenOrGone) {
    // Covered: a panel on top takes the finger.
    Panel& cover = Root().AddChild<Panel>("cover");
    // Covers x 0..250 over the full screen height, so the tap at 150 lies inside both the panel
    // and the button.
    cover.Place({0, 0}, {0, 0}, {250, 500}, {0, 0});
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.IsPointerOverUI({150, 150}));
    cover.SetActive(false);

    // Hidden while held.
    input.FingerDown(0, {150, 150});
    Tick();
    // No frame runs between hiding the button and lifting the finger, so the UI system meets both
    // changes in the same Tick.
    button.SetActive(false);
    input.FingerUp(0, {150, 150});
    Tick(2);
    EXPECT_EQ(clicks, 0);
    button.SetActive(true);

    // Destroyed while held, with its whole canvas.
    std::vector<std::string> ups;
    // Added only now, so it records nothing from the earlier presses in this test.
    button.onPointerUp.AddListener([&](const PointerEvent&) { ups.push_back("up"); });
    input.FingerDown(0, {150, 150});
    Tick();
    engine.Destroy(canvasObject);
    // This frame lets the destruction finish before the up event arrives, so the UI system must
    // already have dropped its record of the pressed widget.
    Tick();
    input.FingerUp(0, {150, 150});
    Tick(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ups.empty()) << "nothing is sent to a widget that is gone";
    EXPECT_EQ(ui.PressedWidget(0), nullptr);
}

TEST_F(ButtonTest, AHandlerMayDestroyItsOwnButton) {
    // Destroy is called while the button is still running its own click listeners, so the deletion
    // has to wait until they have returned.
    button.onClick.AddListener([this] { button.Destroy(); });
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Root().ChildCount(), 0) << "deleted by the canvas after the frame's events";
}

TEST_F(ButtonTest, PressAndReleaseHandlersPairUpEvenWhenSwitchedOffMeanwhile) {
    std::vector<std::string> seen;
    button.onPointerDown.AddListener(
        [&](const PointerEvent& e) { seen.push_back("down " + std::to_string(e.fingerId)); });
    button.onPointerUp.AddListener(
        [&](const PointerEvent& e) { seen.push_back("up " + std::to_string(e.fingerId)); });
    input.FingerDown(2, {150, 150});
    Tick();
    button.interactable = false;  // e.g. a ghost button held when the bonus ends
    // Lifted outside the button as well as after the switch-off: the up event goes to the widget
    // that got the down, not to whatever lies under the finger.
    input.FingerUp(2, {500, 400});
    Tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 2", "up 2"}));
    Tap({150, 150});
    EXPECT_EQ(seen.size(), 2u) << "a switched-off button hears nothing new";
}

TEST_F(UIFixture, TogglesFlipOnATap) {
    auto& toggle = Root().AddChild<engine::Toggle>("music", true);
    toggle.Place({0, 0}, {10, 10}, {40, 40}, {0, 0});
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap({30, 30});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.Checkmark()->ActiveSelf());
    Tap({30, 30});
    EXPECT_TRUE(toggle.IsOn());
    // Turns the toggle off without calling the listener, so `changes` keeps its two entries. A tap
    // wrongly accepted afterwards would turn it on and be noticed.
    toggle.SetIsOnWithoutNotify(false);
    toggle.interactable = false;
    Tap({30, 30});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(UIFixture, ASliderTakesItsValueFromThePressAndTheDrag) {
    auto& slider = Root().AddChild<engine::Slider>("volume");
    slider.Place({0, 0}, {100, 100}, {200, 20}, {0, 0});  // 100..300 along x
    slider.SetRange(0.0f, 10.0f);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // The value is the share of the width times the range: (150 - 100) / 200 * 10 = 2.5. In the
    // same way x = 153 gives 2.65 and x = 260 gives 8.
    input.FingerDown(0, {150, 110});
    Tick();
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f) << "set at once where the finger lands";
    input.FingerMove(0, {153, 200});  // a few pixels, off the slider vertically: still dragging
    Tick();
    EXPECT_NEAR(slider.Value(), 2.65f, 1e-5f);
    input.FingerMove(0, {260, 200});
    Tick();
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    input.FingerMove(0, {900, 200});
    Tick();
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f) << "kept inside the range";
    input.FingerUp(0, {900, 200});
    Tick();
    const std::vector<float> expected = {2.5f, 2.65f, 8.0f, 10.0f};
    // Four changes for one press and three moves: the lift at the same spot adds none. The sizes
    // must agree before the loop indexes `expected`.
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-5f);
    EXPECT_NEAR(slider.Fill()->ScreenRect().width, 200.0f, 1e-3f);

    slider.wholeNumbers = true;
    slider.SetDirection(engine::SliderDirection::RIGHT_TO_LEFT);
    input.FingerDown(0, {263, 110});  // 37 px from the right end of 200: 1.85 -> 2
    Tick();
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    // A value of 2 out of 10 fills 40 of the 200 px, counted back from the right end at 300, so
    // the fill starts at 260.
    EXPECT_NEAR(slider.Fill()->ScreenRect().x, 260.0f, 1e-3f) << "the fill grows from the right";
    input.FingerUp(0, {263, 110});
    Tick();

    slider.interactable = false;
    // From the right end this point would read 7.5, so an accepted tap would clearly move the
    // value away from 2.
    Tap({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
}

TEST_F(UIFixture, DraggingAScrollViewScrollsAndCancelsTheClickBeneath) {
    auto& scroll = Root().AddChild<engine::ScrollView>("countries");
    scroll.Place({0, 0}, {0, 0}, {300, 400}, {0, 0});
    // Content 1000 high in a view 400 high leaves 600 to scroll, the limit checked below.
    scroll.Content().sizeDelta = {300, 1000};
    auto& row = scroll.Content().AddChild<Button>("row");
    row.Place({0, 1}, {0, 0}, {300, 100}, {0, 1});  // 300..400
    int clicks = 0;
    row.onClick.AddListener([&] { ++clicks; });

    Tap({150, 350});
    EXPECT_EQ(clicks, 1) << "a tap on a row clicks it";

    input.FingerDown(0, {150, 350});
    Tick();
    input.FingerMove(0, {150, 355});  // under the drag threshold: still a press
    Tick();
    EXPECT_TRUE(row.IsPressed());
    EXPECT_EQ(scroll.ContentOffset(), Vec2(0, 0));
    // 100 px above the press at 350. The offset becomes the full 100, so the 5 px spent under the
    // threshold are not lost.
    input.FingerMove(0, {150, 450});
    Tick();
    EXPECT_EQ(scroll.ContentOffset(), Vec2(0, 100)) << "the content follows the finger up";
    // Once the drag starts, the scroll view takes the finger over from the row, which is why the
    // later lift brings no click.
    EXPECT_FALSE(row.IsPressed());
    EXPECT_EQ(ui.DraggedWidget(0), &scroll);
    input.FingerMove(0, {150, 1500});
    Tick();
    EXPECT_EQ(scroll.ContentOffset(), Vec2(0, 600)) << "no further than the end";
    // Going back 100 px from the limit gives 500 at once. Measured from the press, the finger
    // would still be 1050 px up and the offset would stay at 600, so travel beyond the end is not
    // stored.
    input.FingerMove(0, {150, 1400});
    Tick();
    EXPECT_EQ(scroll.ContentOffset(), Vec2(0, 500));
    input.FingerUp(0, {150, 1400});
    Tick();
    EXPECT_EQ(clicks, 1) << "a drag is not a click";
}
