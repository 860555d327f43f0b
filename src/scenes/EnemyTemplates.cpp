#include "scenes/EnemyTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "enemies/Boss.h"
#include "enemies/EnemyCreator.h"
#include "enemies/Expert.h"
#include "enemies/Flashbang.h"
#include "enemies/Freezer.h"
#include "enemies/Ghost.h"
#include "enemies/Locker.h"
#include "enemies/Normal.h"
#include "enemies/Rookie.h"
#include "enemies/Smoker.h"
#include "enemies/Sniper.h"
#include "foundation/EnumTraits.h"
#include "scenes/BattleLayers.h"
#include "scenes/TemplateParts.h"

namespace Scenes {

using Constants::EnemyTypes;
using engine::Color;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

// The colour a player learns for each kind.
Color KindColour(EnemyTypes kind) {
    switch (kind) {
        case EnemyTypes::ROOKIE: return Color(0.55f, 0.6f, 0.35f, 1.0f);
        case EnemyTypes::NORMAL: return Color(0.2f, 0.45f, 0.2f, 1.0f);
        case EnemyTypes::LOCKER: return Color(0.55f, 0.2f, 0.75f, 1.0f);
        case EnemyTypes::FLASHBANG: return Color(1.0f, 0.9f, 0.2f, 1.0f);
        case EnemyTypes::FREEZER: return Color(0.2f, 0.85f, 1.0f, 1.0f);
        case EnemyTypes::EXPERT: return Color(1.0f, 0.5f, 0.1f, 1.0f);
        case EnemyTypes::SMOKER: return Color(0.45f, 0.45f, 0.5f, 1.0f);
        case EnemyTypes::EXPERT_HEAL: return Color(0.95f, 0.95f, 0.95f, 1.0f);
        case EnemyTypes::SNIPER: return Color(0.45f, 0.3f, 0.15f, 1.0f);
        case EnemyTypes::GHOST: return Color(0.75f, 0.8f, 0.95f, 0.55f);
        case EnemyTypes::BOSS: return Color(0.85f, 0.1f, 0.1f, 1.0f);
    }
    return Color(1.0f);
}

EnemyControl::BaseEnemy& AddKind(Object& root, EnemyTypes kind) {
    switch (kind) {
        case EnemyTypes::ROOKIE: return root.AddComponent<EnemyControl::Rookie>();
        case EnemyTypes::NORMAL: return root.AddComponent<EnemyControl::Normal>();
        case EnemyTypes::LOCKER: return root.AddComponent<EnemyControl::Locker>();
        case EnemyTypes::FLASHBANG: return root.AddComponent<EnemyControl::Flashbang>();
        case EnemyTypes::FREEZER: return root.AddComponent<EnemyControl::Freezer>();
        case EnemyTypes::EXPERT:
        case EnemyTypes::EXPERT_HEAL: return root.AddComponent<EnemyControl::Expert>();
        case EnemyTypes::SMOKER: return root.AddComponent<EnemyControl::Smoker>();
        case EnemyTypes::SNIPER: return root.AddComponent<EnemyControl::Sniper>();
        case EnemyTypes::GHOST: return root.AddComponent<EnemyControl::Ghost>();
        case EnemyTypes::BOSS: return root.AddComponent<EnemyControl::Boss>();
    }
    return root.AddComponent<EnemyControl::Rookie>();
}

void BuildEnemy(Object& root, EnemyTypes kind) {
    root.SetTag("Enemy");
    root.SetLayer(BattleLayers::ENEMY);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    auto& collider =
        root.AddComponent<engine::CapsuleCollider>(EnemyTemplates::BODY_RADIUS, EnemyTemplates::BODY_HEIGHT);
    collider.SetCenter(Vec3(0.0f, EnemyTemplates::BODY_HEIGHT * 0.5f + 0.05f, 0.0f));

    const Color kindColour = KindColour(kind);
    const bool isGhost = kind == EnemyTypes::GHOST;
    const Color uniform = isGhost ? kindColour : Color(0.3f, 0.32f, 0.25f, 1.0f);
    const Color skin = isGhost ? kindColour : Color(0.85f, 0.65f, 0.5f, 1.0f);

    Object& model = Child(root, "Enemy Body");
    if (kind == EnemyTypes::BOSS) model.GetTransform().SetLocalScale(Vec3(EnemyTemplates::BOSS_SCALE));
    Mesh(model, "Leg Left", PrimitiveMesh::BOX, Vec3(-0.12f, 0.35f, 0.0f), Vec3(0.16f, 0.7f, 0.18f), uniform);
    Mesh(model, "Leg Right", PrimitiveMesh::BOX, Vec3(0.12f, 0.35f, 0.0f), Vec3(0.16f, 0.7f, 0.18f), uniform);
    Mesh(model, "Torso", PrimitiveMesh::BOX, Vec3(0.0f, 0.98f, 0.0f), Vec3(0.5f, 0.6f, 0.28f), uniform);
    Mesh(model, "Chest Plate", PrimitiveMesh::BOX, Vec3(0.0f, 1.02f, 0.15f), Vec3(0.3f, 0.3f, 0.04f), kindColour);
    Mesh(model, "Arm Left", PrimitiveMesh::BOX, Vec3(-0.32f, 0.98f, 0.1f), Vec3(0.13f, 0.55f, 0.14f), kindColour);
    Mesh(model, "Arm Right", PrimitiveMesh::BOX, Vec3(0.32f, 0.98f, 0.1f), Vec3(0.13f, 0.55f, 0.14f), kindColour);
    Mesh(model, "Head", PrimitiveMesh::SPHERE, Vec3(0.0f, 1.45f, 0.0f), Vec3(0.3f), skin);
    Mesh(model, "Helmet", PrimitiveMesh::SPHERE, Vec3(0.0f, 1.53f, 0.0f), Vec3(0.34f, 0.2f, 0.34f), kindColour);
    if (kind == EnemyTypes::BOSS) {
        Mesh(model, "Crest", PrimitiveMesh::BOX, Vec3(0.0f, 1.66f, 0.0f), Vec3(0.06f, 0.1f, 0.34f),
             Color(1.0f, 0.85f, 0.1f, 1.0f));
    }
    if (kind == EnemyTypes::EXPERT_HEAL) {
        // A medic's cross on the chest plate.
        const Color red(0.9f, 0.1f, 0.1f, 1.0f);
        Mesh(model, "Cross Bar", PrimitiveMesh::BOX, Vec3(0.0f, 1.02f, 0.175f), Vec3(0.2f, 0.06f, 0.02f), red);
        Mesh(model, "Cross Post", PrimitiveMesh::BOX, Vec3(0.0f, 1.02f, 0.175f), Vec3(0.06f, 0.2f, 0.02f), red);
    }

    // The gun, held forward at chest height; the sniper's is long.
    const float gunLength = kind == EnemyTypes::SNIPER ? 1.0f : (kind == EnemyTypes::BOSS ? 0.75f : 0.5f);
    Object& gun = Child(model, "Gun", Vec3(0.22f, 1.05f, 0.3f));
    Mesh(gun, "Model", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, gunLength * 0.5f), Vec3(0.07f, 0.1f, gunLength),
         Color(0.12f, 0.12f, 0.12f, 1.0f));
    Child(gun, "Muzzle Point", Vec3(0.0f, 0.0f, gunLength));

    // Shown above an injured soldier: a red cross on a white disc.
    Object& icon = Child(root, "Injured Icon", Vec3(0.0f, 2.3f, 0.0f));
    Mesh(icon, "Disc", PrimitiveMesh::SPHERE, Vec3(0.0f), Vec3(0.3f, 0.3f, 0.05f), Color(1.0f));
    Mesh(icon, "Bar", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, 0.03f), Vec3(0.2f, 0.06f, 0.02f), Color(0.9f, 0.1f, 0.1f, 1));
    Mesh(icon, "Post", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, 0.03f), Vec3(0.06f, 0.2f, 0.02f), Color(0.9f, 0.1f, 0.1f, 1));
    icon.SetActive(false);

    EnemyControl::BaseEnemy& enemy = AddKind(root, kind);
    enemy.enemyType = kind;
    enemy.layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
    enemy.injuredIcon = &icon;
    enemy.bodyCollider = &collider;
}

}  // namespace

engine::TemplateRef EnemyTemplates::Enemy(EnemyTypes kind) {
    static const auto templates = [] {
        Constants::EnumArray<EnemyTypes, engine::TemplateRef> all{};
        for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
            const EnemyTypes k = entry.value;
            all[Constants::EnumIndex(k)] =
                engine::MakeTemplate("Enemy " + std::string(entry.name), [k](Object& root) { BuildEnemy(root, k); });
        }
        return all;
    }();
    return templates[Constants::EnumIndex(kind)];
}

EnemyControl::EnemyCreator& AddEnemyCreator(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    Object& o = e.CreateObject("Enemy Creator");
    auto& creator = o.AddComponent<EnemyControl::EnemyCreator>();
    for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES)
        creator.prefabEnemies[Constants::EnumIndex(entry.value)] = EnemyTemplates::Enemy(entry.value);
    return creator;
}

}  // namespace Scenes
