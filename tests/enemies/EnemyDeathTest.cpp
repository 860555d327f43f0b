/*
 * Covers what follows a hit: death or injury, healing, freezing, release of grid cells and removal
 * of the body. The tests call Death directly, without firing bullets, and read the outcome from
 * the soldier, its collider and icon, and the kill count shared through the attack control. Time
 * moves only through frames, so hits given in a row land at the same moment. Grid cells need more
 * preparation: a soldier holds none until WalkIn has brought it into the area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyMovement.h"

using Constants::BulletTypes;
using Constants::EnemyTypes;
using Constants::GridValues;

using EnemyDeath = enemy_test::EnemyTest;

TEST_F(EnemyDeath, HitsPerKind) {
    struct Case {
        EnemyTypes kind;
        // Applied one after the other with no frame in between, so a boss cannot heal between its
        // two hits.
        std::vector<BulletTypes> hits;
        bool dead;
        bool injured;
    } cases[] = {
        {EnemyTypes::ROOKIE, {BulletTypes::HAND_GUN}, true, false},
        {EnemyTypes::NORMAL, {BulletTypes::SHOT_GUN}, true, false},
        {EnemyTypes::GHOST, {BulletTypes::GAUSS_GUN}, true, false},
        {EnemyTypes::SNIPER, {BulletTypes::MACHINE_GUN}, true, false},
        {EnemyTypes::EXPERT, {BulletTypes::HAND_GUN}, false, true},
        {EnemyTypes::EXPERT, {BulletTypes::HAND_GUN, BulletTypes::ROCKET_LAUNCHER}, true, false},
        {EnemyTypes::EXPERT_HEAL, {BulletTypes::HAND_GUN, BulletTypes::HAND_GUN}, true, false},
        {EnemyTypes::BOSS, {BulletTypes::MACHINE_GUN}, false, true},
        {EnemyTypes::BOSS, {BulletTypes::MACHINE_GUN, BulletTypes::MACHINE_GUN}, true, false},
        // The enemies' own special bullets never harm an enemy.
        {EnemyTypes::ROOKIE, {BulletTypes::LOCKER, BulletTypes::FLASHBANG, BulletTypes::FREEZER}, false, false},
        {EnemyTypes::EXPERT, {BulletTypes::FREEZER, BulletTypes::LOCKER}, false, false},
    };
    std::vector<EnemyTypes> kinds;
    for (const Case& c : cases) kinds.push_back(c.kind);
    auto enemies = CreateAll(kinds);
    int expectedKills = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EnemyControl::BaseEnemy* enemy = enemies[i];
        // The count is shared by all soldiers in the test, so each case is judged by its
        // difference.
        const int killsBefore = attack->killedEnemyCountAtCurrentAttack;
        for (BulletTypes b : c.hits) enemy->Death(b);
        SCOPED_TRACE("case " + std::to_string(i) + " " + std::string(Constants::EnumName(c.kind)));
        EXPECT_EQ(enemy->IsDeath, c.dead);
        if (!c.dead) {
            EXPECT_EQ(enemy->IsInjured(), c.injured);
        }
        EXPECT_EQ(enemy->bodyCollider->Enabled(), !c.dead);
        EXPECT_EQ(enemy->injuredIcon->ActiveSelf(), c.injured);
        EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack - killsBefore, c.dead ? 1 : 0);
        expectedKills += c.dead ? 1 : 0;
        // A dead soldier counts once, whatever hits it afterwards.
        if (c.dead) {
            enemy->Death(BulletTypes::HAND_GUN);
            EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack - killsBefore, 1);
        }
    }
    // Seven of the eleven cases die, so the total is 7; counting the extra hits too would give 14.
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, expectedKills);
}

TEST_F(EnemyDeath, HealingTimesPerKind) {
    auto enemies = CreateAll({EnemyTypes::EXPERT, EnemyTypes::EXPERT_HEAL, EnemyTypes::BOSS});
    for (auto* e : enemies) e->Death(BulletTypes::HAND_GUN);
    for (auto* e : enemies) {
        EXPECT_TRUE(e->IsInjured());
        EXPECT_EQ(e->enemyMovement->moveSpeed, e->enemyMovement->moveSpeedDefault * 0.5f);
        EXPECT_TRUE(e->enemyAnimation->anim->GetBool("IsInjured"));
    }
    // 2.2 s lies past the boss's 2 s and well short of the healer's 5 s.
    Tick(2.2f);
    EXPECT_TRUE(enemies[0]->IsInjured());
    EXPECT_TRUE(enemies[1]->IsInjured());
    EXPECT_FALSE(enemies[2]->IsInjured()) << "the boss heals after 2 s";
    EXPECT_EQ(enemies[2]->enemyMovement->moveSpeed, enemies[2]->enemyMovement->moveSpeedDefault);
    EXPECT_FALSE(enemies[2]->enemyAnimation->anim->GetBool("IsInjured"));
    // Brings the total to about 5.2 s, which leaves the healer's icon some 0.2 s to shrink after
    // healing.
    Tick(3.0f);
    EXPECT_TRUE(enemies[0]->IsInjured()) << "an expert never heals";
    EXPECT_FALSE(enemies[1]->IsInjured()) << "the healer heals after 5 s";
    EXPECT_FALSE(enemies[1]->injuredIcon->ActiveSelf()) << "the icon has shrunk away";
    // Healed soldiers survive one more hit.
    enemies[1]->Death(BulletTypes::HAND_GUN);
    // An unhealed boss would die here, as two hits are enough for it.
    enemies[2]->Death(BulletTypes::HAND_GUN);
    EXPECT_FALSE(enemies[1]->IsDeath);
    EXPECT_FALSE(enemies[2]->IsDeath);
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 0);
}

TEST_F(EnemyDeath, SniperOutsideTheAreaTakesNoDamage) {
    auto enemies = CreateAll({EnemyTypes::SNIPER});
    // The flag alone makes the difference: once it is true, a single hand-gun hit kills this same
    // sniper.
    enemies[0]->F.IS_SNIPER_IS_INSIDE = false;
    enemies[0]->Death(BulletTypes::GAUSS_GUN);
    EXPECT_FALSE(enemies[0]->IsDeath);
    enemies[0]->F.IS_SNIPER_IS_INSIDE = true;
    enemies[0]->Death(BulletTypes::HAND_GUN);
    EXPECT_TRUE(enemies[0]->IsDeath);
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 1);
}

TEST_F(EnemyDeath, DeathReleasesTheCellsAndTheBodySinksAway) {
    auto enemies = CreateAll({EnemyTypes::NORMAL, EnemyTypes::ROOKIE});
    EnemyControl::BaseEnemy* enemy = enemies[0];
    EXPECT_EQ(enemy->F.GRID_INDEX, engine::Vec2i(-1, -1)) << "no cell is held before the walk-in ends";
    WalkIn(enemies);
    const engine::Vec2i cell = enemy->F.GRID_INDEX;
    ASSERT_NE(cell, engine::Vec2i(-1, -1)) << "the soldier holds the cell it walked into";
    ASSERT_EQ(grid->GetGridIndexFromWorldPosition(enemy->GetTransform().Position()), cell);
    // Where it stands (the grid's outer ring is never tagged) and where it walks to.
    const engine::Vec2i held(std::clamp(cell.x, 1, control->gridCountX - 2), std::clamp(cell.y, 1, control->gridCountY - 2));
    // A border cell is moved inwards: with 20 columns, a soldier in column 0 is looked up in
    // column 1.
    EXPECT_EQ(area->GetGridValue(held), GridValues::CHARACTER);
    const engine::Vec2i target(18, 40);
    // Claimed by hand, so that Death has a target to release besides the cell the soldier stands
    // on.
    enemy->F.TARGET_GRID_INDEX = target;
    control->SetGridValue(target, GridValues::EMPTY, GridValues::TARGET_POS);
    ASSERT_EQ(area->GetGridValue(target), GridValues::TARGET_POS);

    enemy->Death(BulletTypes::HAND_GUN);
    EXPECT_EQ(area->GetGridValue(held), GridValues::EMPTY);
    // Covers the nine cells from (17, 39) to (19, 41), so a mark left beside the target fails too.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(area->GetGridValue(target + engine::Vec2i(dx, dy)), GridValues::EMPTY);

    // It lies for 2 s, sinks 2 units at 2.5 units/s, then leaves the battle.
    engine::Ref<engine::Object> body(&enemy->GetGameObject());
    const float startY = enemy->GetTransform().Position().y;
    // Stops 0.1 s before the sinking starts, so the height must be exactly unchanged.
    Tick(1.9f);
    ASSERT_TRUE(body);
    EXPECT_EQ(enemy->GetTransform().Position().y, startY);
    EXPECT_EQ(creator->GetActiveEnemies().size(), 2u) << "dead bodies stay listed until removed";
    // 2 s of lying plus 2 / 2.5 = 0.8 s of sinking ends at 2.8 s; this reaches 3.4 s. The
    // soldier's object is gone after this, so the test looks only at body and the list.
    Tick(1.5f);
    EXPECT_FALSE(body);
    ASSERT_EQ(creator->GetActiveEnemies().size(), 1u);
    EXPECT_EQ(creator->GetActiveEnemies()[0], enemies[1]);
}

TEST_F(EnemyDeath, FreezeTintsAndASecondFreezeRestartsTheTimer) {
    auto enemies = CreateAll({EnemyTypes::NORMAL});
    EnemyControl::BaseEnemy* enemy = enemies[0];
    enemy->FreezeEnemy(1.0f);
    EXPECT_TRUE(enemy->F.IS_FROZEN);
    Tick(0.8f);
    enemy->FreezeEnemy(1.0f);
    // Brings the clock to 1.6 s: the first freeze would have ended at 1.0 s, the second runs until
    // 1.8 s.
    Tick(0.8f);
    EXPECT_TRUE(enemy->F.IS_FROZEN) << "counted from the second freeze";
    Tick(0.4f);
    EXPECT_FALSE(enemy->F.IS_FROZEN);
    // Dying frozen thaws at once.
    enemy->FreezeEnemy(5.0f);
    // No frame runs after the 5 s freeze begins, so only Death can have ended it.
    enemy->Death(BulletTypes::HAND_GUN);
    EXPECT_FALSE(enemy->F.IS_FROZEN);
}
