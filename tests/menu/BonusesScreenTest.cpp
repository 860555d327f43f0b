// The bonus screen through taps.
#include "ShopFixture.h"
#include "data/DefaultDataControl.h"
#include "data/ShopControl.h"
#include "menu/BonusesPanel.h"

namespace {

using Constants::BonusTypes;
using Constants::PopupType;
using Constants::SceneIndex;
using GameData::ShopControl;
using Menu::BonusesPanel;

class BonusesScreen : public shop_test::ShopFixture {
protected:
    engine::Widget& Buy(BonusTypes type) { return *W(BonusesPanel::RowName(type)).Find("Buy"); }
};

TEST_F(BonusesScreen, ABoughtKindIsMarkedAndChargedOnce) {
    SetGold(ShopControl::BonusPrice(BonusTypes::STRONG_BULLET));
    Open(SceneIndex::BONUSSES);
    Tap(Buy(BonusTypes::STRONG_BULLET));
    ASSERT_EQ(Popups().Type(), PopupType::BONUS_BUY_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsBonusPurchased(BonusTypes::STRONG_BULLET));
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_FALSE(Buy(BonusTypes::STRONG_BULLET).ActiveSelf());
    EXPECT_TRUE(W(BonusesPanel::RowName(BonusTypes::STRONG_BULLET)).Find("Purchased")->ActiveSelf());
}

TEST_F(BonusesScreen, ShortGoldShowsTheNotEnoughGoldPopup) {
    SetGold(ShopControl::BonusPrice(BonusTypes::SHIELD) - 1);
    Open(SceneIndex::BONUSSES);
    Tap(Buy(BonusTypes::SHIELD));
    EXPECT_EQ(Popups().Type(), PopupType::NOT_ENOUGH_GOLD);
    EXPECT_FALSE(GameData::DefaultDataControl::Instance().IsBonusPurchased(BonusTypes::SHIELD));
}

}  // namespace
