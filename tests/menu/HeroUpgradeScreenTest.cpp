// The hero screen through taps: upgrade rows, the maxed state, the skins.
#include "ShopFixture.h"
#include "data/ShopControl.h"
#include "menu/HeroUpgradePanel.h"

namespace {

using Constants::HeroUpgradeType;
using Constants::PopupType;
using Constants::SceneIndex;
using Constants::SKINS;
using GameData::ShopControl;
using Menu::HeroUpgradePanel;

class HeroScreen : public shop_test::ShopFixture {
protected:
    engine::Button& Upgrade(HeroUpgradeType type) {
        return dynamic_cast<engine::Button&>(*W(HeroUpgradePanel::RowName(type)).Find("Upgrade"));
    }
    SKINS Shown() { return engine_->Find("Canvas UI")->GetComponent<HeroUpgradePanel>()->CurrentSkin(); }
};

TEST_F(HeroScreen, AnUpgradeIsChargedOnceAndTheLastOneLeavesAFullBarAndADeadButton) {
    const int price = ShopControl::HeroUpgradePrice(HeroUpgradeType::LIFE);
    Hero().LIFE_CURRENT = Hero().LIFE_MAX - Hero().LIFE_SINGLE_UPGRADE_VALUE;
    SetGold(price);
    Open(SceneIndex::HERO_UPGRADE);
    Tap(Upgrade(HeroUpgradeType::LIFE));
    ASSERT_EQ(Popups().Type(), PopupType::HERO_UPGRADE_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_EQ(Hero().LIFE_CURRENT, Hero().LIFE_MAX);
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_EQ(Label(Upgrade(HeroUpgradeType::LIFE)), "MAX!");
    EXPECT_FALSE(Upgrade(HeroUpgradeType::LIFE).interactable);
    auto* fill = W(HeroUpgradePanel::RowName(HeroUpgradeType::LIFE)).FindDeep("Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::Image*>(fill)->fillAmount, 1.0f);
}

TEST_F(HeroScreen, ShortGoldOpensTheNotEnoughGoldPopup) {
    SetGold(ShopControl::HeroUpgradePrice(HeroUpgradeType::SPEED) - 1);
    const int speed = Hero().SPEED_CURRENT;
    Open(SceneIndex::HERO_UPGRADE);
    Tap(Upgrade(HeroUpgradeType::SPEED));
    EXPECT_EQ(Popups().Type(), PopupType::NOT_ENOUGH_GOLD);
    EXPECT_EQ(Hero().SPEED_CURRENT, speed);
}

TEST_F(HeroScreen, SkinArrowsWrapBothWaysAndALockedSkinIsOnlyShown) {
    Open(SceneIndex::HERO_UPGRADE);
    ASSERT_EQ(Shown(), SKINS::BLUE);
    Tap(W("Skin Left"));
    EXPECT_EQ(Shown(), SKINS::YELLOW);
    EXPECT_TRUE(W("Unlock Skin").ActiveSelf());
    EXPECT_EQ(Hero().SKIN, SKINS::BLUE) << "the worn skin stays";
    Tap(W("Skin Right"));
    EXPECT_EQ(Shown(), SKINS::BLUE);
    EXPECT_FALSE(W("Unlock Skin").ActiveSelf());
}

TEST_F(HeroScreen, UnlockingWearsTheSkinAndHidesTheButton) {
    SetGold(ShopControl::SkinPrice());
    Open(SceneIndex::HERO_UPGRADE);
    Tap(W("Skin Right"));
    ASSERT_EQ(Shown(), SKINS::GREEN);
    Tap(W("Unlock Skin"));
    ASSERT_EQ(Popups().Type(), PopupType::UNLOCK_SKIN_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_EQ(Hero().SKIN, SKINS::GREEN);
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_FALSE(W("Unlock Skin").ActiveSelf());
}

}  // namespace
