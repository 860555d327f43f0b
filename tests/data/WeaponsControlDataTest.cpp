// Weapon upgrades: every quantity one step towards its limit at once.
#include "DataTestSupport.h"
#include "data/DataEvents.h"
#include "data/FileNames.h"
#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::WeaponTypesHero;

// Stored() reads a save file back from disk, so checks on it prove that an upgrade was written and
// not just changed in memory.
class WeaponsTest : public DataTest {
protected:
    void SetUp() override { Start(); }
    WeaponsControlData& Weapons() { return WeaponsControlData::Instance(); }
    nlohmann::json Stored(std::string_view file) const { return ReadJson(folder_.File(file)); }
};

TEST_F(WeaponsTest, AHandGunUpgradeStepsEachQuantityUpToItsLimit) {
    HandGunUpgradeData& gun = Weapons().HAND_GUN_UPGRADE_DATA;
    gun.BULLET_SPEED_CURRENT = 800, gun.BULLET_SPEED_MAX = 1000, gun.BULLET_SPEED_SINGLE_UPGRADE_VALUE = 150;
    gun.BULLET_CAPACITY_CURRENT = 10, gun.BULLET_CAPACITY_MAX = 12,
    gun.BULLET_CAPACITY_SINGLE_UPGRADE_VALUE = 1;
    gun.RELOAD_TIME_CURRENT = 200, gun.RELOAD_TIME_MIN = 120, gun.RELOAD_TIME_SINGLE_UPGRADE_VALUE = -30;
    gun.UPGRADE_LEVEL = 0;
    gun.TOTAL_UPGRADE_COUNT = 4;
    gun.UPGRADE_PRICE = 10;
    HeroDataControl::Instance().SetHeroDataGold(1000 - HeroDataControl::Instance().HERO_DATA.GOLD);
    const int expected[][3] = {{950, 11, 170}, {1000, 12, 140}, {1000, 12, 120}, {1000, 12, 120}};
    int level = 0;
    for (const auto& values : expected) {
        EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::HAND_GUN), ShopResult::DONE);
        EXPECT_EQ(gun.BULLET_SPEED_CURRENT, values[0]);
        EXPECT_EQ(gun.BULLET_CAPACITY_CURRENT, values[1]);
        EXPECT_EQ(gun.RELOAD_TIME_CURRENT, values[2]);
        EXPECT_EQ(gun.UPGRADE_LEVEL, ++level) << "an upgrade at the limits still counts";
    }
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 1000 - (10 + 20 + 30 + 40)) << "each level costs more";
    EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::HAND_GUN), ShopResult::AT_MAXIMUM);
    EXPECT_EQ(gun.UPGRADE_LEVEL, 4);
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 900);
    nlohmann::json stored = Stored(FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    EXPECT_EQ(stored["BULLET_SPEED_CURRENT"], 1000);
    EXPECT_EQ(stored["RELOAD_TIME_CURRENT"], 120);
    EXPECT_EQ(stored["UPGRADE_LEVEL"], 4);
}

TEST_F(WeaponsTest, EveryWeaponMovesAllItsQuantitiesAtOnceReportsAndCharges) {
    std::vector<std::pair<WeaponTypesHero, int>> reported;
    DataEvents::Current().UpgradeWeapon = [&](WeaponTypesHero type, int level) {
        reported.emplace_back(type, level);
    };
    HeroData& hero = HeroDataControl::Instance().HERO_DATA;
    hero.IS_MISSILE_RAIN_OPEN = hero.IS_SHOT_GUN_OPEN = hero.IS_GAUSS_GUN_OPEN = hero.IS_FREEZE_CIRCLE_OPEN = true;
    HeroDataControl::Instance().SetHeroDataGold(5000 - hero.GOLD);
    const int price = Weapons().MISSILE_RAIN_UPGRADE_DATA.UPGRADE_PRICE + Weapons().SHOT_GUN_UPGRADE_DATA.UPGRADE_PRICE +
                      Weapons().GAUSS_GUN_UPGRADE_DATA.UPGRADE_PRICE + Weapons().FREEZE_CIRCLE_UPGRADE_DATA.UPGRADE_PRICE;
    ASSERT_LE(price, 5000);

    const MissileRainUpgradeData rainBefore = Weapons().MISSILE_RAIN_UPGRADE_DATA;
    EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::MISSILE_RAIN), ShopResult::DONE);
    const MissileRainUpgradeData& rain = Weapons().MISSILE_RAIN_UPGRADE_DATA;
    EXPECT_EQ(rain.MISSILE_COUNT_CURRENT,
              rainBefore.MISSILE_COUNT_CURRENT + rain.MISSILE_COUNT_SINGLE_UPGRADE_VALUE);
    EXPECT_EQ(rain.RELOAD_TIME_CURRENT,
              rainBefore.RELOAD_TIME_CURRENT + rain.RELOAD_TIME_SINGLE_UPGRADE_VALUE);
    EXPECT_LT(rain.RELOAD_TIME_CURRENT, rainBefore.RELOAD_TIME_CURRENT);

    const auto shotBefore = Weapons().SHOT_GUN_UPGRADE_DATA;
    EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::SHOT_GUN), ShopResult::DONE);
    EXPECT_GT(Weapons().SHOT_GUN_UPGRADE_DATA.BULLET_RANGE_CURRENT, shotBefore.BULLET_RANGE_CURRENT);
    EXPECT_GT(Weapons().SHOT_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT, shotBefore.BULLET_CAPACITY_CURRENT);
    EXPECT_EQ(Weapons().SHOT_GUN_UPGRADE_DATA.BULLET_SPEED, shotBefore.BULLET_SPEED) << "not upgradable";

    const auto gaussBefore = Weapons().GAUSS_GUN_UPGRADE_DATA;
    EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::GAUSS_GUN), ShopResult::DONE);
    EXPECT_GT(Weapons().GAUSS_GUN_UPGRADE_DATA.BULLET_IMPACT_RADIUS_CURRENT,
              gaussBefore.BULLET_IMPACT_RADIUS_CURRENT);
    const auto freezeBefore = Weapons().FREEZE_CIRCLE_UPGRADE_DATA;
    EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::FREEZE_CIRCLE), ShopResult::DONE);
    EXPECT_GT(Weapons().FREEZE_CIRCLE_UPGRADE_DATA.EFFECT_TIME_CURRENT, freezeBefore.EFFECT_TIME_CURRENT);

    // Weapons without an upgrade record are not upgraded, reported or charged.
    EXPECT_EQ(Weapons().UpgradeWeapon(WeaponTypesHero::GRENADE), ShopResult::NOT_FOR_SALE);
    const std::vector<std::pair<WeaponTypesHero, int>> expected = {{WeaponTypesHero::MISSILE_RAIN, 1},
                                                                   {WeaponTypesHero::SHOT_GUN, 1},
                                                                   {WeaponTypesHero::GAUSS_GUN, 1},
                                                                   {WeaponTypesHero::FREEZE_CIRCLE, 1}};
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(hero.GOLD, 5000 - price);
    EXPECT_EQ(Stored(FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME)["UPGRADE_LEVEL"], 1);
    EXPECT_EQ(Stored(FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME)["UPGRADE_LEVEL"], 1);
    EXPECT_EQ(Stored(FileNames::HERO_DATA_SAVE_FILE_NAME)["GOLD"], 5000 - price);

    EXPECT_EQ(Weapons().GetUpgradeLevel(WeaponTypesHero::SHOT_GUN), 1);
    EXPECT_EQ(Weapons().GetUpgradeLevel(WeaponTypesHero::MINE), 0);
    EXPECT_EQ(Weapons().GetTotalUpgradeCount(WeaponTypesHero::MISSILE_RAIN), rain.TOTAL_UPGRADE_COUNT);
}

TEST_F(WeaponsTest, GrenadeAndMineComeFromTheBalanceData) {
    // The expected values are read from the shipped document and not written out, so rebalancing
    // the data doesn't break this test.
    EXPECT_EQ(Weapons().GRENADE.IMPACT_RADIUS, ShippedDocument()["Grenade"][0]["IMPACT_RADIUS"]);
    EXPECT_EQ(Weapons().GRENADE.BUY_PRICE, ShippedDocument()["Grenade"][0]["BUY_PRICE"]);
    EXPECT_EQ(Weapons().MINE.BUY_PRICE, ShippedDocument()["Mine"][0]["BUY_PRICE"]);
}

}  // namespace
