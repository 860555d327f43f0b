#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "EnemyFixture.h"
#include "enemies/Expert.h"
#include "enemies/Flashbang.h"
#include "enemies/Locker.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using Constants::EnemyTypes;

namespace {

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

TEST_F(EnemyTemplates, FreezeTintsTheBodyButNotTheInjuryIconAndThawRestoresWhite) {
    auto enemies = CreateAll({EnemyTypes::NORMAL});
    engine::Object& o = enemies[0]->GetGameObject();
    enemies[0]->FreezeEnemy(1.0f);
    auto colourOf = [&](const char* name) {
        return FindChild(o, name)->GetComponent<engine::MeshRenderer>()->GetMaterial().color;
    };
    EXPECT_EQ(colourOf("Torso"), enemies[0]->freezeColor);
    EXPECT_NE(colourOf("Bar"), enemies[0]->freezeColor);
    Tick(1.1f);
    EXPECT_EQ(colourOf("Torso"), engine::Color(1.0f));
}
