/*
 * Checks how anchors, pivots, scales and canvas factors become screen rectangles, and how those
 * rectangles answer pointer queries. Coordinates start at the bottom left with y pointing up.
 * Layout and hit tests are asked straight after a change, without a frame in between, so they have
 * to reflect the current properties. Ticks appear only where destroyed objects must really be
 * gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using engine::Canvas;
using engine::Color;
using engine::Panel;
using engine::UIRect;
using engine::Vec2;
using engine::Widget;
using uitest::FRAME;
using uitest::UIFixture;

namespace {
// The tolerance absorbs rounding from scaled floats. A failure is reported at these lines, not at
// the caller, so loops add a SCOPED_TRACE to tell the cases apart.
void ExpectRect(const UIRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

TEST(CanvasScaling, FitsTheReferenceToLandscapeAndPortraitScreens) {
    struct Case {
        int width, height;
        // 0 takes the width ratio and 1 the height ratio; values between blend them geometrically.
        // For 720 x 1280 at 0.5 the ratios are 0.375 and about 1.185, and the root of their
        // product is about 0.667.
        float match;
        float factor;
    };
    // Reference 1920 x 1080.
    const std::vector<Case> cases = {
        {1280, 720, 0.0f, 1280.0f / 1920.0f},
        {1280, 720, 1.0f, 720.0f / 1080.0f},
        {720, 1280, 0.0f, 720.0f / 1920.0f},
        {720, 1280, 1.0f, 1280.0f / 1080.0f},
        {720, 1280, 0.5f, std::sqrt((720.0f / 1920.0f) * (1280.0f / 1080.0f))},
        {2400, 1080, 0.5f, std::sqrt((2400.0f / 1920.0f) * 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        engine::Engine engine(uitest::Screen(c.width, c.height));
        engine.AddModule<engine::Input>();
        auto& ui = engine.AddModule<engine::UISystem>();
        Canvas& canvas = engine.CreateObject("hud").AddComponent<Canvas>();
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-5f);
        // Size is in canvas units, so multiplying by the factor must give back the screen width:
        // 1280 pixels at 2/3 are 1920 units.
        EXPECT_NEAR(canvas.Size().x * c.factor, static_cast<float>(c.width), 1e-2f);

        // A 200 x 100 button in the top-right corner, 20 units in, and a bar stretched along the bottom.
        Panel& corner = canvas.Root().AddChild<Panel>("corner");
        corner.Place({1, 1}, {-20, -20}, {200, 100}, {1, 1});
        Panel& bar = canvas.Root().AddChild<Panel>("bar");
        bar.Stretch(10, 0, 10, 0);
        // Pulls the upper anchor down to the bottom edge. With both vertical anchors equal,
        // sizeDelta.y is the height itself instead of a difference from the parent's height. This
        // has to follow Stretch, which sets the same fields.
        bar.anchorMax.y = 0.0f;
        bar.sizeDelta.y = 50.0f;
        bar.pivot.y = 0.0f;
        bar.anchoredPosition.y = 0.0f;
        float s = c.factor;
        ExpectRect(corner.ScreenRect(), c.width - 220 * s, c.height - 120 * s, 200 * s, 100 * s);
        ExpectRect(bar.ScreenRect(), 10 * s, 0, c.width - 20 * s, 50 * s);
        // 30 units in from the corner is inside the panel, which starts 20 units in; 10 units in
        // is still margin.
        EXPECT_EQ(ui.Raycast({c.width - 30 * s, c.height - 30 * s}), &corner);
        EXPECT_EQ(ui.Raycast({c.width - 10 * s, c.height - 10 * s}), nullptr) << "inside the margin";
    }
}

TEST_F(UIFixture, ScreenResizeReflowsAtOnce) {
    canvas->matchWidthOrHeight = 1.0f;
    Panel& p = Root().AddChild<Panel>("p");
    p.Place({1, 0}, {0, 0}, {100, 100}, {1, 0});
    ExpectRect(p.ScreenRect(), 900, 0, 100, 100);
    // The factor follows the height alone here, so it goes from 1 to 2. The panel becomes 200 wide
    // and its left edge lies at 500 - 200 = 300.
    engine.SetScreenSize(500, 1000);  // rotated to portrait: height doubles, so does the scale
    ExpectRect(p.ScreenRect(), 300, 0, 200, 200);
}

TEST_F(UIFixture, NestedAnchorsPivotsAndScalesPlaceWidgets) {
    Panel& a = Root().AddChild<Panel>("A");
    a.Place({0, 0}, {100, 50}, {400, 300}, {0, 0});
    Panel& b = a.AddChild<Panel>("B");
    b.Place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
    Panel& c = b.AddChild<Panel>("C");
    c.Stretch(5, 5, 5, 5);
    ExpectRect(a.ScreenRect(), 100, 50, 400, 300);
    // B's top-right pivot sits 10 units inside A's corner at (500,350), so its left edge is 500 -
    // 10 - 100 = 390 and its bottom is 350 - 10 - 50 = 290.
    ExpectRect(b.ScreenRect(), 390, 290, 100, 50);
    ExpectRect(c.ScreenRect(), 395, 295, 90, 40);

    // Scaling A by half about its bottom-left pivot shrinks everything inside, offsets included.
    a.scale = Vec2(0.5f);
    // A spans 100..300 x 50..200; B hangs from its top-right corner at half its offsets and size.
    ExpectRect(b.ScreenRect(), 245, 170, 50, 25);
    // C's margins of 5 shrink to 2.5 along with B, so it starts at 247.5, 172.5 and measures 45 by
    // 20.
    ExpectRect(c.ScreenRect(), 247.5f, 172.5f, 45, 20);
    a.scale = Vec2(1.0f);

    // Moving by screen position keeps the pivot under a point, through the parent chain.
    b.SetScreenPosition({300, 200});
    EXPECT_NEAR(b.ScreenPosition().x, 300, 1e-3f);
    EXPECT_NEAR(b.ScreenPosition().y, 200, 1e-3f);
    // The pivot is B's top-right corner, so the rectangle extends left and down from (300,200).
    ExpectRect(b.ScreenRect(), 200, 150, 100, 50);

    // Re-parenting keeps the screen place.
    b.SetParent(Root());
    EXPECT_EQ(b.Parent(), &Root());
    ExpectRect(b.ScreenRect(), 200, 150, 100, 50);
    // The path lookup shows that C moved along with its parent.
    EXPECT_EQ(Root().Find("B/C"), &c);
}

TEST_F(UIFixture, HitTestingFindsTheTopmostVisibleTarget) {
    Panel& back = Root().AddChild<Panel>("back");
    back.Place({0, 0}, {0, 0}, {600, 400}, {0, 0});
    Panel& inner = back.AddChild<Panel>("inner");
    // No pivot is given and the default is the centre, so the 200 x 200 square spreads evenly
    // around the middle of back at (300,200).
    inner.Place({0.5f, 0.5f}, {0, 0}, {200, 200});  // 200..400 x 100..300
    Panel& overlap = Root().AddChild<Panel>("overlap");
    overlap.Place({0, 0}, {350, 250}, {100, 100}, {0, 0});  // 350..450 x 250..350, drawn after back
    engine::Text& label = inner.AddChild<engine::Text>("label", "not a target");
    // Covers the whole of inner, so it would take inner's hits if text were a pointer target.
    label.Stretch();

    struct Probe {
        Vec2 at;
        const char* expected;
    };
    auto check = [&](const std::vector<Probe>& probes, const char* when) {
        for (const Probe& p : probes) {
            EXPECT_EQ(HitName(p.at), p.expected) << when << " at " << p.at.x << "," << p.at.y;
            // "-" is what HitName returns when nothing is hit. Converting to std::string compares
            // the characters and not the pointers.
            EXPECT_EQ(ui.IsPointerOverUI(p.at), std::string(p.expected) != "-") << when;
        }
    };
    check({{{50, 50}, "back"},
           {{300, 200}, "inner"},
           {{380, 280}, "overlap"},
           {{700, 450}, "-"},
           {{200, 100}, "inner"}},
          "as built");

    overlap.SetAsFirstSibling();  // now drawn before back and under it
    check({{{380, 280}, "inner"}, {{420, 340}, "back"}}, "overlap sent to the back");

    inner.SetActive(false);
    check({{{300, 200}, "back"}}, "inner hidden");
    inner.SetActive(true);
    back.SetActive(false);
    check({{{300, 200}, "-"}, {{420, 340}, "overlap"}}, "a hidden parent hides its children");
    back.SetActive(true);

    inner.raycastTarget = false;
    check({{{300, 200}, "back"}}, "inner not a raycast target");
    // Unlike SetActive(false), which hides the children too, this takes only back itself out, and
    // inner can still be hit.
    back.enabled = false;
    inner.raycastTarget = true;
    check({{{300, 200}, "inner"}, {{50, 50}, "-"}}, "a disabled parent keeps its children");
    back.enabled = true;

    // The result runs from the topmost widget down, the reverse of drawing order. The label is
    // left out because it is no target.
    std::vector<Widget*> all = ui.RaycastAll({300, 200});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &inner);
    EXPECT_EQ(all[1], &back);

    // A sheet folded to zero height is not there to hit.
    back.scale = Vec2(1.0f, 0.0f);
    // (50,0) lies exactly on the line that back collapses to, so an inclusive edge test alone
    // would still report a hit there.
    check({{{300, 200}, "-"}, {{50, 0}, "-"}}, "folded");
}

TEST_F(UIFixture, HigherCanvasesWinAndDeadCanvasesLeave) {
    Panel& low = Root().AddChild<Panel>("low");
    low.Stretch();
    engine::Object& popupObject = engine.CreateObject("popups");
    Canvas& popups = popupObject.AddComponent<Canvas>();
    popups.referenceResolution = {1000, 500};
    Panel& high = popups.Root().AddChild<Panel>("high");
    high.Place({0, 0}, {0, 0}, {100, 100}, {0, 0});

    EXPECT_EQ(HitName({50, 50}), "high") << "equal sort order: the newer canvas is on top";
    // sortOrder is a plain field and the next query must already follow it; no call announces the
    // change.
    popups.sortOrder = -1;
    EXPECT_EQ(HitName({50, 50}), "low");
    popups.sortOrder = 5;
    EXPECT_EQ(HitName({50, 50}), "high");
    // Listed back to front: the fixture's canvas with the lower order comes first.
    EXPECT_EQ(ui.Canvases(), (std::vector<Canvas*>{canvas, &popups}));

    popupObject.SetActive(false);
    EXPECT_EQ(HitName({50, 50}), "low") << "an inactive canvas takes no pointer";
    // Switched on again first, so that its absence below is due to the destruction and not to
    // being inactive. After the Tick, popups and high refer to destroyed objects and must not be
    // used.
    popupObject.SetActive(true);
    engine.Destroy(&popupObject);
    Tick();
    EXPECT_EQ(ui.Canvases().size(), 1u);
    EXPECT_EQ(HitName({50, 50}), "low");
}

TEST_F(UIFixture, AScrollViewShowsAndHitsItsContentOnlyInsideTheViewport) {
    auto& scroll = Root().AddChild<engine::ScrollView>("list");
    scroll.Place({0, 0}, {100, 250}, {200, 200}, {0, 0});  // 100..300 x 250..450
    scroll.raycastTarget = false;
    Widget& content = scroll.Content();
    content.sizeDelta = {200, 600};
    Panel& first = content.AddChild<Panel>("first");
    first.Place({0, 1}, {0, 0}, {200, 100}, {0, 1});  // top row: 350..450
    Panel& fifth = content.AddChild<Panel>("fifth");
    fifth.Place({0, 1}, {0, -400}, {200, 100}, {0, 1});  // -50..50, below the viewport
    EXPECT_EQ(HitName({150, 400}), "first");
    // The fifth row spans -50..50, so the point is inside its rectangle and only the clipping
    // rejects it.
    EXPECT_EQ(HitName({150, 25}), "-") << "the fifth row is there but outside the viewport";
    EXPECT_FALSE(fifth.ContainsScreenPoint({150, 25}));
    // ScreenRect reports the full, unclipped place, while ContainsScreenPoint above takes the
    // viewport into account.
    EXPECT_NEAR(fifth.ScreenRect().y, -50, 1e-3f);

    // A positive offset lifts the content: the fifth row moves from -50..50 to 300..400, inside
    // the viewport's 250..450.
    scroll.SetContentOffset({0, 350});
    EXPECT_EQ(HitName({150, 350}), "fifth");
    EXPECT_EQ(scroll.ContentOffset(), Vec2(0, 350));
    scroll.SetContentOffset({0, 9999});
    // The offset stops where the content's end meets the viewport's: 600 - 200 = 400.
    EXPECT_EQ(scroll.ContentOffset(), Vec2(0, 400)) << "600 of content in a 200 viewport";
}

TEST_F(UIFixture, DestroyedWidgetsLeaveAtTheEndOfTheFrame) {
    Panel& doomed = Root().AddChild<Panel>("doomed");
    doomed.AddChild<Panel>("child");
    engine::Ref<Widget> ref(&doomed);
    // Destroy only marks the widget, so doomed may still be used until the Tick that frees it.
    // After that the Ref reads null, whereas the plain reference would dangle.
    doomed.Destroy();
    EXPECT_FALSE(doomed.ActiveInHierarchy()) << "hidden at once";
    EXPECT_EQ(HitName({500, 250}), "-");
    Tick();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Root().ChildCount(), 0);
}
