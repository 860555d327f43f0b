/*
 * Checks the numbers a soldier fights with, first as ConstantsLoader returns them per kind and
 * difficulty, then as they end up in the F of soldiers made by the real creator. The first test
 * pins view angles and aim radii to literals, so the later-battles test can use a loader as its
 * yardstick. The fixture tests write the shared data singletons and the attack plan before
 * CreateAll, because F is filled by the time that call returns.
 */
#include <gtest/gtest.h>

#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "enemies/ConstantsLoader.h"
#include "EnemyFixture.h"
#include "foundation/EnemyConstants.h"

using Constants::DifficultyTypes;
using Constants::EnemyTypes;
using EnemyControl::ConstantsLoader;

namespace {

// Rows are filled by position, so the field order has to match the table: {ROOKIE, 60, 6.0f, 2.2f}
// gives viewAngle 60 and aim 6.
struct KindRow {
    EnemyTypes kind;
    float viewAngle;
    float aim;
    float reload;
};

// The values players meet per kind on NORMAL.
const KindRow KIND_ROWS[] = {
    {EnemyTypes::ROOKIE, 60, 6.0f, 2.2f},    {EnemyTypes::NORMAL, 60, 5.5f, 2.0f},
    {EnemyTypes::LOCKER, 65, 5.0f, 1.8f},    {EnemyTypes::FLASHBANG, 65, 5.0f, 1.8f},
    {EnemyTypes::FREEZER, 70, 4.5f, 1.8f},   {EnemyTypes::EXPERT, 70, 3.5f, 1.6f},
    {EnemyTypes::SMOKER, 65, 4.5f, 1.8f},    {EnemyTypes::EXPERT_HEAL, 70, 3.5f, 1.6f},
    {EnemyTypes::SNIPER, 70, 1.5f, 1.8f},    {EnemyTypes::GHOST, 75, 2.5f, 1.5f},
    {EnemyTypes::BOSS, 80, 0.5f, 1.2f},
};

// Copies a time table into a vector, the type it is compared with below, so that EXPECT_EQ can
// check length and contents in one go.
std::vector<float> List(const Constants::TimeTable& t) { return {t.begin(), t.end()}; }

}  // namespace

TEST(ConstantsLoader, OnlyTheRookieEasesOffOnEasy) {
    const ConstantsLoader normal(DifficultyTypes::NORMAL);
    const ConstantsLoader easy(DifficultyTypes::EASY);
    for (const KindRow& row : KIND_ROWS) {
        SCOPED_TRACE(std::string(Constants::EnumName(row.kind)));
        EXPECT_EQ(normal.GetViewAngle(row.kind), row.viewAngle);
        EXPECT_EQ(normal.GetAimDeviationRadius(row.kind), row.aim);
        EXPECT_EQ(normal.GetThinkTime(row.kind), List(Constants::EnemyConstants::ThinkTimes(row.kind)));
        EXPECT_EQ(normal.GetWaitingTime(row.kind), List(Constants::EnemyConstants::WaitingTimes(row.kind)));
        EXPECT_EQ(easy.GetWaitingTime(row.kind), normal.GetWaitingTime(row.kind)) << "waits never ease off";
        // On EASY the rookie's view narrows from 60 to 40 and its aim radius widens from 6 to 10;
        // the other kinds must match NORMAL.
        if (row.kind == EnemyTypes::ROOKIE) {
            EXPECT_EQ(easy.GetViewAngle(row.kind), 40.0f);
            EXPECT_EQ(easy.GetAimDeviationRadius(row.kind), 10.0f);
            EXPECT_EQ(easy.GetThinkTime(row.kind), List(Constants::EnemyConstantsEasy::THINK_TIME_ROOKIE));
        } else {
            EXPECT_EQ(easy.GetViewAngle(row.kind), row.viewAngle);
            EXPECT_EQ(easy.GetAimDeviationRadius(row.kind), row.aim);
            EXPECT_EQ(easy.GetThinkTime(row.kind), normal.GetThinkTime(row.kind));
        }
    }
    const auto unknown = static_cast<EnemyTypes>(42);
    EXPECT_EQ(normal.GetViewAngle(unknown), 0.0f);
    EXPECT_EQ(easy.GetAimDeviationRadius(unknown), 0.0f);
    // An unknown kind gets a list holding one 0, not an empty list, so reading the first entry
    // stays valid.
    EXPECT_EQ(normal.GetThinkTime(unknown), std::vector<float>{0.0f});
    EXPECT_EQ(normal.GetWaitingTime(unknown), std::vector<float>{0.0f});
}

using EnemyLoadData = enemy_test::EnemyTest;

TEST_F(EnemyLoadData, FirstBattleMakesEveryKindAnEasyRookie) {
    GameData::DefaultDataControl::Instance().IsFirstBattleCompleted = false;
    // Differs from the 99 used in the capacity check below, so a capacity looked up for the
    // selected country shows up wherever the two differ.
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(3);
    // Soldier 1, the smoker, is planned 4 grenades, so its expected 0 comes from the first-battle
    // rule and not from the plan.
    attack->GrenadeCounts = {0, 4};
    auto enemies = CreateAll({EnemyTypes::BOSS, EnemyTypes::SMOKER});
    auto& countries = GameData::CountriesDataControl::Instance();
    for (EnemyControl::BaseEnemy* enemy : enemies) {
        const auto& F = enemy->F;
        SCOPED_TRACE(std::string(Constants::EnumName(enemy->enemyType)));
        EXPECT_EQ(F.VIEW_ANGLE, 40.0f);
        EXPECT_EQ(F.AIM_DEVIATION_RADIUS, 10.0f);
        EXPECT_EQ(F.THINK_TIME, List(Constants::EnemyConstantsEasy::THINK_TIME_ROOKIE));
        // Waits are the exception: they stay those of the soldier's own kind, not the rookie's.
        EXPECT_EQ(F.WAITING_TIME, List(Constants::EnemyConstants::WaitingTimes(enemy->enemyType)));
        EXPECT_EQ(F.REMEMBER_TIME, 1.0f);
        EXPECT_EQ(F.GUN_RELOAD_TIME, 2.0f);
        EXPECT_EQ(F.BULLET_CAPACITY, countries.GetBulletCapacity(enemy->enemyType, F.IS_MULTISHOT_ENABLE, 99));
        EXPECT_EQ(F.BULLET_COUNT, F.BULLET_CAPACITY);
        EXPECT_EQ(F.GRENADE_COUNT, 0) << "no grenades in the first battle";
        EXPECT_TRUE(F.IS_FIRE_AVAILABLE);
    }
}

TEST_F(EnemyLoadData, LaterBattlesUseTheKindAndTheCountry) {
    GameData::DefaultDataControl::Instance().IsFirstBattleCompleted = true;
    GameData::DefaultDataControl::Instance().GameDifficulty = DifficultyTypes::EASY;
    const int country = 50;
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(country);
    // Read by creation index, so the expert gets 3 and the boss 2.
    attack->GrenadeCounts = {0, 3, 0, 2};
    auto enemies = CreateAll({EnemyTypes::ROOKIE, EnemyTypes::EXPERT, EnemyTypes::SNIPER, EnemyTypes::BOSS});
    auto& countries = GameData::CountriesDataControl::Instance();
    const ConstantsLoader easy(DifficultyTypes::EASY);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const EnemyTypes kind = enemies[i]->enemyType;
        const auto& F = enemies[i]->F;
        SCOPED_TRACE(std::string(Constants::EnumName(kind)));
        EXPECT_EQ(F.CREATE_INDEX, static_cast<int>(i));
        EXPECT_EQ(F.VIEW_ANGLE, easy.GetViewAngle(kind));
        EXPECT_EQ(F.AIM_DEVIATION_RADIUS, easy.GetAimDeviationRadius(kind));
        EXPECT_EQ(F.THINK_TIME, easy.GetThinkTime(kind));
        EXPECT_EQ(F.GUN_RELOAD_TIME, Constants::EnemyConstants::GunReloadTime(kind));
        EXPECT_EQ(F.REMEMBER_TIME, countries.GetCurrentRememberTime(kind, country));
        EXPECT_EQ(F.BULLET_CAPACITY, countries.GetBulletCapacity(kind, F.IS_MULTISHOT_ENABLE, country));
        EXPECT_EQ(F.GRENADE_COUNT, attack->GrenadeCounts[i]);
    }
    // A literal beside the loader comparison: on NORMAL a rookie would have 60.
    EXPECT_EQ(enemies[0]->F.VIEW_ANGLE, 40.0f) << "the easy rookie";
    EXPECT_EQ(enemies[3]->F.REMEMBER_TIME, Constants::EnemyConstants::BOSS_REMEMBER_TIME);
}
