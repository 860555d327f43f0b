// What the player owns on reaching a country, as the balance tools set it up:
// the campaign's gold, the fixed buying order, and a full armoury.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bot/ProfileShop.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"
#include "foundation/Constants.h"

using Bot::ProfileLoadout;
using Bot::SetUpProfile;
using Bot::ShopReport;
using Constants::BonusTypes;
using Constants::CountryStatus;
using Constants::WeaponTypesHero;

namespace {

// Sets up a profile for a given country in an emptied data folder and compares the outcome with
// the campaign's own figures. SetUp wipes the folder, wins the first battle and lets SetUpProfile
// buy; the tests then read the shared data controls and the returned report. CampaignGold works
// out the expected income separately from the balance document. Since the controls are shared
// state, a new setup replaces what the previous one left, and values needed later must be copied
// first.
constexpr WeaponTypesHero UPGRADABLE[] = {WeaponTypesHero::HAND_GUN,     WeaponTypesHero::MACHINE_GUN,
                                          WeaponTypesHero::SHOT_GUN,     WeaponTypesHero::GAUSS_GUN,
                                          WeaponTypesHero::MISSILE_RAIN, WeaponTypesHero::FREEZE_CIRCLE};
constexpr BonusTypes BONUSES[] = {BonusTypes::SHIELD,        BonusTypes::FAST_WALK, BonusTypes::FREEZE_ALL,
                                  BonusTypes::STRONG_BULLET, BonusTypes::GHOST_EYE, BonusTypes::GOLD};

class ProfileShop : public data_test::DataTest {
protected:
    // A profile whose first battle is won, set up for `country`.
    ShopReport SetUp(ProfileLoadout loadout, int country) {
        // Starting over each time keeps the purchases of one country from counting towards the
        // next.
        Restart();
        return SetUpProfile(loadout, country);
    }
    // The controls are stopped before their files go and started after, so they begin from an
    // empty folder. Only the folder's contents are deleted; the folder itself stays for the next
    // start.
    void Restart() {
        Stop();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove_all(entry.path());
        Start();
        GameData::CountriesDataControl::Instance().FirstBattleWon();
    }

    // The first battle's gold and that of every country below `country` in the
    // campaign, read straight from the shipped document.
    static int CampaignGold(int country) {
        // Countries are fought from the highest index down, so a lower index means more gold.
        // Country 97 gets one entry more than country 98, namely the gold of 98 itself. For the
        // highest index the loop does not run and only the first battle's gold remains.
        const auto doc = data_test::ReadJson(GameData::BalanceValidator::DefaultPath());
        int gold = Constants::GameConstants::FIRST_BATTLE_GOLDS;
        for (int s = Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1; s > country; --s)
            gold += doc["Countries"][static_cast<size_t>(s)]["GOLD"].get<int>();
        return gold;
    }

    // This refers to the live data, so what it shows changes with every purchase or reload; take a
    // copy to compare across one.
    static GameData::HeroData& Hero() { return GameData::HeroDataControl::Instance().HERO_DATA; }
};

TEST_F(ProfileShop, EarnedGoldIsTheCampaignsAndTheBuyingOnlyGrowsAlongIt) {
    std::vector<std::string> before;
    for (int country : {99, 90, 75, 60, 45, 30, 15, 0}) {
        SCOPED_TRACE("country " + std::to_string(country));
        const ShopReport shop = SetUp(ProfileLoadout::EARNED, country);
        EXPECT_EQ(shop.goldEarned, CampaignGold(country));
        EXPECT_EQ(shop.goldGranted, 0);
        EXPECT_EQ(Hero().GOLD, shop.goldEarned - shop.goldSpent);
        EXPECT_GE(Hero().GOLD, 0);

        // The campaign stands where a player reaching this country would be.
        auto& countries = GameData::CountriesDataControl::Instance();
        EXPECT_EQ(Hero().CURRENT_COUNTRY_INDEX, country);
        EXPECT_EQ(countries.GetCountryStatus(country), CountryStatus::CURRENT);
        for (int s = country + 1; s < Constants::GameConstants::TOTAL_TARGET_COUNTRY; ++s)
            ASSERT_EQ(countries.GetCountryStatus(s), CountryStatus::CONQUERED) << s;

        // A stronger country's player has bought everything a weaker one had, first.
        ASSERT_GE(shop.bought.size(), before.size());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), shop.bought.begin()));
        before = shop.bought;

        // What sits in the slots is owned, open and there once.
        std::set<WeaponTypesHero> seen;
        for (size_t i = 0; i < Hero().WEAPON_SLOT_GUNS.size(); ++i) {
            const WeaponTypesHero w = Hero().WEAPON_SLOT_GUNS[i];
            if (w == WeaponTypesHero::NONE) continue;
            EXPECT_LE(static_cast<int>(i), Hero().WEAPON_SLOT_LEVEL) << "a weapon in a locked slot";
            EXPECT_TRUE(seen.insert(w).second) << Constants::EnumName(w) << " twice";
        }
        EXPECT_EQ(seen.count(WeaponTypesHero::MACHINE_GUN) != 0, Hero().IS_MACHINE_GUN_OPEN);
        EXPECT_EQ(seen.count(WeaponTypesHero::GRENADE) != 0, Hero().IS_GRENADE_OPEN);
    }
    // The first country's 100 gold buys the machine gun, as the menu's weapon help has the player do;
    // the strongest country's player owns the bot's whole armoury.
    EXPECT_EQ(SetUp(ProfileLoadout::EARNED, 99).bought, std::vector<std::string>{"MACHINE_GUN"});
    SetUp(ProfileLoadout::EARNED, 0);
    for (WeaponTypesHero w : {WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::SHOT_GUN, WeaponTypesHero::GAUSS_GUN,
                              WeaponTypesHero::GRENADE, WeaponTypesHero::MINE}) {
        EXPECT_NE(std::find(Hero().WEAPON_SLOT_GUNS.begin(), Hero().WEAPON_SLOT_GUNS.end(), w),
                  Hero().WEAPON_SLOT_GUNS.end())
            << Constants::EnumName(w);
    }
}

TEST_F(ProfileShop, FullOwnsEverythingAtItsLimitAndFreshChangesNothing) {
    const ShopReport shop = SetUp(ProfileLoadout::FULL, 50);
    EXPECT_EQ(shop.goldEarned, CampaignGold(50));
    EXPECT_GT(shop.goldGranted, 0);
    // Granted gold comes on top of the earned and is spent from the same purse: 500 earned, 9000
    // granted and 9200 spent would leave 300.
    EXPECT_EQ(Hero().GOLD, shop.goldEarned + shop.goldGranted - shop.goldSpent);
    const auto& h = Hero();
    for (bool owned : {h.IS_MACHINE_GUN_OPEN, h.IS_SHOT_GUN_OPEN, h.IS_GAUSS_GUN_OPEN, h.IS_MISSILE_RAIN_OPEN,
                       h.IS_FREEZE_CIRCLE_OPEN, h.IS_GRENADE_OPEN, h.IS_MINE_OPEN})
        EXPECT_TRUE(owned);
    const auto& weapons = GameData::WeaponsControlData::Instance();
    for (WeaponTypesHero w : UPGRADABLE) {
        // Without this check a weapon with no upgrades at all would pass the next one as 0 equal
        // to 0.
        EXPECT_GT(weapons.GetTotalUpgradeCount(w), 0) << Constants::EnumName(w);
        EXPECT_EQ(weapons.GetUpgradeLevel(w), weapons.GetTotalUpgradeCount(w)) << Constants::EnumName(w);
    }
    EXPECT_EQ(weapons.GAUSS_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT, weapons.GAUSS_GUN_UPGRADE_DATA.BULLET_CAPACITY_MAX);
    // Reload time improves downwards, so its limit is the minimum, unlike the capacities.
    EXPECT_EQ(weapons.MACHINE_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT, weapons.MACHINE_GUN_UPGRADE_DATA.RELOAD_TIME_MIN);
    EXPECT_EQ(h.LIFE_CURRENT, h.LIFE_MAX);
    EXPECT_EQ(h.SPEED_CURRENT, h.SPEED_MAX);
    EXPECT_EQ(h.GRENADE_CAPACITY_CURRENT, h.GRENADE_CAPACITY_MAX);
    EXPECT_EQ(h.MINE_CAPACITY_CURRENT, h.MINE_CAPACITY_MAX);
    // The level counts from zero, so the last of the available slots has the index one below their
    // number.
    EXPECT_EQ(h.WEAPON_SLOT_LEVEL, h.WEAPON_SLOT_OPENED_MAX - 1);
    for (BonusTypes b : BONUSES)
        EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsBonusPurchased(b)) << Constants::EnumName(b);
    // Every slot holds something the bot fights with.
    for (WeaponTypesHero w : h.WEAPON_SLOT_GUNS) {
        // Missile rain and the freeze circle are owned by now but not accepted in a slot, and
        // neither is the hand gun or an empty slot.
        EXPECT_TRUE(w == WeaponTypesHero::MACHINE_GUN || w == WeaponTypesHero::SHOT_GUN ||
                    w == WeaponTypesHero::GAUSS_GUN || w == WeaponTypesHero::GRENADE || w == WeaponTypesHero::MINE)
            << Constants::EnumName(w);
    }

    // Everything went through the saving controls: the records read back the same.
    const GameData::HeroData bought = h;
    // Copies are needed, as the references would follow the reload below and the data would be
    // compared with itself.
    const GameData::MachineGunUpgradeData machineGun = weapons.MACHINE_GUN_UPGRADE_DATA;
    GameData::HeroDataControl::Instance().LoadHeroData();
    GameData::WeaponsControlData::Instance().LoadWeaponsUpgradeData();
    EXPECT_EQ(Hero(), bought);
    EXPECT_EQ(GameData::WeaponsControlData::Instance().MACHINE_GUN_UPGRADE_DATA, machineGun);

    // Restart is called directly instead of SetUp so that the profile can be copied before
    // SetUpProfile touches it.
    Restart();
    const GameData::HeroData fresh = Hero();
    const ShopReport none = SetUpProfile(ProfileLoadout::FRESH, 50);
    EXPECT_TRUE(none.bought.empty());
    EXPECT_EQ(none.goldEarned, 0);
    EXPECT_EQ(Hero(), fresh);
    // A fresh profile leaves the campaign alone too: the country is not opened, whereas EARNED
    // makes the chosen one CURRENT.
    EXPECT_EQ(GameData::CountriesDataControl::Instance().GetCountryStatus(50), CountryStatus::LOCKED);
}

TEST(ProfileLoadoutNames, RoundTripAndRejectOthers) {
    for (ProfileLoadout l : {ProfileLoadout::FRESH, ProfileLoadout::EARNED, ProfileLoadout::FULL})
        EXPECT_EQ(Bot::ProfileLoadoutByName(Bot::ProfileLoadoutName(l)), l);
    // Names must match exactly: "Full" fails on its capital letter and "earned " on its trailing
    // blank.
    for (const char* name : {"", "Full", "earned ", "max"}) EXPECT_FALSE(Bot::ProfileLoadoutByName(name)) << name;
}

}  // namespace
