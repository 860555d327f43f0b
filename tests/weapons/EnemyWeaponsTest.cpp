#include <gtest/gtest.h>

#include "hero/HeroTestScene.h"
#include "weapons/SmokeBombControl.h"
#include "weapons/WeaponEnemy.h"
#include "weapons/WeaponGrenadeEnemy.h"

using namespace heroTest;

namespace {

// Builds an enemy body without weapon or behaviour. The box is 2 high around a centre at 1.05, so
// it reaches from 0.05 to 2.05 above the given point and stays just clear of the ground.
engine::Object& Soldier(HeroTestScene& s, Vec3 at) {
    engine::Engine::ConstructionScope scope(s.engine);
    engine::Object& o = s.engine.CreateObject("Enemy");
    o.SetTag("Enemy");
    o.SetLayer(ENEMY);
    o.GetTransform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.SetSize(Vec3(0.8f, 2, 0.8f));
    box.SetCenter(Vec3(0, 1.05f, 0));
    return o;
}

}  // namespace

TEST(EnemyWeapons, EnemyGunHitsTheHeroAndTellsItsOwner) {
    HeroTestScene s;
    s.Begin();
    engine::Object& enemy = Soldier(s, Vec3(0, 0, 10));
    GameWeapons::WeaponEnemy* gun = nullptr;
    {
        engine::Engine::ConstructionScope scope(s.engine);
        gun = &enemy.AddComponent<GameWeapons::WeaponEnemy>();
        gun->bulletTemplate = s.bulletTemplate;
        engine::Object& muzzle = s.engine.CreateObject("Muzzle", &enemy.GetTransform());
        // The muzzle lies 0.6 towards the hero, outside the soldier's box, which is 0.4 deep on
        // that side.
        muzzle.GetTransform().SetLocalPosition(Vec3(0, 1.2f, -0.6f));
        gun->bulletSourcePoint = &muzzle.GetTransform();
    }
    int told = 0;
    gun->onFireAvailable = [&] { ++told; };
    gun->Shot(BulletTypes::FREEZER, 20.0f, enemy.GetComponent<engine::Collider>(), Vec3(0, 1.2f, 0), false, 0.0f);
    // From z 9.4 to the hero near 0 a bullet at 20 per second needs about half a second, so one
    // second covers the flight and the call to the owner.
    s.Frames(60);
    EXPECT_EQ(told, 1);
    EXPECT_FLOAT_EQ(s.hero->freezeMultipler, 0.5f) << "a freezer bullet froze the hero";
    EXPECT_EQ(s.hero->lifeCount, 3);
    EXPECT_EQ(s.CountSound(WarSoundIndex::BULLET_FREEZE), 1);
}

TEST(EnemyWeapons, EnemyGrenadeIsThrownInOneMotionOntoItsTarget) {
    HeroTestScene s;
    s.Begin();
    engine::Object& enemy = Soldier(s, Vec3(0, 0, 10));
    GameWeapons::WeaponGrenadeEnemy* weapon = nullptr;
    {
        engine::Engine::ConstructionScope scope(s.engine);
        weapon = &enemy.AddComponent<GameWeapons::WeaponGrenadeEnemy>();
        weapon->grenadeTemplate = s.grenadeTemplate;
        engine::Object& hang = s.engine.CreateObject("Hang", &enemy.GetTransform());
        hang.GetTransform().SetLocalPosition(Vec3(0.3f, 1.6f, 0));
        weapon->grenadeHangPoint = &hang.GetTransform();
    }
    weapon->Shot(BulletTypes::NONE, Vec3(0, 0.1f, 2));
    auto* grenade = dynamic_cast<GameWeapons::GrenadeControl*>(weapon->GrenadeInHand());
    ASSERT_NE(grenade, nullptr);
    EXPECT_FALSE(grenade->IsThrowed);
    s.Frames(40);
    EXPECT_TRUE(grenade->IsThrowed) << "let go after 0.6 s";
    s.Frames(60 * 4);
    // It rolls on to the hero's feet: both the blast's fire and its core reach the hero.
    EXPECT_EQ(s.hero->lifeCount, 1) << "the blast reached the hero";
}

TEST(EnemyWeapons, OverlappingSmokeBombsTheFirstToEndClearsTheSmoke) {
    HeroTestScene s;
    s.Begin();
    auto smoke = engine::MakeTemplate("Smoke Bomb", [](engine::Object& root) {
        auto& bomb = root.AddComponent<GameWeapons::SmokeBombControl>();
        bomb.smokeEffect = &root.GetEngine().CreateObject("Cloud", &root.GetTransform());
    });
    s.engine.Instantiate(*smoke, Vec3(3, 0, 0), engine::QUAT_IDENTITY);
    s.Frames(2);
    EXPECT_TRUE(s.hero->IsAreaInSmoke);
    // The second bomb starts about 2 s after the first. Some 3 s later the first is gone and the
    // flag is off while the second still exists: the flag does not count bombs, and whichever ends
    // first clears it.
    s.Frames(60 * 2);
    s.engine.Instantiate(*smoke, Vec3(-3, 0, 0), engine::QUAT_IDENTITY);
    s.Frames(60 * 3);
    EXPECT_FALSE(s.hero->IsAreaInSmoke);
    EXPECT_EQ(s.engine.FindObjectsOfType<GameWeapons::SmokeBombControl>().size(), 1u);
    s.Frames(60 * 3);
    EXPECT_TRUE(s.engine.FindObjectsOfType<GameWeapons::SmokeBombControl>().empty());
    int clouds = 0;
    // Clouds already marked for removal are left out of the count.
    for (const auto& o : s.engine.ActiveScene().Objects()) clouds += o->Name() == "Cloud" && !o->IsDestroying() ? 1 : 0;
    EXPECT_EQ(clouds, 2) << "both clouds linger after their bombs";
    s.Frames(60 * 6);
    EXPECT_EQ(s.engine.Find("Cloud"), nullptr);
}
