/*
 * Checks how a battle's enemies are planned: how many come in each attack, in what order the types
 * appear, what they carry and which bonuses they drop. The first tests fill in the counts by hand
 * and call single steps of AttackControl, so the expected numbers can be worked out on paper. The
 * AttackPlan tests select a country in the shared game data and run the whole calculation, then
 * compare the plan with that country's figures. Enemy order, grenade counts and bonuses are
 * parallel lists: the same index means the same enemy.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "battle/AttackControl.h"
#include "battle/BonusControl.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"

using Constants::EnemyTypes;
using Game::AttackControl;

namespace {

AttackControl& NewAttackControl(engine::Engine& e) {
    return e.CreateObject("Attack Control").AddComponent<AttackControl>();
}

// The types whose place in the order is restricted, as the order tests below check.
bool IsSpecial(EnemyTypes t) {
    return t == EnemyTypes::FREEZER || t == EnemyTypes::LOCKER || t == EnemyTypes::FLASHBANG ||
           t == EnemyTypes::SMOKER || t == EnemyTypes::SNIPER;
}

}  // namespace

TEST(AttackControl, AttackSizes) {
    // Here w is the number of ordinary enemies and b the number of bosses, who form one last
    // attack of their own. Sizes grow by one, and what is left over goes beside its equal: 25 is 2
    // + 3 + 4 + 5 + 6 = 20 with another 5. With no ordinary enemies only the boss attack remains.
    struct Case {
        int w, b;
        std::vector<int> sizes;
    } cases[] = {
        {21, 1, {1, 2, 3, 4, 5, 6, 1}},
        {25, 0, {2, 3, 4, 5, 5, 6}},
        {3, 0, {1, 2}},
        {130, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15}},
        {1, 0, {1}},
        {0, 4, {4}},
        {146, 6, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15, 15, 6}},
    };
    engine::Engine e;
    // One control goes through all the cases, so each calculation must clear the sizes left by the
    // one before.
    AttackControl& a = NewAttackControl(e);
    for (const auto& c : cases) {
        a.totalEnemyCountWithoutBoss = c.w;
        a.totalEnemyBossCount = c.b;
        a.CalculateSoldierAttackCount();
        EXPECT_EQ(a.SoldierAttackCounts, c.sizes) << "W = " << c.w << ", B = " << c.b;
        EXPECT_EQ(a.totalAttackCount, static_cast<int>(c.sizes.size()));
        EXPECT_EQ(std::accumulate(a.SoldierAttackCounts.begin(), a.SoldierAttackCounts.end(), 0), c.w + c.b);
    }
}

TEST(AttackControl, SpecialSoldiersNeverComeFirstNorLastBeforeTheBosses) {
    // The order is drawn at random from the engine's seed, so the rules are checked over forty
    // different draws.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Engine e(engine::EngineConfig{seed});
        AttackControl& a = NewAttackControl(e);
        // 22 enemies, one a boss; six special soldiers.
        a.soldierCountList.assign(11, 0);
        a.soldierCountList[static_cast<int>(EnemyTypes::ROOKIE)] = 10;
        a.soldierCountList[static_cast<int>(EnemyTypes::NORMAL)] = 5;
        a.soldierCountList[static_cast<int>(EnemyTypes::FREEZER)] = 2;
        a.soldierCountList[static_cast<int>(EnemyTypes::LOCKER)] = 1;
        a.soldierCountList[static_cast<int>(EnemyTypes::SMOKER)] = 2;
        a.soldierCountList[static_cast<int>(EnemyTypes::SNIPER)] = 1;
        a.soldierCountList[static_cast<int>(EnemyTypes::BOSS)] = 1;
        // The totals must agree with the list by hand: 10 + 5 + 2 + 1 + 2 + 1 = 21 ordinary
        // enemies and one boss.
        a.totalEnemyCount = 22;
        a.totalEnemyBossCount = 1;
        a.totalEnemyCountWithoutBoss = 21;
        a.CreateEnemyOrder();
        ASSERT_EQ(a.EnemyTypeOrder.size(), 22u);
        std::vector<int> counts(11, 0);
        for (size_t i = 0; i < a.EnemyTypeOrder.size(); ++i) {
            EnemyTypes t = a.EnemyTypeOrder[i];
            ++counts[static_cast<size_t>(t)];
            if (IsSpecial(t)) {
                EXPECT_GE(i, 5u) << "seed " << seed;
                // The ordinary enemies take indices 0 to 20, so 19 is the highest index that is
                // not the last one before the boss.
                EXPECT_LE(i, 19u) << "seed " << seed;
            }
        }
        EXPECT_EQ(counts, a.soldierCountList) << "seed " << seed;
        EXPECT_EQ(a.EnemyTypeOrder[21], EnemyTypes::BOSS) << "the boss is the 22nd enemy";
        // Rookies fill the lowest free slots, then normals.
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(a.EnemyTypeOrder[i], EnemyTypes::ROOKIE);
    }
}

TEST(AttackControl, BrokenDataDoesNotLoopForever) {
    engine::Engine e;
    AttackControl& a = NewAttackControl(e);
    // Six specials but only W = 8 (slots 5..6 free for them).
    a.soldierCountList.assign(11, 0);
    a.soldierCountList[static_cast<int>(EnemyTypes::ROOKIE)] = 2;
    a.soldierCountList[static_cast<int>(EnemyTypes::SNIPER)] = 6;
    a.totalEnemyCount = 8;
    a.totalEnemyCountWithoutBoss = 8;
    a.totalEnemyBossCount = 0;
    a.CreateEnemyOrder();
    EXPECT_EQ(a.EnemyTypeOrder.size(), 8u);
    // Only two of the six snipers find a place. The rest are dropped, while the order keeps its
    // full length of eight.
    EXPECT_EQ(std::count(a.EnemyTypeOrder.begin(), a.EnemyTypeOrder.end(), EnemyTypes::SNIPER), 2);
}

// Plans from the shipped balance data.
class AttackPlan : public data_test::DataTest {
protected:
    void SetUp() override {
        Start();
        attack_ = &NewAttackControl(run_->Engine());
    }
    // Sets the shared game data that the plan is made from, so it has to be called before
    // CalculateSoldierData.
    void Country(int index, bool firstBattleCompleted) {
        GameData::DefaultDataControl::Instance().IsFirstBattleCompleted = firstBattleCompleted;
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = index;
    }
    AttackControl* attack_ = nullptr;
};

TEST_F(AttackPlan, FirstBattleIsThreeRookiesInTwoAttacksWithNothingToThrow) {
    Country(100, false);
    attack_->CalculateSoldierData(nullptr);
    EXPECT_EQ(attack_->EnemyTypeOrder, std::vector<EnemyTypes>(3, EnemyTypes::ROOKIE));
    EXPECT_EQ(attack_->SoldierAttackCounts, (std::vector<int>{1, 2}));
    // One entry for each enemy, not for each attack.
    EXPECT_EQ(attack_->GrenadeCounts, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(attack_->totalEnemyBossCount, 0);
}

TEST_F(AttackPlan, StrongestCountryCarriesGrenadesAndSmokeBombsAndIsReusedOnRetry) {
    Country(0, true);
    auto& countries = GameData::CountriesDataControl::Instance();
    attack_->CalculateSoldierData(nullptr);
    ASSERT_EQ(attack_->totalEnemyCount, countries.GetTotalEnemyCount(0));
    const int smokeBombs = countries.GetSmokeBombCount(0);
    int throwers = 0;
    for (size_t i = 0; i < attack_->EnemyTypeOrder.size(); ++i) {
        EnemyTypes t = attack_->EnemyTypeOrder[i];
        int g = attack_->GetGrenadeCount(static_cast<int>(i));
        if (t == EnemyTypes::SMOKER) {
            // Smokers carry the country's smoke bombs in the same list that holds grenades for the
            // others, so they must not be counted as throwers.
            EXPECT_EQ(g, smokeBombs);
        } else if (g > 0) {
            ++throwers;
            EXPECT_LE(g, 4);
            EXPECT_TRUE(t == EnemyTypes::ROOKIE || t == EnemyTypes::NORMAL || t == EnemyTypes::EXPERT ||
                        t == EnemyTypes::EXPERT_HEAL || t == EnemyTypes::GHOST);
        }
    }
    EXPECT_EQ(throwers, countries.GetGrenadeSoldierCount(0));
    EXPECT_EQ(attack_->SoldierAttackCounts.back(), countries.GetSoldierCountList(0)[10])
        << "bosses come together";

    // Copies, because the second calculation works on the same lists.
    auto order = attack_->EnemyTypeOrder;
    auto sizes = attack_->SoldierAttackCounts;
    auto grenades = attack_->GrenadeCounts;
    // Stands for a battle lost in its fourth attack. The plan must come back unchanged while the
    // attack index and the defeat mark are cleared.
    attack_->attackIndex = 3;
    attack_->SetHeroDefeat(true);
    attack_->CalculateSoldierData(nullptr);
    EXPECT_EQ(attack_->EnemyTypeOrder, order);
    EXPECT_EQ(attack_->SoldierAttackCounts, sizes);
    EXPECT_EQ(attack_->GrenadeCounts, grenades);
    EXPECT_EQ(attack_->attackIndex, 0);
    EXPECT_FALSE(attack_->IsHeroDefeat());

    // Another country makes a new plan.
    Country(99, true);
    // No defeat is marked and the country differs, so the earlier plan must not be kept.
    attack_->CalculateSoldierData(nullptr);
    EXPECT_EQ(attack_->countryIndex, 99);
    EXPECT_EQ(attack_->totalEnemyCount, countries.GetTotalEnemyCount(99));
}

TEST_F(AttackPlan, BonusPlanGivesGrenadeBonusesToCarriersAndFewRandomOnes) {
    Country(0, true);
    attack_->CalculateSoldierData(nullptr);
    auto& profile = GameData::DefaultDataControl::Instance();
    // Only purchased kinds may turn up as random bonuses, so buying exactly two tells the check
    // below which ones to accept.
    profile.SetBonusPurchased(Constants::BonusTypes::SHIELD);
    profile.SetBonusPurchased(Constants::BonusTypes::GOLD);
    auto& bonus = run_->Engine().CreateObject("Bonus Control").AddComponent<Game::BonusControl>();
    // Needs the finished attack plan, because enemies that carry something get the grenade bonus
    // and the list is as long as the enemy order.
    bonus.SetBonusses();
    ASSERT_EQ(bonus.bonusList.size(), static_cast<size_t>(attack_->totalEnemyCount));
    int random = 0;
    for (size_t i = 0; i < bonus.bonusList.size(); ++i) {
        auto b = bonus.bonusList[i];
        if (attack_->GetGrenadeCount(static_cast<int>(i)) > 0) {
            EXPECT_EQ(b, Constants::BonusTypes::GRENADE);
        } else if (b != Constants::BonusTypes::NONE) {
            ++random;
            EXPECT_TRUE(b == Constants::BonusTypes::SHIELD || b == Constants::BonusTypes::GOLD);
        }
    }
    EXPECT_GT(random, 0);
    EXPECT_LE(random, bonus.maxBonusCount + 1);

    Country(100, false);
    // The test does not calculate the attack plan again here. SetBonusses itself must take up the
    // first battle and give its three enemies nothing, even with bonuses purchased.
    bonus.SetBonusses();
    EXPECT_EQ(bonus.bonusList, std::vector<Constants::BonusTypes>(3, Constants::BonusTypes::NONE));
}
