/*
 * Tests how soldiers notice, remember and lose the hero, and what follows from it: drawing the
 * ghost, the hero's count of watchers and turning towards the hero. The usual path is to create
 * soldiers, settle them at known places with the hero out of sight, then move the hero between
 * AHEAD and BEHIND and tick long enough for a new look. Walls on the obstacle layer block the line
 * of sight. Expected values depend on the soldier facing +z, so Settle also resets the rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/MeshRenderer.h"
#include "data/HeroDataControl.h"
#include "hero/Hero.h"

using Constants::BulletTypes;
using Constants::EnemyTypes;
using engine::Vec3;

namespace {

// One soldier at the origin facing +z, the hero 6 units ahead, physics on.
class HeroWatch : public enemy_test::EnemyTest {
protected:
    void SetUp() override {
        // Must come first, since the lines below use the engine and the hero object that the base
        // class provides.
        EnemyTest::SetUp();
        engine::AddStandardModules(E());
        heroObject->SetTag("Hero");
        heroObject->GetTransform().SetPosition(AHEAD);
    }

    // Walks the soldiers in while nobody can see the hero, then stands them where
    // the test wants them, facing +z.
    void Settle(const std::vector<EnemyControl::BaseEnemy*>& enemies, const std::vector<Vec3>& at) {
        // The hero's place is saved and restored, so callers may move the hero before settling.
        // Without the detour a soldier could see the hero on its way in, and the checks for a
        // first sight would fail.
        const Vec3 heroAt = heroObject->GetTransform().Position();
        heroObject->GetTransform().SetPosition(Vec3(0.0f, -100.0f, 0.0f));
        WalkIn(enemies);
        // The lists are matched by index, so at needs a place for every enemy.
        for (size_t i = 0; i < enemies.size(); ++i)
            enemies[i]->GetTransform().SetPositionAndRotation(at[i], engine::QUAT_IDENTITY);
        heroObject->GetTransform().SetPosition(heroAt);
    }

    EnemyControl::BaseEnemy& Soldier(EnemyTypes kind) {
        EnemyControl::BaseEnemy* enemy = CreateAll({kind})[0];
        Settle({enemy}, {Vec3(0.0f)});
        return *enemy;
    }

    void Wall(const Vec3& at) {
        engine::Object& o = E().CreateObject("Obstacle");
        // This is the layer that the enemies' obstacle mask looks for. On another layer the box
        // would not count as an obstacle to their sight.
        o.SetLayer(Scenes::BattleLayers::OBSTACLE);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().SetSize(Vec3(4.0f, 3.0f, 0.5f));
    }

    static bool Drawn(EnemyControl::BaseEnemy& enemy) {
        engine::Object* torso = nullptr;
        // The torso's renderer stands for the whole body. An enemy without a torso is reported as
        // not drawn.
        for (auto* r : enemy.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->GetGameObject().Name() == "Torso") torso = &r->GetGameObject();
        return torso != nullptr && torso->GetComponent<engine::MeshRenderer>()->Enabled();
    }

    static constexpr Vec3 AHEAD{0.0f, 0.0f, 6.0f};
    static constexpr Vec3 BEHIND{0.0f, 0.0f, -6.0f};
};

}  // namespace

TEST_F(HeroWatch, SeeingLosingAndForgettingTheHero) {
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::ROOKIE);
    // The absences below are chosen around this value: 0.5 s is shorter and 1.2 s is longer.
    ASSERT_EQ(enemy.F.REMEMBER_TIME, 1.0f);
    Tick(0.15f);
    EXPECT_TRUE(enemy.F.IS_SEE_HERO);
    EXPECT_TRUE(enemy.F.IS_FIRST_SEE);
    EXPECT_TRUE(enemy.F.IS_HERO_LOCATION_KNOW);
    EXPECT_EQ(enemy.F.REMEMBER_HERO_GRID_INDEX, grid->GetGridIndexFromWorldPosition(AHEAD));

    // Out of the field of view for less than the remember time: still known, not a first sight again.
    heroObject->GetTransform().SetPosition(BEHIND);
    Tick(0.5f);
    EXPECT_FALSE(enemy.F.IS_SEE_HERO);
    // The mark of a first sight is gone while the hero is out of view, although its location is
    // still known.
    EXPECT_FALSE(enemy.F.IS_FIRST_SEE);
    EXPECT_TRUE(enemy.F.IS_HERO_LOCATION_KNOW);
    heroObject->GetTransform().SetPosition(AHEAD);
    Tick(0.15f);
    EXPECT_TRUE(enemy.F.IS_SEE_HERO);
    EXPECT_FALSE(enemy.F.IS_FIRST_SEE);

    // Lost for longer than the remember time: forgotten, and the next sight is a first one.
    heroObject->GetTransform().SetPosition(BEHIND);
    Tick(1.2f);
    EXPECT_FALSE(enemy.F.IS_HERO_LOCATION_KNOW);
    heroObject->GetTransform().SetPosition(AHEAD);
    Tick(0.15f);
    EXPECT_TRUE(enemy.F.IS_FIRST_SEE);
}

TEST_F(HeroWatch, AnObstacleBlocksSightAndHidesTheGhostUnlessRevealed) {
    // Created without Soldier, because the drawing has to be checked before the settling runs any
    // frames.
    EnemyControl::BaseEnemy& ghost = *CreateAll({EnemyTypes::GHOST})[0];
    EXPECT_TRUE(Drawn(ghost)) << "drawn at creation until the first look";
    Settle({&ghost}, {Vec3(0.0f)});
    // Halfway between the ghost at z 0 and the hero at z 6.
    Wall(Vec3(0.0f, 0.0f, 3.0f));
    Tick(0.25f);
    EXPECT_FALSE(ghost.F.IS_SEE_HERO);
    EXPECT_FALSE(Drawn(ghost));
    // The wall stays, so being drawn and seeing the hero are shown to be separate: the ghost
    // appears but still sees nothing.
    ghost.IsShowInvisibleEnabled = true;
    Tick(0.15f);
    EXPECT_TRUE(Drawn(ghost));
    EXPECT_FALSE(ghost.F.IS_SEE_HERO);
}

TEST_F(HeroWatch, AnInjuredSoldierKeepsWatching) {
    EnemyControl::BaseEnemy& expert = Soldier(EnemyTypes::EXPERT);
    heroObject->GetTransform().SetPosition(BEHIND);
    expert.Death(BulletTypes::HAND_GUN);
    ASSERT_TRUE(expert.IsInjured());
    Tick(0.3f);
    // Confirms that the injured soldier starts without sight, so the sighting below must come from
    // a look taken after the hit.
    EXPECT_FALSE(expert.F.IS_SEE_HERO);
    heroObject->GetTransform().SetPosition(AHEAD);
    Tick(0.15f);
    EXPECT_TRUE(expert.F.IS_SEE_HERO);
}

TEST_F(HeroWatch, TheHeroCountsTheSoldiersThatSeeIt) {
    auto& hero = heroObject->AddComponent<HeroControl::Hero>();
    auto enemies = CreateAll({EnemyTypes::NORMAL, EnemyTypes::NORMAL});
    Settle(enemies, {Vec3(0.0f), Vec3(2.0f, 0.0f, 0.0f)});
    // Nobody has seen the hero during the walk-in, so the count starts from a clean 0.
    EXPECT_EQ(hero.SeeEnemyCount, 0);
    Tick(0.15f);
    EXPECT_EQ(hero.SeeEnemyCount, 2);
    Tick(0.3f);
    EXPECT_EQ(hero.SeeEnemyCount, 2) << "counted once per sighting, not per look";
    enemies[0]->Death(BulletTypes::HAND_GUN);
    // The dead soldier's sighting is taken back inside Death, before any tick.
    EXPECT_EQ(hero.SeeEnemyCount, 1);
    heroObject->GetTransform().SetPosition(BEHIND);
    Tick(0.15f);
    // Only the living soldier is subtracted here. Taking the dead one off a second time would give
    // -1.
    EXPECT_EQ(hero.SeeEnemyCount, 0);
}

TEST_F(HeroWatch, TargetInFieldOfViewNeedsAngleAndAClearLine) {
    // Both settings come before the soldier is created, so that it gets its values from the chosen
    // country and not from the first battle. The assert below fixes the angle the rest relies on.
    GameData::DefaultDataControl::Instance().IsFirstBattleCompleted = true;
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(50);
    EnemyControl::BaseEnemy& enemy = Soldier(EnemyTypes::FREEZER);
    ASSERT_EQ(enemy.F.VIEW_ANGLE, 70.0f);
    const Vec3 eye = enemy.PhysicControlPoint();
    EXPECT_TRUE(enemy.IsTargetInFOW(eye + Vec3(0.0f, 0.0f, 5.0f)));
    // The 70 degrees are the full width of the view, 35 to each side. At 5 units ahead, 34 degrees
    // is 3.37 units to the side and still inside, while 36 degrees is 3.63 units and outside.
    EXPECT_TRUE(enemy.IsTargetInFOW(eye + Vec3(std::tan(glm::radians(34.0f)) * 5.0f, 0.0f, 5.0f)));
    EXPECT_FALSE(enemy.IsTargetInFOW(eye + Vec3(std::tan(glm::radians(36.0f)) * 5.0f, 0.0f, 5.0f)));
    EXPECT_FALSE(enemy.IsTargetInFOW(eye - Vec3(0.0f, 0.0f, 5.0f)));
    Wall(Vec3(0.0f, 0.0f, 2.5f));
    // Lets the world take in the new wall before the line is tested against it.
    Tick(0.05f);
    // The same target was visible before, so only the wall can explain the change.
    EXPECT_FALSE(enemy.IsTargetInFOW(eye + Vec3(0.0f, 0.0f, 5.0f)));
}

TEST_F(HeroWatch, LookingAtTheHeroTurnsAtOnceUnlessFrozenOrStillWalkingIn) {
    EnemyControl::BaseEnemy& enemy = *CreateAll({EnemyTypes::NORMAL})[0];
    engine::Transform& t = enemy.GetTransform();
    // Both are saved before anything moves, as the reference for not having turned.
    const engine::Quat start = t.Rotation();
    const Vec3 forward = t.Forward();
    // Square to its side, out of its field of view.
    heroObject->GetTransform().SetPosition(t.Position() + t.Right() * 6.0f);
    enemy.F.IS_LOOK_TO_HERO = true;
    Tick(0.05f, 0.02f);
    ASSERT_FALSE(enemy.F.IS_INSIDE_THE_GAME);
    EXPECT_LT(glm::length(t.Forward() - forward), 1e-4f) << "not inside the area yet";
    WalkIn({&enemy});
    enemy.FreezeEnemy(0.5f);
    // The walk-in may have turned the soldier, so the old rotation is put back once it is frozen.
    // Otherwise the comparison with forward would say nothing about the freeze.
    t.SetRotation(start);
    Tick(0.2f);
    EXPECT_LT(glm::length(t.Forward() - forward), 1e-4f) << "frozen";
    // Together with the 0.2 s before, this passes the end of the 0.5 s freeze by 0.1 s.
    Tick(0.4f);
    Vec3 toHero = heroObject->GetTransform().Position() - t.Position();
    // The height is removed because the soldier turns only around the vertical axis. The tight
    // tolerance in the next check shows a full turn and not one still under way.
    toHero.y = 0.0f;
    EXPECT_LT(glm::length(t.Forward() - glm::normalize(toHero)), 1e-4f);
}
