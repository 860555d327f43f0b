#include "data/ShopControl.h"

#include <algorithm>
#include <cstdint>

#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/RecordChange.h"
#include "data/WeaponsControlData.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"

namespace GameData {

using Constants::BonusTypes;
using Constants::EnumCount;
using Constants::EnumIndex;
using Constants::HeroUpgradeType;
using Constants::SKINS;
using Constants::WeaponTypesHero;

namespace {

HeroData& Record() {
    return HeroDataControl::Instance().HERO_DATA;
}

bool Affordable(int price) {
    return price >= 0 && Record().GOLD >= price;
}

struct UpgradeRow {
    int* current;
    int max;
    int price;
};

UpgradeRow Row(HeroUpgradeType type) {
    HeroData& h = Record();
    switch (type) {
        case HeroUpgradeType::LIFE:
            return {&h.LIFE_CURRENT, h.LIFE_MAX, h.LIFE_UPGRADE_PRICE};
        case HeroUpgradeType::SPEED:
            return {&h.SPEED_CURRENT, h.SPEED_MAX, h.SPEED_UPGRADE_PRICE};
        case HeroUpgradeType::GRENADE:
            return {&h.GRENADE_CAPACITY_CURRENT, h.GRENADE_CAPACITY_MAX, h.GRENADE_UPGRADE_PRICE};
        case HeroUpgradeType::MINE:
            return {&h.MINE_CAPACITY_CURRENT, h.MINE_CAPACITY_MAX, h.MINE_UPGRADE_PRICE};
    }
    return {&h.LIFE_CURRENT, h.LIFE_MAX, h.LIFE_UPGRADE_PRICE};
}

bool* OwnedFlag(WeaponTypesHero type) {
    HeroData& h = Record();
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return &h.IS_HAND_GUN_OPEN;
        case WeaponTypesHero::MACHINE_GUN:
            return &h.IS_MACHINE_GUN_OPEN;
        case WeaponTypesHero::SHOT_GUN:
            return &h.IS_SHOT_GUN_OPEN;
        case WeaponTypesHero::GAUSS_GUN:
            return &h.IS_GAUSS_GUN_OPEN;
        case WeaponTypesHero::MISSILE_RAIN:
            return &h.IS_MISSILE_RAIN_OPEN;
        case WeaponTypesHero::FREEZE_CIRCLE:
            return &h.IS_FREEZE_CIRCLE_OPEN;
        case WeaponTypesHero::GRENADE:
            return &h.IS_GRENADE_OPEN;
        case WeaponTypesHero::MINE:
            return &h.IS_MINE_OPEN;
        default:
            return nullptr;
    }
}

// The fields every upgrade record shares.
struct RecordLevel {
    int buyPrice = 0;
    int upgradePrice = 0;
    int level = 0;
    int total = 0;
};

std::optional<RecordLevel> Level(WeaponTypesHero type) {
    const WeaponsControlData& w = WeaponsControlData::Instance();
    auto of = [](const auto& r) { return RecordLevel{r.BUY_PRICE, r.UPGRADE_PRICE, r.UPGRADE_LEVEL, r.TOTAL_UPGRADE_COUNT}; };
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return of(w.HAND_GUN_UPGRADE_DATA);
        case WeaponTypesHero::MACHINE_GUN:
            return of(w.MACHINE_GUN_UPGRADE_DATA);
        case WeaponTypesHero::SHOT_GUN:
            return of(w.SHOT_GUN_UPGRADE_DATA);
        case WeaponTypesHero::GAUSS_GUN:
            return of(w.GAUSS_GUN_UPGRADE_DATA);
        case WeaponTypesHero::MISSILE_RAIN:
            return of(w.MISSILE_RAIN_UPGRADE_DATA);
        case WeaponTypesHero::FREEZE_CIRCLE:
            return of(w.FREEZE_CIRCLE_UPGRADE_DATA);
        default:
            return std::nullopt;
    }
}

bool IsPrintable(char c) {
    return c >= 0x20 && c <= 0x7e;
}

}  // namespace

std::string_view ShopResultText(ShopResult result) {
    switch (result) {
        case ShopResult::DONE:
            return "DONE";
        case ShopResult::NOT_ENOUGH_GOLD:
            return "NOT ENOUGH GOLD";
        case ShopResult::ALREADY_OWNED:
            return "ALREADY YOURS";
        case ShopResult::AT_MAXIMUM:
            return "ALREADY AT MAXIMUM";
        case ShopResult::NOT_FOR_SALE:
            return "NOT FOR SALE";
        case ShopResult::NOT_OWNED:
            return "NOT YOURS YET";
        case ShopResult::SLOT_LOCKED:
            return "SLOT LOCKED";
        case ShopResult::BAD_NAME:
            return "3 TO 16 LETTERS";
    }
    return "";
}

void ShopControl::Apply(const std::function<void()>& change) {
    // The charge and what it buys reach the disk together or not at all.
    RecordChange purchase;
    change();
    purchase.Commit();
}

// ---------------------------------------------------------------- hero

int ShopControl::HeroUpgradePrice(HeroUpgradeType type) {
    return Row(type).price;
}

ShopResult ShopControl::CanUpgradeHero(HeroUpgradeType type) {
    UpgradeRow row = Row(type);
    // A lowered maximum can leave the value above it: still no more upgrades.
    if (*row.current >= row.max) return ShopResult::AT_MAXIMUM;
    if (!Affordable(row.price)) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult ShopControl::UpgradeHero(HeroUpgradeType type) {
    ShopResult check = CanUpgradeHero(type);
    if (check != ShopResult::DONE) return check;
    const int price = Row(type).price;
    Apply([&] {
        HeroDataControl& hero = HeroDataControl::Instance();
        hero.SetHeroDataUpgrade(type);
        UpgradeRow row = Row(type);
        *row.current = std::min(*row.current, row.max);
        hero.SetHeroDataGold(-price);
    });
    return ShopResult::DONE;
}

int ShopControl::SkinPrice() {
    return Record().UNLOCK_SKIN_PRICE;
}

bool ShopControl::IsSkinOpened(SKINS skin) {
    const size_t index = EnumIndex(skin);
    const auto& opened = Record().IS_SKIN_OPENED;
    return index < opened.size() && opened[index];
}

ShopResult ShopControl::CanUnlockSkin(SKINS skin) {
    if (EnumIndex(skin) >= EnumCount<SKINS>) return ShopResult::NOT_FOR_SALE;
    if (IsSkinOpened(skin)) return ShopResult::ALREADY_OWNED;
    if (!Affordable(SkinPrice())) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult ShopControl::UnlockSkin(SKINS skin) {
    ShopResult check = CanUnlockSkin(skin);
    if (check != ShopResult::DONE) return check;
    Apply([&] { HeroDataControl::Instance().UnlockSkin(skin); });
    return ShopResult::DONE;
}

ShopResult ShopControl::WearSkin(SKINS skin) {
    if (!IsSkinOpened(skin)) return ShopResult::NOT_OWNED;
    if (Record().SKIN != skin) HeroDataControl::Instance().ChangeSkin(skin);
    return ShopResult::DONE;
}

// ---------------------------------------------------------------- weapons

bool ShopControl::IsWeaponOwned(WeaponTypesHero type) {
    const bool* flag = OwnedFlag(type);
    return flag != nullptr && *flag;
}

std::optional<int> ShopControl::WeaponBuyPrice(WeaponTypesHero type) {
    if (type == WeaponTypesHero::GRENADE) return WeaponsControlData::Instance().GRENADE.BUY_PRICE;
    if (type == WeaponTypesHero::MINE) return WeaponsControlData::Instance().MINE.BUY_PRICE;
    if (auto level = Level(type)) return level->buyPrice;
    return std::nullopt;
}

ShopResult ShopControl::CanBuyWeapon(WeaponTypesHero type) {
    std::optional<int> price = WeaponBuyPrice(type);
    if (!price || OwnedFlag(type) == nullptr) return ShopResult::NOT_FOR_SALE;
    if (IsWeaponOwned(type)) return ShopResult::ALREADY_OWNED;
    if (!Affordable(*price)) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult ShopControl::BuyWeapon(WeaponTypesHero type) {
    ShopResult check = CanBuyWeapon(type);
    if (check != ShopResult::DONE) return check;
    const int price = *WeaponBuyPrice(type);
    Apply([&] {
        HeroDataControl& hero = HeroDataControl::Instance();
        hero.BuyWeapon(type, price);
        // The hand gun's flag is not set by the record owner (it is never sold
        // there); set it here too so the shop and the slots agree.
        if (bool* flag = OwnedFlag(type); flag != nullptr && !*flag) {
            *flag = true;
            hero.SaveHeroData();
        }
    });
    return ShopResult::DONE;
}

bool ShopControl::IsWeaponUpgradable(WeaponTypesHero type) {
    return Level(type).has_value();
}

int ShopControl::WeaponUpgradePrice(WeaponTypesHero type) {
    auto level = Level(type);
    if (!level) return 0;
    const int64_t price = static_cast<int64_t>(level->upgradePrice) * (std::max(level->level, 0) + 1);
    return static_cast<int>(std::min<int64_t>(price, INT32_MAX));
}

ShopResult ShopControl::CanUpgradeWeapon(WeaponTypesHero type) {
    auto level = Level(type);
    if (!level) return ShopResult::NOT_FOR_SALE;
    if (!IsWeaponOwned(type)) return ShopResult::NOT_OWNED;
    if (level->level >= level->total) return ShopResult::AT_MAXIMUM;
    if (!Affordable(WeaponUpgradePrice(type))) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult ShopControl::UpgradeWeapon(WeaponTypesHero type) {
    ShopResult check = CanUpgradeWeapon(type);
    if (check != ShopResult::DONE) return check;
    const int price = WeaponUpgradePrice(type);
    Apply([&] { WeaponsControlData::Instance().UpgradeWeapon(type, price); });
    return ShopResult::DONE;
}

// ---------------------------------------------------------------- slots

int ShopControl::SlotCount() {
    return static_cast<int>(Record().WEAPON_SLOT_GUNS.size());
}

bool ShopControl::IsSlotOpen(int slot) {
    return slot >= 0 && slot < SlotCount() && slot <= Record().WEAPON_SLOT_LEVEL;
}

WeaponTypesHero ShopControl::SlotWeapon(int slot) {
    if (slot < 0 || slot >= SlotCount()) return WeaponTypesHero::NONE;
    return Record().WEAPON_SLOT_GUNS[static_cast<size_t>(slot)];
}

int ShopControl::SlotPrice() {
    return Record().WEAPON_SLOT_UPGRADE_PRICE;
}

ShopResult ShopControl::CanOpenNewSlot() {
    const HeroData& h = Record();
    const int ever = std::min(h.WEAPON_SLOT_OPENED_MAX, SlotCount());
    if (h.WEAPON_SLOT_LEVEL >= ever - 1) return ShopResult::AT_MAXIMUM;
    if (!Affordable(SlotPrice())) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult ShopControl::OpenNewSlot() {
    ShopResult check = CanOpenNewSlot();
    if (check != ShopResult::DONE) return check;
    Apply([] { HeroDataControl::Instance().OpenNewSlot(); });
    if (auto& report = DataEvents::Current().OpenNewSlot) report();
    return ShopResult::DONE;
}

ShopResult ShopControl::PutWeaponInSlot(WeaponTypesHero type, int slot) {
    if (!IsWeaponOwned(type)) return ShopResult::NOT_OWNED;
    if (!IsSlotOpen(slot)) return ShopResult::SLOT_LOCKED;
    auto& guns = Record().WEAPON_SLOT_GUNS;
    // A weapon rides in one slot only.
    std::replace(guns.begin(), guns.end(), type, WeaponTypesHero::NONE);
    guns[static_cast<size_t>(slot)] = type;
    HeroDataControl::Instance().SaveHeroData();
    return ShopResult::DONE;
}

ShopResult ShopControl::MoveSlotWeapon(int fromSlot, int toSlot) {
    if (!IsSlotOpen(fromSlot) || !IsSlotOpen(toSlot)) return ShopResult::SLOT_LOCKED;
    if (SlotWeapon(fromSlot) == WeaponTypesHero::NONE) return ShopResult::NOT_OWNED;
    if (fromSlot == toSlot) return ShopResult::DONE;
    auto& guns = Record().WEAPON_SLOT_GUNS;
    std::swap(guns[static_cast<size_t>(fromSlot)], guns[static_cast<size_t>(toSlot)]);
    HeroDataControl::Instance().SaveHeroData();
    return ShopResult::DONE;
}

// ---------------------------------------------------------------- bonuses

bool ShopControl::IsBonusForSale(BonusTypes type) {
    switch (type) {
        case BonusTypes::SHIELD:
        case BonusTypes::FAST_WALK:
        case BonusTypes::FREEZE_ALL:
        case BonusTypes::STRONG_BULLET:
        case BonusTypes::GHOST_EYE:
        case BonusTypes::GOLD:
            return true;
        default:
            return false;
    }
}

int ShopControl::BonusPrice(BonusTypes type) {
    return IsBonusForSale(type) ? Constants::BonusConstants::BONUS_PRICES[EnumIndex(type)] : 0;
}

ShopResult ShopControl::CanBuyBonus(BonusTypes type) {
    if (!IsBonusForSale(type)) return ShopResult::NOT_FOR_SALE;
    if (DefaultDataControl::Instance().IsBonusPurchased(type)) return ShopResult::ALREADY_OWNED;
    if (!Affordable(BonusPrice(type))) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult ShopControl::BuyBonus(BonusTypes type) {
    ShopResult check = CanBuyBonus(type);
    if (check != ShopResult::DONE) return check;
    Apply([&] {
        // Charged first: stopped half-way, the player has paid for nothing
        // rather than got a kind for free.
        HeroDataControl::Instance().BuyBonus(type);
        DefaultDataControl::Instance().SetBonusPurchased(type);
    });
    if (auto& report = DataEvents::Current().BuyBonus) report(type);
    return ShopResult::DONE;
}

// ---------------------------------------------------------------- name

std::optional<std::string> ShopControl::CleanHeroName(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.size() < NAME_SHORTEST || text.size() > NAME_LONGEST) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), IsPrintable)) return std::nullopt;
    return std::string(text);
}

ShopResult ShopControl::RenameHero(std::string_view text) {
    std::optional<std::string> name = CleanHeroName(text);
    if (!name || *name == HeroDataControl::Instance().GetHeroName()) return ShopResult::BAD_NAME;
    HeroDataControl::Instance().ChangeHeroName(*name);
    if (auto& report = DataEvents::Current().HeroNameChanged) report();
    return ShopResult::DONE;
}

// ---------------------------------------------------------------- gold

void ShopControl::GiveGold(int amount) {
    if (amount <= 0) return;
    HeroDataControl::Instance().SetHeroDataGold(amount);  // saturates at the largest int
}

int ShopControl::Gold() {
    return Record().GOLD;
}

}  // namespace GameData
