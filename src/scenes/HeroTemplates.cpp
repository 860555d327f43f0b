#include "scenes/HeroTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameConstants.h"
#include "hero/AnimationControl.h"
#include "hero/Hero.h"
#include "hero/HeroAnimatorGraph.h"
#include "hero/JoystickControl.h"
#include "hero/Movement.h"
#include "hero/SwipeControl.h"
#include "hero/WeaponControl.h"
#include "scenes/BattleLayers.h"
#include "scenes/TemplateParts.h"
#include "weapons/Bullet.h"
#include "weapons/DeathTouch.h"
#include "weapons/ExplosionDeathControl.h"
#include "weapons/GrenadeControl.h"
#include "weapons/IceRocketFreezeArea.h"
#include "weapons/LightControl.h"
#include "weapons/MineControl.h"
#include "weapons/ShellEject.h"
#include "weapons/WeaponGrenadeHero.h"
#include "weapons/WeaponGuns.h"
#include "weapons/WeaponKnife.h"
#include "weapons/WeaponFreezeCircle.h"
#include "weapons/WeaponMine.h"
#include "weapons/WeaponMissileRain.h"

namespace Scenes {

using engine::Color;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Vec3;
using Constants::WeaponTypesHero;

namespace {

engine::Rigidbody& Kinematic(Object& o) {
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    return body;
}

engine::TemplateRef MakeBullet(const char* name, float radius, const Color& colour, bool withLight) {
    return engine::MakeTemplate(name, [=](Object& root) {
        root.SetLayer(BattleLayers::BULLET);
        Kinematic(root);
        root.AddComponent<engine::SphereCollider>().SetRadius(radius);
        Mesh(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(radius, radius * 3.0f, radius), colour);
        auto& bullet = root.AddComponent<GameWeapons::Bullet>();
        bullet.obstacleHitTemplate = HeroTemplates::BulletImpact();
        if (withLight) bullet.destroyLightTemplate = HeroTemplates::ImpactLight();
    });
}

engine::TemplateRef MakeExplosion(const char* name, float radius) {
    return engine::MakeTemplate(name, [=](Object& root) {
        auto& blast = root.AddComponent<GameWeapons::ExplosionDeathControl>();
        blast.blastRadius = radius;
        // The blast reaches soldiers, not the ground or walls.
        blast.layerMask = BattleLayers::Mask(BattleLayers::HERO) | BattleLayers::Mask(BattleLayers::ENEMY);
        Mesh(root, "Fire", PrimitiveMesh::SPHERE, Vec3(0, 0.5f, 0), Vec3(radius), Color(1.0f, 0.55f, 0.1f, 0.8f));
        Mesh(root, "Hole", PrimitiveMesh::DISC, Vec3(0, 0.01f, 0), Vec3(radius * 0.5f, 1.0f, radius * 0.5f),
             Color(0.1f, 0.08f, 0.06f, 1.0f));
        root.AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.6f, 0.2f, 1.0f), 3.0f).range =
            radius * 2.0f;
    });
}

struct GunModel {
    WeaponTypesHero type;
    const char* name;
    Vec3 size;
    // Muzzle tip in the hero's body space.
    Vec3 muzzle;
};

}  // namespace

void HeroTemplates::SetupLayers(engine::Layers& layers) {
    layers.SetName(TOUCH_CONTROL, "Touch Control");
    layers.SetName(MINE, "Mine");
    for (int other = 0; other < engine::Layers::COUNT; ++other) {
        layers.SetCollision(TOUCH_CONTROL, other, false);
        layers.SetCollision(MINE, other, other == BattleLayers::ENEMY);
    }
}

engine::TemplateRef HeroTemplates::TouchControlPlane() {
    static const engine::TemplateRef plane = engine::MakeTemplate("Touch Control Plane", [](Object& root) {
        root.SetTag("Touch Control Plane");
        root.SetLayer(TOUCH_CONTROL);
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetSize(Vec3(200.0f, 0.01f, 200.0f));
        box.SetTrigger(true);
    });
    return plane;
}

engine::TemplateRef HeroTemplates::Hero() {
    static const engine::TemplateRef hero = engine::MakeTemplate("Hero", [](Object& root) {
        root.SetTag("Hero");
        root.SetLayer(BattleLayers::HERO);
        Kinematic(root);
        auto& collider = root.AddComponent<engine::CapsuleCollider>(0.35f, 1.6f);
        collider.SetCenter(Vec3(0, 0.85f, 0));

        Object& body = Child(root, "Hero Body");
        const Color skin(0.2f, 0.35f, 0.8f, 1.0f);
        Object& skinBody = Mesh(body, "Body", PrimitiveMesh::CAPSULE, Vec3(0, 0.55f, 0), Vec3(0.5f, 0.55f, 0.5f), skin);
        Object& skinHead = Mesh(body, "Head", PrimitiveMesh::SPHERE, Vec3(0, 1.25f, 0), Vec3(0.32f), skin);
        Object& center = Child(root, "Body Center", Vec3(0, 0.9f, 0));

        root.AddComponent<engine::Animator>(HeroControl::HeroAnimatorGraph::Create());
        root.AddComponent<HeroControl::Movement>();
        auto& anim = root.AddComponent<HeroControl::AnimationControl>();
        anim.heroBody = &body.GetTransform();
        auto& weapons = root.AddComponent<HeroControl::WeaponControl>();
        weapons.heroBody = &body.GetTransform();
        weapons.colliderHero = &collider;
        for (HeroControl::BaseInputControl* input :
             {static_cast<HeroControl::BaseInputControl*>(&root.AddComponent<HeroControl::SwipeControl>()),
              static_cast<HeroControl::BaseInputControl*>(&root.AddComponent<HeroControl::JoystickControl>())}) {
            input->layerTouchControlPanel = BattleLayers::Mask(TOUCH_CONTROL);
        }
        auto& h = root.AddComponent<HeroControl::Hero>();
        h.skinBody = &skinBody;
        h.skinHead = &skinHead;
        h.bodyCenter = &center.GetTransform();
        h.fastWalkEffect = &Mesh(root, "Fast Walk Effect", PrimitiveMesh::DISC, Vec3(0, 0.02f, 0), Vec3(0.8f, 1, 0.8f),
                                 Color(1.0f, 0.85f, 0.2f, 0.6f));
        h.shieldEffect = &Mesh(root, "Shield Effect", PrimitiveMesh::SPHERE, Vec3(0, 0.9f, 0), Vec3(1.1f),
                               Color(0.3f, 0.8f, 1.0f, 0.35f));
        h.freezeEffect = &Mesh(root, "Freeze Effect", PrimitiveMesh::CYLINDER, Vec3(0, 0.9f, 0), Vec3(0.7f, 1.0f, 0.7f),
                               Color(0.6f, 0.9f, 1.0f, 0.4f));
        for (Object* effect : {h.fastWalkEffect, h.shieldEffect, h.freezeEffect}) effect->SetActive(false);

        // Knife: a blade trigger that kills what it touches, never the hero.
        Object& knife = Child(body, "Knife");
        Mesh(knife, "Model", PrimitiveMesh::BOX, Vec3(0.3f, 0.9f, 0.35f), Vec3(0.04f, 0.04f, 0.3f), Color(0.7f));
        Object& blade = Child(knife, "Blade", Vec3(0, 0.9f, 0.7f));
        blade.SetLayer(BattleLayers::BULLET);
        Kinematic(blade);
        auto& bladeBox = blade.AddComponent<engine::BoxCollider>();
        bladeBox.SetSize(Vec3(0.9f, 1.2f, 1.0f));
        bladeBox.SetTrigger(true);
        auto& touch = blade.AddComponent<GameWeapons::DeathTouch>();
        touch.collidersIgnore = {&collider};
        touch.colliderKnife = &bladeBox;
        knife.AddComponent<GameWeapons::WeaponKnife>().colKnife = &bladeBox;
        weapons.weapons[0] = &knife;

        const GunModel guns[] = {
            {WeaponTypesHero::HAND_GUN, "Hand Gun", Vec3(0.06f, 0.12f, 0.25f), Vec3(0.25f, 1.1f, 0.55f)},
            {WeaponTypesHero::MACHINE_GUN, "Machine Gun", Vec3(0.08f, 0.14f, 0.7f), Vec3(0.2f, 1.1f, 0.9f)},
            {WeaponTypesHero::SHOT_GUN, "Shot Gun", Vec3(0.09f, 0.12f, 0.8f), Vec3(0.2f, 1.1f, 0.95f)},
            {WeaponTypesHero::GAUSS_GUN, "Gauss Gun", Vec3(0.14f, 0.18f, 0.9f), Vec3(0.15f, 1.1f, 1.0f)},
        };
        for (const GunModel& g : guns) {
            Object& w = Child(body, g.name);
            Mesh(w, "Model", PrimitiveMesh::BOX, g.muzzle - Vec3(0, 0, g.size.z * 0.5f), g.size, Color(0.15f));
            Object& source = Child(w, "Bullet Source Point", g.muzzle);
            Object& muzzle = Child(w, "Muzzle Point", g.muzzle);
            muzzle.AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.8f, 0.4f, 1.0f), 2.0f).range = 3.0f;
            Object& eject = Child(w, "Shell Eject Point", g.muzzle - Vec3(0, -0.05f, g.size.z * 0.6f));
            auto& gun = w.AddComponent<GameWeapons::WeaponGuns>();
            gun.bulletSourcePoint = &source.GetTransform();
            gun.muzzlePoint = &muzzle.GetTransform();
            gun.shellEjectPoint = &eject.GetTransform();
            gun.shellTemplate = Shell();
            gun.strongBulletTemplate = StrongBullet();
            gun.strongBulletEffect = &Mesh(w, "Strong Bullet Effect", PrimitiveMesh::SPHERE, g.muzzle, Vec3(0.15f),
                                           Color(1.0f, 0.3f, 0.1f, 0.7f));
            gun.strongBulletEffect->SetActive(false);
            switch (g.type) {
                case WeaponTypesHero::HAND_GUN:
                    gun.bulletTemplate = HandGunBullet();
                    break;
                case WeaponTypesHero::MACHINE_GUN:
                    gun.bulletTemplate = MachineGunBullet();
                    break;
                case WeaponTypesHero::SHOT_GUN:
                    gun.bulletTemplate = ShotGunBullet();
                    break;
                default:
                    gun.bulletTemplate = GaussGunBullet();
                    break;
            }
            weapons.weapons[static_cast<size_t>(g.type) - 1] = &w;
        }

        Object& grenades = Child(body, "Grenade");
        Object& hang = Child(grenades, "Grenade Hang Point", Vec3(0.3f, 1.5f, 0.1f));
        auto& grenadeWeapon = grenades.AddComponent<GameWeapons::WeaponGrenadeHero>();
        grenadeWeapon.grenadeTemplate = Grenade();
        grenadeWeapon.grenadeHangPoint = &hang.GetTransform();
        grenadeWeapon.animationControl = &anim;
        weapons.weapons[static_cast<size_t>(WeaponTypesHero::GRENADE) - 1] = &grenades;

        Object& rain = Child(root, "Missile Rain");
        rain.AddComponent<GameWeapons::WeaponMissileRain>().rocketTemplate = Missile();
        weapons.weapons[static_cast<size_t>(WeaponTypesHero::MISSILE_RAIN) - 1] = &rain;
        Object& freeze = Child(root, "Freeze Circle");
        auto& freezeWeapon = freeze.AddComponent<GameWeapons::WeaponFreezeCircle>();
        freezeWeapon.iceRocketTemplate = IceRocket();
        freezeWeapon.freezeAreaTemplate = FreezeArea();
        weapons.weapons[static_cast<size_t>(WeaponTypesHero::FREEZE_CIRCLE) - 1] = &freeze;

        Object& mines = Child(root, "Mine");
        auto& mineWeapon = mines.AddComponent<GameWeapons::WeaponMine>();
        mineWeapon.mineTemplate = Mine();
        mineWeapon.layerMine = BattleLayers::Mask(MINE);
        const float r = Constants::GamePlayConstants::MINE_CREATE_AREA_RADIUS;
        mineWeapon.mineCreateArea =
            &Mesh(mines, "Mine Area", PrimitiveMesh::DISC, Vec3(0, 0.02f, 0), Vec3(r, 1.0f, r), Color(1, 1, 1, 0.25f));
        mineWeapon.mineCreateArea->SetActive(false);
        weapons.weapons[static_cast<size_t>(WeaponTypesHero::MINE) - 1] = &mines;
    });
    return hero;
}

engine::TemplateRef HeroTemplates::HandGunBullet() {
    static const engine::TemplateRef t = MakeBullet("Hand Gun Bullet", 0.06f, Color(1.0f, 0.85f, 0.4f, 1.0f), false);
    return t;
}

engine::TemplateRef HeroTemplates::MachineGunBullet() {
    static const engine::TemplateRef t = MakeBullet("Machine Gun Bullet", 0.05f, Color(1.0f, 0.8f, 0.3f, 1.0f), false);
    return t;
}

engine::TemplateRef HeroTemplates::ShotGunBullet() {
    static const engine::TemplateRef t = MakeBullet("Shot Gun Bullet", 0.07f, Color(1.0f, 0.6f, 0.2f, 1.0f), false);
    return t;
}

engine::TemplateRef HeroTemplates::GaussGunBullet() {
    static const engine::TemplateRef t = MakeBullet("Gauss Gun Bullet", 0.1f, Color(0.4f, 0.8f, 1.0f, 1.0f), true);
    return t;
}

engine::TemplateRef HeroTemplates::StrongBullet() {
    static const engine::TemplateRef t = MakeBullet("Strong Bullet", 0.08f, Color(1.0f, 0.3f, 0.1f, 1.0f), true);
    return t;
}

engine::TemplateRef HeroTemplates::Shell() {
    static const engine::TemplateRef t = engine::MakeTemplate("Shell", [](Object& root) {
        root.SetLayer(BattleLayers::GRENADE);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.mass = 0.05f;
        root.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.03f, 0.03f, 0.06f));
        Mesh(root, "Model", PrimitiveMesh::CYLINDER, Vec3(0.0f), Vec3(0.03f, 0.06f, 0.03f), Color(0.85f, 0.65f, 0.2f, 1));
        auto& shell = root.AddComponent<GameWeapons::ShellEject>();
        shell.forceMin = 0.05f;
        shell.forceMax = 0.1f;
        shell.lifeTime = 2.0f;
        shell.fadeTime = 1.0f;
    });
    return t;
}

engine::TemplateRef HeroTemplates::BulletImpact() {
    static const engine::TemplateRef t = engine::MakeTemplate("Bullet Impact", [](Object& root) {
        Mesh(root, "Dust", PrimitiveMesh::SPHERE, Vec3(0.0f), Vec3(0.2f), Color(0.6f, 0.55f, 0.5f, 0.7f));
    });
    return t;
}

engine::TemplateRef HeroTemplates::ImpactLight() {
    static const engine::TemplateRef t = engine::MakeTemplate("Impact Light", [](Object& root) {
        root.AddComponent<engine::Light>(engine::LightType::POINT);
        auto& light = root.AddComponent<GameWeapons::LightControl>();
        light.range = 3.0f;
        light.intensity = 2.0f;
        light.duration = 0.1f;
    });
    return t;
}

engine::TemplateRef HeroTemplates::Grenade() {
    static const engine::TemplateRef t = engine::MakeTemplate("Grenade", [](Object& root) {
        root.SetLayer(BattleLayers::GRENADE);
        Kinematic(root);
        root.AddComponent<engine::SphereCollider>().SetRadius(0.12f);
        Mesh(root, "Model", PrimitiveMesh::SPHERE, Vec3(0.0f), Vec3(0.24f), Color(0.25f, 0.35f, 0.2f, 1));
        root.AddComponent<GameWeapons::GrenadeControl>().impactEffectTemplate = GrenadeExplosion();
    });
    return t;
}

engine::TemplateRef HeroTemplates::Mine() {
    static const engine::TemplateRef t = engine::MakeTemplate("Mine", [](Object& root) {
        root.SetLayer(MINE);
        Kinematic(root);
        auto& trigger = root.AddComponent<engine::SphereCollider>();
        trigger.SetRadius(0.6f);
        trigger.SetTrigger(true);
        Object& model = Mesh(root, "Model", PrimitiveMesh::CYLINDER, Vec3(0, 0.04f, 0), Vec3(0.5f, 0.08f, 0.5f),
                             Color(0.3f, 0.3f, 0.25f, 1));
        model.GetComponent<engine::MeshRenderer>()->GetMaterial().emissionColor = Color(1.0f, 0.1f, 0.1f, 1.0f);
        root.AddComponent<GameWeapons::MineControl>().explosionTemplate = MineExplosion();
    });
    return t;
}

engine::TemplateRef HeroTemplates::GrenadeExplosion() {
    static const engine::TemplateRef t = MakeExplosion("Grenade Explosion", GRENADE_BLAST_RADIUS);
    return t;
}

engine::TemplateRef HeroTemplates::MineExplosion() {
    static const engine::TemplateRef t = MakeExplosion("Mine Explosion", MINE_BLAST_RADIUS);
    return t;
}

engine::TemplateRef HeroTemplates::Missile() {
    static const engine::TemplateRef t = engine::MakeTemplate("Missile", [](Object& root) {
        Kinematic(root);
        root.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
        Mesh(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(0.15f, 0.6f, 0.15f), Color(0.5f, 0.5f, 0.45f, 1));
        auto& bullet = root.AddComponent<GameWeapons::Bullet>();
        bullet.cameraShakePower = 0.3f;
        bullet.explosionSound = Constants::WarSoundIndex::EXPLOSION_LIGHT;
        // The explosion is made where the rocket lands, whatever it hits.
        bullet.destroyLightTemplate = MissileExplosion();
    });
    return t;
}

engine::TemplateRef HeroTemplates::MissileExplosion() {
    static const engine::TemplateRef t = engine::MakeTemplate("Missile Explosion", [](Object& root) {
        auto& blast = root.AddComponent<GameWeapons::ExplosionDeathControl>();
        blast.blastRadius = MISSILE_BLAST_RADIUS;
        blast.layerMask = BattleLayers::Mask(BattleLayers::ENEMY);
        Mesh(root, "Fire", PrimitiveMesh::SPHERE, Vec3(0, 0.5f, 0), Vec3(MISSILE_BLAST_RADIUS),
             Color(1.0f, 0.55f, 0.1f, 0.8f));
        root.GetEngine().Destroy(&root, 3.0f);
    });
    return t;
}

engine::TemplateRef HeroTemplates::IceRocket() {
    static const engine::TemplateRef t = engine::MakeTemplate("Ice Rocket", [](Object& root) {
        Mesh(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(0.15f, 0.6f, 0.15f), Color(0.6f, 0.9f, 1.0f, 1));
    });
    return t;
}

engine::TemplateRef HeroTemplates::FreezeArea() {
    static const engine::TemplateRef t = engine::MakeTemplate("Freeze Area", [](Object& root) {
        auto& area = root.AddComponent<GameWeapons::IceRocketFreezeArea>();
        Object& disc = Mesh(root, "Ice Ground", PrimitiveMesh::DISC, Vec3(0, 0.02f, 0), Vec3(1.0f),
                            Color(0.7f, 0.95f, 1.0f, 0.8f));
        disc.GetComponent<engine::MeshRenderer>()->GetMaterial().SetFloat("_Cutoff", 0.5f);
        area.iceGround = &disc;
    });
    return t;
}

}  // namespace Scenes
