#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "EnemyFixture.h"
#include "enemies/ActionCancel.h"
#include "enemies/ActionControl.h"
#include "enemies/ActionFinish.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Expert.h"
#include "enemies/Flashbang.h"
#include "enemies/Locker.h"
#include "enemies/SniperMovement.h"
#include "enemies/ThreadControl.h"
#include "enemies/WeaponControl.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/WeaponConstants.h"
#include "weapons/BaseGrenade.h"
#include "weapons/GrenadeControl.h"
#include "weapons/SmokeBombControl.h"
#include "weapons/WeaponEnemy.h"
#include "weapons/WeaponGrenadeEnemy.h"

using Constants::EnemyTypes;

namespace {

// Searches depth first, testing the root before its children, and returns the first match or null.
// If two parts share a name, the one in the earlier branch wins.
engine::Object* FindChild(engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* c : root.GetTransform().Children())
        if (engine::Object* found = FindChild(c->GetGameObject(), name)) return found;
    return nullptr;
}

}  // namespace

using EnemyTemplates = enemy_test::EnemyTest;

TEST_F(EnemyTemplates, EveryKindIsATaggedEnemyTellableAtAGlance) {
    std::set<std::tuple<float, float, float>> helmetColours;
    for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
        SCOPED_TRACE(std::string(entry.name));
        engine::Object& o = E().Instantiate(*Scenes::EnemyTemplates::Enemy(entry.value), engine::Vec3(0.0f),
                                            engine::QUAT_IDENTITY);
        EXPECT_EQ(o.Tag(), "Enemy");
        EXPECT_EQ(o.Layer(), Scenes::BattleLayers::ENEMY);
        auto* enemy = o.GetComponent<EnemyControl::BaseEnemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->enemyType, entry.value);
        EXPECT_EQ(enemy->F.IS_SNIPER_SHOT, entry.value == EnemyTypes::SNIPER) << "snipers step out after shooting";
        auto* collider = o.GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(enemy->bodyCollider, collider);
        EXPECT_EQ(enemy->layerObstacle, Scenes::BattleLayers::Mask(Scenes::BattleLayers::OBSTACLE));
        ASSERT_NE(enemy->injuredIcon, nullptr);
        EXPECT_FALSE(enemy->injuredIcon->ActiveSelf());
        EXPECT_NE(FindChild(o, "Muzzle Point"), nullptr);
        engine::Object* helmet = FindChild(o, "Helmet");
        ASSERT_NE(helmet, nullptr);
        const engine::Color c = helmet->GetComponent<engine::MeshRenderer>()->GetMaterial().color;
        helmetColours.insert({c.x, c.y, c.z});
        if (entry.value == EnemyTypes::LOCKER) {
            EXPECT_NE(dynamic_cast<EnemyControl::Locker*>(enemy), nullptr);
        }
        if (entry.value == EnemyTypes::FLASHBANG) {
            EXPECT_NE(dynamic_cast<EnemyControl::Flashbang*>(enemy), nullptr);
        }
        if (entry.value == EnemyTypes::EXPERT_HEAL) {
            EXPECT_NE(dynamic_cast<EnemyControl::Expert*>(enemy), nullptr);
        }
    }
    EXPECT_EQ(helmetColours.size(), Constants::EnumTraits<EnemyTypes>::ENTRIES.size()) << "one colour per kind";
}

TEST_F(EnemyTemplates, FreezeTintsTheBodyButNotTheInjuryIconAndThawRestoresEachPaint) {
    auto enemies = CreateAll({EnemyTypes::NORMAL});
    engine::Object& o = enemies[0]->GetGameObject();
    // Looks the part up and reads its colour on every call, so the same helper serves before,
    // during and after the freeze. It uses the result of FindChild directly, so the name has to
    // exist.
    auto colourOf = [&](const char* name) {
        return FindChild(o, name)->GetComponent<engine::MeshRenderer>()->GetMaterial().color;
    };
    // Both paints are kept, because the thaw has to give each part its own colour back and not one
    // colour to all.
    const engine::Color torso = colourOf("Torso");
    const engine::Color helmet = colourOf("Helmet");
    enemies[0]->FreezeEnemy(1.0f);
    EXPECT_EQ(colourOf("Torso"), enemies[0]->freezeColor);
    EXPECT_EQ(colourOf("Helmet"), enemies[0]->freezeColor);
    // The bar belongs to the injury icon. This only shows that it did not take the freeze colour,
    // not which colour it has.
    EXPECT_NE(colourOf("Bar"), enemies[0]->freezeColor);
    // Runs 0.1 s past the one second of the freeze.
    Tick(1.1f);
    EXPECT_EQ(colourOf("Torso"), torso);
    EXPECT_EQ(colourOf("Helmet"), helmet);
}

TEST_F(EnemyTemplates, EveryKindCarriesTheSixGunsAThrowingWeaponAndTheAnimator) {
    using Constants::WeaponTypesEnemy;
    for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
        SCOPED_TRACE(std::string(entry.name));
        engine::Object& o = E().Instantiate(*Scenes::EnemyTemplates::Enemy(entry.value), engine::Vec3(0.0f),
                                            engine::QUAT_IDENTITY);
        auto* weapons = o.GetComponent<EnemyControl::WeaponControl>();
        ASSERT_NE(weapons, nullptr);
        for (int slot = 0; slot < EnemyControl::WeaponControl::SLOT_COUNT; ++slot) {
            GameWeapons::WeaponEnemy* gun = weapons->weapons[static_cast<size_t>(slot)];
            ASSERT_NE(gun, nullptr) << "slot " << slot;
            // The slot number doubles as the value of WeaponTypesEnemy, so slot 2 must hold the
            // gun whose type has the value 2. Reordering the enum or the array alone breaks this.
            EXPECT_EQ(gun->weaponType, static_cast<WeaponTypesEnemy>(slot));
            EXPECT_TRUE(gun->bulletTemplate);
            ASSERT_NE(gun->bulletSourcePoint, nullptr);
            // The point must hang below its own gun, so that it moves with it. A point borrowed
            // from another gun fails here.
            EXPECT_TRUE(gun->bulletSourcePoint->IsChildOf(gun->GetTransform()));
            EXPECT_FALSE(gun->GetGameObject().ActiveSelf()) << "hidden until the soldier picks its guns";
        }
        EXPECT_EQ(weapons->colliderEnemy, o.GetComponent<engine::CapsuleCollider>());
        auto* thrower = o.GetComponentInChildren<GameWeapons::WeaponGrenadeEnemy>(true);
        ASSERT_NE(thrower, nullptr);
        ASSERT_TRUE(thrower->grenadeTemplate);
        // The thrown object is instantiated to see which control component it carries, far below
        // the scene at y -50.
        engine::Object& thrown = E().Instantiate(*thrower->grenadeTemplate, engine::Vec3(0.0f, -50.0f, 0.0f),
                                                 engine::QUAT_IDENTITY);
        // Comparing two booleans tests both directions: the SMOKER must have the smoke component
        // and no other kind may. The next line is the mirror image, so each kind throws exactly
        // one of the two.
        EXPECT_EQ(thrown.GetComponent<GameWeapons::SmokeBombControl>() != nullptr, entry.value == EnemyTypes::SMOKER);
        EXPECT_EQ(thrown.GetComponent<GameWeapons::GrenadeControl>() != nullptr, entry.value != EnemyTypes::SMOKER);
        E().Destroy(&thrown);

        auto* anim = o.GetComponent<engine::Animator>();
        ASSERT_NE(anim, nullptr);
        // Parameters are looked up by string, so a name that differs by one letter is a different
        // parameter.
        for (const char* p : {"IsRun", "RunMultipler", "IsMultishot", "IsShot", "IsGrenadeThrow", "IsInjured",
                              "IsDeath", "DeathRandom"})
            EXPECT_TRUE(anim->HasParameter(p)) << p;
        EXPECT_EQ(anim->LayerCount(), 4);
        // Layers are addressed by their enum value, so each shot state must lie on the layer whose
        // number matches its weapon.
        EXPECT_TRUE(anim->HasState(static_cast<int>(Constants::EnemyAnimationLayers::HAND_GUN), "Hand Gun Shot"));
        EXPECT_TRUE(anim->HasState(static_cast<int>(Constants::EnemyAnimationLayers::MACHINE_GUN), "Machine Gun Shot"));
        EXPECT_NE(o.GetComponent<EnemyControl::DecideImplementation>(), nullptr);
        EXPECT_NE(o.GetComponent<EnemyControl::ActionControl>(), nullptr);
        EXPECT_NE(o.GetComponent<EnemyControl::ActionCancel>(), nullptr);
        EXPECT_NE(o.GetComponent<EnemyControl::ActionFinish>(), nullptr);
        EXPECT_NE(o.GetComponent<EnemyControl::EnemyActions>(), nullptr);
        EXPECT_NE(o.GetComponent<EnemyControl::EnemyMovement>(), nullptr);
        EXPECT_NE(o.GetComponent<EnemyControl::ThreadControl>(), nullptr);
        // Fails for a SNIPER without this component and just as much for another kind that has it.
        EXPECT_EQ(o.GetComponent<EnemyControl::SniperMovement>() != nullptr, entry.value == EnemyTypes::SNIPER);
        auto* animation = o.GetComponent<EnemyControl::EnemyAnimation>();
        ASSERT_NE(animation, nullptr);
        // The animation component must drive the animator of its own object, the one whose
        // parameters were checked above.
        EXPECT_EQ(animation->anim, anim);
        ASSERT_NE(animation->enemyBody, nullptr);
        EXPECT_EQ(animation->enemyBody->GetGameObject().Name(), "Enemy Body");
        // Removes the enemy with its weapons before the next kind is built at the same place.
        E().Destroy(&o);
    }
}

// When the smoke's effect ends, the cloud thins out puff by puff and then goes.
TEST_F(EnemyTemplates, ASmokeBombsCloudFadesOutInsteadOfVanishing) {
    engine::Object& bomb =
        E().Instantiate(*Scenes::EnemyTemplates::SmokeBomb(), engine::Vec3(0.0f), engine::QUAT_IDENTITY);
    engine::Object* cloud = FindChild(bomb, "Smoke");
    ASSERT_NE(cloud, nullptr);
    auto puffsOf = [](engine::Object& o) {
        auto systems = o.GetComponentsInChildren<engine::ParticleSystem>(true);
        EXPECT_EQ(systems.size(), 1u);
        return systems.empty() ? nullptr : systems.front();
    };
    engine::ParticleSystem* puffs = puffsOf(*cloud);
    ASSERT_NE(puffs, nullptr);
    Tick(Constants::WeaponConstants::SMOKE_BOMB_DURATION - 0.2f);
    ASSERT_TRUE(puffs->IsEmitting());
    const int full = puffs->ParticleCount();
    EXPECT_GT(full, 10);
    Tick(0.4f);
    engine::Ref<engine::Object> left(cloud);
    ASSERT_NE(left.Get(), nullptr) << "the cloud outlives its bomb";
    EXPECT_FALSE(puffs->IsEmitting()) << "no new puffs once the smoke has ended";
    // A second later part of it is still there, thinner.
    const int atTheEnd = puffs->ParticleCount();
    int last = atTheEnd;
    for (int i = 0; i < 10; ++i) {
        Tick(0.1f);
        EXPECT_LE(puffs->ParticleCount(), last) << "it only thins out";
        last = puffs->ParticleCount();
    }
    ASSERT_NE(left.Get(), nullptr);
    EXPECT_GT(puffs->ParticleCount(), 0);
    EXPECT_LT(puffs->ParticleCount(), atTheEnd);
    Tick(3.0f);
    EXPECT_TRUE(left.Get() == nullptr || left.Get()->IsDestroying()) << "gone once the last puff has faded";
}

// A grenade taken in the hand is a part of the soldier until it goes; once it
// has exploded, freezing, thawing and the ghost's hiding must not reach it.
TEST_F(EnemyTemplates, AGrenadeThatExplodedInTheHandIsNoLongerTintedOrHidden) {
    for (bool isFrozenWhileHeld : {true, false}) {
        SCOPED_TRACE(isFrozenWhileHeld ? "frozen while held" : "hidden while held");
        EnemyControl::BaseEnemy& ghost = *CreateAll({EnemyTypes::GHOST})[0];
        auto* thrower = ghost.GetGameObject().GetComponentInChildren<GameWeapons::WeaponGrenadeEnemy>(true);
        ASSERT_NE(thrower, nullptr);
        thrower->CreateGrenade();
        auto* held = ghost.GetGameObject().GetComponentInChildren<GameWeapons::GrenadeControl>(true);
        ASSERT_NE(held, nullptr);
        auto* grenadeLook = held->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(grenadeLook, nullptr);
        // The soldier's looks are touched while the grenade is held...
        if (isFrozenWhileHeld) {
            ghost.FreezeEnemy(0.5f);
            EXPECT_EQ(grenadeLook->GetMaterial().color, ghost.freezeColor) << "the grenade in hand is a part too";
            Tick(0.6f);
        } else {
            ghost.SetVisiblity(false);
            EXPECT_FALSE(grenadeLook->Enabled());
            ghost.SetVisiblity(true);
        }
        // ...then it is gone, as after its explosion.
        E().Destroy(&held->GetGameObject());
        Tick(0.1f);
        ASSERT_EQ(ghost.GetGameObject().GetComponentInChildren<GameWeapons::GrenadeControl>(true), nullptr);
        ghost.FreezeEnemy(0.5f);
        ghost.SetVisiblity(false);
        ghost.SetVisiblity(true);
        Tick(0.6f);
        EXPECT_FALSE(ghost.F.IS_FROZEN);
        // A part that came after the first look is tinted as well.
        thrower->CreateGrenade();
        auto* next = ghost.GetGameObject().GetComponentInChildren<GameWeapons::GrenadeControl>(true);
        ASSERT_NE(next, nullptr);
        ghost.FreezeEnemy(0.5f);
        EXPECT_EQ(next->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true)->GetMaterial().color,
                  ghost.freezeColor);
        E().Destroy(&next->GetGameObject());
        Tick(0.6f);
    }
}
