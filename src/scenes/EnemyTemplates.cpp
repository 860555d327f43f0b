#include "scenes/EnemyTemplates.h"

#include <memory>
#include <string>
#include <vector>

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
#include "engine/render/ParticleSystem.h"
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
#include "hero/HeroAnimatorGraph.h"
#include "scenes/BattleLayers.h"
#include "scenes/HeroTemplates.h"
#include "scenes/Looks.h"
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

// One row per gun, read by BuildEnemy for each soldier. The type decides the slot in the weapon
// control's arrays, and the name becomes the name of the gun's object.
struct GunModel {
    WeaponTypesEnemy type;
    const char* name;
    // Also places the gun's points: bullets and flash start at the full length, shells leave at
    // 0.4 of it. For the machine gun that is 0.65 and 0.26 along z.
    float length;
    Looks::GunStyle style;
    // A coloured band on the barrel tells the special guns apart; none when transparent.
    Color band;
    // The muzzle flash: its colour and the size of its glow.
    Color flash;
    float flareSize;
};

constexpr Color FIRE_FLASH(1.0f, 0.8f, 0.4f, 1.0f);

// In slot order: the slot of a gun is its WeaponTypesEnemy number.
constexpr GunModel GUNS[] = {
    {WeaponTypesEnemy::HAND_GUN, "Hand Gun", 0.3f, Looks::GunStyle::PISTOL, Color(0.0f), FIRE_FLASH, 0.45f},
    {WeaponTypesEnemy::MACHINE_GUN, "Machine Gun", 0.65f, Looks::GunStyle::RIFLE, Color(0.0f), FIRE_FLASH, 0.6f},
    {WeaponTypesEnemy::SNIPER_GUN, "Sniper Gun", 1.0f, Looks::GunStyle::SNIPER, Color(0.0f),
     Color(1.0f, 0.95f, 0.8f, 1.0f), 0.7f},
    {WeaponTypesEnemy::FREEZE_GUN, "Freeze Gun", 0.6f, Looks::GunStyle::SPECIAL, Color(0.2f, 0.85f, 1.0f, 1.0f),
     Color(0.4f, 0.9f, 1.0f, 1.0f), 0.7f},
    {WeaponTypesEnemy::LOCKER_GUN, "Locker Gun", 0.6f, Looks::GunStyle::SPECIAL, Color(0.55f, 0.2f, 0.75f, 1.0f),
     Color(0.3f, 1.0f, 1.0f, 1.0f), 0.7f},
    {WeaponTypesEnemy::FLASHBANG_GUN, "Flash Gun", 0.6f, Looks::GunStyle::SPECIAL, Color(1.0f, 0.9f, 0.2f, 1.0f),
     Color(1.0f), 0.8f},
};

// The helmet carries the kind's colour in its material (not the palette): one
// shared material per kind, the colour a player learns for it.
engine::MaterialRef HelmetMaterial(EnemyTypes kind) {
    // Filled for all kinds together on the first call and kept for the rest of the run, so
    // soldiers of one kind refer to the same material and do not get a copy each.
    static const auto helmets = [] {
        Constants::EnumArray<EnemyTypes, engine::MaterialRef> all{};
        for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
            const Color c = Looks::PaintColour(Looks::KindPaint(entry.value));
            auto m = engine::Material::Create(c, "Helmet " + std::string(entry.name));
            // Follows the paint's alpha, so a kind with a see-through colour gets a see-through
            // helmet without being named here.
            m->transparent = c.w < 1.0f;
            all[Constants::EnumIndex(entry.value)] = m;
        }
        return all;
    }();
    return helmets[Constants::EnumIndex(kind)];
}

// Every kind wears its colour on helmet and jacket over the enemy's drab
// trousers and sleeves; the headgear and what is carried set the rest apart.
Looks::SoldierLook KindLook(EnemyTypes kind) {
    using Looks::Paint;
    using Looks::Painted;
    // The settings before the switch hold for each kind; the cases then change what sets a kind
    // apart. Fields that neither touches keep the defaults of SoldierLook.
    Looks::SoldierLook look;
    look.uniform = Painted(Looks::KindPaint(kind));
    look.helmet = HelmetMaterial(kind);
    look.torsoName = "Torso";
    look.helmetName = "Helmet";
    look.sleeves = Painted(Paint::SLEEVES_ENEMY);
    look.trousers = Painted(Paint::TROUSERS_ENEMY);
    switch (kind) {
        case EnemyTypes::ROOKIE:
            // A recruit: soft cap, no pack, no pouches.
            look.headgear = Looks::Headgear::CAP;
            look.backpack = false;
            look.pouches = false;
            break;
        // These three differ from the common look by the goggles alone; KindGear adds the rest.
        case EnemyTypes::FLASHBANG:
        case EnemyTypes::FREEZER:
        case EnemyTypes::EXPERT:
            look.goggles = true;
            break;
        case EnemyTypes::SMOKER:
            // Leaves the back free for the smoke canisters that KindGear hangs there.
            look.backpack = false;
            break;
        case EnemyTypes::SNIPER:
            look.headgear = Looks::Headgear::HOOD;
            look.goggles = true;
            break;
        case EnemyTypes::GHOST:
            // Barely there: every part see-through.
            look.sleeves = look.trousers = look.boots = look.gear = Painted(Paint::GHOST_SHADE);
            // Skin takes the uniform's paint, which is the kind's own colour, while sleeves,
            // trousers, boots and gear take the common shade.
            look.flesh = look.uniform;
            look.backpack = false;
            break;
        case EnemyTypes::EXPERT_HEAL:
            look.headgear = Looks::Headgear::CAP;
            break;
        // NORMAL, LOCKER and BOSS keep the common look here; the last two get their marks from
        // KindGear.
        default:
            break;
    }
    return look;
}

// What each kind carries beside its guns; seen from above as much as from the side.
void KindGear(Object& body, EnemyTypes kind) {
    using Looks::Paint;
    using Looks::Painted;
    using Looks::Part;
    // Positions are in the space of the model, with +z to the front: masks and crosses have a
    // positive z, packs and tanks a negative one. The fixed heights fit the figure made by
    // BuildSoldier, so a change of its proportions means moving these parts too. As children of
    // the model they grow along with the boss.
    const auto box = PrimitiveMesh::BOX;
    const auto cylinder = PrimitiveMesh::CYLINDER;
    switch (kind) {
        case EnemyTypes::LOCKER:
            // A radio with a whip antenna: the one who jams the hero's guns.
            Part(body, "Radio", box, Vec3(0.0f, 1.1f, -0.2f), Vec3(0.26f, 0.3f, 0.14f), Painted(Paint::GUN_DARK));
            Part(body, "Antenna", box, Vec3(0.09f, 1.55f, -0.22f), Vec3(0.025f, 0.6f, 0.025f),
                 Painted(Paint::GUN_DARK));
            // The antenna is centred at 1.55 and 0.6 long, so it ends at 1.85; the tip at 1.86
            // caps it.
            Part(body, "Antenna Tip", box, Vec3(0.09f, 1.86f, -0.22f), Vec3(0.06f), Painted(Paint::KIND_LOCKER));
            break;
        case EnemyTypes::FLASHBANG:
            for (int i = 0; i < 3; ++i) {
                // Three charges side by side across the belt, at x = -0.14, 0 and 0.14.
                Part(body, "Flash Charge", cylinder, Vec3(-0.14f + 0.14f * static_cast<float>(i), 0.84f, 0.15f),
                     Vec3(0.07f, 0.05f, 0.07f), Painted(Paint::FLASH_CHARGE));
            }
            break;
        case EnemyTypes::FREEZER:
            // A coolant tank on the back, frosted.
            Part(body, "Coolant Tank", cylinder, Vec3(0.0f, 1.1f, -0.22f), Vec3(0.2f, 0.2f, 0.2f),
                 Painted(Paint::ICE_ROCKET));
            Part(body, "Tank Cap", box, Vec3(0.0f, 1.33f, -0.22f), Vec3(0.08f, 0.05f, 0.08f),
                 Painted(Paint::GUN_METAL));
            break;
        case EnemyTypes::EXPERT:
            // Shoulder boards and a heavier vest.
            Part(body, "Vest", box, Vec3(0.0f, 1.08f, 0.0f), Vec3(0.47f, 0.3f, 0.29f), Painted(Paint::WEBBING));
            // Going through -1 and 1 mirrors the part: the boards lie at x = -0.2 and 0.2.
            for (float side : {-1.0f, 1.0f}) {
                Part(body, "Shoulder Board", box, Vec3(0.2f * side, 1.3f, 0.0f), Vec3(0.14f, 0.03f, 0.2f),
                     Painted(Paint::KIND_EXPERT));
            }
            break;
        case EnemyTypes::SMOKER:
            // Gas mask and the smoke canisters he throws.
            Part(body, "Gas Mask", box, Vec3(0.0f, 1.38f, 0.13f), Vec3(0.16f, 0.12f, 0.06f), Painted(Paint::GUN_DARK));
            // A cylinder stands along y; the quarter turn about x points it forward, out of the
            // mask.
            Part(body, "Filter", cylinder, Vec3(0.0f, 1.35f, 0.18f), Vec3(0.08f, 0.03f, 0.08f),
                 Painted(Paint::GUN_METAL), engine::AngleAxis(90.0f, engine::VEC3_RIGHT));
            for (float x : {-0.16f, 0.0f, 0.16f}) {
                Part(body, "Smoke Canister", cylinder, Vec3(x, 1.08f, -0.19f), Vec3(0.1f, 0.14f, 0.1f),
                     Painted(Paint::KIND_SMOKER));
            }
            break;
        case EnemyTypes::EXPERT_HEAL:
            // A medic's cross on the chest and on the cap, where it shows from above.
            Part(body, "Cross Bar", box, Vec3(0.0f, 1.06f, 0.135f), Vec3(0.2f, 0.06f, 0.02f), Painted(Paint::MEDIC_RED));
            Part(body, "Cross Post", box, Vec3(0.0f, 1.06f, 0.135f), Vec3(0.06f, 0.2f, 0.02f), Painted(Paint::MEDIC_RED));
            // The same cross laid flat: thin in y and long in x or z. Its height of 1.585 has to
            // stay just above the top of the cap, or the cross would sink into it.
            Part(body, "Cap Cross Bar", box, Vec3(0.0f, 1.585f, -0.01f), Vec3(0.16f, 0.02f, 0.05f),
                 Painted(Paint::MEDIC_RED));
            Part(body, "Cap Cross Post", box, Vec3(0.0f, 1.585f, -0.01f), Vec3(0.05f, 0.02f, 0.16f),
                 Painted(Paint::MEDIC_RED));
            Part(body, "Medic Bag", box, Vec3(0.0f, 1.06f, -0.19f), Vec3(0.28f, 0.24f, 0.12f),
                 Painted(Paint::FLASH_CHARGE));
            break;
        case EnemyTypes::SNIPER:
            // A ragged cape over the shoulders breaks up the outline.
            Part(body, "Cape", box, Vec3(0.0f, 1.22f, -0.06f), Vec3(0.6f, 0.12f, 0.36f), Painted(Paint::KIND_SNIPER),
                 engine::AngleAxis(-8.0f, engine::VEC3_RIGHT));
            break;
        case EnemyTypes::BOSS:
            // A gold crest from brow to nape, armoured shoulders and a dark chest plate.
            Part(body, "Crest", box, Vec3(0.0f, 1.64f, 0.0f), Vec3(0.07f, 0.09f, 0.34f), Painted(Paint::GOLD));
            Part(body, "Chest Plate", box, Vec3(0.0f, 1.08f, 0.14f), Vec3(0.36f, 0.3f, 0.04f), Painted(Paint::GUN_DARK));
            for (float side : {-1.0f, 1.0f}) {
                Part(body, "Pauldron", box, Vec3(0.31f * side, 1.3f, 0.0f), Vec3(0.2f, 0.08f, 0.24f),
                     Painted(Paint::KIND_BOSS));
            }
            break;
        // ROOKIE, NORMAL and GHOST carry nothing extra.
        default:
            break;
    }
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
        case EnemyTypes::SNIPER: {
            auto& sniper = root.AddComponent<EnemyControl::Sniper>();
            // A sniper does not stay in the open once it has the hero in its sights:
            // it shoots or steps back out of the area, and comes in again elsewhere.
            sniper.F.IS_SNIPER_SHOT = true;
            return sniper;
        }
        case EnemyTypes::GHOST: return root.AddComponent<EnemyControl::Ghost>();
        case EnemyTypes::BOSS: return root.AddComponent<EnemyControl::Boss>();
    }
    return root.AddComponent<EnemyControl::Rookie>();
}

engine::TemplateRef MakeBullet(const char* name, float radius, const Color& colour, bool withLight);

constexpr float SMOKE_CLOUD_RADIUS = 2.0f;

void BuildEnemy(Object& root, EnemyTypes kind) {
    root.SetTag("Enemy");
    root.SetLayer(BattleLayers::ENEMY);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    auto& collider =
        root.AddComponent<engine::CapsuleCollider>(EnemyTemplates::BODY_RADIUS, EnemyTemplates::BODY_HEIGHT);
    collider.SetCenter(Vec3(0.0f, EnemyTemplates::BODY_HEIGHT * 0.5f + 0.05f, 0.0f));

    Object& model = Child(root, "Enemy Body");
    if (kind == EnemyTypes::BOSS) model.GetTransform().SetLocalScale(Vec3(EnemyTemplates::BOSS_SCALE));
    Looks::SoldierParts figure = Looks::BuildSoldier(model, KindLook(kind));
    KindGear(model, kind);
    Looks::ContactShadow(root, engine::Vec2(0.8f, 0.8f) * (kind == EnemyTypes::BOSS ? 1.25f : 1.0f), 0.4f, true);

    // The six guns in their fixed slots, held forward at chest height. All start
    // hidden: the enemy shows the one it picks when it starts.
    auto& weaponControl = root.AddComponent<EnemyControl::WeaponControl>();
    weaponControl.colliderEnemy = &collider;
    for (const GunModel& g : GUNS) {
        Object& w = Child(model, g.name, Vec3(0.22f, 1.05f, 0.3f));
        // The meshes sit apart from the gun's points, so that the model can be put away
        // while a grenade is in hand.
        Object& gunModel = Looks::Pivot(w, "Model", Vec3(0.0f));
        Looks::BuildGun(gunModel, g.style, Vec3(0.0f, 0.0f, g.length), g.length, g.band);
        weaponControl.weaponModels[static_cast<size_t>(g.type)] = &gunModel;
        Object& source = Child(w, "Bullet Source Point", Vec3(0.0f, 0.0f, g.length));
        Object& muzzle = Child(w, "Muzzle Point", Vec3(0.0f, 0.0f, g.length));
        auto& flash = muzzle.AddComponent<engine::Light>(engine::LightType::POINT, g.flash, 2.0f);
        flash.range = 3.0f;
        flash.flareSize = g.flareSize;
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
    Looks::HoldUpWith(figure, std::vector<Object*>(weaponControl.weaponModels.begin(),
                                                   weaponControl.weaponModels.end()));

    // Grenades for every kind that gets some, smoke bombs for the smoker.
    Object& grenades = Child(model, "Grenade");
    Object& hang = Child(grenades, "Grenade Hang Point", Vec3(-0.3f, 1.5f, 0.1f));
    auto& grenadeWeapon = grenades.AddComponent<GameWeapons::WeaponGrenadeEnemy>();
    grenadeWeapon.grenadeTemplate = kind == EnemyTypes::SMOKER ? EnemyTemplates::SmokeBomb() : HeroTemplates::Grenade();
    grenadeWeapon.grenadeHangPoint = &hang.GetTransform();

    // Shown above an injured soldier: a red cross on a white disc, lying flat towards
    // the camera overhead and unlit, so that it reads in shade and at night.
    Object& icon = Child(root, "Injured Icon", Vec3(0.0f, 2.3f, 0.0f));
    static const engine::MaterialRef iconWhite = Looks::Glow(Color(1.0f), false, "Injured Icon");
    static const engine::MaterialRef iconRed = Looks::Glow(Color(0.9f, 0.1f, 0.1f, 1.0f), false, "Injured Cross");
    Looks::Part(icon, "Disc", PrimitiveMesh::DISC, Vec3(0.0f), Vec3(0.5f, 1.0f, 0.5f), iconWhite);
    Looks::Part(icon, "Bar", PrimitiveMesh::BOX, Vec3(0.0f, 0.02f, 0.0f), Vec3(0.32f, 0.02f, 0.1f), iconRed);
    Looks::Part(icon, "Post", PrimitiveMesh::BOX, Vec3(0.0f, 0.02f, 0.0f), Vec3(0.1f, 0.02f, 0.32f), iconRed);
    for (auto* r : icon.GetComponentsInChildren<engine::MeshRenderer>(true)) r->castShadows = false;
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

    Feet(root, Looks::FOOT_STEP_LENGTH);
}

// Makes the template of one gun's bullet. The materials are created once, outside the builder,
// which captures them by value with the radius and the light flag. Sizes of core and streak follow
// from the radius, so a thicker bullet also gets a longer tracer.
engine::TemplateRef MakeBullet(const char* name, float radius, const Color& colour, bool withLight) {
    // Moves the colour 45 percent of the way to white, so the core looks hotter than its streak.
    // Brass (1.0, 0.8, 0.35) becomes about (1.0, 0.89, 0.64). The blend covers alpha as well, so
    // alpha is set to one afterwards.
    Color coreColour = glm::mix(colour, Color(1.0f), 0.45f);
    coreColour.w = 1.0f;
    Color streakColour = colour;
    streakColour.w = 0.55f;
    // Shared by every bullet of the gun.
    const engine::MaterialRef core = Looks::Glow(coreColour, false, name);
    const engine::MaterialRef streak = Looks::Glow(streakColour, true, "Tracer");
    return engine::MakeTemplate(name, [=](Object& root) {
        root.SetLayer(BattleLayers::BULLET);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.useGravity = false;
        // The collider takes the radius itself and sits at the root; the streak is for show and
        // takes no part in hits.
        root.AddComponent<engine::SphereCollider>().SetRadius(radius);
        // A tracer like the hero's: a hot core first (special bullets light it in their
        // own colour), a glowing streak behind it along the flight (+z).
        const engine::Quat alongZ = engine::AngleAxis(90.0f, engine::VEC3_RIGHT);
        Looks::Part(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(radius, radius * 3.0f, radius), core,
                    alongZ)
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
        // For a radius of 0.1 the streak is centred 0.4 behind the bullet and scaled to 0.26
        // across and 0.7 along the flight.
        Looks::Part(root, "Glow", PrimitiveMesh::CAPSULE, Vec3(0.0f, 0.0f, -radius * 4.0f),
                    Vec3(radius * 2.6f, radius * 7.0f, radius * 2.6f), streak, alongZ);
        auto& bullet = root.AddComponent<GameWeapons::Bullet>();
        bullet.obstacleHitTemplate = HeroTemplates::BulletImpact();
        // Bullets made without the light keep the default of this field, so hand gun and machine
        // gun set no light template here.
        if (withLight) bullet.destroyLightTemplate = HeroTemplates::ImpactLight();
        // Set on the bullets of all guns. It equals the colour that Bullet passes for the freeze
        // gun, so change the two together.
        bullet.colorBulletFreezer = Color(0.2f, 0.85f, 1.0f, 1.0f);
    });
}

}  // namespace

// The first call makes the templates of all kinds, whichever one is asked for. The kind must be a
// declared value, because it is used as an index without a check.
engine::TemplateRef EnemyTemplates::Enemy(EnemyTypes kind) {
    static const auto templates = [] {
        Constants::EnumArray<EnemyTypes, engine::TemplateRef> all{};
        for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
            // A copy for the lambda, which captures it by value and so does not depend on the loop
            // variable.
            const EnemyTypes k = entry.value;
            all[Constants::EnumIndex(k)] =
                engine::MakeTemplate("Enemy " + std::string(entry.name), [k](Object& root) { BuildEnemy(root, k); });
        }
        return all;
    }();
    return templates[Constants::EnumIndex(kind)];
}

// Like Enemy, fills the whole table on the first call. The entries are written out by hand, so a
// gun added to the enum has an empty reference until it gets a line here.
engine::TemplateRef EnemyTemplates::Bullet(WeaponTypesEnemy gun) {
    static const auto bullets = [] {
        Constants::EnumArray<WeaponTypesEnemy, engine::TemplateRef> all{};
        // Shared by the two ordinary guns, whose bullets differ in name and radius and bring no
        // impact light.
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

// Laid out like a grenade, on the grenade layer with a small sphere collider, but with a
// SmokeBombControl and a smoke cloud as a child.
engine::TemplateRef EnemyTemplates::SmokeBomb() {
    static const engine::TemplateRef t = engine::MakeTemplate("Smoke Bomb", [](Object& root) {
        root.SetLayer(BattleLayers::GRENADE);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.useGravity = false;
        root.AddComponent<engine::SphereCollider>().SetRadius(0.12f);
        // A grey canister with a dark band, spewing smoke from the moment it is in hand.
        Looks::Part(root, "Model", PrimitiveMesh::CYLINDER, Vec3(0.0f), Vec3(0.14f, 0.13f, 0.14f),
                    Looks::Painted(Looks::Paint::KIND_SMOKER));
        Looks::Part(root, "Band", PrimitiveMesh::CYLINDER, Vec3(0.0f, 0.06f, 0.0f), Vec3(0.15f, 0.03f, 0.15f),
                    Looks::Painted(Looks::Paint::GUN_DARK));
        // The smoke has an object of its own, so the control can refer to it apart from the
        // canister.
        Object& cloud = Child(root, "Smoke");
        // Puffs stay where they were let out: a trail along the throw, then a
        // cloud where the bomb lies, as wide as the old smoke dome.
        auto& puffs = Looks::SmokeCloud(cloud, SMOKE_CLOUD_RADIUS, Looks::PaintColour(Looks::Paint::SMOKE_CLOUD));
        // These settings change the system that SmokeCloud has just set up, so they must follow
        // that call. In world space the puffs do not travel with the bomb.
        puffs.simulationSpace = engine::ParticleSpace::WORLD;
        puffs.rateOverTime = 14.0f;
        // Limits the cost of a bomb that lies for long: at 14 puffs a second the cap is reached
        // after about 5.7 seconds unless older ones have faded by then.
        puffs.maxParticles = 80;
        root.AddComponent<GameWeapons::SmokeBombControl>().smokeEffect = &cloud;
    });
    return t;
}

// Builds one controller and shares it among the soldiers. States, layers and parameters are found
// by their text, so a name must be spelled the same wherever it is used, "RunMultipler" included.
engine::AnimatorControllerRef EnemyTemplates::AnimatorGraph() {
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
        HeroControl::HeroAnimatorGraph::AddBaseLayer(*g);
        // Pairs of a layer and its shot state. Each pair gives a layer with a looping hold and a
        // shot of 0.3 that does not loop.
        const char* shots[][2] = {{"Hand Gun", "Hand Gun Shot"}, {"Machine Gun", "Machine Gun Shot"}};
        for (const auto& shot : shots) {
            engine::AnimatorLayer& layer = g->AddLayer(shot[0], 0.0f);
            layer.AddState("Hold", 1.0f, true);
            layer.AddState(shot[1], 0.3f, false);
            // The one transition in the layer is the way back: when the shot has played to its
            // end, the hold resumes. No transition leads into the shot, so it has to be started
            // from outside the graph.
            layer.AddTransition(shot[1], "Hold").AtExitTime(1.0f);
        }
        {
            engine::AnimatorLayer& death = g->AddLayer("Death", 0.0f);
            death.AddState("Alive", 1.0f, true);
            death.AddState("Death", 1.2f, false);
            // Goes one way. No transition returns to "Alive", so clearing IsDeath does not by
            // itself bring the layer back.
            death.AddTransition("Alive", "Death").When("IsDeath");
        }
        return engine::AnimatorControllerRef(g);
    }();
    return graph;
}

// Creates the creator's object in the scene's engine and gives it a template for each kind. The
// first call also builds these templates. The slots use the same EnumIndex as Enemy, so kind and
// slot agree. The reference returned belongs to the new object and is valid as long as that object
// lives.
EnemyControl::EnemyCreator& AddEnemyCreator(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    Object& o = e.CreateObject("Enemy Creator");
    auto& creator = o.AddComponent<EnemyControl::EnemyCreator>();
    for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES)
        creator.prefabEnemies[Constants::EnumIndex(entry.value)] = EnemyTemplates::Enemy(entry.value);
    return creator;
}

}  // namespace Scenes
