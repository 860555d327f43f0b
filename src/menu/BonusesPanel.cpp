#include "menu/BonusesPanel.h"

#include "data/DefaultDataControl.h"
#include "data/ShopControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "menu/PopupHost.h"
#include "menu/ShopHeader.h"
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
    header_.Build(root, "Bonuses Title", "BONUSES", [this] {
        if (onBack) onBack();
    }, [this] { WatchAdsForGolds(); });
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
    header_.Refresh();
    for (Row& row : rows_) {
        const bool bought = GameData::DefaultDataControl::Instance().IsBonusPurchased(row.type);
        row.buy->SetActive(!bought);
        row.purchased->SetActive(bought);
    }
}

void BonusesPanel::BuyPressed(BonusTypes type) {
    PopupHost::Click();
    popups_->OfferPurchase(ShopControl::CanBuyBonus(type), PopupType::BONUS_BUY_CONFIRM,
                           "BUY " + std::string(BonusConstants::BONUS_NAMES[EnumIndex(type)]) + "?",
                           "PRICE: " + GoldText(ShopControl::BonusPrice(type)),
                           [type] { return ShopControl::BuyBonus(type); }, [this] { Refresh(); });
}

void BonusesPanel::WatchAdsForGolds() {
    ShopHeader::WatchAdsForGolds(*this, Constants::RewardType::BONUS_SCREEN_BONUS, [this] { Refresh(); });
}

}  // namespace Menu
