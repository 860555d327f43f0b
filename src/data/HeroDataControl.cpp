#include "data/HeroDataControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>

#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/RecordChange.h"
#include "data/SaveLoad.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Log.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"

namespace GameData {

using namespace Constants;

void HeroDataControl::LoadData() {
    LoadHeroData();
}

void HeroDataControl::LoadHeroData() {
    // A stored record wins over the prepared one. With neither a stored record nor a SaveLoad
    // instance, HERO_DATA keeps what it held.
    if (auto stored = Vossil::SaveLoad::Load<HeroData>(FileNames::HERO_DATA_SAVE_FILE_NAME)) {
        HERO_DATA = std::move(*stored);
    } else if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        HERO_DATA = saveLoad->Prepared().heroData;
    }
    // Done on every path, so the menus start from the hero's own country. SetCurrentCountry later
    // leaves this choice as it is.
    SELECTED_COUNTRY_INDEX = HERO_DATA.CURRENT_COUNTRY_INDEX;
}

void HeroDataControl::SaveHeroData() {
    Vossil::SaveLoad::Save(HERO_DATA, FileNames::HERO_DATA_SAVE_FILE_NAME);
}

void HeroDataControl::ChangeHeroName(const std::string& name) {
    HERO_DATA.HERO_NAME = name;
    SaveHeroData();
}

void HeroDataControl::AddGold(int64_t amount) {
    // Summed wide and held in range: a huge reward never wraps to a debt, a
    // charge never leaves the purse below nothing.
    const int64_t sum = static_cast<int64_t>(HERO_DATA.GOLD) + amount;
    HERO_DATA.GOLD = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void HeroDataControl::SetHeroDataGold(int amount) {
    AddGold(amount);
    SaveHeroData();
}

// Each case adds the record's own step to the current value, counts one level and keeps the new
// value as text for the listener. The MAX fields are not consulted, so stopping at the limit is up
// to the caller.
void HeroDataControl::SetHeroDataUpgrade(HeroUpgradeType type) {
    HeroData& h = HERO_DATA;
    std::string value;
    switch (type) {
        case HeroUpgradeType::LIFE:
            h.LIFE_CURRENT += h.LIFE_SINGLE_UPGRADE_VALUE;
            h.LIFE_UPGRADE_LEVEL += 1;
            value = std::to_string(h.LIFE_CURRENT);
            break;
        case HeroUpgradeType::SPEED: {
            h.SPEED_CURRENT += h.SPEED_SINGLE_UPGRADE_VALUE;
            h.SPEED_UPGRADE_LEVEL += 1;
            std::ostringstream text;
            // The stored speed is an integer, so it is turned into a float before the division to
            // keep the fraction. A stream prints 2.5 where std::to_string would print 2.500000.
            text << static_cast<float>(h.SPEED_CURRENT) / GameConstants::I2F;
            value = text.str();
            break;
        }
        case HeroUpgradeType::GRENADE:
            h.GRENADE_CAPACITY_CURRENT += h.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE;
            h.GRENADE_UPGRADE_LEVEL += 1;
            value = std::to_string(h.GRENADE_CAPACITY_CURRENT);
            break;
        case HeroUpgradeType::MINE:
            h.MINE_CAPACITY_CURRENT += h.MINE_CAPACITY_SINGLE_UPGRADE_VALUE;
            h.MINE_UPGRADE_LEVEL += 1;
            value = std::to_string(h.MINE_CAPACITY_CURRENT);
            break;
    }
    // The handler may be unset, hence the test. When it runs, HERO_DATA already holds the new
    // value but the file does not.
    if (auto& report = DataEvents::Current().HeroUpgrade) report(type, value);
    SaveHeroData();
}

void HeroDataControl::ChangeSkin(SKINS skin) {
    HERO_DATA.SKIN = skin;
    SaveHeroData();
}

// ---------------------------------------------------------------- purchases

namespace {

template <class Int>
struct UpgradeRow {
    Int* current;
    int max;
    int price;
};

// The row's fields of a hero record, writable or read-only as the record is.
template <class Hero>
auto Row(Hero& h, HeroUpgradeType type) -> UpgradeRow<std::remove_reference_t<decltype((h.LIFE_CURRENT))>> {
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

}  // namespace

bool HeroDataControl::CanPay(int price) const {
    return price >= 0 && HERO_DATA.GOLD >= price;
}

int HeroDataControl::HeroUpgradePrice(HeroUpgradeType type) const {
    return Row(HERO_DATA, type).price;
}

ShopResult HeroDataControl::CanUpgradeHero(HeroUpgradeType type) const {
    const auto row = Row(HERO_DATA, type);
    // A lowered maximum can leave the value above it: still no more upgrades.
    if (*row.current >= row.max) return ShopResult::AT_MAXIMUM;
    if (!CanPay(row.price)) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult HeroDataControl::UpgradeHero(HeroUpgradeType type) {
    if (const ShopResult check = CanUpgradeHero(type); check != ShopResult::DONE) return check;
    const int price = HeroUpgradePrice(type);
    RecordChange purchase;
    SetHeroDataUpgrade(type);
    const auto row = Row(HERO_DATA, type);
    *row.current = std::min(*row.current, row.max);
    SetHeroDataGold(-price);
    return ShopResult::DONE;
}

bool* HeroDataControl::OwnedFlag(WeaponTypesHero type) {
    return const_cast<bool*>(std::as_const(*this).OwnedFlag(type));
}

const bool* HeroDataControl::OwnedFlag(WeaponTypesHero type) const {
    const HeroData& h = HERO_DATA;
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

bool HeroDataControl::IsWeaponOwned(WeaponTypesHero type) const {
    const bool* flag = OwnedFlag(type);
    return flag != nullptr && *flag;
}

ShopResult HeroDataControl::CanBuyWeapon(WeaponTypesHero type) const {
    const std::optional<int> price = WeaponsControlData::Instance().BuyPrice(type);
    if (!price || OwnedFlag(type) == nullptr) return ShopResult::NOT_FOR_SALE;
    if (IsWeaponOwned(type)) return ShopResult::ALREADY_OWNED;
    if (!CanPay(*price)) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult HeroDataControl::BuyWeapon(WeaponTypesHero type) {
    if (const ShopResult check = CanBuyWeapon(type); check != ShopResult::DONE) return check;
    const int price = *WeaponsControlData::Instance().BuyPrice(type);
    {
        RecordChange purchase;
        *OwnedFlag(type) = true;
        AddGold(-static_cast<int64_t>(price));
        SaveHeroData();
    }
    if (auto& report = DataEvents::Current().BuyWeapon) report(type);
    return ShopResult::DONE;
}

ShopResult HeroDataControl::CanOpenNewSlot() const {
    const HeroData& h = HERO_DATA;
    const int ever = std::min(h.WEAPON_SLOT_OPENED_MAX, static_cast<int>(h.WEAPON_SLOT_GUNS.size()));
    if (h.WEAPON_SLOT_LEVEL >= ever - 1) return ShopResult::AT_MAXIMUM;
    if (!CanPay(h.WEAPON_SLOT_UPGRADE_PRICE)) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult HeroDataControl::OpenNewSlot() {
    if (const ShopResult check = CanOpenNewSlot(); check != ShopResult::DONE) return check;
    HERO_DATA.WEAPON_SLOT_LEVEL += 1;
    AddGold(-static_cast<int64_t>(HERO_DATA.WEAPON_SLOT_UPGRADE_PRICE));
    SaveHeroData();
    if (auto& report = DataEvents::Current().OpenNewSlot) report();
    return ShopResult::DONE;
}

bool HeroDataControl::IsSkinOpened(SKINS skin) const {
    const size_t index = EnumIndex(skin);
    return index < HERO_DATA.IS_SKIN_OPENED.size() && HERO_DATA.IS_SKIN_OPENED[index];
}

ShopResult HeroDataControl::CanUnlockSkin(SKINS skin) const {
    if (EnumIndex(skin) >= EnumCount<SKINS>) return ShopResult::NOT_FOR_SALE;
    if (IsSkinOpened(skin)) return ShopResult::ALREADY_OWNED;
    if (!CanPay(HERO_DATA.UNLOCK_SKIN_PRICE)) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult HeroDataControl::UnlockSkin(SKINS skin) {
    if (const ShopResult check = CanUnlockSkin(skin); check != ShopResult::DONE) return check;
    const size_t index = EnumIndex(skin);
    if (HERO_DATA.IS_SKIN_OPENED.size() <= index) HERO_DATA.IS_SKIN_OPENED.resize(EnumCount<SKINS>, false);
    HERO_DATA.IS_SKIN_OPENED[index] = true;
    HERO_DATA.SKIN = skin;
    AddGold(-static_cast<int64_t>(HERO_DATA.UNLOCK_SKIN_PRICE));
    SaveHeroData();
    if (auto& report = DataEvents::Current().UnlockSkin) report();
    return ShopResult::DONE;
}

bool HeroDataControl::IsBonusForSale(BonusTypes type) {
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

ShopResult HeroDataControl::CanBuyBonus(BonusTypes type) const {
    if (!IsBonusForSale(type)) return ShopResult::NOT_FOR_SALE;
    if (DefaultDataControl::Instance().IsBonusPurchased(type)) return ShopResult::ALREADY_OWNED;
    if (!CanPay(BonusConstants::BONUS_PRICES[EnumIndex(type)])) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult HeroDataControl::BuyBonus(BonusTypes type) {
    if (const ShopResult check = CanBuyBonus(type); check != ShopResult::DONE) return check;
    {
        // Two records, one step; the charge is written first all the same.
        RecordChange purchase;
        AddGold(-static_cast<int64_t>(BonusConstants::BONUS_PRICES[EnumIndex(type)]));
        SaveHeroData();
        DefaultDataControl::Instance().SetBonusPurchased(type);
    }
    if (auto& report = DataEvents::Current().BuyBonus) report(type);
    return ShopResult::DONE;
}

void HeroDataControl::SetSelectedFlagIndex(int index) {
    HERO_DATA.PLAYER_FLAG_INDEX = index;
    SaveHeroData();
}

void HeroDataControl::SetCurrentCountry(int index) {
    HERO_DATA.CURRENT_COUNTRY_INDEX = index;
    SaveHeroData();
}

void HeroDataControl::SetSlot(size_t slot, WeaponTypesHero weapon) {
    // The list length comes from the record and can be shorter than the slot asked for. Such a
    // slot is logged and skipped, and the caller's remaining changes still go ahead.
    if (slot < HERO_DATA.WEAPON_SLOT_GUNS.size()) {
        HERO_DATA.WEAPON_SLOT_GUNS[slot] = weapon;
    } else {
        engine::Log::Warning("Hero data: the hero has no weapon slot " + std::to_string(slot));
    }
}

void HeroDataControl::LoadTutorialData() {
    HERO_DATA.WEAPON_SLOT_LEVEL = 2;
    SetSlot(1, WeaponTypesHero::MACHINE_GUN);
    SetSlot(2, WeaponTypesHero::GRENADE);
    SaveHeroData();
}

void HeroDataControl::ResetTutorialData() {
    // Puts back fixed values, not remembered ones: weapons that were in slots 1 and 2 before the
    // training battle do not return.
    HERO_DATA.WEAPON_SLOT_LEVEL = 1;
    SetSlot(1, WeaponTypesHero::NONE);
    SetSlot(2, WeaponTypesHero::NONE);
    SaveHeroData();
}

void HeroDataControl::SetWeaponSlotGunsToGameStartDefault() {
    SetSlot(0, WeaponTypesHero::HAND_GUN);
    SetSlot(1, WeaponTypesHero::NONE);
    SaveHeroData();
}

}  // namespace GameData
