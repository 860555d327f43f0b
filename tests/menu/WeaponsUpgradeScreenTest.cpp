// The weapon screen through taps and drags: buying, upgrading, the slot row
// and its drag and drop, the one-press confirm.
#include "ShopFixture.h"
#include "data/ShopControl.h"
#include "data/WeaponsControlData.h"
#include "menu/WeaponsUpgradePanel.h"

namespace {

using Constants::PopupType;
using Constants::SceneIndex;
using Constants::WeaponTypesHero;
using GameData::ShopControl;
using Menu::WeaponsUpgradePanel;

class WeaponsScreen : public shop_test::ShopFixture {
protected:
    engine::Widget& RowButton(WeaponTypesHero type) {
        return *W(WeaponsUpgradePanel::RowName(type)).Find("Action");
    }
    engine::Widget& RowIcon(WeaponTypesHero type) { return *W(WeaponsUpgradePanel::RowName(type)).Find("Icon"); }
    engine::Widget& Slot(int i) { return W(WeaponsUpgradePanel::SlotName(i)); }
    void Own(WeaponTypesHero type) {
        Hero().IS_MACHINE_GUN_OPEN = Hero().IS_MACHINE_GUN_OPEN || type == WeaponTypesHero::MACHINE_GUN;
        Hero().IS_SHOT_GUN_OPEN = Hero().IS_SHOT_GUN_OPEN || type == WeaponTypesHero::SHOT_GUN;
    }
};

TEST_F(WeaponsScreen, ADoubleTapOnTheConfirmBuysOnceWithGoldEqualToThePrice) {
    const int price = *ShopControl::WeaponBuyPrice(WeaponTypesHero::MACHINE_GUN);
    SetGold(price);
    Open(SceneIndex::WEAPONS_UPGRADE);
    Tap(RowButton(WeaponTypesHero::MACHINE_GUN));
    ASSERT_TRUE(Popups().IsOpen());
    EXPECT_EQ(Popups().Type(), PopupType::WEAPON_BUY_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_TRUE(Hero().IS_MACHINE_GUN_OPEN);
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_FALSE(Popups().IsOpen());
    EXPECT_EQ(Label(RowButton(WeaponTypesHero::MACHINE_GUN)).rfind("UPGRADE", 0), 0u) << "the row turns to upgrading";
}

TEST_F(WeaponsScreen, ShortGoldShowsTheNotEnoughGoldPopupAndChangesNothing) {
    const int price = *ShopControl::WeaponBuyPrice(WeaponTypesHero::MACHINE_GUN);
    SetGold(price - 1);
    Open(SceneIndex::WEAPONS_UPGRADE);
    Tap(RowButton(WeaponTypesHero::MACHINE_GUN));
    ASSERT_TRUE(Popups().IsOpen());
    EXPECT_EQ(Popups().Type(), PopupType::NOT_ENOUGH_GOLD);
    EXPECT_FALSE(W("Popup Confirm").ActiveSelf());
    Tap(W("Popup Close"));
    EXPECT_FALSE(Popups().IsOpen());
    EXPECT_FALSE(Hero().IS_MACHINE_GUN_OPEN);
    EXPECT_EQ(Hero().GOLD, price - 1);
}

TEST_F(WeaponsScreen, AnOpenPopupKeepsTapsOffTheScreenBehind) {
    SetGold(100000);
    Open(SceneIndex::WEAPONS_UPGRADE);
    Tap(RowButton(WeaponTypesHero::MACHINE_GUN));
    ASSERT_EQ(Popups().Type(), PopupType::WEAPON_BUY_CONFIRM);
    // The shot gun's row lies under the blocker.
    Tap(RowButton(WeaponTypesHero::SHOT_GUN));
    EXPECT_EQ(Popups().Type(), PopupType::WEAPON_BUY_CONFIRM);
    Tap(W("Popup Confirm"));
    EXPECT_TRUE(Hero().IS_MACHINE_GUN_OPEN);
    EXPECT_FALSE(Hero().IS_SHOT_GUN_OPEN);
}

TEST_F(WeaponsScreen, UpgradesRaiseTheLevelAndAMaxedGunShowsMaxWithADeadButton) {
    SetGold(1000000);
    auto& gun = GameData::WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA;
    Open(SceneIndex::WEAPONS_UPGRADE);
    const int price = ShopControl::WeaponUpgradePrice(WeaponTypesHero::HAND_GUN);
    Tap(RowButton(WeaponTypesHero::HAND_GUN));
    ASSERT_EQ(Popups().Type(), PopupType::WEAPON_UPGRADE_CONFIRM);
    Tap(W("Popup Confirm"));
    EXPECT_EQ(gun.UPGRADE_LEVEL, 1);
    EXPECT_EQ(Hero().GOLD, 1000000 - price);

    gun.UPGRADE_LEVEL = gun.TOTAL_UPGRADE_COUNT;
    Open(SceneIndex::WEAPONS_UPGRADE);
    auto& button = dynamic_cast<engine::Button&>(RowButton(WeaponTypesHero::HAND_GUN));
    EXPECT_EQ(Label(button), "MAX!");
    EXPECT_FALSE(button.interactable);
    const int gold = Hero().GOLD;
    Tap(button);
    EXPECT_FALSE(Popups().IsOpen());
    EXPECT_EQ(Hero().GOLD, gold);
}

TEST_F(WeaponsScreen, GrenadeAndMineOwnedCannotBeUpgraded) {
    Hero().IS_GRENADE_OPEN = true;
    Open(SceneIndex::WEAPONS_UPGRADE);
    EXPECT_TRUE(W(WeaponsUpgradePanel::RowName(WeaponTypesHero::GRENADE)).Find("Note")->ActiveSelf());
    EXPECT_FALSE(RowButton(WeaponTypesHero::GRENADE).ActiveSelf());
    EXPECT_TRUE(RowButton(WeaponTypesHero::MINE).ActiveSelf()) << "not owned: for sale";
}

TEST_F(WeaponsScreen, DragsFromTheListFillOneSlotPerWeaponAndDragsBetweenSlotsSwap) {
    Own(WeaponTypesHero::MACHINE_GUN);
    Hero().WEAPON_SLOT_LEVEL = 1;
    Hero().WEAPON_SLOT_GUNS.assign(Hero().WEAPON_SLOT_GUNS.size(), WeaponTypesHero::NONE);
    Hero().WEAPON_SLOT_GUNS[0] = WeaponTypesHero::HAND_GUN;
    Open(SceneIndex::WEAPONS_UPGRADE);

    Drag(RowIcon(WeaponTypesHero::MACHINE_GUN), Slot(1));
    EXPECT_EQ(ShopControl::SlotWeapon(1), WeaponTypesHero::MACHINE_GUN);
    Drag(RowIcon(WeaponTypesHero::MACHINE_GUN), Slot(0));
    EXPECT_EQ(ShopControl::SlotWeapon(0), WeaponTypesHero::MACHINE_GUN);
    EXPECT_EQ(ShopControl::SlotWeapon(1), WeaponTypesHero::NONE) << "a weapon rides in one slot";

    Drag(RowIcon(WeaponTypesHero::HAND_GUN), Slot(1));
    Drag(*Slot(0).Find("Icon"), Slot(1));
    EXPECT_EQ(ShopControl::SlotWeapon(0), WeaponTypesHero::HAND_GUN) << "swapped";
    EXPECT_EQ(ShopControl::SlotWeapon(1), WeaponTypesHero::MACHINE_GUN);

    GameData::HeroData stored = Hero();
    // A weapon not owned, a drop on a locked slot and a drop beside the slots change nothing.
    Drag(RowIcon(WeaponTypesHero::SHOT_GUN), Slot(0));
    Drag(RowIcon(WeaponTypesHero::MACHINE_GUN), Slot(3));
    Drag(RowIcon(WeaponTypesHero::MACHINE_GUN), W("Weapons Title"));
    EXPECT_EQ(Hero().WEAPON_SLOT_GUNS, stored.WEAPON_SLOT_GUNS);
    // The dragged icon is back in its row.
    EXPECT_TRUE(RowIcon(WeaponTypesHero::MACHINE_GUN).IsChildOf(W(WeaponsUpgradePanel::RowName(WeaponTypesHero::MACHINE_GUN))));
}

TEST_F(WeaponsScreen, TheNextSlotIsBoughtOnceAndTheButtonGoesWhenAllAreOpen) {
    SetGold(ShopControl::SlotPrice());
    const int level = Hero().WEAPON_SLOT_LEVEL;
    Open(SceneIndex::WEAPONS_UPGRADE);
    ASSERT_TRUE(W("Open Slot").ActiveSelf());
    Tap(W("Open Slot"));
    ASSERT_EQ(Popups().Type(), PopupType::OPEN_NEW_SLOT_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_EQ(Hero().WEAPON_SLOT_LEVEL, level + 1);
    EXPECT_EQ(Hero().GOLD, 0);

    Hero().WEAPON_SLOT_LEVEL = Hero().WEAPON_SLOT_OPENED_MAX - 1;
    Open(SceneIndex::WEAPONS_UPGRADE);
    EXPECT_FALSE(W("Open Slot").ActiveSelf());
}

TEST_F(WeaponsScreen, BackGoesToTheMenu) {
    Open(SceneIndex::WEAPONS_UPGRADE);
    Tap(W("Back"));
    Tick(2);
    EXPECT_EQ(engine_->Find("Canvas UI"), nullptr);
}

}  // namespace
