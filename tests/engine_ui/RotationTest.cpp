// Turned widgets: hit where they are drawn, drawn where they are hit, with
// children carried round their parent's pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::Vec2;
using uitest::UIFixture;

namespace {

class Rotation : public UIFixture {
protected:
    const engine::DrawItem* ItemOf(const std::vector<engine::DrawItem>& items, const engine::Widget& w) {
        for (const auto& item : items)
            if (item.widget == &w) return &item;
        return nullptr;
    }
};

// A point given in the widget's own unturned frame (0..1 of its rectangle) and
// where the turn about the pivot sends it on screen.
Vec2 Turned(Vec2 centre, float degrees, Vec2 p) {
    const float r = glm::radians(degrees);
    const Vec2 d = p - centre;
    return centre + Vec2(std::cos(r) * d.x - std::sin(r) * d.y, std::sin(r) * d.x + std::cos(r) * d.y);
}

TEST_F(Rotation, ATurnedImageIsHitInsideItsTurnedRectangleOnlyAndDrawnTurned) {
    auto& card = Root().AddChild<engine::Image>("card");
    card.Place(Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 100.0f));
    card.raycastTarget = true;
    const Vec2 centre(500.0f, 250.0f);
    for (float degrees : {0.0f, 30.0f, 90.0f, 180.0f, -135.0f, 360.0f, 725.0f}) {
        SCOPED_TRACE(degrees);
        card.rotation = degrees;
        // Just inside each corner and just outside the middle of each edge, in the card's own frame.
        for (Vec2 corner : {Vec2(-95, -45), Vec2(95, -45), Vec2(95, 45), Vec2(-95, 45)})
            EXPECT_EQ(HitName(Turned(centre, degrees, centre + corner)), "card");
        for (Vec2 outside : {Vec2(0, 55), Vec2(0, -55), Vec2(105, 0), Vec2(-105, 0)})
            EXPECT_EQ(HitName(Turned(centre, degrees, centre + outside)), "-");
        const auto items = ui.BuildDrawList();
        const engine::DrawItem* item = ItemOf(items, card);
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->rect.Center().x, centre.x, 1e-3f);
        EXPECT_NEAR(item->rect.Center().y, centre.y, 1e-3f);
        EXPECT_NEAR(item->rect.width, 200.0f, 1e-3f);
        EXPECT_NEAR(item->rotation, degrees, 1e-3f);
        // The box round it: centred on the card, as wide as the turned card reaches.
        const engine::UIRect box = card.ScreenRect();
        EXPECT_NEAR(box.Center().x, centre.x, 1e-2f);
        EXPECT_NEAR(box.Center().y, centre.y, 1e-2f);
        const float r = glm::radians(degrees);
        EXPECT_NEAR(box.width, std::abs(200.0f * std::cos(r)) + std::abs(100.0f * std::sin(r)), 1e-2f);
    }
}

TEST_F(Rotation, ChildrenTurnWithTheirParentAboutItsPivotAndTakeTaps) {
    // A wheel turned a quarter to the left: its right-hand slot ends up on top.
    auto& wheel = Root().AddChild<engine::Image>("wheel");
    wheel.Place(Vec2(0.5f), Vec2(0.0f), Vec2(400.0f, 400.0f));
    wheel.rotation = 90.0f;
    auto& slot = wheel.AddChild<engine::Button>("slot");
    slot.Place(Vec2(1.0f, 0.5f), Vec2(-50.0f, 0.0f), Vec2(100.0f, 60.0f));
    slot.rotation = 30.0f;
    slot.raycastTarget = true;
    int clicks = 0;
    slot.onClick.AddListener([&clicks] { ++clicks; });
    const Vec2 top(500.0f, 400.0f);

    EXPECT_NEAR(slot.ScreenPosition().x, top.x, 1e-3f);
    EXPECT_NEAR(slot.ScreenPosition().y, top.y, 1e-3f);
    const auto items = ui.BuildDrawList();
    const engine::DrawItem* item = ItemOf(items, slot);
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->rotation, 120.0f, 1e-3f);
    EXPECT_NEAR(item->rect.Center().y, top.y, 1e-3f);
    EXPECT_EQ(HitName(top), "slot");
    // Where the slot was before the turn, there is only the wheel.
    EXPECT_EQ(HitName(Vec2(650.0f, 250.0f)), "wheel");
    Tap(top);
    EXPECT_EQ(clicks, 1);
    Tap(Vec2(650.0f, 250.0f));
    EXPECT_EQ(clicks, 1);

    // Placing by screen position inside a turned parent lands the pivot there.
    slot.SetScreenPosition(Vec2(420.0f, 310.0f));
    EXPECT_NEAR(slot.ScreenPosition().x, 420.0f, 1e-2f);
    EXPECT_NEAR(slot.ScreenPosition().y, 310.0f, 1e-2f);
    EXPECT_TRUE(slot.ContainsScreenPoint(Vec2(420.0f, 310.0f)));
}

TEST_F(Rotation, ATurnedClippingParentClipsToTheBoxRoundIt) {
    auto& view = Root().AddChild<engine::Image>("view");
    view.Place(Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 100.0f));
    view.rotation = 90.0f;
    view.clipChildren = true;
    auto& inside = view.AddChild<engine::Image>("inside");
    inside.Place(Vec2(0.5f), Vec2(0.0f), Vec2(400.0f, 400.0f));
    inside.raycastTarget = true;
    // The turned view spans 100 x 200 about the centre: hit and drawn there only.
    EXPECT_EQ(HitName(Vec2(500.0f, 340.0f)), "inside");
    EXPECT_EQ(HitName(Vec2(580.0f, 250.0f)), "-");
    const auto items = ui.BuildDrawList();
    const engine::DrawItem* item = ItemOf(items, inside);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->clipped);
    EXPECT_NEAR(item->clip.width, 100.0f, 1e-3f);
    EXPECT_NEAR(item->clip.height, 200.0f, 1e-3f);
}

}  // namespace
