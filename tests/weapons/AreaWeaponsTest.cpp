/*
 * Tests the two weapons that strike an area, missile rain and freeze circle, by tapping a ground
 * point and stepping the scene. Hooks are set before the tap, so that reloads and frozen enemies
 * are collected as they happen and compared afterwards. The frame counts follow from flight
 * distances and speeds at 60 frames per second, so a change to a weapon's speed or height calls
 * for new counts.
 */
#include <gtest/gtest.h>

#include <map>

#include "hero/HeroTestScene.h"

using namespace heroTest;

namespace {

// Every rocket's landing column, by the bullet's identity, while they fall.
struct RocketWatch {
    std::map<const GameWeapons::Bullet*, Vec3> columns;
    void Look(HeroTestScene& s) {
        for (auto* b : s.Bullets()) {
            // Takes bodies falling faster than 1 unit per second and keeps the first sighting, so
            // the stored height is the one near the drop. The pointer serves as a key and is not
            // followed later, when the bullet may be gone.
            if (b->velocity.y < -1.0f && !columns.count(b)) columns[b] = b->GetTransform().Position();
        }
    }
};

}  // namespace

TEST(MissileRain, FiveRocketsWithinTwoAndAHalfSecondsAroundTheTapAndBackToTheLastWeapon) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::HAND_GUN);
    std::vector<WeaponTypesHero> reloads;
    HeroControl::HeroHooks::Get().statusBarShot = [&](const HeroControl::BulletData& d) {
        if (d.COUNT == 0) reloads.push_back(d.WEAPON_TYPE);
    };
    s.weapons->Data(WeaponTypesHero::MISSILE_RAIN).MISSILE_COUNT = 5;
    s.weapons->SetActiveWeapon(WeaponTypesHero::MISSILE_RAIN);
    s.Frames(20);
    const Vec3 target(5, 0, 4);
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(target));
    s.Frames(10);
    EXPECT_EQ(s.backToLast, 1);
    EXPECT_EQ(reloads, std::vector<WeaponTypesHero>{WeaponTypesHero::MISSILE_RAIN});
    RocketWatch watch;
    // 150 frames are the 2.5 seconds in which all five rockets must start. Looking after every
    // single frame matters: a rocket falls 1 unit per frame, which is why the height check allows
    // 1.1.
    for (int i = 0; i < 150; ++i) {
        s.Frames(1);
        watch.Look(s);
    }
    EXPECT_EQ(s.CountSound(WarSoundIndex::MISSILE), 5);
    ASSERT_EQ(watch.columns.size(), 5u);
    for (const auto& [bullet, column] : watch.columns) {
        EXPECT_LE(glm::distance(Vec3(column.x, 0, column.z), target), 6.0f + 1e-3f);
        EXPECT_NEAR(column.y, 30.0f, 1.1f) << "dropped from 30 units up at 60 per second";
    }
    // A fall of 30 units at 60 per second takes 30 frames, so 40 are enough even for a rocket that
    // started last.
    s.Frames(40);
    EXPECT_TRUE(s.Bullets().empty()) << "every rocket landed and exploded";
    EXPECT_TRUE(s.engine.FindObjectsOfType<GameWeapons::MissileCreator>().empty());
}

TEST(MissileRain, OnAnObstacleTopEveryRocketFallsOnTheTappedPoint) {
    HeroTestScene s;
    s.AddTarget(Vec3(6, 0, 0), OBSTACLE, "Obstacle", Vec3(2, 2, 2));
    s.Frames(2);
    engine::Object* o = nullptr;
    {
        engine::Engine::ConstructionScope scope(s.engine);
        o = &s.engine.CreateObject("Creator");
        o->AddComponent<GameWeapons::MissileCreator>();
    }
    auto* creator = o->GetComponent<GameWeapons::MissileCreator>();
    // Repeated because the point on open ground may vary within its 6 units, while the obstacle's
    // top must come back exactly.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(creator->GetMissileTarget(Vec3(6, 2, 0)), Vec3(6, 2, 0));
        Vec3 open = creator->GetMissileTarget(Vec3(-6, 0, 0));
        EXPECT_LE(glm::distance(open, Vec3(-6, 0, 0)), 6.0f);
        EXPECT_EQ(open.y, 0.0f);
    }
}

TEST(FreezeCircle, FreezesOnlyTheEnemiesInsideItsRadiusWhenTheRocketLands) {
    HeroTestScene s;
    std::vector<std::pair<std::string, float>> frozen;
    HeroControl::HeroHooks::Get().freezeEnemy = [&](engine::Object& enemy, float seconds) {
        frozen.emplace_back(enemy.Name(), seconds);
    };
    // Seen from the target (1, 0, -2), this enemy is about 2.2 units away and the next one about
    // 8.6, one on either side of the freeze radius.
    Target& inside = s.AddTarget(Vec3(3, 0, -3), ENEMY, "Enemy");
    inside.GetGameObject().SetName("Inside");
    Target& outside = s.AddTarget(Vec3(-4, 0, -9), ENEMY, "Enemy");
    outside.GetGameObject().SetName("Outside");
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    s.weapons->SetActiveWeapon(WeaponTypesHero::FREEZE_CIRCLE);
    s.Frames(20);
    const Vec3 target(1, 0, -2);
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(target));
    s.Frames(10);
    EXPECT_EQ(s.backToLast, 1);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::FREEZE_CIRCLE).COUNT, 0);
    auto rockets = s.engine.FindObjectsOfType<GameWeapons::IceRocket>();
    ASSERT_EQ(rockets.size(), 1u);
    // With the 10 frames above this makes about 1.2 s, too short for the 1.41 s flight; the 30
    // frames further down bring it to about 1.7 s.
    s.Frames(60);
    EXPECT_FALSE(rockets[0]->isLanded) << "a 14.1 unit flight at 10 per second";
    EXPECT_TRUE(frozen.empty());
    s.Frames(30);
    ASSERT_TRUE(rockets[0]->isLanded);
    EXPECT_NEAR(rockets[0]->landingPoint.x, target.x, 0.05f);
    EXPECT_NEAR(rockets[0]->landingPoint.z, target.z, 0.05f);
    ASSERT_EQ(frozen.size(), 1u);
    EXPECT_EQ(frozen[0].first, "Inside");
    EXPECT_FLOAT_EQ(frozen[0].second, 5.0f);
    EXPECT_EQ(s.CountSound(WarSoundIndex::ICE_AREA), 1);
    s.Frames(60 * 8);
    EXPECT_EQ(frozen.size(), 1u) << "frozen once, at the landing";
    EXPECT_TRUE(s.engine.FindObjectsOfType<GameWeapons::IceRocket>().empty()) << "removed after the effect time + 2 s";
}
