#pragma once
// Everything the menus sell for gold, checked and charged in one place.
//
// Each operation checks again what its screen checked when the confirm popup
// opened (the price against the gold, the item not already owned, opened or at
// its maximum), so a double tap or a stale popup can never charge twice or
// drive the gold below nothing; the answer says why it refused, for the screen
// to show. Every change goes through the record owners and every purchase
// runs inside Apply, the one step that groups its record writes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Enums.h"

namespace GameData {

enum class ShopResult {
    DONE,
    NOT_ENOUGH_GOLD,
    ALREADY_OWNED,   // a weapon, skin or bonus bought before
    AT_MAXIMUM,      // an upgrade or the slot row that cannot grow
    NOT_FOR_SALE,    // a weapon or kind the shop does not sell
    NOT_OWNED,       // a weapon not bought, a skin not opened
    SLOT_LOCKED,     // a slot outside the open ones
    BAD_NAME,
};

// What the player is told, e.g. "NOT ENOUGH GOLD".
std::string_view ShopResultText(ShopResult result);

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

    // Every purchase's record writes run in here as one step.
    static void Apply(const std::function<void()>& change);
};

}  // namespace GameData
