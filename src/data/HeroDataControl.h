#pragma once
// The hero record: name, gold, upgrades, weapons and slots, skins, home
// country and campaign position. Every change goes through one operation and
// writes the record at once. It also holds the country chosen for the next
// battle, which is not stored.
#include <cstdint>
#include <string>

#include "data/PlayerRecords.h"
#include "data/ShopResult.h"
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
    // Rewards pass a positive amount, charges the negative price. No balance check here:
    // purchases use the operations below.
    void SetHeroDataGold(int amount);
    // One upgrade step, not charged (the purchase is UpgradeHero); reported and saved.
    void SetHeroDataUpgrade(Constants::HeroUpgradeType type);
    void ChangeSkin(Constants::SKINS skin);

    // Purchases. Each checks that the price is within the gold and that the
    // item is not owned, opened or at its maximum already; a refusal says why
    // and changes nothing. Else the charge and what it buys reach the disk as
    // one step, and the purchase is reported.
    bool CanPay(int price) const;
    // One step of the upgrade at its price; the value is held at its maximum.
    int HeroUpgradePrice(Constants::HeroUpgradeType type) const;
    ShopResult CanUpgradeHero(Constants::HeroUpgradeType type) const;
    ShopResult UpgradeHero(Constants::HeroUpgradeType type);
    // Owned flags: every weapon the hero can carry; the knife and none have none.
    bool IsWeaponOwned(Constants::WeaponTypesHero type) const;
    // At the weapon records' buy price; knife and none are not for sale.
    ShopResult CanBuyWeapon(Constants::WeaponTypesHero type) const;
    ShopResult BuyWeapon(Constants::WeaponTypesHero type);
    // One more open slot at WEAPON_SLOT_UPGRADE_PRICE, never past the slot row
    // or WEAPON_SLOT_OPENED_MAX.
    ShopResult CanOpenNewSlot() const;
    ShopResult OpenNewSlot();
    bool IsSkinOpened(Constants::SKINS skin) const;
    // Opens and wears the skin at UNLOCK_SKIN_PRICE.
    ShopResult CanUnlockSkin(Constants::SKINS skin) const;
    ShopResult UnlockSkin(Constants::SKINS skin);
    // The six kinds that are sold; marked bought in the profile (DefaultDataControl).
    static bool IsBonusForSale(Constants::BonusTypes type);
    ShopResult CanBuyBonus(Constants::BonusTypes type) const;
    ShopResult BuyBonus(Constants::BonusTypes type);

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
    bool* OwnedFlag(Constants::WeaponTypesHero type);
    const bool* OwnedFlag(Constants::WeaponTypesHero type) const;
    void SetSlot(size_t slot, Constants::WeaponTypesHero weapon);
};

}  // namespace GameData
