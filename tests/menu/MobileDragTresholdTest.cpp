// The interface's drag threshold follows the display's density, once per run.
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "menu/MobileDragTreshold.h"
#include "MenuFixture.h"
#include "support/PlayerInput.h"

namespace {

TEST(MobileDragTreshold, TheThresholdGrowsWithTheDensityAndNeverShrinks) {
    struct Case {
        float dpi;
        float threshold;
        float expected;
    };
    const Case cases[] = {
        {160.0f, 10.0f, 10.0f},  // the baseline keeps it
        {96.0f, 10.0f, 10.0f},   // a desktop monitor: never below the engine's own
        {120.0f, 20.0f, 20.0f},
        {240.0f, 10.0f, 15.0f},
        {320.0f, 10.0f, 20.0f},
        {401.0f, 10.0f, 25.0f},  // 25.06: whole pixels, cut
        {480.0f, 10.0f, 30.0f},
        {640.0f, 5.0f, 20.0f},
        {0.0f, 10.0f, 10.0f},    // unknown density
        {-30.0f, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(Menu::MobileDragTreshold::ScaledThreshold(c.threshold, c.dpi), c.expected);
    }
}

class DragTresholdRun : public menu_test::MenuTest {};

TEST_F(DragTresholdRun, AppliedOnceAtTheStartOfTheRunWhateverScenesFollow) {
    Boot();
    Engine().GetApplication().screenDpi = 320.0f;
    auto* ui = engine::UISystem::Of(Engine());
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->dragThresholdPixels, 10.0f);
    engine::Object& helpers = Engine().CreateObject("Start Helpers");
    helpers.AddComponent<Menu::MobileDragTreshold>();
    Engine().DontDestroyOnLoad(helpers);
    Frames(2);
    EXPECT_EQ(ui->dragThresholdPixels, 20.0f);
    menu_test::ReadyProfile(60);
    OpenMenu();
    OpenMenu();
    EXPECT_EQ(ui->dragThresholdPixels, 20.0f) << "not scaled again by later scenes";
}

TEST_F(DragTresholdRun, OnADenseScreenASmallSlipOfTheFingerDoesNotScrollTheList) {
    struct Case {
        float dpi;
        bool scrolls;
    };
    for (const Case c : {Case{160.0f, true}, Case{320.0f, false}}) {
        SCOPED_TRACE(c.dpi);
        Boot();
        menu_test::ReadyProfile(60);
        Engine().GetApplication().screenDpi = c.dpi;
        Menu::MobileDragTreshold::Apply(Engine());
        OpenMenu();
        test_support::PlayerInput hands(Engine());
        hands.Tap("Button Countries");
        hands.Frames(10);
        auto& scroll = dynamic_cast<engine::ScrollView&>(hands.W("Scroll Rect"));
        const engine::Vec2 before = scroll.ContentOffset();
        // 15 pixels: past the baseline's 10, short of the 20 of a 320 dpi screen.
        const engine::Vec2 from = test_support::PlayerInput::Centre(scroll);
        hands.DragTo(from, from + engine::Vec2(0.0f, 15.0f), 3);
        hands.Frames(2);
        EXPECT_EQ(scroll.ContentOffset() != before, c.scrolls);
        Stop();
    }
}

}  // namespace
