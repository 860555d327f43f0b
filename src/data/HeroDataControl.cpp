#include "data/HeroDataControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>

#include "data/DataEvents.h"
#include "data/FileNames.h"
#include "data/SaveLoad.h"
#include "engine/core/Log.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"

namespace GameData {

using namespace Constants;

void HeroDataControl::LoadData() {
    LoadHeroData();
}

void HeroDataControl::LoadHeroData() {
    if (auto stored = Vossil::SaveLoad::Load<HeroData>(FileNames::HERO_DATA_SAVE_FILE_NAME)) {
        HERO_DATA = std::move(*stored);
    } else if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        HERO_DATA = saveLoad->Prepared().heroData;
    }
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
    if (auto& report = DataEvents::Current().HeroUpgrade) report(type, value);
    SaveHeroData();
}

void HeroDataControl::OpenNewSlot() {
    HERO_DATA.WEAPON_SLOT_LEVEL += 1;
    AddGold(-static_cast<int64_t>(HERO_DATA.WEAPON_SLOT_UPGRADE_PRICE));
    SaveHeroData();
}

void HeroDataControl::BuyWeapon(WeaponTypesHero type, int buyPrice) {
    HeroData& h = HERO_DATA;
    switch (type) {
        case WeaponTypesHero::MACHINE_GUN:
            h.IS_MACHINE_GUN_OPEN = true;
            break;
        case WeaponTypesHero::SHOT_GUN:
            h.IS_SHOT_GUN_OPEN = true;
            break;
        case WeaponTypesHero::GAUSS_GUN:
            h.IS_GAUSS_GUN_OPEN = true;
            break;
        case WeaponTypesHero::MISSILE_RAIN:
            h.IS_MISSILE_RAIN_OPEN = true;
            break;
        case WeaponTypesHero::FREEZE_CIRCLE:
            h.IS_FREEZE_CIRCLE_OPEN = true;
            break;
        case WeaponTypesHero::GRENADE:
            h.IS_GRENADE_OPEN = true;
            break;
        case WeaponTypesHero::MINE:
            h.IS_MINE_OPEN = true;
            break;
        default:
            break;
    }
    if (auto& report = DataEvents::Current().BuyWeapon) report(type);
    AddGold(-static_cast<int64_t>(buyPrice));
    SaveHeroData();
}

void HeroDataControl::ChangeSkin(SKINS skin) {
    HERO_DATA.SKIN = skin;
    SaveHeroData();
}

void HeroDataControl::UnlockSkin(SKINS skin) {
    if (auto& report = DataEvents::Current().UnlockSkin) report();
    const size_t index = EnumIndex(skin);
    if (HERO_DATA.IS_SKIN_OPENED.size() <= index) HERO_DATA.IS_SKIN_OPENED.resize(EnumCount<SKINS>, false);
    HERO_DATA.IS_SKIN_OPENED[index] = true;
    HERO_DATA.SKIN = skin;
    AddGold(-static_cast<int64_t>(HERO_DATA.UNLOCK_SKIN_PRICE));
    SaveHeroData();
}

void HeroDataControl::BuyBonus(BonusTypes type) {
    AddGold(-static_cast<int64_t>(BonusConstants::BONUS_PRICES[EnumIndex(type)]));
    SaveHeroData();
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
