// Spent cases are decoration: they fly without the physics world, rest on the
// ground, fade, and go back to one pool that the next shot reuses.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/HeroTestScene.h"
#include "scenes/HeroTemplates.h"
#include "weapons/WeaponGuns.h"
#include "weapons/ShellEject.h"
#include "weapons/ShellPool.h"

using namespace heroTest;

namespace {

std::vector<GameWeapons::ShellEject*> Shells(HeroTestScene& s, bool includeInactive) {
    return s.engine.FindObjectsOfType<GameWeapons::ShellEject>(includeInactive);
}

}  // namespace

TEST(Shells, ACaseArcsToTheGroundWithoutThePhysicsWorldAndComesBackForTheNextShot) {
    HeroTestScene s;
    // The battle's own case on the test hero's machine gun, thrown from its muzzle.
    engine::Object* gunObject = s.weapons->weapons[static_cast<size_t>(WeaponTypesHero::MACHINE_GUN) - 1];
    ASSERT_NE(gunObject, nullptr);
    auto* gun = gunObject->GetComponent<GameWeapons::WeaponGuns>();
    ASSERT_NE(gun, nullptr);
    gun->shellTemplate = Scenes::HeroTemplates::Shell();
    gun->shellEjectPoint = gun->bulletSourcePoint;
    s.Begin(WeaponTypesHero::MACHINE_GUN);
    ASSERT_TRUE(s.weapons->Shot(Vec3(0, 1.2f, 10)));
    auto shells = Shells(s, false);
    ASSERT_EQ(shells.size(), 1u);
    GameWeapons::ShellEject& shell = *shells[0];
    engine::Object& object = shell.GetGameObject();
    EXPECT_EQ(object.GetComponentInChildren<engine::Collider>(), nullptr);
    EXPECT_EQ(object.GetComponentInChildren<engine::Rigidbody>(), nullptr);
    const Vec3 from = object.GetTransform().Position();
    ASSERT_GT(from.y, shell.restHeight);
    auto* renderer = object.GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Color brass = renderer->GetMaterial().color;

    s.Frames(60);
    EXPECT_FALSE(shell.IsFlying()) << "at rest after a second";
    EXPECT_FLOAT_EQ(object.GetTransform().Position().y, shell.restHeight);
    EXPECT_GT(glm::distance(object.GetTransform().Position(), from), 0.05f) << "it was thrown out";
    EXPECT_TRUE(object.ActiveSelf());

    // Life and fade: three seconds in all.
    s.Frames(150);
    EXPECT_FALSE(object.ActiveSelf()) << "faded and back in the pool";
    GameWeapons::ShellPool& pool = GameWeapons::ShellPool::Of(s.engine);
    EXPECT_EQ(pool.TotalCount(), 1u);
    EXPECT_EQ(pool.FreeCount(), 1u);

    s.Frames(30);
    ASSERT_TRUE(s.weapons->Shot(Vec3(0, 1.2f, 10)));
    EXPECT_TRUE(object.ActiveSelf()) << "the same case again";
    EXPECT_TRUE(shell.IsFlying());
    EXPECT_EQ(renderer->GetMaterial().color, brass) << "its paint back after the fade";
    EXPECT_EQ(pool.TotalCount(), 1u);
    EXPECT_EQ(Shells(s, true).size(), 1u);
}
