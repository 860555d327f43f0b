#pragma once
// The hero record: name, gold, upgrades, weapons and slots, skins, home
// country and campaign position. Every change goes through one operation and
// writes the record at once. It also holds the country chosen for the next
// battle, which is not stored.
#include <cstdint>
#include <string>

#include "data/PlayerRecords.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace GameData {

class HeroDataControl : public Singleton<HeroDataControl> {
public:
    HeroData HERO_DATA;
    // Power index of the country of the next battle; 100 is the first battle.
    // Set by the menus; starts as the hero's current country.
    int SELECTED_COUNTRY_INDEX = 100;

    void LoadData();
    void LoadHeroData();
    void SaveHeroData();

    const std::string& GetHeroName() const { return HERO_DATA.HERO_NAME; }
    void ChangeHeroName(const std::string& name);
    // The hero's lives at the start of a battle.
    int GetHeroLifeCurrent() const { return HERO_DATA.LIFE_CURRENT; }
    // Rewards pass a positive amount, charges the negative price. No balance check here.
    void SetHeroDataGold(int amount);
    // One upgrade step (the caller charges the price); reported and saved.
    void SetHeroDataUpgrade(Constants::HeroUpgradeType type);
    // One more open slot, charged WEAPON_SLOT_UPGRADE_PRICE.
    void OpenNewSlot();
    // Marks the weapon owned (the hand gun and knife need nothing) and charges its price.
    void BuyWeapon(Constants::WeaponTypesHero type, int buyPrice);
    void ChangeSkin(Constants::SKINS skin);
    // Unlocks and wears the skin, charged UNLOCK_SKIN_PRICE.
    void UnlockSkin(Constants::SKINS skin);
    // Charges the bonus price; the caller marks the bonus bought (DefaultDataControl).
    void BuyBonus(Constants::BonusTypes type);
    // The home country as an alphabetical index.
    void SetSelectedFlagIndex(int index);
    void SetCurrentCountry(int index);
    void SetSelectedCountryIndex(int index) { SELECTED_COUNTRY_INDEX = index; }
    // The training battle's loadout, and back.
    void LoadTutorialData();
    void ResetTutorialData();
    // Slot 0 the hand gun, slot 1 empty (before the weapon upgrade help).
    void SetWeaponSlotGunsToGameStartDefault();

    // Adds (or with a negative amount charges) gold, held within 0 and the
    // largest int; not saved.
    void AddGold(int64_t amount);

private:
    void SetSlot(size_t slot, Constants::WeaponTypesHero weapon);
};

}  // namespace GameData
