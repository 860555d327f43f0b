#include "menu/BonusesPanel.h"

#include "ads/AdsControl.h"
#include "data/DefaultDataControl.h"
#include "data/ShopControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"
#include "menu/PopupHost.h"
#include "menu/ShopWidgets.h"

namespace Menu {

using Constants::BonusConstants;
using Constants::BonusTypes;
using Constants::EnumIndex;
using Constants::EnumName;
using Constants::PopupType;
using engine::Color;
using GameData::ShopControl;
using GameData::ShopResult;
using namespace ShopWidgets;

std::string BonusesPanel::RowName(BonusTypes type) {
    return "Bonus Row " + std::string(EnumName(type));
}

void BonusesPanel::Build(engine::Widget& root, PopupHost& popups) {
    popups_ = &popups;
    auto& title = Label(root, "Bonuses Title", "BONUSES", 48.0f, {0.5f, 1.0f}, {0.0f, -45.0f}, {500.0f, 70.0f});
    title.color = GOLD_COLOUR;
    gold_ = &Label(root, "Gold", "", 38.0f, {1.0f, 1.0f}, {-190.0f, -45.0f}, {340.0f, 60.0f},
                   engine::TextAlign::RIGHT);
    gold_->color = GOLD_COLOUR;
    auto& back = LabelButton(root, "Back", "< MENU", BACK, {0.0f, 1.0f}, {110.0f, -45.0f}, {180.0f, 64.0f}, 30.0f);
    back.onClick.AddListener([this] {
        PopupHost::Click();
        if (onBack) onBack();
    });
    rewarded_ = &LabelButton(root, "Rewarded Gold", "+100 GOLD", UPGRADE, {1.0f, 1.0f}, {-110.0f, -115.0f},
                             {190.0f, 56.0f}, 26.0f);
    rewarded_->onClick.AddListener([this] { WatchAdsForGolds(); });
    Label(root, "Bonuses Hint", "Bought bonuses drop from enemies in every war.", 24.0f, {0.5f, 0.0f},
          {0.0f, 40.0f}, {1000.0f, 36.0f});

    auto& list = root.AddChild<engine::Widget>("Bonus List");
    list.Place({0.5f, 0.5f}, {0.0f, -10.0f}, {1250.0f, 480.0f});
    for (size_t i = 0; i < KINDS.size(); ++i) {
        Row& row = rows_[i];
        row.type = KINDS[i];
        const BonusTypes type = row.type;
        const float x = portrait ? 0.0f : (i % 2 == 0) ? -315.0f : 315.0f;
        const float y = portrait ? 390.0f - static_cast<float>(i) * 155.0f
                                 : 155.0f - static_cast<float>(i / 2) * 155.0f;
        auto& panel = list.AddChild<engine::Panel>(RowName(type), ROW);
        panel.spriteId = "round_rect";
        panel.Place({0.5f, 0.5f}, {x, y}, {610.0f, 140.0f});
        auto& name = Label(panel, "Name", std::string(BonusConstants::BONUS_NAMES[EnumIndex(type)]), 30.0f,
                           {0.0f, 1.0f}, {200.0f, -28.0f}, {370.0f, 40.0f}, engine::TextAlign::LEFT);
        name.color = GOLD_COLOUR;
        Label(panel, "Description", std::string(BonusConstants::BONUS_DESCRIPTIONS[EnumIndex(type)]), 20.0f,
              {0.0f, 0.5f}, {200.0f, -20.0f}, {370.0f, 70.0f}, engine::TextAlign::LEFT);
        row.buy = &LabelButton(panel, "Buy", "BUY\n" + GoldText(ShopControl::BonusPrice(type)), BUY, {1.0f, 0.5f},
                               {-100.0f, 0.0f}, {180.0f, 84.0f}, 24.0f);
        row.buy->onClick.AddListener([this, type] { BuyPressed(type); });
        row.purchased = &Label(panel, "Purchased", "PURCHASED", 26.0f, {1.0f, 0.5f}, {-100.0f, 0.0f}, {180.0f, 84.0f});
        row.purchased->color = Color(0.45f, 0.85f, 0.45f, 1.0f);
    }
    Refresh();
}

void BonusesPanel::Refresh() {
    gold_->text = GoldText(ShopControl::Gold());
    for (Row& row : rows_) {
        const bool bought = GameData::DefaultDataControl::Instance().IsBonusPurchased(row.type);
        row.buy->SetActive(!bought);
        row.purchased->SetActive(bought);
    }
    ADS::AdsControl* ads = ADS::AdsControl::Instance();
    rewarded_->SetActive(ads != nullptr && ads->IsRewardedLoaded());
}

void BonusesPanel::BuyPressed(BonusTypes type) {
    PopupHost::Click();
    const ShopResult check = ShopControl::CanBuyBonus(type);
    if (check == ShopResult::NOT_ENOUGH_GOLD) {
        popups_->ShowNotEnoughGold();
        return;
    }
    if (check != ShopResult::DONE) return;
    popups_->ShowConfirm(PopupType::BONUS_BUY_CONFIRM,
                         "BUY " + std::string(BonusConstants::BONUS_NAMES[EnumIndex(type)]) + "?",
                         "PRICE: " + GoldText(ShopControl::BonusPrice(type)), [this, type] {
                             const ShopResult result = ShopControl::BuyBonus(type);
                             Refresh();
                             if (result == ShopResult::NOT_ENOUGH_GOLD) popups_->ShowNotEnoughGold();
                         });
}

void BonusesPanel::WatchAdsForGolds() {
    PopupHost::Click();
    ADS::AdsControl* ads = ADS::AdsControl::Instance();
    if (ads == nullptr) return;
    ads->ShowRewardedVideo(ADS::RewardRequest::ForScreen(
        *this, Constants::RewardType::BONUS_SCREEN_BONUS,
        [this](bool isEarned) {
            if (!isEarned) return;
            ShopControl::GiveGold(Constants::AdsConstants::ADS_BONUS_GOLDS);
            Refresh();
        },
        [] { ShopControl::GiveGold(Constants::AdsConstants::ADS_BONUS_GOLDS); }));
}

}  // namespace Menu
