#include <gtest/gtest.h>

#include "hero/HeroTestScene.h"

using namespace heroTest;

namespace {

int Count(HeroTestScene& s, WeaponTypesHero type) { return s.weapons->Data(type).COUNT; }

// Gives null when the weapon in hand is no grenade weapon, so a test must make grenades active
// before it uses the result.
GameWeapons::WeaponGrenadeHero* Grenades(HeroTestScene& s) {
    return dynamic_cast<GameWeapons::WeaponGrenadeHero*>(s.weapons->weapon);
}

}  // namespace

TEST(Grenades, TwoTapsTakeAndThrowAndTheBlastKillsAtTheTarget) {
    HeroTestScene s;
    Target& enemy = s.AddTarget(Vec3(7, 0, 0), ENEMY, "Enemy");
    s.Begin(WeaponTypesHero::GRENADE);
    ASSERT_NE(Grenades(s), nullptr);
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(7, 0, 0)));
    s.Frames(12);
    EXPECT_NE(Grenades(s)->GrenadeInHand(), nullptr) << "the first tap takes a grenade in hand";
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 5);
    EXPECT_FALSE(s.swipe->IsShooting);

    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(7, 0, 0)));
    s.Frames(12);
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 4);
    EXPECT_TRUE(s.swipe->IsGrenadeThrow);
    // Taps are ignored while the throw plays.
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(7, 0, 0)));
    s.Frames(40);
    EXPECT_FALSE(s.swipe->IsGrenadeThrow);
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 4);
    EXPECT_FALSE(Grenades(s)->isGrenadeReady) << "the ignored tap took no new grenade";
    EXPECT_EQ(s.engine.FindObjectsOfType<GameWeapons::GrenadeControl>().size(), 1u);
    s.Frames(60 * 4);
    // Right at the blast: struck by its fire and by its core.
    EXPECT_EQ(enemy.hits, (std::vector<BulletTypes>{BulletTypes::NONE, BulletTypes::NONE}));
    EXPECT_EQ(s.CountSound(WarSoundIndex::EXPLOSION_MEDIUM), 1);
    EXPECT_TRUE(s.engine.FindObjectsOfType<GameWeapons::GrenadeControl>().empty());
}

TEST(Grenades, AWeaponChangePutsTheGrenadeAwayUnused) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::GRENADE);
    auto* grenades = Grenades(s);
    ASSERT_TRUE(s.weapons->Shot(Vec3(5, 0, 0)));
    ASSERT_NE(grenades->GrenadeInHand(), nullptr);
    s.weapons->SetActiveWeapon(WeaponTypesHero::HAND_GUN);
    // Five seconds outlast the fuse, so a grenade still live after the change of weapon would have
    // exploded by now.
    s.Frames(60 * 5);
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 5);
    EXPECT_EQ(s.CountSound(WarSoundIndex::EXPLOSION_MEDIUM), 0);
    EXPECT_FALSE(grenades->isGrenadeReady);
    // Back to the grenade: the next tap takes a new one in hand, it does not throw.
    s.weapons->SetActiveWeapon(WeaponTypesHero::GRENADE);
    ASSERT_TRUE(s.weapons->Shot(Vec3(5, 0, 0)));
    EXPECT_TRUE(s.weapons->isGrenadeReady);
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 5);
}

TEST(Grenades, HeldForFourSecondsItExplodesBelowTheHandAndCostsOne) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::GRENADE);
    s.Script().Tap(s.Frame() + 1, 0, s.Screen(Vec3(5, 0, 0)));
    s.Frames(10);
    auto* grenade = Grenades(s)->GrenadeInHand();
    ASSERT_NE(grenade, nullptr);
    const float handY = grenade->GetTransform().Position().y;
    std::vector<Vec3> explosions;
    // The hook runs during the explosion, while the grenade can still be found; afterwards its
    // position could no longer be read.
    HeroControl::HeroHooks::Get().cameraShake = [&](float, float, bool) {
        for (auto* g : s.engine.FindObjectsOfType<GameWeapons::GrenadeControl>()) {
            explosions.push_back(g->GetTransform().Position());
        }
    };
    // With the 10 frames above this makes 230, or 3.83 s, and the grenade is still whole. The next
    // 20 lead to 4.17 s, past the end of the fuse.
    s.Frames(60 * 4 - 20);
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 5);
    s.Frames(20);
    EXPECT_EQ(Count(s, WeaponTypesHero::GRENADE), 4);
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(explosions[0].y, handY - 2.5f, 1e-3f);
    EXPECT_FALSE(s.weapons->isGrenadeReady);
    EXPECT_FALSE(s.anim->isGrenadeReady);
    s.Frames(2);
    EXPECT_EQ(Grenades(s)->GrenadeInHand(), nullptr);
}

TEST(Grenades, LaunchVelocityHitsTheTargetOnFlatGround) {
    // The targets lie about 10, 3.2, 12 and 16.6 units away in different directions. The upward
    // speed is the same for all of them, so the flight lasts equally long and distance changes the
    // horizontal speed alone.
    const std::vector<Vec3> targets = {Vec3(8, 0.1f, 6), Vec3(-3, 0.1f, 1), Vec3(0, 0.1f, -12), Vec3(14, 0.1f, -9)};
    for (const Vec3& target : targets) {
        SCOPED_TRACE(target.x);
        HeroTestScene s;
        s.Frames(1);
        engine::Object& g = s.engine.Instantiate(*s.grenadeTemplate, Vec3(0, 1.6f, 0), engine::QUAT_IDENTITY);
        auto* grenade = g.GetComponent<GameWeapons::GrenadeControl>();
        // Puts the fuse far beyond the 8 s that 400 steps of 0.02 s can last, so that the grenade
        // cannot explode in flight.
        grenade->explodeTime = 100.0f;
        grenade->TargetPos = target;
        const Vec3 v = grenade->CalculateLaunchVelocity();
        EXPECT_NEAR(v.y, 18.44f, 0.01f);
        grenade->Throw();
        // Where the stepped flight comes down through the target's height.
        Vec3 previous = g.GetTransform().Position();
        // 1000 stands for not landed yet: it ends the loop once replaced, and fails the checks
        // below if the grenade never comes down.
        Vec3 landed(1000.0f);
        for (int step = 0; step < 400 && landed.x == 1000.0f; ++step) {
            s.Frames(1, 0.02f);
            const Vec3 now = g.GetTransform().Position();
            if (previous.y > target.y && now.y <= target.y) {
                // A step can carry the grenade well past the target's height, so the crossing is
                // interpolated. From 0.3 above to 0.1 below, the weight is 0.3 / 0.4 = 0.75 of the
                // way.
                landed = glm::mix(previous, now, (previous.y - target.y) / (previous.y - now.y));
            }
            previous = now;
        }
        EXPECT_NEAR(landed.x, target.x, 0.1f);
        EXPECT_NEAR(landed.z, target.z, 0.1f);
    }
}

TEST(Grenades, AirBurstLeavesNoCrater) {
    HeroTestScene s;
    s.Frames(1);
    std::vector<bool> holes;
    s.explosionTemplate = engine::MakeTemplate("Explosion", [&holes](engine::Object& root) {
        engine::Object& hole = root.GetEngine().CreateObject("Hole", &root.GetTransform());
        (void)hole;
        (void)holes;
    });
    // Both rounds explode at the same height of 3 and differ in isGrounded alone, so the flag
    // decides about the crater, not the position.
    for (bool grounded : {false, true}) {
        engine::Object& g = s.engine.Instantiate(*s.grenadeTemplate, Vec3(0, 3, 0), engine::QUAT_IDENTITY);
        auto* grenade = g.GetComponent<GameWeapons::GrenadeControl>();
        grenade->impactEffectTemplate = s.explosionTemplate;
        grenade->IsThrowed = true;
        grenade->isGrounded = grounded;
        grenade->Explode();
        engine::Object* effect = s.engine.Find("Explosion");
        ASSERT_NE(effect, nullptr);
        // After an air burst the hole still exists in the effect and is merely switched off.
        EXPECT_EQ(effect->GetTransform().FindDeep("Hole")->GetGameObject().ActiveSelf(), grounded);
        // Removed before the next round, or Find could return this effect instead of the new one.
        s.engine.Destroy(effect);
        s.Frames(1);
    }
}

TEST(Mines, LaidOnlyCloseAroundTheHeroAndNeverOnAnotherMine) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MINE);
    struct Case {
        Vec3 at;
        bool lays;
    };
    // The order matters, since all cases share one scene: (2, 0, 0) is free the first time and
    // taken the second. The last point is about 2.1 from the hero and 3.8 from the first mine, so
    // it is allowed.
    for (Case c : {Case{Vec3(2.9f, 0, 0), false}, Case{Vec3(0, 0, 2.86f), false}, Case{Vec3(2, 0, 0), true},
                   Case{Vec3(2, 0, 0), false}, Case{Vec3(-1.5f, 0, -1.5f), true}}) {
        SCOPED_TRACE(c.at.x);
        const int before = Count(s, WeaponTypesHero::MINE);
        s.Script().Tap(s.Frame() + 1, 0, s.Screen(c.at));
        s.Frames(12);
        EXPECT_EQ(Count(s, WeaponTypesHero::MINE), before - (c.lays ? 1 : 0));
        // A refused tap must end the shot as well, or the next case's tap would not be heard.
        EXPECT_FALSE(s.swipe->IsShooting);
    }
    EXPECT_EQ(s.engine.FindObjectsOfType<GameWeapons::MineControl>().size(), 2u);
    EXPECT_EQ(s.CountSound(WarSoundIndex::MINE_DROP), 2);
}

TEST(Mines, AnEnemyStepsOnAMineWhichComesBackAboveCapacity) {
    HeroTestScene s;
    s.Begin(WeaponTypesHero::MINE);
    ASSERT_TRUE(s.weapons->Shot(Vec3(2, 0, 0)));
    ASSERT_TRUE(s.weapons->Shot(Vec3(-2, 0, 0)));
    s.weapons->WeaponReloaded(WeaponTypesHero::MINE);  // 3 of 3 in stock, 2 laid
    s.Frames(5);
    Target& enemy = s.AddTarget(Vec3(2, 0, 0.3f), ENEMY, "Enemy", Vec3(0.6f, 2, 0.6f));
    s.Frames(5);
    // Standing on it: struck by the blast's fire and by its core.
    EXPECT_EQ(enemy.hits, (std::vector<BulletTypes>{BulletTypes::NONE, BulletTypes::NONE}));
    EXPECT_EQ(Count(s, WeaponTypesHero::MINE), 4);
    EXPECT_EQ(s.engine.FindObjectsOfType<GameWeapons::MineControl>().size(), 1u);
}
