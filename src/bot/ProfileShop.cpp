#include "bot/ProfileShop.h"

#include <algorithm>

#include "data/CountriesDataControl.h"
#include "data/RecordChange.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"
#include "foundation/Constants.h"

namespace Bot {

using Constants::BonusTypes;
using Constants::HeroUpgradeType;
using Constants::WeaponTypesHero;
using GameData::ShopResult;

namespace {

enum class Item { WEAPON, UPGRADE, HERO, SLOT, BONUS };

struct Purchase {
    Item item;
    WeaponTypesHero weapon = WeaponTypesHero::NONE;
    HeroUpgradeType upgrade = HeroUpgradeType::LIFE;
    BonusTypes bonus = BonusTypes::NONE;
    // The same purchase this many times in a row.
    int times = 1;
};

constexpr Purchase Weapon(WeaponTypesHero w) { return {Item::WEAPON, w}; }
constexpr Purchase Upgrade(WeaponTypesHero w, int times = 1) {
    return {Item::UPGRADE, w, HeroUpgradeType::LIFE, BonusTypes::NONE, times};
}
constexpr Purchase Hero(HeroUpgradeType u, int times = 1) {
    return {Item::HERO, WeaponTypesHero::NONE, u, BonusTypes::NONE, times};
}
constexpr Purchase Slot() { return {Item::SLOT}; }
constexpr Purchase Bonus(BonusTypes b) { return {Item::BONUS, WeaponTypesHero::NONE, HeroUpgradeType::LIFE, b}; }

// A careful player's order: a second gun and a life first, then a slot with
// grenades, the machine gun grown, a gauss gun and mines in new slots, the
// shielding and freezing bonuses, and last the shot gun in place of the hand
// gun. Only what the bot fights with: missile rain and the freeze circle are
// left out, and so is the hand gun, which the shot gun replaces.
constexpr Purchase EARNED_ORDER[] = {
    Weapon(WeaponTypesHero::MACHINE_GUN),
    Hero(HeroUpgradeType::LIFE),
    Upgrade(WeaponTypesHero::MACHINE_GUN),
    Hero(HeroUpgradeType::SPEED),
    Upgrade(WeaponTypesHero::MACHINE_GUN),
    Slot(),
    Weapon(WeaponTypesHero::GRENADE),
    Hero(HeroUpgradeType::LIFE),
    Bonus(BonusTypes::SHIELD),
    Upgrade(WeaponTypesHero::MACHINE_GUN),
    Hero(HeroUpgradeType::GRENADE),
    Hero(HeroUpgradeType::SPEED),
    Slot(),
    Weapon(WeaponTypesHero::GAUSS_GUN),
    Hero(HeroUpgradeType::LIFE),
    Upgrade(WeaponTypesHero::MACHINE_GUN),
    Upgrade(WeaponTypesHero::GAUSS_GUN),
    Slot(),
    Weapon(WeaponTypesHero::MINE),
    Bonus(BonusTypes::FREEZE_ALL),
    Upgrade(WeaponTypesHero::GAUSS_GUN),
    Hero(HeroUpgradeType::LIFE),
    Upgrade(WeaponTypesHero::MACHINE_GUN),
    Hero(HeroUpgradeType::GRENADE),
    Hero(HeroUpgradeType::MINE),
    Hero(HeroUpgradeType::SPEED),
    Upgrade(WeaponTypesHero::GAUSS_GUN),
    Upgrade(WeaponTypesHero::MACHINE_GUN, 10),
    Weapon(WeaponTypesHero::SHOT_GUN),
    Hero(HeroUpgradeType::LIFE, 10),
    Bonus(BonusTypes::STRONG_BULLET),
    Upgrade(WeaponTypesHero::GAUSS_GUN),
    Upgrade(WeaponTypesHero::SHOT_GUN, 3),
    Hero(HeroUpgradeType::SPEED, 2),
    Hero(HeroUpgradeType::GRENADE, 10),
    Hero(HeroUpgradeType::MINE, 10),
    Upgrade(WeaponTypesHero::GAUSS_GUN, 10),
    Upgrade(WeaponTypesHero::SHOT_GUN, 10),
    Bonus(BonusTypes::GHOST_EYE),
    Bonus(BonusTypes::FAST_WALK),
    Hero(HeroUpgradeType::SPEED, 10),
    Bonus(BonusTypes::GOLD),
};

// After the earned order, a full profile also owns and grows the rest.
constexpr Purchase FULL_EXTRAS[] = {
    Upgrade(WeaponTypesHero::HAND_GUN, 100),
    Weapon(WeaponTypesHero::MISSILE_RAIN),
    Upgrade(WeaponTypesHero::MISSILE_RAIN, 100),
    Weapon(WeaponTypesHero::FREEZE_CIRCLE),
    Upgrade(WeaponTypesHero::FREEZE_CIRCLE, 100),
    Upgrade(WeaponTypesHero::MACHINE_GUN, 100),
    Upgrade(WeaponTypesHero::GAUSS_GUN, 100),
    Upgrade(WeaponTypesHero::SHOT_GUN, 100),
    Hero(HeroUpgradeType::LIFE, 100),
    Hero(HeroUpgradeType::SPEED, 100),
    Hero(HeroUpgradeType::GRENADE, 100),
    Hero(HeroUpgradeType::MINE, 100),
    Slot(),
    Slot(),
    Slot(),
    Bonus(BonusTypes::SHIELD),
    Bonus(BonusTypes::FAST_WALK),
    Bonus(BonusTypes::FREEZE_ALL),
    Bonus(BonusTypes::STRONG_BULLET),
    Bonus(BonusTypes::GHOST_EYE),
    Bonus(BonusTypes::GOLD),
};

const char* HeroUpgradeName(HeroUpgradeType u) {
    switch (u) {
        case HeroUpgradeType::LIFE: return "LIFE";
        case HeroUpgradeType::SPEED: return "SPEED";
        case HeroUpgradeType::GRENADE: return "GRENADE_CAPACITY";
        case HeroUpgradeType::MINE: return "MINE_CAPACITY";
    }
    return "?";
}

// A bought weapon goes into the first empty open slot, else in place of the hand gun.
void PutIntoSlot(GameData::HeroData& h, WeaponTypesHero w) {
    auto& slots = h.WEAPON_SLOT_GUNS;
    const size_t open = std::min(slots.size(), static_cast<size_t>(std::max(0, h.WEAPON_SLOT_LEVEL + 1)));
    for (size_t i = 0; i < open; ++i) {
        if (slots[i] == WeaponTypesHero::NONE) {
            slots[i] = w;
            return;
        }
    }
    for (size_t i = 0; i < open; ++i) {
        if (slots[i] == WeaponTypesHero::HAND_GUN) {
            slots[i] = w;
            return;
        }
    }
}

class Shop {
public:
    explicit Shop(bool isPurseEndless) : isPurseEndless_(isPurseEndless) {}

    // Buys the purchases in order; false once one is out of reach (the player saves for it).
    bool Run(const Purchase* first, const Purchase* last) {
        for (const Purchase* p = first; p != last; ++p) {
            for (int i = 0; i < p->times; ++i) {
                const Step step = Next(*p);
                if (step == Step::DONE) break;
                if (step == Step::SHORT) return false;
            }
        }
        return true;
    }

    ShopReport report;

private:
    enum class Step { BOUGHT, DONE, SHORT };

    // Pays `price` if the purse holds it (topping an endless purse up first).
    bool Pay(int price) {
        auto& heroData = GameData::HeroDataControl::Instance();
        const int shortfall = price - heroData.HERO_DATA.GOLD;
        if (shortfall > 0) {
            if (!isPurseEndless_) return false;
            heroData.SetHeroDataGold(shortfall);
            report.goldGranted += shortfall;
        }
        report.goldSpent += price;
        return true;
    }

    Step Next(const Purchase& p) {
        auto& heroData = GameData::HeroDataControl::Instance();
        GameData::HeroData& h = heroData.HERO_DATA;
        auto& weapons = GameData::WeaponsControlData::Instance();
        switch (p.item) {
            case Item::WEAPON: {
                if (heroData.IsWeaponOwned(p.weapon)) return Step::DONE;
                const int price = weapons.BuyPrice(p.weapon).value_or(0);
                if (!Pay(price)) return Step::SHORT;
                if (heroData.BuyWeapon(p.weapon) != ShopResult::DONE) return Step::DONE;
                PutIntoSlot(h, p.weapon);
                heroData.SaveHeroData();
                report.bought.emplace_back(Constants::EnumName(p.weapon));
                return Step::BOUGHT;
            }
            case Item::UPGRADE: {
                const ShopResult can = weapons.CanUpgradeWeapon(p.weapon);
                if (can != ShopResult::DONE && can != ShopResult::NOT_ENOUGH_GOLD) return Step::DONE;
                if (!Pay(weapons.UpgradePrice(p.weapon))) return Step::SHORT;
                if (weapons.UpgradeWeapon(p.weapon) != ShopResult::DONE) return Step::DONE;
                report.bought.push_back(std::string(Constants::EnumName(p.weapon)) + "+" +
                                        std::to_string(weapons.GetUpgradeLevel(p.weapon)));
                return Step::BOUGHT;
            }
            case Item::HERO: {
                const ShopResult can = heroData.CanUpgradeHero(p.upgrade);
                if (can != ShopResult::DONE && can != ShopResult::NOT_ENOUGH_GOLD) return Step::DONE;
                if (!Pay(heroData.HeroUpgradePrice(p.upgrade))) return Step::SHORT;
                if (heroData.UpgradeHero(p.upgrade) != ShopResult::DONE) return Step::DONE;
                report.bought.emplace_back(HeroUpgradeName(p.upgrade));
                return Step::BOUGHT;
            }
            case Item::SLOT: {
                const ShopResult can = heroData.CanOpenNewSlot();
                if (can != ShopResult::DONE && can != ShopResult::NOT_ENOUGH_GOLD) return Step::DONE;
                if (!Pay(h.WEAPON_SLOT_UPGRADE_PRICE)) return Step::SHORT;
                if (heroData.OpenNewSlot() != ShopResult::DONE) return Step::DONE;
                report.bought.push_back("SLOT_" + std::to_string(h.WEAPON_SLOT_LEVEL + 1));
                return Step::BOUGHT;
            }
            case Item::BONUS: {
                const ShopResult can = heroData.CanBuyBonus(p.bonus);
                if (can != ShopResult::DONE && can != ShopResult::NOT_ENOUGH_GOLD) return Step::DONE;
                if (!Pay(Constants::BonusConstants::BONUS_PRICES[Constants::EnumIndex(p.bonus)])) return Step::SHORT;
                if (heroData.BuyBonus(p.bonus) != ShopResult::DONE) return Step::DONE;
                report.bought.push_back("BONUS_" + std::string(Constants::EnumName(p.bonus)));
                return Step::BOUGHT;
            }
        }
        return Step::DONE;
    }

    bool isPurseEndless_;
};

}  // namespace

const char* ProfileLoadoutName(ProfileLoadout loadout) {
    switch (loadout) {
        case ProfileLoadout::FRESH: return "fresh";
        case ProfileLoadout::EARNED: return "earned";
        case ProfileLoadout::FULL: return "full";
    }
    return "fresh";
}

std::optional<ProfileLoadout> ProfileLoadoutByName(const std::string& name) {
    for (ProfileLoadout l : {ProfileLoadout::FRESH, ProfileLoadout::EARNED, ProfileLoadout::FULL}) {
        if (name == ProfileLoadoutName(l)) return l;
    }
    return std::nullopt;
}

std::string ProfileLoadoutNames() { return "fresh, earned or full"; }

ShopReport SetUpProfile(ProfileLoadout loadout, int country) {
    if (loadout == ProfileLoadout::FRESH) return {};
    // The whole set-up is one change of the records: one write of each, not one per purchase.
    GameData::RecordChange setUp;
    auto& heroData = GameData::HeroDataControl::Instance();
    auto& countries = GameData::CountriesDataControl::Instance();
    // The campaign runs from the weakest country up; each victory pays the
    // country's gold and moves the current country on, as after a real war.
    const int targets = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
    if (country < targets && GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        for (int s = targets - 1; s > country; --s) countries.WarWon(s, -1, 0);
    }
    Shop shop(loadout == ProfileLoadout::FULL);
    shop.report.goldEarned = heroData.HERO_DATA.GOLD;
    if (shop.Run(std::begin(EARNED_ORDER), std::end(EARNED_ORDER)) && loadout == ProfileLoadout::FULL)
        shop.Run(std::begin(FULL_EXTRAS), std::end(FULL_EXTRAS));
    return shop.report;
}

}  // namespace Bot
