#include "scenes/HeroTemplates.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/GameConstants.h"
#include "hero/AnimationControl.h"
#include "hero/Hero.h"
#include "hero/HeroAnimatorGraph.h"
#include "hero/JoystickControl.h"
#include "hero/Movement.h"
#include "hero/SwipeControl.h"
#include "hero/WeaponControl.h"
#include "scenes/BattleLayers.h"
#include "scenes/Looks.h"
#include "scenes/LooksTextures.h"
#include "scenes/TemplateParts.h"
#include "weapons/Bullet.h"
#include "weapons/DeathTouch.h"
#include "weapons/ExplosionDeathControl.h"
#include "weapons/GrenadeControl.h"
#include "weapons/IceRocketFreezeArea.h"
#include "weapons/LightControl.h"
#include "weapons/MineControl.h"
#include "weapons/ShellEject.h"
#include "weapons/WeaponFreezeCircle.h"
#include "weapons/WeaponGrenadeHero.h"
#include "weapons/WeaponGuns.h"
#include "weapons/WeaponKnife.h"
#include "weapons/WeaponMine.h"
#include "weapons/WeaponMissileRain.h"

namespace Scenes {

using Constants::WeaponTypesHero;
using engine::Color;
using engine::Object;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

// For objects that are moved by code instead of by forces: physics neither pushes them nor pulls
// them down. Shell() skips this helper because its casing should tumble like a loose object.
engine::Rigidbody& Kinematic(Object& o) {
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    return body;
}

// A tracer: a hot core with a glowing streak behind it, lying along its flight (+z).
engine::TemplateRef MakeBullet(const char* name, float radius, const Color& colour, bool withLight,
                               bool trail = false) {
    // The lambda captures the name as a bare pointer, so callers must pass a string that outlives
    // the template; the callers here pass literals.
    return engine::MakeTemplate(name, [=](Object& root) {
        root.SetLayer(BattleLayers::BULLET);
        Kinematic(root);
        root.AddComponent<engine::SphereCollider>().SetRadius(radius);
        // Turning 90 degrees about the x axis lays the capsule's long y axis along +z, the flight
        // direction. Both core and streak need it, or the tracer would fly broadside.
        const engine::Quat alongZ = engine::AngleAxis(90.0f, engine::VEC3_RIGHT);
        // The core comes first: special bullets light it in their own colour.
        Color core = glm::mix(colour, Color(1.0f), 0.45f);
        // Mixing 45% white into the colour makes the core look hotter than its streak: a green of
        // 0.82 becomes 0.82 * 0.55 + 0.45 = 0.901. Alpha goes through the same mix, so it is set
        // back to 1 to keep the core opaque whatever alpha the colour came with.
        core.w = 1.0f;
        Object& model = Looks::Part(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f),
                                    Vec3(radius, radius * 3.0f, radius), Looks::Glow(core, false, name));
        model.GetComponent<engine::MeshRenderer>()->castShadows = false;
        Color streak = colour;
        streak.w = 0.55f;
        // All sizes follow from the radius. At 0.06 the core is scaled to 0.06 by 0.18, and the
        // streak to 0.156 by 0.42 with its centre 0.24 behind the core. The offset is negative
        // because the bullet flies towards +z.
        Looks::Part(root, "Glow", PrimitiveMesh::CAPSULE, Vec3(0.0f, 0.0f, -radius * 4.0f),
                    Vec3(radius * 2.6f, radius * 7.0f, radius * 2.6f), Looks::Glow(streak, true, "Tracer"),
                    alongZ);
        model.GetTransform().SetLocalRotation(alongZ);
        auto& bullet = root.AddComponent<GameWeapons::Bullet>();
        bullet.obstacleHitTemplate = HeroTemplates::BulletImpact();
        bullet.enemyHitTemplate = HeroTemplates::EnemyHit();
        // Without this flag the light template stays unset, so only the puffs from the two hit
        // templates are attached. Of the bullets made here, the Gauss and strong ones ask for a
        // light.
        if (withLight) bullet.destroyLightTemplate = HeroTemplates::ImpactLight();
        if (trail) {
            Color smoke = colour;
            smoke.w = 0.45f;
            bullet.psBulletSmoke = &Looks::SmokeTrail(root, radius * 3.0f, smoke, 60.0f);
        }
    });
}

// A short flash of light as big as the blast, gone in a moment.
void Flash(Object& root, float radius) {
    // The light hangs 0.8 above the blast's origin, so that it shines down on the ground instead
    // of sitting in it.
    Object& flash = Looks::Pivot(root, "Flash", Vec3(0.0f, 0.8f, 0.0f));
    auto& light =
        flash.AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.65f, 0.3f, 1.0f), 3.0f);
    light.range = radius * 2.2f;
    light.flareSize = radius * 0.9f;
    auto& control = flash.AddComponent<GameWeapons::LightControl>();
    // The control reads range and colour back from the light, so a change to either carries over
    // by itself. The 3.0 is written out twice, here and in the light's constructor, and both must
    // change together. For a blast radius of 2 the range is 4.4 and the flare 1.8.
    control.range = light.range;
    control.intensity = 3.0f;
    control.duration = 0.18f;
    control.lightColor = light.color;
}

engine::TemplateRef MakeExplosion(const char* name, float radius) {
    return engine::MakeTemplate(name, [=](Object& root) {
        auto& blast = root.AddComponent<GameWeapons::ExplosionDeathControl>();
        blast.blastRadius = radius;
        // The blast harms soldiers; walls, obstacles and the border shelter them.
        blast.layerMask = BattleLayers::Mask(BattleLayers::HERO) | BattleLayers::Mask(BattleLayers::ENEMY);
        blast.shelterMask = BattleLayers::Mask(BattleLayers::OBSTACLE) | BattleLayers::Mask(BattleLayers::BORDER);
        Looks::Explosion(root, radius, true);
        Flash(root, radius);
    });
}

// One row for each gun in Hero(). The type picks the weapon slot, the mesh style and the bullet;
// the z of the size is the gun's length, used for the mesh and for placing the shell ejector.
struct GunModel {
    WeaponTypesHero type;
    const char* name;
    Vec3 size;
    // Muzzle tip in the hero's body space.
    Vec3 muzzle;
};

}  // namespace

// Must run on the layers of the scene that uses these templates. The touch plane collides with
// nothing, itself included, and mines meet only the enemy layer, so the hero can walk over his own
// mines. Where the loop reaches the other of the two layers, both calls write false, so their
// order doesn't matter.
void HeroTemplates::SetupLayers(engine::Layers& layers) {
    layers.SetName(TOUCH_CONTROL, "Touch Control");
    layers.SetName(MINE, "Mine");
    for (int other = 0; other < engine::Layers::COUNT; ++other) {
        layers.SetCollision(TOUCH_CONTROL, other, false);
        layers.SetCollision(MINE, other, other == BattleLayers::ENEMY);
    }
}

// A thin trigger sheet, 200 by 200, for the input controls to find. Its layer has to stay the one
// whose mask Hero() gives to the swipe and joystick controls, or they would look for touches on
// the wrong layer.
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
        Looks::SoldierLook look;
        look.uniform = Looks::Painted(Looks::Paint::SKIN_BLUE);
        look.helmet = look.uniform;
        look.goggles = true;
        Looks::SoldierParts figure = Looks::BuildSoldier(body, look);
        Looks::ContactShadow(root, engine::Vec2(0.8f, 0.8f), 0.4f, true);
        // The hero walks like the soldiers, and leaves the same marks.
        Feet(root, Looks::FOOT_STEP_LENGTH);
        // A ring under the hero: found at a glance in a crowd, whatever the enemies wear.
        {
            auto marker = Looks::Glow(Color(1.0f, 0.86f, 0.18f, 0.85f), false, "Hero Marker");
            marker->texture = Looks::GLOW_RING_TEXTURE;
            Looks::Part(root, "Hero Marker", PrimitiveMesh::DISC, Vec3(0.0f, 0.02f, 0.0f),
                        Vec3(1.05f, 1.0f, 1.05f), marker)
                .GetComponent<engine::MeshRenderer>()
                ->castShadows = false;
        }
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
              static_cast<HeroControl::BaseInputControl*>(
                  &root.AddComponent<HeroControl::JoystickControl>())}) {
            input->layerTouchControlPanel = BattleLayers::Mask(TOUCH_CONTROL);
        }
        auto& h = root.AddComponent<HeroControl::Hero>();
        h.skinBody = figure.torso;
        h.skinHead = figure.helmet;
        h.bodyCenter = &center.GetTransform();
        // Bonus effects: a glowing ring at the feet, a bubble, a block of ice.
        h.fastWalkEffect = &Looks::Pivot(root, "Fast Walk Effect", Vec3(0.0f, 0.03f, 0.0f));
        {
            auto ring = Looks::Glow(Looks::PaintColour(Looks::Paint::FAST_WALK), true, "Fast Walk");
            ring->texture = Looks::GLOW_RING_TEXTURE;
            Looks::Part(*h.fastWalkEffect, "Ring", PrimitiveMesh::DISC, Vec3(0.0f), Vec3(1.1f, 1.0f, 1.1f),
                        ring);
        }
        h.shieldEffect = &Looks::Part(root, "Shield Effect", PrimitiveMesh::SPHERE, Vec3(0, 0.9f, 0),
                                      Vec3(1.9f), Looks::Painted(Looks::Paint::SHIELD));
        h.shieldEffect->GetComponent<engine::MeshRenderer>()->GetMaterial().emissionColor =
            Color(0.05f, 0.2f, 0.3f, 1.0f);
        h.freezeEffect = &Looks::Part(root, "Freeze Effect", PrimitiveMesh::CYLINDER, Vec3(0, 0.85f, 0),
                                      Vec3(0.85f, 0.9f, 0.85f), Looks::Painted(Looks::Paint::FREEZE));
        h.freezeEffect->GetComponent<engine::MeshRenderer>()->GetMaterial().emissionColor =
            Color(0.1f, 0.25f, 0.35f, 1.0f);
        for (Object* effect : {h.fastWalkEffect, h.shieldEffect, h.freezeEffect})
            effect->SetActive(false);

        // Knife: a blade trigger that kills what it touches, never the hero.
        Object& knife = Child(body, "Knife");
        Object& knifeModel = Looks::Pivot(knife, "Model", Vec3(0.0f));
        Looks::BuildKnife(knifeModel, Vec3(0.28f, 1.06f, 0.5f));
        weapons.weaponModels[0] = &knifeModel;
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
            const Looks::GunStyle style = g.type == WeaponTypesHero::HAND_GUN    ? Looks::GunStyle::PISTOL
                                          : g.type == WeaponTypesHero::SHOT_GUN  ? Looks::GunStyle::SHOTGUN
                                          : g.type == WeaponTypesHero::GAUSS_GUN ? Looks::GunStyle::GAUSS
                                                                                 : Looks::GunStyle::RIFLE;
            // The meshes sit apart from the gun's points, so that the model can be put
            // away while a grenade or a mine is in hand.
            Object& model = Looks::Pivot(w, "Model", Vec3(0.0f));
            Looks::BuildGun(model, style, g.muzzle, g.size.z);
            weapons.weaponModels[static_cast<size_t>(g.type) - 1] = &model;
            Object& source = Child(w, "Bullet Source Point", g.muzzle);
            Object& muzzle = Child(w, "Muzzle Point", g.muzzle);
            // The flash at the muzzle: a light that also glows while a shot lights it.
            auto& flash = muzzle.AddComponent<engine::Light>(engine::LightType::POINT,
                                                             Color(1.0f, 0.8f, 0.4f, 1.0f), 2.0f);
            flash.range = 3.0f;
            flash.flareSize = g.type == WeaponTypesHero::GAUSS_GUN ? 0.8f : 0.6f;
            if (g.type == WeaponTypesHero::GAUSS_GUN) flash.color = Color(0.5f, 0.85f, 1.0f, 1.0f);
            Object& eject = Child(w, "Shell Eject Point", g.muzzle - Vec3(0, -0.05f, g.size.z * 0.6f));
            auto& gun = w.AddComponent<GameWeapons::WeaponGuns>();
            gun.bulletSourcePoint = &source.GetTransform();
            gun.muzzlePoint = &muzzle.GetTransform();
            gun.shellEjectPoint = &eject.GetTransform();
            gun.shellTemplate = Shell();
            gun.strongBulletTemplate = StrongBullet();
            gun.strongBulletEffect =
                &Looks::Part(w, "Strong Bullet Effect", PrimitiveMesh::SPHERE, g.muzzle, Vec3(0.22f),
                             Looks::Glow(Color(1.0f, 0.35f, 0.1f, 0.8f), true, "Strong Glow"));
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

        Looks::HoldUpWith(figure,
                          std::vector<Object*>(weapons.weaponModels.begin(), weapons.weaponModels.begin() + 5));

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
        // Where a tap lays a mine: a faint disc with a bright rim.
        mineWeapon.mineCreateArea = &Looks::Pivot(mines, "Mine Area", Vec3(0, 0.025f, 0));
        {
            auto rim = Looks::Glow(Color(1.0f, 0.45f, 0.3f, 0.7f), true, "Mine Area Rim");
            rim->texture = Looks::GLOW_RING_TEXTURE;
            Looks::Part(*mineWeapon.mineCreateArea, "Rim", PrimitiveMesh::DISC, Vec3(0.0f),
                        Vec3(2.0f * r, 1.0f, 2.0f * r), rim);
        }
        mineWeapon.mineCreateArea->SetActive(false);
        weapons.weapons[static_cast<size_t>(WeaponTypesHero::MINE) - 1] = &mines;
    });
    return hero;
}

// Like its machine gun and shotgun siblings, a plain tracer with neither impact light nor smoke.
// The three differ only in name, radius and colour.
engine::TemplateRef HeroTemplates::HandGunBullet() {
    static const engine::TemplateRef t =
        MakeBullet("Hand Gun Bullet", 0.06f, Color(1.0f, 0.82f, 0.35f, 1.0f), false);
    return t;
}

engine::TemplateRef HeroTemplates::MachineGunBullet() {
    static const engine::TemplateRef t =
        MakeBullet("Machine Gun Bullet", 0.05f, Color(1.0f, 0.7f, 0.25f, 1.0f), false);
    return t;
}

engine::TemplateRef HeroTemplates::ShotGunBullet() {
    static const engine::TemplateRef t =
        MakeBullet("Shot Gun Bullet", 0.07f, Color(1.0f, 0.5f, 0.15f, 1.0f), false);
    return t;
}

// The largest bullet here, with both extras switched on. A radius of 0.1 gives the smoke trail a
// size of 0.3 and puts the streak's centre 0.4 behind the core.
engine::TemplateRef HeroTemplates::GaussGunBullet() {
    static const engine::TemplateRef t =
        MakeBullet("Gauss Gun Bullet", 0.1f, Color(0.35f, 0.8f, 1.0f, 1.0f), true, true);
    return t;
}

// One template for all guns, so a strong shot looks the same whichever gun fires it. Like the
// Gauss bullet it brings a light and a smoke trail.
engine::TemplateRef HeroTemplates::StrongBullet() {
    static const engine::TemplateRef t =
        MakeBullet("Strong Bullet", 0.08f, Color(1.0f, 0.25f, 0.08f, 1.0f), true, true);
    return t;
}

engine::TemplateRef HeroTemplates::Shell() {
    static const engine::TemplateRef t = engine::MakeTemplate("Shell", [](Object& root) {
        // Decoration only: no body or collider, it flies on its own arc.
        root.SetLayer(BattleLayers::GRENADE);
        // Its own material: the shell fades it out.
        auto brass = engine::Material::Create(Looks::PaintColour(Looks::Paint::BRASS), "Brass");
        brass->emissionColor = Color(0.2f, 0.14f, 0.04f, 1.0f);
        Looks::Part(root, "Model", PrimitiveMesh::CYLINDER, Vec3(0.0f), Vec3(0.035f, 0.05f, 0.035f), brass,
                    engine::AngleAxis(90.0f, engine::VEC3_RIGHT))
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = false;
        auto& shell = root.AddComponent<GameWeapons::ShellEject>();
        shell.forceMin = 0.05f;
        shell.forceMax = 0.1f;
        shell.lifeTime = 2.0f;
        shell.fadeTime = 1.0f;
    });
    return t;
}

// Holds nothing but the puff, in a dusty tone; EnemyHit() is the same effect in dark red.
// MakeBullet() attaches both, so the colour tells the player whether a shot met an obstacle or a
// soldier.
engine::TemplateRef HeroTemplates::BulletImpact() {
    static const engine::TemplateRef t = engine::MakeTemplate(
        "Bullet Impact", [](Object& root) { Looks::ImpactPuff(root, Color(0.62f, 0.56f, 0.48f, 1.0f)); });
    return t;
}

engine::TemplateRef HeroTemplates::EnemyHit() {
    static const engine::TemplateRef t = engine::MakeTemplate(
        "Enemy Hit", [](Object& root) { Looks::ImpactPuff(root, Color(0.55f, 0.12f, 0.1f, 1.0f)); });
    return t;
}

// The light itself is given only a flare size; range, intensity and duration are set on the
// control. No colour is fixed here, since Gauss and strong bullets share this template.
engine::TemplateRef HeroTemplates::ImpactLight() {
    static const engine::TemplateRef t = engine::MakeTemplate("Impact Light", [](Object& root) {
        root.AddComponent<engine::Light>(engine::LightType::POINT).flareSize = 0.7f;
        auto& light = root.AddComponent<GameWeapons::LightControl>();
        light.range = 3.0f;
        light.intensity = 2.0f;
        light.duration = 0.1f;
    });
    return t;
}

// Starts kinematic, so it can be held at the hang point without falling; physics won't carry it
// until that flag is cleared.
engine::TemplateRef HeroTemplates::Grenade() {
    static const engine::TemplateRef t = engine::MakeTemplate("Grenade", [](Object& root) {
        root.SetLayer(BattleLayers::GRENADE);
        Kinematic(root);
        root.AddComponent<engine::SphereCollider>().SetRadius(0.12f);
        Looks::Part(root, "Model", PrimitiveMesh::SPHERE, Vec3(0.0f), Vec3(0.2f, 0.26f, 0.2f),
                    Looks::Painted(Looks::Paint::GRENADE));
        Looks::Part(root, "Fuse", PrimitiveMesh::CYLINDER, Vec3(0.0f, 0.14f, 0.0f), Vec3(0.08f, 0.03f, 0.08f),
                    Looks::Painted(Looks::Paint::GUN_METAL));
        Looks::Part(root, "Lever", PrimitiveMesh::BOX, Vec3(0.05f, 0.08f, 0.0f), Vec3(0.03f, 0.16f, 0.05f),
                    Looks::Painted(Looks::Paint::GUN_METAL), engine::AngleAxis(-20.0f, engine::VEC3_FORWARD));
        root.AddComponent<GameWeapons::GrenadeControl>().impactEffectTemplate = GrenadeExplosion();
    });
    return t;
}

engine::TemplateRef HeroTemplates::Mine() {
    static const engine::TemplateRef t = engine::MakeTemplate("Mine", [](Object& root) {
        root.SetLayer(MINE);
        Kinematic(root);
        auto& trigger = root.AddComponent<engine::SphereCollider>();
        // The trigger reaches 0.6 from the centre, past the visible body, so an enemy sets it off
        // by coming close and needn't step on the plate. SetupLayers() keeps other layers from
        // touching it.
        trigger.SetRadius(0.6f);
        trigger.SetTrigger(true);
        // The light comes first: the mine blinks the first mesh it finds.
        auto light = Looks::Painted(Looks::Paint::MINE_LIGHT)->Clone();
        // The material is a clone, so the red emission and the blinking stay on the mine's lamp
        // and don't spread to the shared paint.
        light->emissionColor = Color(1.0f, 0.12f, 0.08f, 1.0f);
        Looks::Part(root, "Light", PrimitiveMesh::SPHERE, Vec3(0.0f, 0.1f, 0.0f), Vec3(0.12f, 0.08f, 0.12f),
                    light);
        Looks::Part(root, "Model", PrimitiveMesh::CYLINDER, Vec3(0.0f, 0.04f, 0.0f), Vec3(0.5f, 0.04f, 0.5f),
                    Looks::Painted(Looks::Paint::MINE_BODY));
        // Stacked by height: body at 0.04, plate at 0.085 and lamp at 0.1, so that the lamp shows
        // above the metal.
        Looks::Part(root, "Plate", PrimitiveMesh::CYLINDER, Vec3(0.0f, 0.085f, 0.0f), Vec3(0.3f, 0.01f, 0.3f),
                    Looks::Painted(Looks::Paint::GUN_METAL));
        Looks::ContactShadow(root, engine::Vec2(0.7f, 0.7f), 0.4f, true);
        root.AddComponent<GameWeapons::MineControl>().explosionTemplate = MineExplosion();
    });
    return t;
}

// The blast radius is a header constant, as it is for the mine, so the reach can be tuned there
// without touching the effect code.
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
        // Falling nose first: the warhead below, fins and flame above.
        Looks::Part(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(0.16f, 0.3f, 0.16f),
                    Looks::Painted(Looks::Paint::ROCKET_BODY));
        Looks::Part(root, "Nose", PrimitiveMesh::SPHERE, Vec3(0.0f, -0.25f, 0.0f), Vec3(0.14f, 0.2f, 0.14f),
                    Looks::Painted(Looks::Paint::ROCKET_NOSE));
        // Each box is centred on the axis and sticks out on both sides, so four boxes at 0, 45, 90
        // and 135 degrees show eight fins. A fifth at 180 would only cover the first.
        for (int i = 0; i < 4; ++i) {
            Looks::Part(root, "Fin", PrimitiveMesh::BOX, Vec3(0.0f, 0.22f, 0.0f), Vec3(0.34f, 0.14f, 0.02f),
                        Looks::Painted(Looks::Paint::ROCKET_FIN),
                        engine::AngleAxis(45.0f * static_cast<float>(i), engine::VEC3_UP));
        }
        Looks::Part(root, "Flame", PrimitiveMesh::CAPSULE, Vec3(0.0f, 0.5f, 0.0f), Vec3(0.12f, 0.22f, 0.12f),
                    Looks::Glow(Color(1.0f, 0.6f, 0.2f, 0.9f), true, "Flame"));
        Object& exhaust = Looks::Pivot(root, "Exhaust", Vec3(0.0f, 0.55f, 0.0f));
        // Fast enough to fall far between frames: many puffs, so that they join up.
        Looks::SmokeTrail(exhaust, 0.45f, Color(0.7f, 0.68f, 0.65f, 0.45f), 140.0f);
        // No hit templates are set, unlike in MakeBullet(): the explosion assigned below takes the
        // slot that other bullets use for their impact light.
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
        blast.shelterMask = BattleLayers::Mask(BattleLayers::OBSTACLE) | BattleLayers::Mask(BattleLayers::BORDER);
        // A crater only where the rocket met the ground, not on an obstacle's top.
        Looks::Explosion(root, MISSILE_BLAST_RADIUS, true);
        Flash(root, MISSILE_BLAST_RADIUS);
        root.GetEngine().Destroy(&root, 3.0f);
    });
    return t;
}

// Looks only: there is no collider, body or Bullet component here, so the rocket can't hit
// anything by itself. The freeze circle weapon receives it together with FreezeArea().
engine::TemplateRef HeroTemplates::IceRocket() {
    static const engine::TemplateRef t = engine::MakeTemplate("Ice Rocket", [](Object& root) {
        Looks::Part(root, "Model", PrimitiveMesh::CAPSULE, Vec3(0.0f), Vec3(0.16f, 0.3f, 0.16f),
                    Looks::Painted(Looks::Paint::ICE_ROCKET));
        Looks::Part(root, "Glow", PrimitiveMesh::CAPSULE, Vec3(0.0f, 0.1f, 0.0f), Vec3(0.32f, 0.5f, 0.32f),
                    Looks::Glow(Color(0.4f, 0.85f, 1.0f, 0.5f), true, "Ice Glow"));
        Looks::SmokeTrail(root, 0.3f, Color(0.8f, 0.95f, 1.0f, 0.55f), 45.0f);
    });
    return t;
}

engine::TemplateRef HeroTemplates::FreezeArea() {
    static const engine::TemplateRef t = engine::MakeTemplate("Freeze Area", [](Object& root) {
        // The component is added first and then given its three parts as they are built: the ice
        // disc, the looping frost and the shards.
        auto& area = root.AddComponent<GameWeapons::IceRocketFreezeArea>();
        // A disc of ice whose cracked edge melts away as the cutoff rises and falls.
        auto ice = engine::Material::Create(Color(0.8f, 0.95f, 1.0f, 1.0f), "Ice Ground");
        ice->texture = Looks::ICE_TEXTURE;
        ice->emissionColor = Color(0.08f, 0.16f, 0.22f, 1.0f);
        // Alpha below the cutoff is not drawn, so raising this value eats the ice away from its
        // faintest texels. The material is created for this template alone, which keeps that
        // change off other surfaces.
        ice->alphaCutoff = 0.5f;
        Object& disc =
            Looks::Part(root, "Ice Ground", PrimitiveMesh::DISC, Vec3(0, 0.02f, 0), Vec3(1.0f), ice);
        disc.GetComponent<engine::MeshRenderer>()->castShadows = false;
        area.iceGround = &disc;
        // Frost drifting up off the ice while it lasts.
        auto& frost = Looks::SmokeCloud(root, 1.0f, Color(0.85f, 0.95f, 1.0f, 0.35f));
        // Both particle systems emit from a circle to match the round ice. The frost is a steady
        // stream of 16 puffs a second, while the shards are a single burst thrown upwards and
        // pulled back by reduced gravity.
        frost.shape = engine::ParticleShape::CIRCLE;
        frost.rateOverTime = 16.0f;
        area.psSmokeLoop = &frost;
        auto& shards = Looks::Burst(root, "Ice Parts", Looks::SPARK_TEXTURE, 30, true);
        shards.shape = engine::ParticleShape::CIRCLE;
        shards.startSpeed = engine::MinMaxFloat(0.5f, 2.0f);
        shards.startVelocity = Vec3(0.0f, 2.0f, 0.0f);
        shards.gravityModifier = 0.4f;
        shards.startSize = engine::MinMaxFloat(0.1f, 0.25f);
        shards.startColor = Color(0.7f, 0.95f, 1.0f, 1.0f);
        area.psIceParts = &shards;
    });
    return t;
}

}  // namespace Scenes
