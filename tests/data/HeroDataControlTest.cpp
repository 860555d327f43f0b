// The hero record's operations, each written at once.
#include <filesystem>
#include <functional>
#include <vector>

#include "DataTestSupport.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/DataEvents.h"
#include "data/FileNames.h"
#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"
#include "foundation/EnumTraits.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::HeroUpgradeType;
using Constants::SKINS;
using Constants::WeaponTypesHero;

// Runs the hero operations on the live record and checks that each one changes the right fields,
// charges gold where it should and reaches the disk. `HERO_DATA` shows the state in memory, while
// `Stored` parses the file again at each call and so shows the last write. Fields that a test
// assigns directly are not saved until an operation next writes the record. Event handlers are set
// inside the tests, after SetUp has started the run, because ending a run clears them.
class HeroTest : public DataTest {
protected:
    void SetUp() override { Start(); }
    HeroDataControl& Hero() { return HeroDataControl::Instance(); }
    // What the next start would read.
    HeroData Stored() {
        HeroData stored;
        // A failed read is reported but does not stop the test, so later checks may then compare a
        // partly filled record.
        EXPECT_EQ(RecordFromJson(ReadJson(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME)), stored), "");
        return stored;
    }
};

TEST_F(HeroTest, GoldGoesUpAndDownWithoutABalanceCheck) {
    Hero().SetHeroDataGold(1000);
    Hero().SetHeroDataGold(-150);
    EXPECT_EQ(Hero().HERO_DATA.GOLD, 850);
    Hero().SetHeroDataGold(100);
    EXPECT_EQ(Hero().HERO_DATA.GOLD, 950);
    // The screens check the balance; the record only never goes below nothing.
    Hero().SetHeroDataGold(-2000);
    EXPECT_EQ(Hero().HERO_DATA.GOLD, 0);
    EXPECT_EQ(Stored().GOLD, 0);
}

TEST_F(HeroTest, UpgradesStepTheirValueAndReportIt) {
    std::vector<std::pair<HeroUpgradeType, std::string>> reported;
    DataEvents::Current().HeroUpgrade = [&](HeroUpgradeType type, const std::string& value) {
        reported.emplace_back(type, value);
    };
    // A reference to the live record, so the values set below are what the upgrades start from.
    HeroData& h = Hero().HERO_DATA;
    h.LIFE_CURRENT = 3, h.LIFE_SINGLE_UPGRADE_VALUE = 1;
    h.SPEED_CURRENT = 400, h.SPEED_SINGLE_UPGRADE_VALUE = 25;
    h.GRENADE_CAPACITY_CURRENT = 2, h.GRENADE_CAPACITY_SINGLE_UPGRADE_VALUE = 2;
    h.MINE_CAPACITY_CURRENT = 1, h.MINE_CAPACITY_SINGLE_UPGRADE_VALUE = 1;
    Hero().SetHeroDataUpgrade(HeroUpgradeType::LIFE);
    Hero().SetHeroDataUpgrade(HeroUpgradeType::SPEED);
    Hero().SetHeroDataUpgrade(HeroUpgradeType::SPEED);
    Hero().SetHeroDataUpgrade(HeroUpgradeType::SPEED);
    Hero().SetHeroDataUpgrade(HeroUpgradeType::SPEED);
    Hero().SetHeroDataUpgrade(HeroUpgradeType::GRENADE);
    Hero().SetHeroDataUpgrade(HeroUpgradeType::MINE);
    // Speed is reported divided by 100 and without trailing zeros: 425 becomes "4.25" and 500
    // becomes "5". The record keeps the whole number, as the stored 500 below shows. The other
    // values are reported unchanged.
    const std::vector<std::pair<HeroUpgradeType, std::string>> expected = {
        {HeroUpgradeType::LIFE, "4"},     {HeroUpgradeType::SPEED, "4.25"}, {HeroUpgradeType::SPEED, "4.5"},
        {HeroUpgradeType::SPEED, "4.75"}, {HeroUpgradeType::SPEED, "5"},    {HeroUpgradeType::GRENADE, "4"},
        {HeroUpgradeType::MINE, "2"}};
    EXPECT_EQ(reported, expected);
    HeroData stored = Stored();
    EXPECT_EQ(stored.LIFE_UPGRADE_LEVEL, 1);
    EXPECT_EQ(stored.SPEED_UPGRADE_LEVEL, 4);
    EXPECT_EQ(stored.SPEED_CURRENT, 500);
    EXPECT_EQ(stored.GRENADE_UPGRADE_LEVEL, 1);
    EXPECT_EQ(stored.MINE_CAPACITY_CURRENT, 2);
    EXPECT_EQ(stored.GOLD, 0) << "the caller charges the price";
}

TEST_F(HeroTest, BuyingAWeaponSetsItsFlagAndCharges) {
    struct Case {
        WeaponTypesHero type;
        bool HeroData::*flag;
    };
    const Case cases[] = {
        {WeaponTypesHero::MACHINE_GUN, &HeroData::IS_MACHINE_GUN_OPEN},
        {WeaponTypesHero::SHOT_GUN, &HeroData::IS_SHOT_GUN_OPEN},
        {WeaponTypesHero::GAUSS_GUN, &HeroData::IS_GAUSS_GUN_OPEN},
        {WeaponTypesHero::MISSILE_RAIN, &HeroData::IS_MISSILE_RAIN_OPEN},
        {WeaponTypesHero::FREEZE_CIRCLE, &HeroData::IS_FREEZE_CIRCLE_OPEN},
        {WeaponTypesHero::GRENADE, &HeroData::IS_GRENADE_OPEN},
        {WeaponTypesHero::MINE, &HeroData::IS_MINE_OPEN},
    };
    std::vector<WeaponTypesHero> reported;
    DataEvents::Current().BuyWeapon = [&](WeaponTypesHero type) { reported.push_back(type); };
    int gold = 100000;
    Hero().SetHeroDataGold(gold);
    for (const Case& c : cases) {
        EXPECT_FALSE(Hero().HERO_DATA.*c.flag);
        EXPECT_EQ(Hero().BuyWeapon(c.type), ShopResult::DONE);
        gold -= *WeaponsControlData::Instance().BuyPrice(c.type);
        EXPECT_TRUE(Hero().HERO_DATA.*c.flag);
        EXPECT_TRUE(Stored().*c.flag);
    }
    EXPECT_EQ(Hero().HERO_DATA.GOLD, gold) << "each at its own price";
    EXPECT_EQ(Stored().GOLD, gold);
    EXPECT_EQ(reported.size(), std::size(cases));
}

TEST_F(HeroTest, SkinsSlotsAndBonuses) {
    Hero().SetHeroDataGold(5000);
    const int skinPrice = Hero().HERO_DATA.UNLOCK_SKIN_PRICE;
    EXPECT_EQ(Hero().UnlockSkin(SKINS::RED), ShopResult::DONE);
    EXPECT_TRUE(Hero().HERO_DATA.IS_SKIN_OPENED[static_cast<size_t>(SKINS::RED)]);
    EXPECT_EQ(Hero().HERO_DATA.SKIN, SKINS::RED) << "an unlocked skin is worn at once";
    EXPECT_EQ(Hero().HERO_DATA.GOLD, 5000 - skinPrice);
    Hero().ChangeSkin(SKINS::BLUE);
    EXPECT_EQ(Stored().SKIN, SKINS::BLUE);
    EXPECT_TRUE(Stored().IS_SKIN_OPENED[static_cast<size_t>(SKINS::RED)]);

    const int slotPrice = Hero().HERO_DATA.WEAPON_SLOT_UPGRADE_PRICE;
    EXPECT_EQ(Hero().OpenNewSlot(), ShopResult::DONE);
    EXPECT_EQ(Stored().WEAPON_SLOT_LEVEL, 2);
    EXPECT_EQ(Stored().GOLD, 5000 - skinPrice - slotPrice);

    EXPECT_EQ(Hero().BuyBonus(Constants::BonusTypes::STRONG_BULLET), ShopResult::DONE);
    EXPECT_EQ(Stored().GOLD, 5000 - skinPrice - slotPrice - 1000);
    EXPECT_TRUE(DefaultDataControl::Instance().IsBonusPurchased(Constants::BonusTypes::STRONG_BULLET))
        << "charged and marked in one step";
}

// Every operation that charges gold refuses, changing nothing on screen or on
// disk, when the gold is one short, the thing is already had or at its top.
TEST_F(HeroTest, EveryPurchaseRefusesShortGoldWhatIsHadAndTheTopAndChangesNothing) {
    using Constants::BonusTypes;
    using Constants::HeroUpgradeType;
    struct Case {
        const char* name;
        std::function<void(HeroData&)> arrange;  // after the gold is set
        std::function<int()> price;              // the gold given is price - 1 for the short case
        std::function<ShopResult()> buy;
        ShopResult expected;
    };
    auto weapons = [] { return &WeaponsControlData::Instance(); };
    const Case cases[] = {
        {"short for the machine gun", [](HeroData&) {},
         [&] { return *weapons()->BuyPrice(WeaponTypesHero::MACHINE_GUN) - 1; },
         [&] { return Hero().BuyWeapon(WeaponTypesHero::MACHINE_GUN); }, ShopResult::NOT_ENOUGH_GOLD},
        {"a machine gun owned", [](HeroData& h) { h.IS_MACHINE_GUN_OPEN = true; }, [] { return 100000; },
         [&] { return Hero().BuyWeapon(WeaponTypesHero::MACHINE_GUN); }, ShopResult::ALREADY_OWNED},
        {"the knife", [](HeroData&) {}, [] { return 100000; },
         [&] { return Hero().BuyWeapon(WeaponTypesHero::KNIFE); }, ShopResult::NOT_FOR_SALE},
        {"short for a slot", [](HeroData&) {}, [&] { return Hero().HERO_DATA.WEAPON_SLOT_UPGRADE_PRICE - 1; },
         [&] { return Hero().OpenNewSlot(); }, ShopResult::NOT_ENOUGH_GOLD},
        {"every slot open", [](HeroData& h) { h.WEAPON_SLOT_LEVEL = h.WEAPON_SLOT_OPENED_MAX - 1; },
         [] { return 100000; }, [&] { return Hero().OpenNewSlot(); }, ShopResult::AT_MAXIMUM},
        {"a slot level past the row", [](HeroData& h) { h.WEAPON_SLOT_LEVEL = 40; }, [] { return 100000; },
         [&] { return Hero().OpenNewSlot(); }, ShopResult::AT_MAXIMUM},
        {"short for a skin", [](HeroData&) {}, [&] { return Hero().HERO_DATA.UNLOCK_SKIN_PRICE - 1; },
         [&] { return Hero().UnlockSkin(SKINS::RED); }, ShopResult::NOT_ENOUGH_GOLD},
        {"a skin opened", [](HeroData& h) { h.IS_SKIN_OPENED[static_cast<size_t>(SKINS::RED)] = true; },
         [] { return 100000; }, [&] { return Hero().UnlockSkin(SKINS::RED); }, ShopResult::ALREADY_OWNED},
        {"short for a bonus", [](HeroData&) {}, [] { return 999; },
         [&] { return Hero().BuyBonus(BonusTypes::STRONG_BULLET); }, ShopResult::NOT_ENOUGH_GOLD},
        {"a bonus bought", [](HeroData&) { DefaultDataControl::Instance().SetBonusPurchased(BonusTypes::SHIELD); },
         [] { return 100000; }, [&] { return Hero().BuyBonus(BonusTypes::SHIELD); }, ShopResult::ALREADY_OWNED},
        {"the grenade bonus", [](HeroData&) {}, [] { return 100000; },
         [&] { return Hero().BuyBonus(BonusTypes::GRENADE); }, ShopResult::NOT_FOR_SALE},
        {"short for a life", [](HeroData&) {}, [&] { return Hero().HERO_DATA.LIFE_UPGRADE_PRICE - 1; },
         [&] { return Hero().UpgradeHero(HeroUpgradeType::LIFE); }, ShopResult::NOT_ENOUGH_GOLD},
        {"life past a lowered maximum", [](HeroData& h) { h.LIFE_CURRENT = h.LIFE_MAX + 2; },
         [] { return 100000; }, [&] { return Hero().UpgradeHero(HeroUpgradeType::LIFE); }, ShopResult::AT_MAXIMUM},
        {"short for a hand gun upgrade", [](HeroData&) {},
         [&] { return weapons()->UpgradePrice(WeaponTypesHero::HAND_GUN) - 1; },
         [&] { return weapons()->UpgradeWeapon(WeaponTypesHero::HAND_GUN); }, ShopResult::NOT_ENOUGH_GOLD},
        {"a gun not owned", [](HeroData&) {}, [] { return 100000; },
         [&] { return weapons()->UpgradeWeapon(WeaponTypesHero::SHOT_GUN); }, ShopResult::NOT_OWNED},
        {"a gun past its top level",
         [&](HeroData&) {
             auto& gun = weapons()->HAND_GUN_UPGRADE_DATA;
             gun.UPGRADE_LEVEL = gun.TOTAL_UPGRADE_COUNT + 1;
         },
         [] { return 100000; }, [&] { return weapons()->UpgradeWeapon(WeaponTypesHero::HAND_GUN); },
         ShopResult::AT_MAXIMUM},
        {"the mine has no upgrade", [](HeroData& h) { h.IS_MINE_OPEN = true; }, [] { return 100000; },
         [&] { return weapons()->UpgradeWeapon(WeaponTypesHero::MINE); }, ShopResult::NOT_FOR_SALE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            std::filesystem::remove_all(entry.path());
        Start();
        HeroData& h = Hero().HERO_DATA;
        c.arrange(h);
        h.GOLD = std::max(0, c.price());
        Hero().SaveHeroData();
        WeaponsControlData::Instance().SaveWeaponUpgradesData();
        const HeroData before = h;
        const auto gunBefore = weapons()->HAND_GUN_UPGRADE_DATA;
        auto bonuses = [] {
            std::vector<bool> bought;
            for (int kind = 0; kind < static_cast<int>(Constants::EnumCount<BonusTypes>); ++kind)
                bought.push_back(DefaultDataControl::Instance().IsBonusPurchased(static_cast<BonusTypes>(kind)));
            return bought;
        };
        const std::vector<bool> bonusesBefore = bonuses();
        EXPECT_EQ(c.buy(), c.expected);
        EXPECT_EQ(h, before);
        EXPECT_EQ(Stored(), before) << "nothing written either";
        EXPECT_EQ(weapons()->HAND_GUN_UPGRADE_DATA, gunBefore);
        EXPECT_EQ(bonuses(), bonusesBefore);
    }
}

TEST_F(HeroTest, TrainingLoadoutAndBack) {
    Hero().LoadTutorialData();
    EXPECT_EQ(Stored().WEAPON_SLOT_LEVEL, 2);
    // Slots are counted from 0, so these are the second and third. The first is not checked here.
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[1], WeaponTypesHero::MACHINE_GUN);
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[2], WeaponTypesHero::GRENADE);
    Hero().ResetTutorialData();
    EXPECT_EQ(Stored().WEAPON_SLOT_LEVEL, 1);
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[1], WeaponTypesHero::NONE);
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[2], WeaponTypesHero::NONE);
    // Changed in memory only; the reset below must replace both guns and write the result.
    Hero().HERO_DATA.WEAPON_SLOT_GUNS[0] = WeaponTypesHero::MINE;
    Hero().HERO_DATA.WEAPON_SLOT_GUNS[1] = WeaponTypesHero::SHOT_GUN;
    Hero().SetWeaponSlotGunsToGameStartDefault();
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[0], WeaponTypesHero::HAND_GUN);
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[1], WeaponTypesHero::NONE);
}

TEST_F(HeroTest, NameFlagAndCountries) {
    Hero().ChangeHeroName("Kara");
    Hero().SetSelectedFlagIndex(180);
    // A campaign that stands at 77, so that the next start finds it consistent.
    auto& countries = CountriesDataControl::Instance();
    for (int i = 99; i > 77; --i) countries.SetCountryStatus(i, Constants::CountryStatus::CONQUERED);
    countries.SetCountryStatus(77, Constants::CountryStatus::CURRENT);
    DefaultDataControl::Instance().SetFirstBattleComplete(true);
    Hero().SetCurrentCountry(77);
    Hero().SetSelectedCountryIndex(12);
    HeroData stored = Stored();
    EXPECT_EQ(stored.HERO_NAME, "Kara");
    EXPECT_EQ(stored.PLAYER_FLAG_INDEX, 180);
    EXPECT_EQ(stored.CURRENT_COUNTRY_INDEX, 77);
    Stop();
    Start();
    EXPECT_EQ(HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 77) << "the choice itself is not stored";
}

TEST_F(HeroTest, StoredListsOfTheWrongLengthAreRepairedNotDiscarded) {
    // Makes the record differ from a new one, so that finding 321 after the restart proves it was
    // repaired and not replaced.
    Hero().SetHeroDataGold(321);
    nlohmann::json stored = ReadJson(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME));
    // Braces with two numbers make a JSON array here. The 3 in second place is the machine gun,
    // which has to survive the repair.
    stored["WEAPON_SLOT_GUNS"] = {2, 3};
    stored["IS_SKIN_OPENED"] = {true, true};
    WriteJson(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME), stored);
    Stop();
    Start();
    const HeroData& hero = HeroDataControl::Instance().HERO_DATA;
    EXPECT_EQ(hero.GOLD, 321);
    ASSERT_EQ(hero.WEAPON_SLOT_GUNS.size(), static_cast<size_t>(hero.WEAPON_SLOT_OPENED_MAX));
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[1], WeaponTypesHero::MACHINE_GUN);
    // The entries present are kept in their places and the list is filled up to full length with
    // NONE.
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS.back(), WeaponTypesHero::NONE);
    ASSERT_EQ(hero.IS_SKIN_OPENED.size(), 9u);
    EXPECT_TRUE(hero.IS_SKIN_OPENED[1]);
}

}  // namespace
