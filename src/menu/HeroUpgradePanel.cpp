#include "menu/HeroUpgradePanel.h"

#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "foundation/EnumTraits.h"
#include "menu/PopupHost.h"
#include "menu/ShopHeader.h"
#include "menu/ShopWidgets.h"

namespace Menu {

using Constants::EnumCount;
using Constants::EnumIndex;
using Constants::EnumName;
using Constants::HeroUpgradeType;
using Constants::PopupType;
using Constants::SKINS;
using engine::Color;
using engine::Vec2;
using GameData::ShopControl;
using GameData::ShopResult;
using namespace ShopWidgets;

namespace {

constexpr std::array<HeroUpgradeType, 4> TYPES = {HeroUpgradeType::LIFE, HeroUpgradeType::SPEED,
                                                  HeroUpgradeType::GRENADE, HeroUpgradeType::MINE};

const char* RowTitle(HeroUpgradeType type) {
    switch (type) {
        case HeroUpgradeType::LIFE:
            return "LIFE";
        case HeroUpgradeType::SPEED:
            return "SPEED";
        case HeroUpgradeType::GRENADE:
            return "GRENADES";
        case HeroUpgradeType::MINE:
            return "MINES";
    }
    return "";
}

struct RowValues {
    int current;
    int max;
};

RowValues Values(HeroUpgradeType type) {
    const auto& h = GameData::HeroDataControl::Instance().HERO_DATA;
    switch (type) {
        case HeroUpgradeType::LIFE:
            return {h.LIFE_CURRENT, h.LIFE_MAX};
        case HeroUpgradeType::SPEED:
            return {h.SPEED_CURRENT, h.SPEED_MAX};
        case HeroUpgradeType::GRENADE:
            return {h.GRENADE_CAPACITY_CURRENT, h.GRENADE_CAPACITY_MAX};
        case HeroUpgradeType::MINE:
            return {h.MINE_CAPACITY_CURRENT, h.MINE_CAPACITY_MAX};
    }
    return {0, 0};
}

}  // namespace

std::string HeroUpgradePanel::RowName(HeroUpgradeType type) {
    return "Hero Row " + std::string(EnumName(type));
}

void HeroUpgradePanel::Build(engine::Widget& root, PopupHost& popups) {
    popups_ = &popups;
    header_.Build(root, "Hero Title", "HERO", [this] {
        if (onBack) onBack();
    }, [this] { WatchAdsForGolds(); });

    auto& upgrades = root.AddChild<engine::Widget>("Hero Upgrades");
    // Tall screens: below the header's second line, where the rewarded button sits.
    upgrades.Place({0.5f, 0.5f}, portrait ? Vec2(0.0f, 190.0f) : Vec2(-260.0f, -20.0f), {660.0f, 560.0f});
    name_ = &Label(upgrades, "Hero Name", "", 36.0f, {0.5f, 1.0f}, {-90.0f, -30.0f}, {440.0f, 50.0f},
                   engine::TextAlign::LEFT);
    auto& change = LabelButton(upgrades, "Change Name", "CHANGE", UPGRADE, {1.0f, 1.0f}, {-90.0f, -30.0f},
                               {170.0f, 52.0f}, 24.0f);
    change.onClick.AddListener([this] {
        PopupHost::Click();
        if (onChangeName) onChangeName();
    });
    for (size_t i = 0; i < TYPES.size(); ++i)
        BuildRow(upgrades, i);
    BuildSkins(root);

    currentSkin_ = GameData::HeroDataControl::Instance().HERO_DATA.SKIN;
    Refresh();
    SetHeroName();
    change.SetActive(static_cast<bool>(onChangeName));
}

void HeroUpgradePanel::BuildRow(engine::Widget& parent, size_t index) {
    Row& row = rows_[index];
    row.type = TYPES[index];
    auto& panel = parent.AddChild<engine::Panel>(RowName(row.type), ROW);
    panel.spriteId = "round_rect";
    panel.Place({0.5f, 1.0f}, {0.0f, -130.0f - static_cast<float>(index) * 115.0f}, {640.0f, 100.0f});
    auto& title = Label(panel, "Name", RowTitle(row.type), 30.0f, {0.0f, 1.0f}, {110.0f, -26.0f}, {200.0f, 40.0f},
                        engine::TextAlign::LEFT);
    title.color = GOLD_COLOUR;
    row.value = &Label(panel, "Value", "", 30.0f, {0.0f, 1.0f}, {300.0f, -26.0f}, {150.0f, 40.0f},
                       engine::TextAlign::LEFT);
    row.bar = &LevelBar(panel, "Level", {0.0f, 0.0f}, {205.0f, 26.0f}, {370.0f, 16.0f});
    row.button = &LabelButton(panel, "Upgrade", "", UPGRADE, {1.0f, 0.5f}, {-100.0f, 0.0f}, {180.0f, 76.0f}, 24.0f);
    const HeroUpgradeType type = row.type;
    row.button->onClick.AddListener([this, type] { UpgradePressed(type); });
}

void HeroUpgradePanel::BuildSkins(engine::Widget& root) {
    // See-through: the figure is drawn behind the interface.
    auto& skins = root.AddChild<engine::Panel>("Hero Skins", Color(0.0f, 0.0f, 0.0f, 0.0f));
    skins.Place({0.5f, 0.5f}, portrait ? Vec2(0.0f, -330.0f) : Vec2(350.0f, -20.0f), {440.0f, 560.0f});
    Label(skins, "Skins Title", "SKINS", 34.0f, {0.5f, 1.0f}, {0.0f, -35.0f}, {400.0f, 50.0f}).color = GOLD_COLOUR;
    stage_ = &skins.AddChild<engine::Widget>("Skin Stage");
    stage_->Place({0.5f, 0.5f}, {0.0f, 10.0f}, {260.0f, 400.0f});
    skinName_ = &Label(skins, "Skin Name", "", 28.0f, {0.5f, 0.0f}, {0.0f, 105.0f}, {300.0f, 40.0f});
    auto& left = LabelButton(skins, "Skin Left", "<", UPGRADE, {0.5f, 0.5f}, {-165.0f, 20.0f}, {70.0f, 90.0f}, 44.0f);
    auto& right = LabelButton(skins, "Skin Right", ">", UPGRADE, {0.5f, 0.5f}, {165.0f, 20.0f}, {70.0f, 90.0f}, 44.0f);
    left.onClick.AddListener([this] { ChangeSkin(-1); });
    right.onClick.AddListener([this] { ChangeSkin(+1); });
    unlock_ = &LabelButton(skins, "Unlock Skin", "", BUY, {0.5f, 0.0f}, {0.0f, 45.0f}, {260.0f, 80.0f}, 26.0f);
    unlock_->onClick.AddListener([this] { UnlockPressed(); });
}

void HeroUpgradePanel::Refresh() {
    header_.Refresh();
    for (Row& row : rows_) {
        const RowValues v = Values(row.type);
        row.value->text = row.type == HeroUpgradeType::SPEED ? Hundredths(v.current) : std::to_string(v.current);
        SetBar(*row.bar, v.current, v.max);
        const bool atMax = ShopControl::CanUpgradeHero(row.type) == ShopResult::AT_MAXIMUM;
        row.button->interactable = !atMax;
        if (auto* label = ButtonLabel(*row.button))
            label->text = atMax ? "MAX!" : "UPGRADE\n" + GoldText(ShopControl::HeroUpgradePrice(row.type));
    }
    ShowSkin();
}

void HeroUpgradePanel::SetHeroName() {
    name_->text = GameData::HeroDataControl::Instance().GetHeroName();
}

void HeroUpgradePanel::UpgradePressed(HeroUpgradeType type) {
    PopupHost::Click();
    popups_->OfferPurchase(ShopControl::CanUpgradeHero(type), PopupType::HERO_UPGRADE_CONFIRM,
                           "UPGRADE " + std::string(EnumName(type)) + "?",
                           "PRICE: " + GoldText(ShopControl::HeroUpgradePrice(type)),
                           [type] { return ShopControl::UpgradeHero(type); }, [this] { Refresh(); });
}

void HeroUpgradePanel::ChangeSkin(int step) {
    PopupHost::Click();
    const int n = static_cast<int>(EnumCount<SKINS>);
    const int next = ((static_cast<int>(EnumIndex(currentSkin_)) + step) % n + n) % n;
    currentSkin_ = static_cast<SKINS>(next);
    // An opened skin is worn at once; a locked one is only shown.
    if (ShopControl::IsSkinOpened(currentSkin_)) ShopControl::WearSkin(currentSkin_);
    ShowSkin();
}

void HeroUpgradePanel::UnlockPressed() {
    PopupHost::Click();
    const SKINS skin = currentSkin_;
    popups_->OfferPurchase(ShopControl::CanUnlockSkin(skin), PopupType::UNLOCK_SKIN_CONFIRM,
                           "UNLOCK " + std::string(EnumName(skin)) + " SKIN?",
                           "PRICE: " + GoldText(ShopControl::SkinPrice()),
                           [skin] { return ShopControl::UnlockSkin(skin); }, [this] { Refresh(); });
}

void HeroUpgradePanel::ShowSkin() {
    if (showSkin) showSkin(currentSkin_);
    const bool opened = ShopControl::IsSkinOpened(currentSkin_);
    const bool worn = GameData::HeroDataControl::Instance().HERO_DATA.SKIN == currentSkin_;
    skinName_->text = std::string(EnumName(currentSkin_)) + (worn ? "  (WORN)" : opened ? "" : "  (LOCKED)");
    unlock_->SetActive(!opened);
    if (auto* label = ButtonLabel(*unlock_)) label->text = "UNLOCK\n" + GoldText(ShopControl::SkinPrice());
}

void HeroUpgradePanel::WatchAdsForGolds() {
    ShopHeader::WatchAdsForGolds(*this, Constants::RewardType::HERO_UP_BONUS, [this] { Refresh(); });
}

}  // namespace Menu
