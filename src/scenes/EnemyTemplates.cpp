#include "scenes/EnemyTemplates.h"

#include <memory>
#include <string>

#include "audio/FootprintControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "enemies/ActionCancel.h"
#include "enemies/ActionControl.h"
#include "enemies/ActionFinish.h"
#include "enemies/Boss.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyCreator.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Expert.h"
#include "enemies/Flashbang.h"
#include "enemies/Freezer.h"
#include "enemies/Ghost.h"
#include "enemies/Locker.h"
#include "enemies/Normal.h"
#include "enemies/Rookie.h"
#include "enemies/Smoker.h"
#include "enemies/Sniper.h"
#include "enemies/SniperMovement.h"
#include "enemies/ThreadControl.h"
#include "enemies/WeaponControl.h"
#include "foundation/EnumTraits.h"
#include "scenes/BattleLayers.h"
#include "scenes/HeroTemplates.h"
#include "scenes/TemplateParts.h"
#include "weapons/BaseGrenade.h"
#include "weapons/Bullet.h"
#include "weapons/SmokeBombControl.h"
#include "weapons/WeaponEnemy.h"
#include "weapons/WeaponGrenadeEnemy.h"

namespace Scenes {

using Constants::EnemyTypes;
using Constants::WeaponTypesEnemy;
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

struct GunModel {
    WeaponTypesEnemy type;
    const char* name;
    float length;
    float width;
    // A coloured band on the barrel tells the special guns apart; none when transparent.
    Color band;
};

// In slot order: the slot of a gun is its WeaponTypesEnemy number.
constexpr GunModel GUNS[] = {
    {WeaponTypesEnemy::HAND_GUN, "Hand Gun", 0.3f, 0.06f, Color(0.0f)},
    {WeaponTypesEnemy::MACHINE_GUN, "Machine Gun", 0.65f, 0.08f, Color(0.0f)},
    {WeaponTypesEnemy::SNIPER_GUN, "Sniper Gun", 1.0f, 0.06f, Color(0.3f, 0.25f, 0.15f, 1.0f)},
    {WeaponTypesEnemy::FREEZE_GUN, "Freeze Gun", 0.6f, 0.1f, Color(0.2f, 0.85f, 1.0f, 1.0f)},
    {WeaponTypesEnemy::LOCKER_GUN, "Locker Gun", 0.6f, 0.1f, Color(0.55f, 0.2f, 0.75f, 1.0f)},
    {WeaponTypesEnemy::FLASHBANG_GUN, "Flash Gun", 0.6f, 0.1f, Color(1.0f, 0.9f, 0.2f, 1.0f)},
};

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

engine::TemplateRef MakeBullet(const char* name, float radius, const Color& colour, bool withLight);

constexpr float FOOT_STEP_LENGTH = 0.45f;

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

    // The six guns in their fixed slots, held forward at chest height. All start
    // hidden: the enemy shows the one it picks when it starts.
    auto& weaponControl = root.AddComponent<EnemyControl::WeaponControl>();
    weaponControl.colliderEnemy = &collider;
    for (const GunModel& g : GUNS) {
        Object& w = Child(model, g.name, Vec3(0.22f, 1.05f, 0.3f));
        Mesh(w, "Model", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, g.length * 0.5f), Vec3(g.width, 0.1f, g.length),
             Color(0.12f, 0.12f, 0.12f, 1.0f));
        if (g.band.w > 0.0f) {
            Mesh(w, "Band", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, g.length * 0.8f), Vec3(g.width + 0.02f, 0.12f, 0.08f),
                 g.band);
        }
        Object& source = Child(w, "Bullet Source Point", Vec3(0.0f, 0.0f, g.length));
        Object& muzzle = Child(w, "Muzzle Point", Vec3(0.0f, 0.0f, g.length));
        muzzle.AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.8f, 0.4f, 1.0f), 2.0f).range = 3.0f;
        Object& eject = Child(w, "Shell Eject Point", Vec3(0.0f, 0.05f, g.length * 0.4f));
        auto& gun = w.AddComponent<GameWeapons::WeaponEnemy>();
        gun.weaponType = g.type;
        gun.bulletTemplate = EnemyTemplates::Bullet(g.type);
        gun.shellTemplate = HeroTemplates::Shell();
        gun.bulletSourcePoint = &source.GetTransform();
        gun.muzzlePoint = &muzzle.GetTransform();
        gun.shellEjectPoint = &eject.GetTransform();
        weaponControl.weapons[static_cast<size_t>(g.type)] = &gun;
        w.SetActive(false);
    }

    // Grenades for every kind that gets some, smoke bombs for the smoker.
    Object& grenades = Child(model, "Grenade");
    Object& hang = Child(grenades, "Grenade Hang Point", Vec3(-0.3f, 1.5f, 0.1f));
    auto& grenadeWeapon = grenades.AddComponent<GameWeapons::WeaponGrenadeEnemy>();
    grenadeWeapon.grenadeTemplate = kind == EnemyTypes::SMOKER ? EnemyTemplates::SmokeBomb() : HeroTemplates::Grenade();
    grenadeWeapon.grenadeHangPoint = &hang.GetTransform();

    // Shown above an injured soldier: a red cross on a white disc.
    Object& icon = Child(root, "Injured Icon", Vec3(0.0f, 2.3f, 0.0f));
    Mesh(icon, "Disc", PrimitiveMesh::SPHERE, Vec3(0.0f), Vec3(0.3f, 0.3f, 0.05f), Color(1.0f));
    Mesh(icon, "Bar", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, 0.03f), Vec3(0.2f, 0.06f, 0.02f), Color(0.9f, 0.1f, 0.1f, 1));
    Mesh(icon, "Post", PrimitiveMesh::BOX, Vec3(0.0f, 0.0f, 0.03f), Vec3(0.06f, 0.2f, 0.02f), Color(0.9f, 0.1f, 0.1f, 1));
    icon.SetActive(false);

    root.AddComponent<engine::Animator>(EnemyTemplates::AnimatorGraph());
    EnemyControl::BaseEnemy& enemy = AddKind(root, kind);
    enemy.enemyType = kind;
    enemy.layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
    enemy.injuredIcon = &icon;
    enemy.bodyCollider = &collider;
    root.AddComponent<EnemyControl::DecideImplementation>();
    root.AddComponent<EnemyControl::ActionControl>();
    root.AddComponent<EnemyControl::ActionCancel>();
    root.AddComponent<EnemyControl::ActionFinish>();
    root.AddComponent<EnemyControl::EnemyActions>();
    root.AddComponent<EnemyControl::EnemyMovement>();
    if (kind == EnemyTypes::SNIPER) root.AddComponent<EnemyControl::SniperMovement>();
    root.AddComponent<EnemyControl::ThreadControl>();
    root.AddComponent<EnemyControl::EnemyAnimation>().enemyBody = &model.GetTransform();

    // Feet that print on desert and snow, one step apart.
    for (float side : {-1.0f, 1.0f}) {
        Object& foot = Child(root, side < 0.0f ? "Left Foot" : "Right Foot");
        foot.GetTransform().SetLocalPosition(Vec3(0.1f * side, 0.0f, 0.0f));
        auto& print = foot.AddComponent<Game::FootprintControl>();
        print.stepLength = FOOT_STEP_LENGTH;
        print.stepPhase = side < 0.0f ? 0.0f : 0.5f;
    }
}

engine::TemplateRef MakeBullet(const char* name, float radius, const Color& colour, bool withLight) {
    return engine::MakeTemplate(name, [=](Object& root) {
        root.SetLayer(BattleLayers::BULLET);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.useGravity = false;
        root.AddComponent<engine::SphereCollider>().SetRadius(radius);
        Mesh(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(radius, radius * 3.0f, radius), colour);
        auto& bullet = root.AddComponent<GameWeapons::Bullet>();
        bullet.obstacleHitTemplate = HeroTemplates::BulletImpact();
        if (withLight) bullet.destroyLightTemplate = HeroTemplates::ImpactLight();
        bullet.colorBulletFreezer = Color(0.2f, 0.85f, 1.0f, 1.0f);
    });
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

engine::TemplateRef EnemyTemplates::Bullet(WeaponTypesEnemy gun) {
    static const auto bullets = [] {
        Constants::EnumArray<WeaponTypesEnemy, engine::TemplateRef> all{};
        const Color brass(1.0f, 0.8f, 0.35f, 1.0f);
        all[Constants::EnumIndex(WeaponTypesEnemy::HAND_GUN)] = MakeBullet("Enemy Hand Gun Bullet", 0.06f, brass, false);
        all[Constants::EnumIndex(WeaponTypesEnemy::MACHINE_GUN)] =
            MakeBullet("Enemy Machine Gun Bullet", 0.05f, brass, false);
        all[Constants::EnumIndex(WeaponTypesEnemy::SNIPER_GUN)] =
            MakeBullet("Enemy Sniper Bullet", 0.05f, Color(1.0f, 0.95f, 0.8f, 1.0f), true);
        all[Constants::EnumIndex(WeaponTypesEnemy::FREEZE_GUN)] =
            MakeBullet("Enemy Freeze Bullet", 0.1f, Color(0.2f, 0.85f, 1.0f, 1.0f), true);
        all[Constants::EnumIndex(WeaponTypesEnemy::LOCKER_GUN)] =
            MakeBullet("Enemy Locker Bullet", 0.1f, Color(0.0f, 1.0f, 1.0f, 1.0f), true);
        all[Constants::EnumIndex(WeaponTypesEnemy::FLASHBANG_GUN)] =
            MakeBullet("Enemy Flash Bullet", 0.1f, Color(1.0f), true);
        return all;
    }();
    return bullets[Constants::EnumIndex(gun)];
}

engine::TemplateRef EnemyTemplates::SmokeBomb() {
    static const engine::TemplateRef t = engine::MakeTemplate("Smoke Bomb", [](Object& root) {
        root.SetLayer(BattleLayers::GRENADE);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.useGravity = false;
        root.AddComponent<engine::SphereCollider>().SetRadius(0.12f);
        Mesh(root, "Model", PrimitiveMesh::CYLINDER, Vec3(0.0f), Vec3(0.14f, 0.26f, 0.14f), Color(0.45f, 0.45f, 0.5f, 1));
        Object& cloud = Child(root, "Smoke");
        Mesh(cloud, "Cloud", PrimitiveMesh::SPHERE, Vec3(0.0f, 0.6f, 0.0f), Vec3(4.0f, 2.2f, 4.0f),
             Color(0.8f, 0.8f, 0.82f, 0.55f));
        root.AddComponent<GameWeapons::SmokeBombControl>().smokeEffect = &cloud;
    });
    return t;
}

engine::AnimatorControllerRef EnemyTemplates::AnimatorGraph() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    static const engine::AnimatorControllerRef graph = [] {
        auto g = std::make_shared<engine::AnimatorController>();
        g->AddParameter("IsRun", AnimatorParameterType::BOOL)
            .AddParameter("RunMultipler", AnimatorParameterType::FLOAT, 1.0f)
            .AddParameter("IsMultishot", AnimatorParameterType::BOOL)
            .AddParameter("IsShot", AnimatorParameterType::BOOL)
            .AddParameter("IsGrenadeThrow", AnimatorParameterType::TRIGGER)
            .AddParameter("IsInjured", AnimatorParameterType::BOOL)
            .AddParameter("IsDeath", AnimatorParameterType::BOOL)
            .AddParameter("DeathRandom", AnimatorParameterType::FLOAT);
        {
            engine::AnimatorLayer& base = g->AddLayer("Base", 1.0f);
            base.AddState("Idle", 1.0f, true);
            base.AddState("Run", 0.8f, true).speedParameter = "RunMultipler";
            base.AddState("Grenade Throw", 0.6f, false);
            base.AddTransition("Idle", "Run").When("IsRun");
            base.AddTransition("Run", "Idle").When("IsRun", AnimatorConditionMode::IF_NOT);
            base.AddAnyStateTransition("Grenade Throw").When("IsGrenadeThrow");
            base.AddTransition("Grenade Throw", "Idle").AtExitTime(1.0f);
        }
        const char* shots[][2] = {{"Hand Gun", "Hand Gun Shot"}, {"Machine Gun", "Machine Gun Shot"}};
        for (const auto& shot : shots) {
            engine::AnimatorLayer& layer = g->AddLayer(shot[0], 0.0f);
            layer.AddState("Hold", 1.0f, true);
            layer.AddState(shot[1], 0.3f, false);
            layer.AddTransition(shot[1], "Hold").AtExitTime(1.0f);
        }
        {
            engine::AnimatorLayer& death = g->AddLayer("Death", 0.0f);
            death.AddState("Alive", 1.0f, true);
            death.AddState("Death", 1.2f, false);
            death.AddTransition("Alive", "Death").When("IsDeath");
        }
        return engine::AnimatorControllerRef(g);
    }();
    return graph;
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
