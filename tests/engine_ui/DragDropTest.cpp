/*
 * Follows a drag from finger input to widget events, using icons that write each event they
 * receive to a shared journal. Scripted or direct finger input is turned into begin, drag, drop
 * and end events as frames are ticked. The drop goes to the topmost target under the finger, which
 * may be the dragged icon itself, and end goes to the dragged icon. The tests compare journal
 * lines, so the order of events matters as much as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Image.h"

using engine::Image;
using engine::PointerEvent;
using engine::Vec2;
using engine::Widget;
using uitest::UIFixture;

namespace {

// A draggable weapon icon as the upgrade screen uses them: it follows the finger
// above everything, and on the drop goes back home and asks what lies beneath.
class Icon : public Image {
public:
    Icon(std::string name, engine::UISystem& system, std::vector<std::string>& journal)
        : Image(std::move(name)), ui(&system), log(&journal) {
        // The listeners capture this, so an icon must stay at its address for as long as they can
        // fire.
        onBeginDrag.AddListener([this](const PointerEvent& e) {
            // Home and position are recorded before SetParent, which changes the parent and
            // recomputes the position to keep the place on screen. Being the last child of the
            // root puts the icon above the other widgets of the canvas.
            home = Parent();
            homePosition = anchoredPosition;
            SetParent(Root());
            Note("begin", e);
        });
        onDrag.AddListener([this](const PointerEvent& e) {
            SetScreenPosition(e.position);
            Note("drag", e);
        });
        onDrop.AddListener([this](const PointerEvent& e) {
            Note("drop", e);
            if (e.dragged != this) return;  // another icon dropped on this one: its own drop handles it
            // The icon has to leave before the raycast below, otherwise it would still lie under
            // the finger and find itself. home is set here, because a drop with this icon as the
            // dragged one follows its own begin.
            SetParent(*home, false);
            anchoredPosition = homePosition;
            Widget* under = ui->Raycast(e.position);
            log->push_back("under " + (under != nullptr ? under->Name() : std::string("-")));
        });
        onEndDrag.AddListener([this](const PointerEvent& e) { Note("end", e); });
    }
    void Note(const char* what, const PointerEvent& e) {
        log->push_back(std::string(what) + " " + Name() + " " +
                       std::to_string(static_cast<int>(e.position.x)) + "," +
                       std::to_string(static_cast<int>(e.position.y)) +
                       (e.dragged != nullptr ? " dragged " + e.dragged->Name() : ""));
    }
    engine::UISystem* ui;
    std::vector<std::string>* log;
    Widget* home = nullptr;
    Vec2 homePosition{0.0f};
};

class DragDrop : public UIFixture {
protected:
    DragDrop() {
        // The two containers are plain widgets, which take no pointer hits; a point inside "list"
        // but off the icon counts as empty ground.
        Widget& list = Root().AddChild<Widget>("list");
        list.Place({0, 0}, {0, 0}, {500, 500}, {0, 0});
        icon = &list.AddChild<Icon>("machine gun", ui, log);
        icon->Place({0, 0}, {100, 100}, {80, 80}, {0, 0});  // 100..180
        Widget& slots = Root().AddChild<Widget>("slots");
        slots.Place({0, 0}, {600, 0}, {400, 500}, {0, 0});
        slot = &slots.AddChild<Icon>("slot 0", ui, log);
        slot->Place({0, 0}, {100, 300}, {80, 80}, {0, 0});  // screen 700..780 x 300..380
    }
    std::vector<std::string> log;
    Icon* icon = nullptr;
    Icon* slot = nullptr;
};

}  // namespace

TEST_F(DragDrop, AnIconDraggedOntoASlotFindsTheSlotBeneathItAtTheDrop) {
    // Four steps from (140,140) to (740,340) move 150 by 50 each: 290,190, then 440,240, 590,290
    // and 740,340. The first step produces both a begin and a drag line at the same position.
    input.Script().Drag(1, 0, {140, 140}, {740, 340}, 4);
    Tick(7);
    std::vector<std::string> expected = {
        "begin machine gun 290,190",  // the first move past the threshold starts the drag
        "drag machine gun 290,190",
        "drag machine gun 440,240",
        "drag machine gun 590,290",
        "drag machine gun 740,340",
        "drop machine gun 740,340 dragged machine gun",  // it lies under the finger, above the slot
        "under slot 0",
        "end machine gun 740,340",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(icon->Parent()->Name(), "list") << "back home";
    EXPECT_NEAR(icon->ScreenRect().x, 100, 1e-3f);
}

TEST_F(DragDrop, ADropGoesToWhatIsUnderTheFingerAndNowhereWhenNothingIs) {
    // Without following the finger the icon stays home; the slot under the finger gets the drop.
    icon->onDrag.RemoveAllListeners();
    input.Script().Drag(1, 0, {140, 140}, {740, 340}, 2);
    Tick(5);
    ASSERT_GE(log.size(), 3u);
    // The slot's handler returns early because the dragged widget is not itself, so no "under"
    // line comes between drop and end.
    EXPECT_EQ(log[log.size() - 2], "drop slot 0 740,340 dragged machine gun");
    EXPECT_EQ(log.back(), "end machine gun 740,340");

    log.clear();
    // The first icon never received a drop and still hangs on the root, yet it covers (140,140) as
    // before and can be picked up again.
    input.Script().Drag(6, 0, {140, 140}, {400, 450}, 2);
    Tick(5);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "end machine gun 400,450") << "dropped on empty ground: no drop at all";
    for (const auto& line : log)
        EXPECT_EQ(line.find("drop"), std::string::npos) << line;
}

TEST_F(DragDrop, SmallMovesAndCancelsAreNotDrops) {
    input.Script().Drag(1, 0, {140, 140}, {146, 140}, 2);  // 6 px: a wobbly tap
    Tick(5);
    EXPECT_TRUE(log.empty());

    input.FingerDown(0, {140, 140});
    Tick();
    input.FingerMove(0, {740, 340});
    Tick();
    // One large move is enough to pass the threshold, so the drag is under way before the cancel.
    EXPECT_EQ(ui.DraggedWidget(0), icon);
    input.FingerCancel(0);
    Tick();
    ASSERT_FALSE(log.empty());
    // A cancel carries no position, so the end event repeats the last one known. The icon gets an
    // end to clean up after, but no widget is told of a drop.
    EXPECT_EQ(log.back(), "end machine gun 740,340");
    for (const auto& line : log)
        EXPECT_EQ(line.find("drop"), std::string::npos) << line;
}
