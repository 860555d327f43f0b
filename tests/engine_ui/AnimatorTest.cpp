/*
 * Drives two identical sliding, fading panels frame by frame, one on real time and one on game
 * time, and compares their progress, position and visibility. Tick advances 1/60 s per frame, so
 * the quarter-second animation takes 15 frames and the expected values are fractions of 15. The
 * tests read the effects through the widget, hit testing and the draw list as well as through the
 * animator itself.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ShowHideAnimator.h"

using engine::Panel;
using engine::ShowHideAnimator;
using engine::ShowHideSettings;
using engine::Vec2;
using uitest::UIFixture;

namespace {

class ShowHide : public UIFixture {
protected:
    ShowHide() : pause(Make("pause", true)), list(Make("list", false)) {}

    // A 200 x 100 panel at (400, 200), hidden, sliding up from 100 below and fading in over 0.25 s.
    ShowHideAnimator& Make(const char* name, bool realTime) {
        Panel& p = Root().AddChild<Panel>(name);
        // Anchor and pivot are both the bottom-left corner, so ScreenRect().y is 200 when shown
        // and 100 when hidden.
        p.Place({0, 0}, {400, 200}, {200, 100}, {0, 0});
        p.SetActive(false);
        ShowHideSettings s;
        s.duration = 0.25f;
        s.hiddenOffset = {0, -100};
        s.hiddenAlpha = 0.0f;
        // With linear easing, position and alpha follow progress directly, which keeps the
        // expected numbers simple.
        s.ease = engine::ShowHideEase::LINEAR;
        s.unscaledTime = realTime;
        return p.AddAnimator(s);
    }
    float Y(const ShowHideAnimator& a) const { return a.GetWidget().ScreenRect().y; }

    ShowHideAnimator& pause;
    ShowHideAnimator& list;
};

}  // namespace

TEST_F(ShowHide, ShowsAtOnceAndSlidesInOnItsOwnClock) {
    EXPECT_FALSE(pause.GetWidget().ActiveSelf());
    pause.SetBool("IsShow", true);
    list.SetBool("IsShow", true);
    EXPECT_TRUE(pause.GetWidget().ActiveSelf()) << "shown at the start of the show";
    EXPECT_TRUE(pause.GetBool("IsShow"));
    EXPECT_FLOAT_EQ(Y(pause), 100.0f) << "starts from the hidden place";

    engine.GetTime().timeScale = 0.0f;  // the game pauses as the pause panel opens
    Tick(6);
    // Six of 15 frames give 0.4, so y is 100 + 0.4 * 100 = 140. The time scale of 0 does not slow
    // this panel because it uses unscaled time.
    EXPECT_NEAR(pause.Progress(), 6.0f / 15.0f, 1e-4f);
    EXPECT_NEAR(Y(pause), 140.0f, 1e-2f);
    Tick(9);
    EXPECT_FLOAT_EQ(pause.Progress(), 1.0f) << "15 real frames of 1/60 s make 0.25 s";
    EXPECT_FALSE(pause.IsAnimating());
    EXPECT_FLOAT_EQ(Y(pause), 200.0f);
    EXPECT_FLOAT_EQ(list.Progress(), 0.0f) << "game time stands still";
    EXPECT_TRUE(list.GetWidget().ActiveSelf());
    EXPECT_FLOAT_EQ(Y(list), 100.0f);

    // The show requested while time stood still was kept, and it runs its full 15 frames from
    // here.
    engine.GetTime().timeScale = 1.0f;
    Tick(15);
    EXPECT_FLOAT_EQ(list.Progress(), 1.0f);
}

TEST_F(ShowHide, HidesAtTheEndAndTurnsRoundHalfWay) {
    pause.SetShownImmediately(true);
    EXPECT_TRUE(pause.GetWidget().ActiveSelf());
    engine.GetTime().timeScale = 0.0f;
    pause.SetBool("IsShow", false);
    Tick(14);
    EXPECT_TRUE(pause.GetWidget().ActiveSelf()) << "still on screen while it slides out";
    // After 14 of 15 frames y is 200 - 100 * 14/15, about 106.7, so the point at height 110 is
    // still just inside the panel.
    EXPECT_EQ(HitName({500, 110}), "pause") << "and still takes the pointer";
    Tick();
    EXPECT_FALSE(pause.GetWidget().ActiveSelf()) << "hidden at the end of the hide";
    EXPECT_FALSE(ui.IsPointerOverUI({500, 110}));

    // Shown again, then turned round after 6 frames: back out in 6 more.
    pause.Show();
    Tick(6);
    // Hiding starts from the progress reached, 6/15, not from 1. Five frames leave 1/15, and the
    // sixth reaches 0 and deactivates the widget.
    pause.Hide();
    Tick(5);
    EXPECT_TRUE(pause.GetWidget().ActiveSelf());
    Tick();
    EXPECT_FALSE(pause.GetWidget().ActiveSelf());
    EXPECT_FLOAT_EQ(pause.Progress(), 0.0f);
}

TEST_F(ShowHide, FadesInTheDrawList) {
    pause.Show();
    Tick(3);  // a fifth of the way
    auto items = ui.BuildDrawList();
    // The list panel was never shown, so it is inactive and adds no item.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].color.w, 0.2f, 1e-4f);

    // A widget hidden by hand behind the animator's back shows again from hidden.
    Tick(20);
    // The show has finished, so progress stands at 1 while the widget is inactive. Show has to
    // notice that mismatch; trusting progress alone would leave it nothing to animate.
    pause.GetWidget().SetActive(false);
    pause.Show();
    EXPECT_FLOAT_EQ(pause.Progress(), 0.0f);
    EXPECT_TRUE(pause.IsAnimating());

    // No duration: switches at once.
    list.settings.duration = 0.0f;
    list.Show();
    EXPECT_FLOAT_EQ(list.Progress(), 1.0f);
    list.Hide();
    EXPECT_FALSE(list.GetWidget().ActiveSelf());
}
