/*
 * Exercises the enemy creator from drawing spawn points to following one attack with the next.
 * SetAvailableEnemyStartPos must run before an attack's CreateEnemy calls, since it draws the list
 * of point indices that they use up from the front. Kinds come from the attack plan by a running
 * count that carries on across attacks. Later tests cover orders sent to soldiers already in the
 * list, and how kills counted by the attack control bring new soldiers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EnemyFixture.h"
#include "enemies/Locker.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/GameConstants.h"

using Constants::EnemyTypes;

using EnemyCreator = enemy_test::EnemyTest;

TEST_F(EnemyCreator, AnAttackUsesDistinctAvailableSpawnPoints) {
    // The hero stands at the bottom-left spawn point: the points around it are off limits.
    const engine::Vec3 heroAt = control->enemyCreateDatas[0].CREATE_POS;
    heroObject->GetTransform().SetPosition(heroAt);
    for (int attackSize : {3, 15}) {
        creator->SetAvailableEnemyStartPos(attackSize);
        ASSERT_EQ(creator->createPositionOrder.size(), static_cast<size_t>(attackSize));
        // A set drops repeats: 15 draws with one index used twice would leave 14.
        std::set<int> distinct(creator->createPositionOrder.begin(), creator->createPositionOrder.end());
        EXPECT_EQ(distinct.size(), static_cast<size_t>(attackSize));
        for (int i : creator->createPositionOrder) {
            // Both bounds are asserted, not just expected, because the index is used to read the
            // list right after.
            ASSERT_GE(i, 0);
            ASSERT_LT(static_cast<size_t>(i), creator->availableEnemyCreateDatas.size());
            EXPECT_GE(glm::distance(creator->availableEnemyCreateDatas[static_cast<size_t>(i)].CREATE_POS, heroAt),
                      Constants::GamePlayConstants::MIN_DISTANCE_FROM_HERO_FOR_CREATE);
        }
    }
    // Asking for more than there are points must not hang the battle.
    const size_t available = creator->availableEnemyCreateDatas.size();
    // With 20 points, for example, asking for 25 must yield 20.
    creator->SetAvailableEnemyStartPos(static_cast<int>(available) + 5);
    EXPECT_EQ(creator->createPositionOrder.size(), available);
}

TEST_F(EnemyCreator, EnemiesCountOnAcrossAttacksAtTheirDrawnPoints) {
    attack->EnemyTypeOrder = {EnemyTypes::ROOKIE, EnemyTypes::GHOST, EnemyTypes::LOCKER, EnemyTypes::EXPERT_HEAL,
                              EnemyTypes::BOSS};
    int n = 0;
    for (int attackSize : {2, 3}) {
        creator->SetAvailableEnemyStartPos(attackSize);
        for (int i = 0; i < attackSize; ++i, ++n) {
            // Copied before CreateEnemy, which takes the front index; afterwards front() belongs
            // to the next soldier, or the list is empty.
            const Game::EnemyCreateData point =
                creator->availableEnemyCreateDatas[static_cast<size_t>(creator->createPositionOrder.front())];
            creator->CreateEnemy();
            EnemyControl::BaseEnemy* enemy = creator->GetActiveEnemies().back();
            // Indexed by n, not i: the second attack's first soldier has i 0 but n 2, so it is the
            // locker.
            const EnemyTypes kind = attack->EnemyTypeOrder[static_cast<size_t>(n)];
            EXPECT_EQ(enemy->enemyType, kind);
            EXPECT_EQ(enemy->F.CREATE_INDEX, n);
            EXPECT_EQ(enemy->GetGameObject().Name(), std::string(Constants::EnumName(kind)) + " (" +
                                                         std::to_string(n) + ")");
            EXPECT_EQ(enemy->GetGameObject().Layer(), Scenes::BattleLayers::ENEMY);
            // No frame has run yet, so the soldier has not begun to walk in.
            EXPECT_LT(glm::distance(enemy->GetTransform().Position(), point.CREATE_POS), 1e-4f);
        }
    }
    EXPECT_EQ(creator->enemyCount, 5);
    EXPECT_EQ(creator->GetActiveEnemies().size(), 5u);
}

TEST_F(EnemyCreator, HeroLockReachesLivingAndLaterEnemies) {
    auto first = CreateAll({EnemyTypes::LOCKER, EnemyTypes::NORMAL});
    creator->SendEnemiesHeroLocked(true);
    for (auto* e : first) EXPECT_TRUE(e->F.IS_HERO_LOCKED);
    // CreateAll appends to the plan, so this soldier takes entry 2, the flashbang, and not the
    // locker again.
    auto later = CreateAll({EnemyTypes::FLASHBANG});
    EXPECT_TRUE(later[0]->F.IS_HERO_LOCKED) << "created while the lock holds";
    creator->SendEnemiesHeroLocked(false);
    for (auto* e : creator->GetActiveEnemies()) EXPECT_FALSE(e->F.IS_HERO_LOCKED);
}

TEST_F(EnemyCreator, RevealingGhostsSkipsTheDeadAndTheOtherKinds) {
    auto enemies = CreateAll({EnemyTypes::GHOST, EnemyTypes::GHOST, EnemyTypes::NORMAL});
    // One hit kills a ghost, yet its body stays in the creator's list, so ShowGhosts has to pass
    // over it.
    enemies[1]->Death(Constants::BulletTypes::HAND_GUN);
    creator->ShowGhosts(true);
    EXPECT_TRUE(enemies[0]->IsShowInvisibleEnabled);
    EXPECT_FALSE(enemies[1]->IsShowInvisibleEnabled);
    EXPECT_FALSE(enemies[2]->IsShowInvisibleEnabled);
    auto later = CreateAll({EnemyTypes::GHOST});
    EXPECT_FALSE(later[0]->IsShowInvisibleEnabled) << "not revealed until the next press";
}

TEST_F(EnemyCreator, KillingAnAttackBringsTheNextOneFromTheAttackControl) {
    attack->EnemyTypeOrder = {EnemyTypes::ROOKIE, EnemyTypes::NORMAL, EnemyTypes::EXPERT, EnemyTypes::SMOKER,
                              EnemyTypes::BOSS};
    // Soldiers 0 and 1 form the first attack, 2 to 4 the second; together they use up the five
    // planned kinds.
    attack->SoldierAttackCounts = {2, 3};
    attack->totalAttackCount = 2;
    attack->attackIndex = 0;
    attack->killedEnemyCountAtCurrentAttack = 0;
    // Starts from the counts above, so two kills now end the attack despite the fixture's total of
    // 1000.
    attack->Attack();
    ASSERT_EQ(creator->GetActiveEnemies().size(), 2u);
    E().Tick(0.02f);
    for (auto* e : creator->GetActiveEnemies()) e->Death(Constants::BulletTypes::HAND_GUN);
    // The second kill ended the attack, so the next three came at once.
    const auto all = creator->GetActiveEnemies();
    // The two bodies are still listed: 2 dead plus 3 new.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 0);
    EXPECT_EQ(attack->attackIndex, 2);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)]->F.CREATE_INDEX, i);
        EXPECT_EQ(all[static_cast<size_t>(i)]->enemyType, attack->EnemyTypeOrder[static_cast<size_t>(i)]);
        EXPECT_FALSE(all[static_cast<size_t>(i)]->IsDeath);
    }
    E().Tick(0.02f);
    all[2]->Death(Constants::BulletTypes::HAND_GUN);
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 0) << "the expert survives its first hit";
    // The smoker has no second life, so one hit counts; with three soldiers in this attack, one
    // kill does not end it.
    all[3]->Death(Constants::BulletTypes::SHOT_GUN);
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 1);
}
