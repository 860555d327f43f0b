/*
 * Builds widget trees and checks the flat list of items produced for drawing: which widgets
 * appear, in what order, and with what final colour, size and clip. Canvas order and tree order
 * decide the sequence, while alpha, button tint and canvas scale are already worked into each
 * item. BuildDrawList is called again after a change, since a list taken earlier is a snapshot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::DrawItem;
using engine::DrawKind;
using engine::Vec2;
using uitest::UIFixture;

namespace {
// Keeps the list's order, so one comparison checks both the selection and the drawing order.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i.widget->Name());
    return out;
}
// The result refers into items, so it must not outlive the vector. When a list is passed as a
// temporary, the field has to be read within the same expression.
const DrawItem& Item(const std::vector<DrawItem>& items, const std::string& name) {
    for (const auto& i : items) {
        if (i.widget->Name() == name) return i;
    }
    ADD_FAILURE() << "no item " << name;
    // ADD_FAILURE records the failure but does not return, so some item must be handed back; the
    // list must not be empty.
    return items.front();
}
}  // namespace

TEST_F(UIFixture, TheDrawListIsBackToFrontWithFinalColours) {
    // A second canvas above, made first so that its sort order, not its age, decides.
    engine::Object& popupObject = engine.CreateObject("popups");
    auto& popups = popupObject.AddComponent<engine::Canvas>();
    popups.referenceResolution = {1000, 500};
    popups.sortOrder = 10;
    popups.Root().AddChild<engine::Image>("popup", Color(1, 0, 0, 1)).Place({0.5f, 0.5f}, {0, 0}, {100, 100});

    auto& panel = Root().AddChild<engine::Panel>("panel", Color(0, 0, 1, 1));
    panel.Stretch();
    // Alpha is inherited by multiplication, so the opaque blue panel and its opaque white button
    // both end at 0.5.
    panel.alpha = 0.5f;
    auto& button = panel.AddChild<engine::Button>("button", Color(1, 1, 1, 1));
    button.Place({0, 0}, {10, 10}, {200, 50}, {0, 0});
    auto& label = button.AddChild<engine::Text>("label", "PLAY", 30.0f);
    label.Stretch();
    label.alignment = engine::TextAlign::LEFT;
    auto& counter = panel.AddChild<engine::Image>("counter");
    counter.spriteId = "lock";
    counter.SetFill(engine::FillType::RADIAL, 0.25f, engine::FillOrigin::TOP, false);
    // The next entries each drop out for a different reason: inactive, fully transparent, and text
    // with no characters.
    panel.AddChild<engine::Image>("hidden").SetActive(false);
    panel.AddChild<engine::Image>("clear", Color(1, 1, 1, 0));
    panel.AddChild<engine::Text>("empty text", "");
    auto& off = panel.AddChild<engine::Image>("off");
    // Disabling removes only the widget's own drawing; its child "under off" stays in the expected
    // list. Deactivating would remove the child as well.
    off.enabled = false;
    off.AddChild<engine::Image>("under off");

    auto items = ui.BuildDrawList();
    EXPECT_EQ(Names(items),
              (std::vector<std::string>{"panel", "button", "label", "counter", "under off", "popup"}));
    EXPECT_FLOAT_EQ(Item(items, "panel").color.w, 0.5f);
    EXPECT_FLOAT_EQ(Item(items, "button").color.w, 0.5f) << "a parent's alpha reaches its children";
    const DrawItem& text = Item(items, "label");
    EXPECT_EQ(text.kind, DrawKind::TEXT);
    EXPECT_EQ(text.text, "PLAY");
    EXPECT_EQ(text.alignment, engine::TextAlign::LEFT);
    // The label stretches over the button, whose left edge is 10 units in, and this canvas draws
    // one unit as one pixel.
    EXPECT_EQ(text.rect.x, 10.0f);
    const DrawItem& lock = Item(items, "counter");
    EXPECT_EQ(lock.spriteId, "lock");
    EXPECT_EQ(lock.fillType, engine::FillType::RADIAL);
    EXPECT_FLOAT_EQ(lock.fillAmount, 0.25f);
    EXPECT_EQ(lock.fillOrigin, engine::FillOrigin::TOP);
    EXPECT_FALSE(lock.fillClockwise);
    EXPECT_EQ(Item(items, "popup").canvas, &popups);

    // Pressed and disabled tints are in the colour.
    input.FingerDown(0, {50, 30});
    Tick();
    EXPECT_NEAR(Item(ui.BuildDrawList(), "button").color.x, 0.78f, 1e-5f);
    input.FingerUp(0, {50, 30});
    Tick();
    // Takes effect without a Tick. The panel's alpha of 0.5 times 0.5 from the disabled tint gives
    // 0.25.
    button.interactable = false;
    EXPECT_NEAR(Item(ui.BuildDrawList(), "button").color.w, 0.25f, 1e-5f);
}

TEST(DrawList, SizesAreScreenPixelsAndClipsAreCarried) {
    // Uses its own engine rather than the fixture, because it needs a screen half the size of the
    // canvas reference.
    engine::Engine engine(uitest::Screen(960, 540));
    engine.AddModule<engine::Input>();
    auto& ui = engine.AddModule<engine::UISystem>();
    auto& canvas = engine.CreateObject("hud").AddComponent<engine::Canvas>();  // 1920 x 1080: half size
    auto& text = canvas.Root().AddChild<engine::Text>("time", "00:01:05", 40.0f);
    text.Place({0, 1}, {20, -20}, {400, 60}, {0, 1});
    auto& scroll = canvas.Root().AddChild<engine::ScrollView>("list");
    scroll.Place({0, 0}, {0, 0}, {400, 400}, {0, 0});
    // The content is 2000 units high in a viewport of 400, so rows can lie well outside it.
    scroll.Content().sizeDelta = {400, 2000};
    scroll.Content().AddChild<engine::Image>("row").Place({0, 1}, {0, 0}, {400, 100}, {0, 1});
    // At half scale this row's top is 750 pixels below the viewport's top edge at 200, far outside
    // the visible 0..200.
    scroll.Content().AddChild<engine::Image>("far row").Place({0, 1}, {0, -1500}, {400, 100}, {0, 1});

    auto items = ui.BuildDrawList();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"time", "row"})) << "the far row is clipped away; the "
                                                                          "clear viewport draws nothing";
    const DrawItem& t = Item(items, "time");
    EXPECT_FLOAT_EQ(t.fontSize, 20.0f);
    EXPECT_FLOAT_EQ(t.rect.x, 10.0f);
    // From the top edge at 540, the offset of 20 units takes 10 pixels and the height of 60 units
    // takes 30, which puts the bottom edge at 500.
    EXPECT_FLOAT_EQ(t.rect.y, 540.0f - 10.0f - 30.0f);
    const DrawItem& row = Item(items, "row");
    EXPECT_TRUE(row.clipped);
    // The clip is the viewport in pixels: 400 units at half scale.
    EXPECT_FLOAT_EQ(row.clip.width, 200.0f);
    EXPECT_FLOAT_EQ(row.clip.height, 200.0f);
    // The row hangs from the viewport's top at 200 and is 100 units, or 50 pixels, high.
    EXPECT_FLOAT_EQ(row.rect.y, 150.0f);
}
