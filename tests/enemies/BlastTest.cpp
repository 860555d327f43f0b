#include <gtest/gtest.h>

#include <string>

#include "ActingEnemyFixture.h"
#include "scenes/HeroTemplates.h"
#include "weapons/ExplosionDeathControl.h"

using namespace enemy_test;

namespace {

class Blast : public ActingEnemyTest {
protected:
    // A grenade's blast `distance` in front of the soldier, optionally with a wall in between.
    void Explode(EnemyControl::BaseEnemy& e, float distance, bool isWallBetween) {
        const Vec3 at = e.GetTransform().Position() + Vec3(0.0f, 0.0f, distance);
        if (isWallBetween) Wall(at - Vec3(0.0f, 0.0f, distance * 0.5f), Vec3(3.0f, 3.0f, 0.4f));
        E().Instantiate(*Scenes::HeroTemplates::GrenadeExplosion(), at, engine::QUAT_IDENTITY);
        Frame();
        Frame();
    }
};

struct Placement {
    const char* name;
    float distance;
    bool isWallBetween;
    bool isToughKindDead;  // expert, healing expert, boss
    bool isHit;
};
// The grenade's blast reaches 3 units, its core half as far.
const Placement PLACEMENTS[] = {
    {"close", 1.0f, false, true, true},
    {"at the fringe", 2.6f, false, false, true},
    {"behind a wall", 2.0f, true, false, false},
    {"out of reach", 3.6f, false, false, false},
};

}  // namespace

TEST_F(Blast, ItKillsWhatItsParticlesReachObstaclesShelterAndCloseItBringsDownTheToughKinds) {
    for (const Placement& placement : PLACEMENTS) {
        SCOPED_TRACE(placement.name);
        for (EnemyTypes kind : {EnemyTypes::ROOKIE, EnemyTypes::EXPERT, EnemyTypes::EXPERT_HEAL, EnemyTypes::BOSS}) {
            SCOPED_TRACE(std::string(Constants::EnumName(kind)));
            EnemyControl::BaseEnemy& enemy = Soldier(kind, Vec3(0.0f, 0.0f, -6.0f));
            Explode(enemy, placement.distance, placement.isWallBetween);
            const bool isTough = kind != EnemyTypes::ROOKIE;
            const bool isDead = placement.isHit && (!isTough || placement.isToughKindDead);
            EXPECT_EQ(enemy.IsDeath, isDead);
            if (!isDead) {
                EXPECT_EQ(enemy.IsInjured(), isTough && placement.isHit);
            }
            if (!enemy.IsDeath) enemy.Death(Constants::BulletTypes::HAND_GUN);
            if (!enemy.IsDeath) enemy.Death(Constants::BulletTypes::HAND_GUN);
            for (engine::Object* o : E().FindGameObjectsWithTag("Obstacle")) E().Destroy(o);
            Frame();
        }
    }
}

// The blast is traced from the shared generator: the same seed, the same blast.
TEST_F(Blast, TheSameSeedGivesTheSameParticles) {
    PutHero(Vec3(20.0f, 0.0f, 20.0f));
    auto* blast = E().Instantiate(*Scenes::HeroTemplates::GrenadeExplosion(), Vec3(0.0f, 0.0f, -50.0f),
                                  engine::QUAT_IDENTITY)
                      .GetComponent<GameWeapons::ExplosionDeathControl>();
    ASSERT_NE(blast, nullptr);
    // Two soldiers far out at the fringe, where only some particles arrive.
    EnemyControl::BaseEnemy& a = Soldier(EnemyTypes::ROOKIE, Vec3(-3.0f, 0.0f, 2.0f));
    EnemyControl::BaseEnemy& b = Soldier(EnemyTypes::ROOKIE, Vec3(3.0f, 0.0f, 2.0f));
    (void)a;
    (void)b;
    auto strikes = [&](uint64_t seed) {
        engine::SharedRandom().InitState(seed);
        std::string struck;
        for (int i = 0; i < 20; ++i)
            struck += std::to_string(blast->Burst(Vec3(0.0f, 0.5f, 2.0f), 2.9f, 6).size());
        return struck;
    };
    EXPECT_EQ(strikes(7), strikes(7));
    EXPECT_NE(strikes(7), strikes(8)) << "a few particles: which soldiers they meet depends on the draws";
}
