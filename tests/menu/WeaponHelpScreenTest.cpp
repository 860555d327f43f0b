// The guided first visit of the weapon screen, played through taps and drags:
// OK, buy the machine gun, drag it into the open slot, OK back to the menu.
#include <memory>

#include "ShopFixture.h"
#include "data/ShopControl.h"
#include "menu/PanelMenuHomeHelp.h"
#include "menu/PanelWeaponUpgradeHelp.h"
#include "menu/WeaponsUpgradePanel.h"
#include "support/PlayerInput.h"

namespace {

using Constants::PopupType;
using Constants::SceneIndex;
using Constants::WeaponTypesHero;
using GameData::ShopControl;
using Help = Menu::PanelWeaponUpgradeHelp;
using Menu::WeaponsUpgradePanel;

constexpr WeaponTypesHero GUN = WeaponTypesHero::MACHINE_GUN;

class WeaponHelp : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        player_ = std::make_unique<test_support::PlayerInput>(*engine_);
        Menu::PanelMenuHomeHelp::WeaponHelpSkipped() = false;
        // What the home menu leaves before it sends the player here.
        GameData::HeroDataControl::Instance().SetWeaponSlotGunsToGameStartDefault();
    }
    void TearDown() override {
        Menu::PanelMenuHomeHelp::WeaponHelpSkipped() = false;
        ShopFixture::TearDown();
    }

    Help& HelpPanel() { return *engine_->Find("Canvas UI")->GetComponent<Help>(); }
    std::string Description() { return dynamic_cast<engine::Text&>(player_->W("Help Description")).text; }
    engine::Widget& Ok() { return player_->W("Help Ok"); }
    engine::Widget& GunRow() { return player_->W(WeaponsUpgradePanel::RowName(GUN)); }
    engine::Widget& GunIcon() { return *GunRow().Find("Icon"); }
    int Scene() { return engine_->ActiveScene().BuildIndex(); }
    // Frames until the OK button is up at full size.
    void WaitForOk() {
        player_->RunUntil([&] { return Ok().ActiveInHierarchy() && Ok().scale.x == 1.0f; }, 200, "the OK button");
    }
    void BuyTheGun() {
        player_->Tap(*GunRow().Find("Action"));
        ASSERT_TRUE(Popups().IsOpen());
        ASSERT_EQ(Popups().Type(), PopupType::WEAPON_BUY_CONFIRM);
        player_->Tap("Popup Confirm");
    }

    std::unique_ptr<test_support::PlayerInput> player_;
};

TEST_F(WeaponHelp, TheWholeWalkFromOkToTheMenuBuysTheGunAndPutsItInTheOpenSlot) {
    const int price = *ShopControl::WeaponBuyPrice(GUN);
    SetGold(price);
    Open(SceneIndex::WEAPONS_UPGRADE_HELP);
    EXPECT_EQ(HelpPanel().CurrentStep(), Help::Step::WELCOME);

    // OK comes after a moment and grows to full size.
    player_->Frames(static_cast<int>(Help::OK_DELAY_START * 60.0f) - 10);
    EXPECT_FALSE(Ok().ActiveInHierarchy());
    WaitForOk();
    player_->Tap(Ok());
    EXPECT_EQ(HelpPanel().CurrentStep(), Help::Step::BUY);
    EXPECT_EQ(Description(), Help::BuyText(price, price));
    EXPECT_FALSE(Ok().ActiveInHierarchy());

    // The sheet keeps every other row out of reach.
    player_->Tap(*player_->W(WeaponsUpgradePanel::RowName(WeaponTypesHero::SHOT_GUN)).Find("Action"));
    EXPECT_FALSE(Popups().IsOpen());

    BuyTheGun();
    EXPECT_TRUE(ShopControl::IsWeaponOwned(GUN));
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_EQ(HelpPanel().CurrentStep(), Help::Step::DRAG);
    EXPECT_EQ(Description(), Help::DRAG_TEXT);
    player_->Frames(2);
    EXPECT_TRUE(HelpPanel().IsFingerMoving());

    // The drag starts: the finger goes.
    engine::Widget& slot = player_->W(WeaponsUpgradePanel::SlotName(1));
    const engine::Vec2 from = player_->Centre(GunIcon());
    const engine::Vec2 to = player_->Centre(slot);
    player_->In().FingerDown(0, from);
    player_->Frames(1);
    player_->In().FingerMove(0, from + (to - from) * 0.5f);
    player_->Frames(1);
    EXPECT_FALSE(HelpPanel().IsFingerMoving());
    player_->In().FingerMove(0, to);
    player_->Frames(1);
    player_->In().FingerUp(0, to);
    player_->Frames(1);

    EXPECT_EQ(ShopControl::SlotWeapon(1), GUN);
    EXPECT_EQ(HelpPanel().CurrentStep(), Help::Step::DONE);
    EXPECT_EQ(Description(), Help::DONE_TEXT);
    EXPECT_TRUE(player_->W("Help Slot Note").ActiveInHierarchy());
    EXPECT_FALSE(GunRow().IsChildOf(player_->W("Help Sheet"))) << "the row is back in the list";
    WaitForOk();
    player_->Tap(Ok());
    player_->Frames(2);
    EXPECT_EQ(Scene(), SceneIndex::MENU);
}

TEST_F(WeaponHelp, TheFingerShowsTheWayFromTheGunToTheOpenSlotAndDropsBesideTheSlotsDoNotCount) {
    SetGold(*ShopControl::WeaponBuyPrice(GUN));
    Open(SceneIndex::WEAPONS_UPGRADE_HELP);
    WaitForOk();
    player_->Tap(Ok());
    BuyTheGun();
    engine::Widget& finger = player_->W("Help Finger");
    const engine::Vec2 from = player_->Centre(GunIcon());
    const engine::Vec2 to = player_->Centre(player_->W(WeaponsUpgradePanel::SlotName(1)));
    // Grown at the gun, then (after the pause and the move) at the slot.
    player_->Frames(static_cast<int>((Help::FINGER_GROW + 0.1f) * 60.0f));
    EXPECT_FLOAT_EQ(finger.scale.x, 1.0f);
    EXPECT_NEAR(finger.ScreenPosition().x, from.x, 1.0f);
    EXPECT_NEAR(finger.ScreenPosition().y, from.y, 1.0f);
    player_->Frames(static_cast<int>((Help::FINGER_PAUSE + Help::FINGER_MOVE + 0.05f) * 60.0f));
    EXPECT_NEAR(finger.ScreenPosition().x, to.x, 1.0f);
    EXPECT_NEAR(finger.ScreenPosition().y, to.y, 1.0f);
    // It shrinks away and starts over at the gun.
    player_->Frames(static_cast<int>((Help::FINGER_PAUSE + Help::FINGER_GROW + 0.1f) * 60.0f));
    EXPECT_NEAR(finger.ScreenPosition().x, from.x, 1.0f);

    // Dropped on the dark sheet: nothing changes and the finger comes back.
    const auto slotsBefore = Hero().WEAPON_SLOT_GUNS;
    player_->DragTo(player_->Centre(GunIcon()), player_->Centre(GunIcon()) + engine::Vec2(0.0f, -150.0f));
    EXPECT_EQ(Hero().WEAPON_SLOT_GUNS, slotsBefore);
    EXPECT_EQ(HelpPanel().CurrentStep(), Help::Step::DRAG);
    player_->Frames(2);
    EXPECT_TRUE(HelpPanel().IsFingerMoving());
}

TEST_F(WeaponHelp, ShortGoldIsToldWithTheRealPriceAndOkLeavesWithoutForcingTheHelpAgain) {
    const int price = *ShopControl::WeaponBuyPrice(GUN);
    SetGold(price - 1);
    Open(SceneIndex::WEAPONS_UPGRADE_HELP);
    WaitForOk();
    player_->Tap(Ok());
    EXPECT_EQ(Description(), Help::ShortText(price - 1, price));
    EXPECT_FALSE(Popups().IsOpen());
    WaitForOk();
    player_->Tap(Ok());
    player_->Frames(2);
    EXPECT_EQ(Scene(), SceneIndex::MENU);
    EXPECT_EQ(Hero().GOLD, price - 1);
    EXPECT_FALSE(ShopControl::IsWeaponOwned(GUN));
    EXPECT_TRUE(Menu::PanelMenuHomeHelp::WeaponHelpSkipped());
}

TEST_F(WeaponHelp, SkipLeavesAtAnyStep) {
    struct Case {
        const char* name;
        int steps;  // OKs and purchases done before SKIP
    };
    for (const Case& c : {Case{"at the start", 0}, Case{"before the purchase", 1}, Case{"before the drag", 2}}) {
        SCOPED_TRACE(c.name);
        SetGold(*ShopControl::WeaponBuyPrice(GUN));
        Hero().IS_MACHINE_GUN_OPEN = false;
        Menu::PanelMenuHomeHelp::WeaponHelpSkipped() = false;
        Open(SceneIndex::WEAPONS_UPGRADE_HELP);
        if (c.steps >= 1) {
            WaitForOk();
            player_->Tap(Ok());
        }
        if (c.steps >= 2) BuyTheGun();
        player_->Tap("Help Skip");
        player_->Frames(2);
        EXPECT_EQ(Scene(), SceneIndex::MENU);
        EXPECT_EQ(Menu::PanelMenuHomeHelp::WeaponHelpSkipped(), c.steps < 2) << "forced again only without the gun";
    }
}

}  // namespace
