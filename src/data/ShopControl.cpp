#include "data/ShopControl.h"

#include <algorithm>
#include <cstdint>

#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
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

HeroDataControl& Owner() {
    return HeroDataControl::Instance();
}

WeaponsControlData& Weapons() {
    return WeaponsControlData::Instance();
}

bool IsPrintable(char c) {
    return c >= 0x20 && c <= 0x7e;
}

}  // namespace

// ---------------------------------------------------------------- hero

int ShopControl::HeroUpgradePrice(HeroUpgradeType type) {
    return Owner().HeroUpgradePrice(type);
}

ShopResult ShopControl::CanUpgradeHero(HeroUpgradeType type) {
    return Owner().CanUpgradeHero(type);
}

ShopResult ShopControl::UpgradeHero(HeroUpgradeType type) {
    return Owner().UpgradeHero(type);
}

int ShopControl::SkinPrice() {
    return Record().UNLOCK_SKIN_PRICE;
}

bool ShopControl::IsSkinOpened(SKINS skin) {
    return Owner().IsSkinOpened(skin);
}

ShopResult ShopControl::CanUnlockSkin(SKINS skin) {
    return Owner().CanUnlockSkin(skin);
}

ShopResult ShopControl::UnlockSkin(SKINS skin) {
    return Owner().UnlockSkin(skin);
}

ShopResult ShopControl::WearSkin(SKINS skin) {
    if (!IsSkinOpened(skin)) return ShopResult::NOT_OWNED;
    if (Record().SKIN != skin) Owner().ChangeSkin(skin);
    return ShopResult::DONE;
}

// ---------------------------------------------------------------- weapons

bool ShopControl::IsWeaponOwned(WeaponTypesHero type) {
    return Owner().IsWeaponOwned(type);
}

std::optional<int> ShopControl::WeaponBuyPrice(WeaponTypesHero type) {
    return Weapons().BuyPrice(type);
}

ShopResult ShopControl::CanBuyWeapon(WeaponTypesHero type) {
    return Owner().CanBuyWeapon(type);
}

ShopResult ShopControl::BuyWeapon(WeaponTypesHero type) {
    return Owner().BuyWeapon(type);
}

bool ShopControl::IsWeaponUpgradable(WeaponTypesHero type) {
    return Weapons().CanUpgradeWeapon(type) != ShopResult::NOT_FOR_SALE;
}

int ShopControl::WeaponUpgradePrice(WeaponTypesHero type) {
    return Weapons().UpgradePrice(type);
}

ShopResult ShopControl::CanUpgradeWeapon(WeaponTypesHero type) {
    return Weapons().CanUpgradeWeapon(type);
}

ShopResult ShopControl::UpgradeWeapon(WeaponTypesHero type) {
    return Weapons().UpgradeWeapon(type);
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
    return Owner().CanOpenNewSlot();
}

ShopResult ShopControl::OpenNewSlot() {
    return Owner().OpenNewSlot();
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
    return HeroDataControl::IsBonusForSale(type);
}

int ShopControl::BonusPrice(BonusTypes type) {
    return IsBonusForSale(type) ? Constants::BonusConstants::BONUS_PRICES[EnumIndex(type)] : 0;
}

ShopResult ShopControl::CanBuyBonus(BonusTypes type) {
    return Owner().CanBuyBonus(type);
}

ShopResult ShopControl::BuyBonus(BonusTypes type) {
    return Owner().BuyBonus(type);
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
