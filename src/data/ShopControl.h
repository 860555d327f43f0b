#pragma once
// Everything the menus sell for gold, checked and charged in one place.
//
// The menus' front on the record owners: each purchase is the owner's checked
// operation, so it checks again what its screen checked when the confirm
// popup opened (the price against the gold, the item not already owned,
// opened or at its maximum), and a double tap or a stale popup can never
// charge twice or drive the gold below nothing; the answer says why it
// refused, for the screen to show. Slot edits and the name rule live here.
#include <optional>
#include <string>
#include <string_view>

#include "data/ShopResult.h"
#include "foundation/Enums.h"

namespace GameData {

class ShopControl {
public:
    // ------------------------------------------------------------ hero
    static int HeroUpgradePrice(Constants::HeroUpgradeType type);
    static ShopResult CanUpgradeHero(Constants::HeroUpgradeType type);
    static ShopResult UpgradeHero(Constants::HeroUpgradeType type);

    static int SkinPrice();
    static bool IsSkinOpened(Constants::SKINS skin);
    static ShopResult CanUnlockSkin(Constants::SKINS skin);
    // Opens, wears and charges the skin.
    static ShopResult UnlockSkin(Constants::SKINS skin);
    // Wears an opened skin (free).
    static ShopResult WearSkin(Constants::SKINS skin);

    // ------------------------------------------------------------ weapons
    static bool IsWeaponOwned(Constants::WeaponTypesHero type);
    // The buy price, or nothing for a weapon that is not sold (knife, none).
    static std::optional<int> WeaponBuyPrice(Constants::WeaponTypesHero type);
    static ShopResult CanBuyWeapon(Constants::WeaponTypesHero type);
    static ShopResult BuyWeapon(Constants::WeaponTypesHero type);
    // Has an upgrade record (guns, missile rain, freeze circle).
    static bool IsWeaponUpgradable(Constants::WeaponTypesHero type);
    // UPGRADE_PRICE × (level + 1): every level costs more.
    static int WeaponUpgradePrice(Constants::WeaponTypesHero type);
    static ShopResult CanUpgradeWeapon(Constants::WeaponTypesHero type);
    static ShopResult UpgradeWeapon(Constants::WeaponTypesHero type);

    // ------------------------------------------------------------ slots
    static int SlotCount();
    // Slot i is open while i ≤ WEAPON_SLOT_LEVEL.
    static bool IsSlotOpen(int slot);
    static Constants::WeaponTypesHero SlotWeapon(int slot);
    static int SlotPrice();
    static ShopResult CanOpenNewSlot();
    static ShopResult OpenNewSlot();
    // An owned weapon into an open slot; it leaves any other slot it was in.
    static ShopResult PutWeaponInSlot(Constants::WeaponTypesHero type, int slot);
    // Between two open slots: swaps, or moves onto an empty one.
    static ShopResult MoveSlotWeapon(int fromSlot, int toSlot);

    // ------------------------------------------------------------ bonuses
    // The six kinds the shop sells.
    static bool IsBonusForSale(Constants::BonusTypes type);
    static int BonusPrice(Constants::BonusTypes type);
    static ShopResult CanBuyBonus(Constants::BonusTypes type);
    static ShopResult BuyBonus(Constants::BonusTypes type);

    // ------------------------------------------------------------ name
    static constexpr size_t NAME_SHORTEST = 3;
    static constexpr size_t NAME_LONGEST = 16;
    // Trimmed; 3 to 16 printable ASCII characters; nothing when it breaks the rule.
    static std::optional<std::string> CleanHeroName(std::string_view text);
    // Saves a name that passes CleanHeroName and differs from the current one.
    static ShopResult RenameHero(std::string_view text);

    // ------------------------------------------------------------ gold
    // A reward (advertisement, gift); not a purchase, never negative.
    static void GiveGold(int amount);
    static int Gold();
};

}  // namespace GameData
