/*
 * Fires hand-gun bullets at a rookie and an expert and lets engine frames carry them into the
 * soldiers' colliders, so the test itself does not call Death. FireAt spawns a bullet and Tick
 * moves it on. The expert's wound must last from the first shot to the second, which is why both
 * shots go to the same soldier.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/StandardModules.h"
#include "scenes/HeroTemplates.h"
#include "weapons/Bullet.h"

using Constants::BulletTypes;
using Constants::EnemyTypes;

namespace {

class EnemyBulletHit : public enemy_test::EnemyTest {
protected:
    void SetUp() override {
        // Has to come first: it sets the pointer behind E(), which is null until then.
        EnemyTest::SetUp();
        engine::AddStandardModules(E());
        Scenes::HeroTemplates::SetupLayers(E().GetLayers());
    }

    // A hero's hand-gun bullet fired at the soldier's chest from 5 units in front of it.
    void FireAt(EnemyControl::BaseEnemy& enemy) {
        const engine::Vec3 chest = enemy.GetTransform().Position() + engine::Vec3(0.0f, 1.0f, 0.0f);
        const engine::Vec3 from = chest + enemy.GetTransform().Forward() * 5.0f;
        engine::Object& o = E().Instantiate(*Scenes::HeroTemplates::HandGunBullet(), from, engine::QUAT_IDENTITY);
        auto* bullet = o.GetComponent<GameWeapons::Bullet>();
        ASSERT_NE(bullet, nullptr);
        bullet->BulletType = BulletTypes::HAND_GUN;
        // For a soldier at the origin facing +z, from is (0, 1, 5) and the vector passed is (0, 0,
        // -20).
        bullet->SetBullet(nullptr, glm::normalize(chest - from) * 20.0f, 20.0f);
    }
};

}  // namespace

TEST_F(EnemyBulletHit, HeroBulletsKillThroughTheBodyCollider) {
    auto enemies = CreateAll({EnemyTypes::ROOKIE, EnemyTypes::EXPERT});
    FireAt(*enemies[0]);
    FireAt(*enemies[1]);
    Tick(0.6f, 0.02f);
    EXPECT_TRUE(enemies[0]->IsDeath);
    EXPECT_FALSE(enemies[1]->IsDeath) << "an expert survives the first hit";
    EXPECT_TRUE(enemies[1]->IsInjured());
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 1);
    FireAt(*enemies[1]);
    Tick(0.6f, 0.02f);
    EXPECT_TRUE(enemies[1]->IsDeath);
    EXPECT_EQ(attack->killedEnemyCountAtCurrentAttack, 2);
}
