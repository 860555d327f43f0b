#include <gtest/gtest.h>

#include "hero/HeroTestScene.h"

using namespace heroTest;

namespace {

// Fires the weapon in hand at a ground point straight through WeaponControl.
bool Fire(HeroTestScene& s, Vec3 target) { return s.weapons->Shot(target); }

}  // namespace

TEST(Bullets, HandGunBulletThatOnlyHitsTheBorderFreesTheNextShot) {
    HeroTestScene s;
    s.AddTarget(Vec3(0, 0, 12), BORDER, "Border", Vec3(40, 3, 1));
    s.Begin();
    ASSERT_TRUE(Fire(s, Vec3(0, 1.2f, 10)));
    // The hand gun holds back the next shot while its bullet is under way. A bullet that meets
    // nothing but the border must release it too, or the hero could not fire again.
    EXPECT_FALSE(s.weapons->IsFireAvailable);
    ASSERT_EQ(s.Bullets().size(), 1u);
    s.Frames(40);  // 20 units per second, 11 units to go
    EXPECT_TRUE(s.weapons->IsFireAvailable);
    EXPECT_TRUE(s.Bullets().empty());
    EXPECT_EQ(s.CountSound(WarSoundIndex::BULLET_HAND_GUN), 1);
}

// However a hero's bullet ends, the hero may fire again, and its weapon hears
// about it exactly once.
TEST(Bullets, ABulletThatEndsWithoutAHitStillFreesTheNextShotExactlyOnce) {
    struct Ending {
        const char* name;
        Vec3 aim;           // from the muzzle, 1.2 units up
        bool isDestroyed;   // taken away in flight (e.g. with the battle)
        bool isBorderAhead;
        int frames;
    };
    const Ending ENDINGS[] = {
        {"out of time, fired over everything", Vec3(0, 4.0f, 10), false, false, 60 * 10 - 10},
        {"out of time, fired into the open", Vec3(0, 1.2f, 10), false, false, 60 * 10 - 10},
        {"destroyed in flight", Vec3(0, 1.2f, 10), true, false, 5},
        {"hit the border, then destroyed", Vec3(0, 1.2f, 10), false, true, 60},
    };
    for (const Ending& ending : ENDINGS) {
        SCOPED_TRACE(ending.name);
        HeroTestScene s;
        if (ending.isBorderAhead) s.AddTarget(Vec3(0, 0, 12), BORDER, "Border", Vec3(40, 3, 1));
        s.Begin();
        ASSERT_TRUE(Fire(s, ending.aim));
        ASSERT_EQ(s.Bullets().size(), 1u);
        GameWeapons::Bullet& bullet = *s.Bullets().front();
        int heard = 0;
        bullet.AddFireAvailable([&heard] { ++heard; });
        EXPECT_FALSE(s.weapons->IsFireAvailable);
        s.Frames(ending.frames - 1);
        if (ending.frames > 60) {
            EXPECT_FALSE(s.weapons->IsFireAvailable) << "still flying";
        }
        if (ending.isDestroyed) s.engine.Destroy(&bullet.GetGameObject());
        s.Frames(ending.frames > 60 ? 60 : 1);
        EXPECT_TRUE(s.Bullets().empty());
        EXPECT_TRUE(s.weapons->IsFireAvailable);
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(Fire(s, Vec3(0, 1.2f, 10))) << "the hero fires again";
    }
}

TEST(Bullets, AStrongBulletFreesTheFireOnceThoughItPassesThroughEnemies) {
    HeroTestScene s;
    s.AddTarget(Vec3(0, 0, 4), ENEMY, "Enemy");
    s.AddTarget(Vec3(0, 0, 7), ENEMY, "Enemy");
    s.Begin();
    s.weapons->IsStrongBullet = true;
    ASSERT_TRUE(Fire(s, Vec3(0, 1.2f, 10)));
    int heard = 0;
    s.Bullets().front()->AddFireAvailable([&heard] { ++heard; });
    s.Frames(60 * 11);
    EXPECT_EQ(heard, 1);
}

TEST(Bullets, StrongMachineGunBulletKillsTwoEnemiesInALineAndStopsAtAnObstacle) {
    // The same line of targets at 4, 7, 10 and 13 units is shot at twice: a strong bullet goes
    // through both enemies and ends at the wall, a plain one ends at the first enemy.
    for (bool strong : {true, false}) {
        SCOPED_TRACE(strong);
        HeroTestScene s;
        Target& first = s.AddTarget(Vec3(0, 0, 4), ENEMY, "Enemy");
        Target& second = s.AddTarget(Vec3(0, 0, 7), ENEMY, "Enemy");
        Target& wall = s.AddTarget(Vec3(0, 0, 10), OBSTACLE, "Obstacle", Vec3(4, 3, 1));
        Target& behind = s.AddTarget(Vec3(0, 0, 13), ENEMY, "Enemy");
        s.Begin(WeaponTypesHero::MACHINE_GUN);
        s.weapons->IsStrongBullet = strong;
        ASSERT_TRUE(Fire(s, Vec3(0, 1.2f, 10)));
        EXPECT_TRUE(s.weapons->IsFireAvailable) << "the machine gun never blocks";
        s.Frames(60);
        EXPECT_EQ(first.hits, std::vector<BulletTypes>{BulletTypes::MACHINE_GUN});
        EXPECT_EQ(second.hits.size(), strong ? 1u : 0u);
        EXPECT_EQ(wall.hits.size(), strong ? 1u : 0u);
        EXPECT_TRUE(behind.hits.empty());
        EXPECT_TRUE(s.Bullets().empty());
    }
}

TEST(Bullets, ShotGunPelletsSixDegreesApartTheSecondAtTwentyAndGonePastTheirRange) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::SHOT_GUN);
    const Vec3 source = s.weapons->weapon->BulletSourcePosition();
    // Aiming at the muzzle's own x and height sends the shot straight along z, so a pellet's angle
    // to that axis is its spread: 3 degrees for the first, 6 between the two.
    ASSERT_TRUE(Fire(s, Vec3(source.x, source.y, 10)));
    auto bullets = s.Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    const Vec3 a = bullets[0]->velocity;
    const Vec3 b = bullets[1]->velocity;
    EXPECT_NEAR(glm::length(a), 25.0f, 1e-3f);
    EXPECT_NEAR(glm::length(b), 20.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(a, b), 6.0f, 1e-2f);
    EXPECT_NEAR(engine::Angle(a, Vec3(0, 0, 1)), 3.0f, 1e-2f);
    EXPECT_EQ(bullets[0]->BulletType, BulletTypes::SHOT_GUN);
    EXPECT_EQ(bullets[1]->BulletType, BulletTypes::NONE) << "the second pellet keeps the template's type";
    EXPECT_FLOAT_EQ(bullets[0]->range, 6.0f);
    // In 0.2 s the pellets cover 5 and 4 units, both less than 6. After 30 more frames they would
    // have flown 17.5 and 14.
    s.Frames(12);
    EXPECT_EQ(s.Bullets().size(), 2u) << "within range after 0.2 s";
    s.Frames(30);
    EXPECT_TRUE(s.Bullets().empty()) << "both pellets vanished past 6 units";
}

TEST(Bullets, ABulletNeverHitsItsShooter) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    // Aim back through the hero's own body.
    auto* gun = s.weapons->weapon;
    ASSERT_NE(gun, nullptr);
    gun->Shot(BulletTypes::MACHINE_GUN, 20.0f, s.heroCollider, Vec3(0, 1.2f, -10), false, 0.0f);
    // Stands on the bullet's path behind the hero. Without this target, untouched lives could also
    // mean that the bullet had simply vanished.
    Target& behind = s.AddTarget(Vec3(0, 0, -6), ENEMY, "Enemy");
    s.Frames(60);
    EXPECT_EQ(s.hero->lifeCount, 3);
    EXPECT_EQ(behind.hits.size(), 1u) << "the bullet passed the shooter and hit what was behind";
}

TEST(Bullets, KnifeStrokeKillsWhatTheBladeTouchesButNeverTheHolder) {
    HeroTestScene s;
    Target& close = s.AddTarget(Vec3(0, 0, 1.2f), ENEMY, "Enemy");
    s.Begin(WeaponTypesHero::KNIFE);
    s.Frames(5);
    EXPECT_TRUE(close.hits.empty()) << "the blade is off until a stroke";
    ASSERT_TRUE(Fire(s, Vec3(0)));
    // Three frames are 0.05 s, well within the stroke, and the enemy must be hit once although he
    // stays in reach of the blade.
    s.Frames(3);
    EXPECT_EQ(close.hits, std::vector<BulletTypes>{BulletTypes::NONE});
    EXPECT_EQ(s.hero->lifeCount, 3);
    EXPECT_EQ(s.CountSound(WarSoundIndex::WHIP), 1);
    s.Frames(20);
    auto* knife = dynamic_cast<GameWeapons::WeaponKnife*>(s.weapons->weapon);
    ASSERT_NE(knife, nullptr);
    EXPECT_FALSE(knife->colKnife->Enabled()) << "the blade is off again after 0.25 s";
    // The stroke below must still succeed with this count, so a check for ammunition must not be
    // applied to the knife.
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::KNIFE).COUNT, -1) << "the knife's count is never looked at";
    EXPECT_TRUE(Fire(s, Vec3(0)));
}
