// Stored hero and weapon records follow changed balance numbers, keeping progress.
#include "DataTestSupport.h"
#include "data/DataChangeControl.h"
#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/NewRecords.h"
#include "data/UpgradeQuantities.h"
#include "engine/core/Log.h"

namespace {

using namespace data_test;
using namespace GameData;

// Checks that a stored record is brought into line with balance numbers that differ from its own,
// and is written only when a number that counts has changed. A test builds a record from the live
// balance data, edits that data in place, then hands the record to the matching method of
// `change_`. That order matters, as the record must still hold the old numbers. The outcome is
// read from the returned bool, the record and the file on disk. The last test needs no engine and
// checks the step count alone.
class DataChangeTest : public DataTest {
protected:
    void SetUp() override {
        Start();
        // Belongs to the run started above, so a test that calls Start again has to fetch it
        // again.
        change_ = run_->SaveLoad().GetComponent<Vossil::DataChangeControl>();
        ASSERT_NE(change_, nullptr);
        // Start from records that match the balance data, with nothing on disk.
        for (std::string_view file : FileNames::ALL_RECORD_FILES)
            fs::remove(folder_.File(file));
    }
    // Amounts to "written by this test", because SetUp has deleted the record files by then.
    bool Written(std::string_view file) const { return fs::exists(folder_.File(file)); }

    Vossil::DataChangeControl* change_ = nullptr;
};

TEST_F(DataChangeTest, UnchangedBalanceDataWritesAndLogsNothing) {
    engine::LogCapture log;
    HeroData hero = NewHeroData(GameDataControl::Instance().HERO);
    HandGunUpgradeData gun = NewUpgradeData(GameDataControl::Instance().HAND_GUN);
    FreezeCircleUpgradeData freeze = NewUpgradeData(GameDataControl::Instance().FREEZE_CIRCLE);
    // Progress is not a balance difference: a level of 2 in the record must not cause a write.
    gun.UPGRADE_LEVEL = 2;
    const HeroData heroBefore = hero;
    const HandGunUpgradeData gunBefore = gun;
    EXPECT_FALSE(change_->HeroData(hero));
    EXPECT_FALSE(change_->HandGunData(gun));
    EXPECT_FALSE(change_->FreezeCircle(freeze));
    EXPECT_EQ(hero, heroBefore);
    EXPECT_EQ(gun, gunBefore);
    EXPECT_FALSE(Written(FileNames::HERO_DATA_SAVE_FILE_NAME));
    EXPECT_FALSE(Written(FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataChangeTest, HeroGroupsAreTakenOverWhenTheyDiffer) {
    struct Case {
        const char* what;
        std::function<void(Hero&)> change;
        std::function<void(const HeroData&)> check;
    };
    // In the first case 50 life was bought above the old start of 100, which gives 150. With the
    // start at 120 the same 50 gives 170, below the new max of 300.
    const Case cases[] = {
        {"life start raised, upgrades carry over",
         [](Hero& s) {
             s.LIFE_START = 120;
             s.LIFE_MAX = 300;
         },
         [](const HeroData& h) {
             EXPECT_EQ(h.LIFE_START, 120);
             EXPECT_EQ(h.LIFE_MAX, 300);
             EXPECT_EQ(h.LIFE_CURRENT, 170);
         }},
        {"life price alone", [](Hero& s) { s.LIFE_UPGRADE_PRICE = 999; },
         [](const HeroData& h) {
             EXPECT_EQ(h.LIFE_UPGRADE_PRICE, 999);
             EXPECT_EQ(h.LIFE_CURRENT, 150);
         }},
        {"speed step changed: recomputed from the level and held at the max",
         [](Hero& s) {
             s.SPEED_START = 400;
             s.SPEED_MAX = 450;
             s.SPEED_SINGLE_UPGRADE_VALUE = 20;
         },
         [](const HeroData& h) {
             EXPECT_EQ(h.SPEED_SINGLE_UPGRADE_VALUE, 20);
             EXPECT_EQ(h.SPEED_CURRENT, 450) << "400 + 3 x 20 is above the max";
             EXPECT_EQ(h.SPEED_UPGRADE_LEVEL, 3);
         }},
        {"grenade max", [](Hero& s) { s.GRENADE_CAPACITY_MAX = 9; },
         [](const HeroData& h) {
             EXPECT_EQ(h.GRENADE_CAPACITY_MAX, 9);
             EXPECT_EQ(h.GRENADE_CAPACITY_CURRENT, 3) << "current capacities are not recomputed";
         }},
        {"mine price", [](Hero& s) { s.MINE_UPGRADE_PRICE = 1; },
         [](const HeroData& h) { EXPECT_EQ(h.MINE_UPGRADE_PRICE, 1); }},
        {"slot price", [](Hero& s) { s.WEAPON_SLOT_UPGRADE_PRICE = 5; },
         [](const HeroData& h) { EXPECT_EQ(h.WEAPON_SLOT_UPGRADE_PRICE, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME));
        // Edits made by earlier cases stay in the balance data. Life is therefore set back to 100
        // and 200, and the record is built anew from the result, so that only this case's change
        // differs from it. Otherwise an earlier edit could be what makes the call return true.
        Hero balance = GameDataControl::Instance().HERO;
        balance.LIFE_START = 100;
        balance.LIFE_MAX = 200;
        HeroData hero = NewHeroData(balance);
        hero.LIFE_CURRENT = 150;
        hero.SPEED_UPGRADE_LEVEL = 3;
        hero.SPEED_CURRENT = hero.SPEED_START + 3 * hero.SPEED_SINGLE_UPGRADE_VALUE;
        hero.GRENADE_CAPACITY_CURRENT = 3;
        // Goes in before the case's edit; the other way round it would wipe the edit out.
        GameDataControl::Instance().HERO = balance;
        c.change(GameDataControl::Instance().HERO);
        // A new capture for each case, as with the file removed above: the message and the file
        // can then come only from this case.
        engine::LogCapture log;
        EXPECT_TRUE(change_->HeroData(hero));
        c.check(hero);
        EXPECT_TRUE(log.Contains("Data Changed!"));
        EXPECT_EQ(ReadJson(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME))["LIFE_CURRENT"],
                  hero.LIFE_CURRENT);
    }
}

TEST_F(DataChangeTest, HeroValuesThatAreNotComparedStayAsStored) {
    HeroData hero = NewHeroData(GameDataControl::Instance().HERO);
    Hero& balance = GameDataControl::Instance().HERO;
    // Adding 1 makes each value differ from the record whatever the shipped number is.
    balance.LIFE_SINGLE_UPGRADE_VALUE += 1;
    balance.GRENADE_CAPACITY_START += 1;
    balance.WEAPON_SLOT_OPENED_MAX += 1;
    balance.UNLOCK_SKIN_PRICE += 1;
    EXPECT_FALSE(change_->HeroData(hero));
    EXPECT_FALSE(Written(FileNames::HERO_DATA_SAVE_FILE_NAME));
}

TEST_F(DataChangeTest, AChangedSpeedStepRecomputesOnlyThatQuantityFromTheLevel) {
    HandGun& balance = GameDataControl::Instance().HAND_GUN;
    // Set before the record is built, so that the record carries 100 as its old step.
    balance.BULLET_SPEED_SINGLE_UPGRADE_VALUE = 100;
    HandGunUpgradeData gun = NewUpgradeData(balance);
    // Level 3 bought under the old numbers; the capacity and reload keep their values.
    gun.UPGRADE_LEVEL = 3;
    // Three levels at the old step of 100. At the new step of 50 they are worth 150, still limited
    // by the max.
    gun.BULLET_SPEED_CURRENT = gun.BULLET_SPEED_START + 300;
    gun.BULLET_CAPACITY_CURRENT = 11;
    gun.RELOAD_TIME_CURRENT = 135;
    balance.BULLET_SPEED_SINGLE_UPGRADE_VALUE = 50;
    EXPECT_TRUE(change_->HandGunData(gun));
    EXPECT_EQ(gun.BULLET_SPEED_SINGLE_UPGRADE_VALUE, 50);
    EXPECT_EQ(gun.BULLET_SPEED_CURRENT, std::min(gun.BULLET_SPEED_MAX, gun.BULLET_SPEED_START + 150));
    EXPECT_EQ(gun.BULLET_CAPACITY_CURRENT, 11);
    EXPECT_EQ(gun.RELOAD_TIME_CURRENT, 135);
    EXPECT_EQ(gun.UPGRADE_LEVEL, 3);
    // At a step of 100 the same range had 15 steps. Level 3 fits within 30, so it is kept.
    EXPECT_EQ(gun.TOTAL_UPGRADE_COUNT, 30) << "(4000 - 2500) / 50 is now the longest";
    EXPECT_TRUE(Written(FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME));
}

TEST_F(DataChangeTest, FewerStepsLowerTheLevelAndHoldValuesAtTheirLimits) {
    MissileRain& balance = GameDataControl::Instance().MISSILE_RAIN;
    MissileRainUpgradeData rain = NewUpgradeData(balance);
    // More than the 4 steps the new numbers allow, so the level has to come down.
    rain.UPGRADE_LEVEL = 6;
    balance.MISSILE_COUNT_START = 4;
    balance.MISSILE_COUNT_MAX = 12;
    balance.MISSILE_COUNT_SINGLE_UPGRADE_VALUE = 2;  // 4 steps
    balance.RELOAD_TIME_START = 1600;
    balance.RELOAD_TIME_MIN = 1000;
    balance.RELOAD_TIME_SINGLE_UPGRADE_VALUE = -200;  // 3 steps
    EXPECT_TRUE(change_->MissileRain(rain));
    EXPECT_EQ(rain.TOTAL_UPGRADE_COUNT, 4);
    EXPECT_EQ(rain.UPGRADE_LEVEL, 4);
    // Four levels give 4 + 4 x 2 = 12, exactly the max. The reload has only 3 steps, so 1600 - 4 x
    // 200 = 800 is lifted to the minimum of 1000.
    EXPECT_EQ(rain.MISSILE_COUNT_CURRENT, 12);
    EXPECT_EQ(rain.RELOAD_TIME_CURRENT, 1000);
    EXPECT_EQ(ReadJson(folder_.File(FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME))["UPGRADE_LEVEL"],
              4);
}

// Differs from the hero record, where a changed life, mine or slot price is taken over and
// written.
TEST_F(DataChangeTest, PricesSpeedsAndDamageAreNotCompared) {
    GaussGun& balance = GameDataControl::Instance().GAUSS_GUN;
    GaussGunUpgradeData gauss = NewUpgradeData(balance);
    balance.UPGRADE_PRICE += 10;
    balance.BUY_PRICE += 10;
    balance.BULLET_SPEED += 10;
    balance.DAMAGE += 10;
    EXPECT_FALSE(change_->GaussGun(gauss));
    EXPECT_FALSE(Written(FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME));
}

TEST(UpgradeCount, EachQuantityCountsItsWholeStepsAndTheWeaponTakesTheLongest) {
    struct Case {
        // Each entry gives a name, start, limit and step, then true for the reload times, which
        // fall towards a minimum by a negative step.
        std::vector<StaticQuantity> quantities;
        int total;
    };
    // In the second case the count gives (16 - 6) / 2 = 5. In the third a start equal to its limit
    // counts 0, and the reload gives 900 / 100 = 9. In the last neither quantity can move, so the
    // weapon has no upgrades.
    const Case cases[] = {
        // The hand gun of the upgrade example: speed 1 step, capacity 2, reload 2 (80 / 30 drops the
        // fraction).
        {{{"BULLET_SPEED", 800, 1000, 150, false},
          {"BULLET_CAPACITY", 10, 12, 1, false},
          {"RELOAD_TIME", 200, 120, -30, true}},
         2},
        // A reload step of 0 counts 0; the other quantities decide.
        {{{"MISSILE_COUNT", 6, 16, 2, false}, {"RELOAD_TIME", 2000, 1000, 0, true}}, 5},
        {{{"EFFECT_TIME", 300, 300, 100, false}, {"RELOAD_TIME", 1800, 900, -100, true}}, 9},
        {{{"EFFECT_TIME", 300, 800, 0, false}, {"RELOAD_TIME", 1800, 1800, -100, true}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotalUpgradeCount(c.quantities), c.total);
}

}  // namespace
