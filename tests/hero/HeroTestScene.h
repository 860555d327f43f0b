/*
 * Assembles a complete battle in code, so that tests can reach each part through a plain pointer.
 * The constructor sets up layers, hooks and global settings, then the templates, then the ground,
 * camera, touch plane and hero with its weapons. After that a test calls Begin, scripts touches
 * for coming frames, advances time with Frames and reads the results. Hooks write into counters
 * and lists of the scene, and Target does the same for hits, so effects can be checked without a
 * real interface or sound.
 */
#pragma once
// A minimal battle for hero and weapon tests: ground, border, a touch-control
// plane, a top-down camera and the hero with its weapons, driven by scripted
// touches through the engine's input module.
#include <utility>
#include <vector>

#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "hero/AnimationControl.h"
#include "scenes/BattleLayers.h"
#include "scenes/HeroTemplates.h"
#include "hero/Hero.h"
#include "hero/HeroAnimatorGraph.h"
#include "hero/HeroHooks.h"
#include "hero/JoystickControl.h"
#include "hero/Movement.h"
#include "hero/SwipeControl.h"
#include "hero/WeaponControl.h"
#include "weapons/Bullet.h"
#include "weapons/DeathTouch.h"
#include "weapons/ExplosionDeathControl.h"
#include "weapons/GrenadeControl.h"
#include "weapons/MineControl.h"
#include "weapons/WeaponGrenadeHero.h"
#include "weapons/IceRocket.h"
#include "weapons/MissileCreator.h"
#include "weapons/WeaponFreezeCircle.h"
#include "weapons/WeaponMine.h"
#include "weapons/WeaponMissileRain.h"
#include "weapons/IDeath.h"
#include "weapons/WeaponGuns.h"
#include "weapons/WeaponKnife.h"

namespace heroTest {

using Constants::BulletTypes;
using Constants::WarSoundIndex;
using Constants::WeaponTypesHero;
using engine::Vec2;
using engine::Vec3;

// Layer numbers for the objects below. The collision rules come from BattleLayers::Setup, so a
// number changed here must agree with the layers set up there. Masks need the matching bit: layer
// 16 becomes 1u << 16, or 65536.
constexpr int GROUND = 8;
constexpr int OBSTACLE = 9;
constexpr int BORDER = 10;
constexpr int HERO = 11;
constexpr int ENEMY = 12;
constexpr int BULLET = 13;
constexpr int GRENADE = 15;
constexpr int TOUCH = 16;
constexpr int MINE = 17;

// A killable target that counts its hits.
struct Target : engine::Component, GameWeapons::IDeath {
    std::vector<BulletTypes> hits;
    // Records the hit and leaves the object alive, so repeated hits on one target can be counted.
    void Death(BulletTypes type) override { hits.push_back(type); }
};

// The hooks and several templates capture this, so a scene must stay where it was built and must
// not be copied or moved. The raw pointers refer to objects owned by the engine, which is declared
// first and therefore destroyed last.
struct HeroTestScene {
    engine::Engine engine;
    engine::Input* input = nullptr;
    engine::Camera* camera = nullptr;
    engine::Object* plane = nullptr;
    engine::Object* heroObject = nullptr;
    HeroControl::Hero* hero = nullptr;
    HeroControl::Movement* movement = nullptr;
    HeroControl::AnimationControl* anim = nullptr;
    HeroControl::WeaponControl* weapons = nullptr;
    HeroControl::SwipeControl* swipe = nullptr;
    HeroControl::JoystickControl* joystick = nullptr;
    engine::Animator* animator = nullptr;
    engine::BoxCollider* heroCollider = nullptr;
    engine::TemplateRef bulletTemplate;
    engine::TemplateRef explosionTemplate;
    engine::TemplateRef grenadeTemplate;
    engine::TemplateRef mineTemplate;
    engine::TemplateRef rocketTemplate;
    // Holds sound and volume in the order they were played; the third argument of the hook is
    // dropped.
    std::vector<std::pair<WarSoundIndex, float>> sounds;
    int flashbangs = 0;
    int hitEffects = 0;
    int locks = 0;
    int defeats = 0;
    int backToLast = 0;
    std::vector<int> lifeTexts;

    // Both arguments are written into global settings before the hero is created, so it starts
    // with the chosen control and number of lives.
    explicit HeroTestScene(Constants::ControlTypes control = Constants::ControlTypes::SWIPE, int lives = 3) {
        engine::AddStandardModules(engine);
        input = engine::Input::Of(engine);
        auto& layers = engine.GetLayers();
        // The battle's own layers, so the hero meets what it meets in a war.
        Scenes::BattleLayers::Setup(layers);
        Scenes::HeroTemplates::SetupLayers(layers);

        // Starts from the default hooks, so one that is not assigned below cannot carry over from
        // an earlier scene.
        HeroControl::HeroHooks::Reset();
        auto& hooks = HeroControl::HeroHooks::Get();
        hooks.playWarSound = [this](WarSoundIndex s, float volume, float) { sounds.emplace_back(s, volume); };
        hooks.enableFlashbang = [this] { ++flashbangs; };
        hooks.showHitEffect = [this] { ++hitEffects; };
        hooks.lockWeapons = [this] { ++locks; };
        hooks.heroDefeat = [this] { ++defeats; };
        hooks.setLifeText = [this](int n) { lifeTexts.push_back(n); };
        // Counts the request and nothing more, so this hook leaves the weapon in hand unchanged.
        hooks.backToLastWeapon = [this] { ++backToLast; };
        // Reads the weapons pointer when the hook is called, not now. The pointer is still null
        // here and is set further down, so no mine may explode before the constructor has
        // finished.
        hooks.mineExplode = [this] { weapons->AddMine(); };

        // These settings are singletons that survive the scene. The destructor does not restore
        // them, so a test that needs another value must set it itself.
        auto& heroData = GameData::HeroDataControl::Instance().HERO_DATA;
        heroData.LIFE_CURRENT = lives;
        // Equals a walk of 4 units per second, the speed the input tests measure.
        heroData.SPEED_CURRENT = 400;
        heroData.GRENADE_CAPACITY_CURRENT = 5;
        heroData.MINE_CAPACITY_CURRENT = 3;
        heroData.WEAPON_SLOT_GUNS = {WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN};
        GameData::DefaultDataControl::Instance().ControlType = control;
        auto& w = GameData::WeaponsControlData::Instance();
        w.HAND_GUN_UPGRADE_DATA.BULLET_SPEED_CURRENT = 2000;
        // The input tests start from these 6 rounds and from the machine gun's 30.
        w.HAND_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT = 6;
        w.HAND_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT = 150;
        w.MACHINE_GUN_UPGRADE_DATA.BULLET_SPEED_CURRENT = 3000;
        w.MACHINE_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT = 30;
        w.MACHINE_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT = 250;
        w.SHOT_GUN_UPGRADE_DATA.BULLET_SPEED = 2500;
        w.SHOT_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT = 4;
        w.SHOT_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT = 200;
        w.SHOT_GUN_UPGRADE_DATA.BULLET_RANGE_CURRENT = 600;
        w.GAUSS_GUN_UPGRADE_DATA.BULLET_SPEED = 4000;
        w.GAUSS_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT = 3;
        w.GAUSS_GUN_UPGRADE_DATA.RELOAD_TIME_CURRENT = 300;
        w.MISSILE_RAIN_UPGRADE_DATA.RELOAD_TIME_CURRENT = 2000;
        w.MISSILE_RAIN_UPGRADE_DATA.MISSILE_COUNT_CURRENT = 8;
        w.FREEZE_CIRCLE_UPGRADE_DATA.RELOAD_TIME_CURRENT = 1500;
        w.FREEZE_CIRCLE_UPGRADE_DATA.EFFECT_TIME_CURRENT = 500;

        bulletTemplate = engine::MakeTemplate("Bullet", [](engine::Object& root) {
            root.SetLayer(BULLET);
            auto& body = root.AddComponent<engine::Rigidbody>();
            // A kinematic body is moved by game code and not by forces, so the bullet keeps the
            // path its own component gives it.
            body.SetKinematic(true);
            body.useGravity = false;
            root.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
            root.AddComponent<GameWeapons::Bullet>();
        });

        explosionTemplate = engine::MakeTemplate("Explosion", [](engine::Object& root) {
            // Reaches 3 units from the centre. Grenades, mines and rockets below all share this
            // template.
            root.AddComponent<GameWeapons::ExplosionDeathControl>().blastRadius = 3.0f;
            engine::Object& hole = root.GetEngine().CreateObject("Hole", &root.GetTransform());
            (void)hole;
        });
        // Uses explosionTemplate, which must therefore be assigned first; swapping the two blocks
        // could leave the grenade without its blast.
        grenadeTemplate = engine::MakeTemplate("Grenade", [this](engine::Object& root) {
            root.SetLayer(GRENADE);
            auto& body = root.AddComponent<engine::Rigidbody>();
            body.SetKinematic(true);
            body.useGravity = false;
            root.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
            root.AddComponent<GameWeapons::GrenadeControl>().impactEffectTemplate = explosionTemplate;
        });
        mineTemplate = engine::MakeTemplate("Mine", [this](engine::Object& root) {
            root.SetLayer(MINE);
            auto& body = root.AddComponent<engine::Rigidbody>();
            body.SetKinematic(true);
            body.useGravity = false;
            auto& sphere = root.AddComponent<engine::SphereCollider>();
            sphere.SetRadius(0.5f);
            // As a trigger the mine notices what enters its 0.5 radius without pushing it away.
            // Whatever sets it off is well inside the blast radius of 3.
            sphere.SetTrigger(true);
            root.AddComponent<GameWeapons::MineControl>().explosionTemplate = explosionTemplate;
        });

        rocketTemplate = engine::MakeTemplate("Rocket", [this](engine::Object& root) {
            auto& body = root.AddComponent<engine::Rigidbody>();
            body.SetKinematic(true);
            body.useGravity = false;
            root.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
            // A rocket is a Bullet too, so Bullets() also counts rockets in flight.
            auto& bullet = root.AddComponent<GameWeapons::Bullet>();
            bullet.cameraShakePower = 0.3f;
            // The blast is attached through the field for the effect left at the bullet's end.
            bullet.destroyLightTemplate = explosionTemplate;
        });

        // Stays open to the end of the constructor, so the whole battle is created and linked
        // within one scope and before the first tick.
        engine::Engine::ConstructionScope scope(engine);
        engine::Object& ground = engine.CreateObject("Ground");
        ground.SetLayer(GROUND);
        ground.SetTag("Ground");
        // Half the height of 1 cancels the offset of -0.5, which puts the surface at y = 0. The
        // ground reaches 40 units to each side of the origin.
        ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        ground.AddComponent<engine::BoxCollider>().SetSize(Vec3(80, 1, 80));

        engine::Object& cam = engine.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // Seen from above, screen right is world +x and screen up is world +z. The joystick test
        // relies on this when it turns a stick direction into a walk.
        cam.GetTransform().SetPositionAndRotation(Vec3(0, 30, 0), engine::Euler(Vec3(90, 0, 0)));
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;

        plane = &engine.CreateObject("Touch Control Plane");
        plane->SetTag("Touch Control Plane");
        plane->SetLayer(TOUCH);
        auto& planeBox = plane->AddComponent<engine::BoxCollider>();
        // A thin sheet at ground level that turns a touch into a point in the world. Being a
        // trigger, it catches the ray without standing in the way of the hero or of bullets.
        planeBox.SetSize(Vec3(80, 0.01f, 80));
        planeBox.SetTrigger(true);

        heroObject = &engine.CreateObject("Hero");
        heroObject->SetTag("Hero");
        heroObject->SetLayer(HERO);
        auto& body = heroObject->AddComponent<engine::Rigidbody>();
        // The movement code places the hero, and physics must not push it or let it fall.
        body.SetKinematic(true);
        body.useGravity = false;
        heroCollider = &heroObject->AddComponent<engine::BoxCollider>();
        heroCollider->SetSize(Vec3(0.8f, 2.0f, 0.8f));
        // Half the height is 1, so the box runs from y 0.05 to 2.05 and does not rest in contact
        // with the ground.
        heroCollider->SetCenter(Vec3(0, 1.05f, 0));
        // The knife and the guns are parented to this model, so they follow the way it stands and
        // turns.
        engine::Object& bodyModel = engine.CreateObject("Body", &heroObject->GetTransform());
        bodyModel.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::CAPSULE);
        animator = &heroObject->AddComponent<engine::Animator>(HeroControl::HeroAnimatorGraph::Create());
        movement = &heroObject->AddComponent<HeroControl::Movement>();
        anim = &heroObject->AddComponent<HeroControl::AnimationControl>();
        weapons = &heroObject->AddComponent<HeroControl::WeaponControl>();
        // Both controls are always added; ControlType decides which of them is enabled once the
        // scene runs.
        swipe = &heroObject->AddComponent<HeroControl::SwipeControl>();
        joystick = &heroObject->AddComponent<HeroControl::JoystickControl>();
        // Limits the touch ray to the plane's layer, so a finger over an enemy or crate still
        // gives a point on the plane.
        swipe->layerTouchControlPanel = 1u << TOUCH;
        joystick->layerTouchControlPanel = 1u << TOUCH;
        hero = &heroObject->AddComponent<HeroControl::Hero>();
        hero->skinBody = &bodyModel;
        weapons->heroBody = &bodyModel.GetTransform();
        weapons->touchControlPlane = plane;
        weapons->colliderHero = heroCollider;
        anim->heroBody = &bodyModel.GetTransform();

        // Knife, hand gun, machine gun, shot gun, gauss gun.
        for (int type = 1; type <= 5; ++type) {
            engine::Object& w = engine.CreateObject("Weapon " + std::to_string(type), &bodyModel.GetTransform());
            if (type == 1) {
                auto& knife = w.AddComponent<GameWeapons::WeaponKnife>();
                engine::Object& blade = engine.CreateObject("Blade", &w.GetTransform());
                blade.SetLayer(BULLET);
                // The blade box is 1 deep and centred at 0.9, so it covers z 0.4 to 1.4 in front
                // of the hero, starting at the face of the hero's own box.
                blade.GetTransform().SetLocalPosition(Vec3(0, 1, 0.9f));
                auto& box = blade.AddComponent<engine::BoxCollider>();
                box.SetSize(Vec3(0.8f, 1.0f, 1.0f));
                box.SetTrigger(true);
                auto& blade_body = blade.AddComponent<engine::Rigidbody>();
                blade_body.SetKinematic(true);
                blade_body.useGravity = false;
                auto& touch = blade.AddComponent<GameWeapons::DeathTouch>();
                // The blade begins where the hero's collider ends, so that collider is excluded to
                // keep the hero from cutting itself.
                touch.collidersIgnore = {heroCollider};
                knife.colKnife = &box;
            } else {
                auto& gun = w.AddComponent<GameWeapons::WeaponGuns>();
                gun.bulletTemplate = bulletTemplate;
                engine::Object& muzzle = engine.CreateObject("Bullet Source", &w.GetTransform());
                // The hero's box ends at z 0.4 and a bullet has radius 0.1, so a bullet starting
                // at 0.6 is clear of the hero by 0.1. The height of 1.2 lies within the default
                // target box.
                muzzle.GetTransform().SetLocalPosition(Vec3(0, 1.2f, 0.6f));
                gun.bulletSourcePoint = &muzzle.GetTransform();
            }
            // Weapon types count from 1 and slots from 0: the knife, type 1, goes into slot 0.
            weapons->weapons[static_cast<size_t>(type - 1)] = &w;
        }
        // This and the following weapons hang on the hero object itself, not on the body model.
        engine::Object& grenadeWeapon = engine.CreateObject("Grenades", &heroObject->GetTransform());
        engine::Object& hang = engine.CreateObject("Grenade Hang Point", &grenadeWeapon.GetTransform());
        hang.GetTransform().SetLocalPosition(Vec3(0.3f, 1.6f, 0.0f));
        grenadeWeapon.AddComponent<GameWeapons::WeaponGrenadeHero>().grenadeTemplate = grenadeTemplate;
        grenadeWeapon.GetComponent<GameWeapons::WeaponGrenadeHero>()->grenadeHangPoint = &hang.GetTransform();
        weapons->weapons[static_cast<size_t>(WeaponTypesHero::GRENADE) - 1] = &grenadeWeapon;
        engine::Object& mineWeapon = engine.CreateObject("Mines", &heroObject->GetTransform());
        auto& mines = mineWeapon.AddComponent<GameWeapons::WeaponMine>();
        mines.mineTemplate = mineTemplate;
        // A mask and not a layer number: bit 17 is set.
        mines.layerMine = 1u << MINE;
        mines.mineCreateArea = &engine.CreateObject("Mine Area", &mineWeapon.GetTransform());
        // The placement area starts hidden; this scene does not show it.
        mines.mineCreateArea->SetActive(false);
        weapons->weapons[static_cast<size_t>(WeaponTypesHero::MINE) - 1] = &mineWeapon;
        engine::Object& rain = engine.CreateObject("Missile Rain", &heroObject->GetTransform());
        rain.AddComponent<GameWeapons::WeaponMissileRain>().rocketTemplate = rocketTemplate;
        weapons->weapons[static_cast<size_t>(WeaponTypesHero::MISSILE_RAIN) - 1] = &rain;
        engine::Object& freeze = engine.CreateObject("Freeze Circle", &heroObject->GetTransform());
        freeze.AddComponent<GameWeapons::WeaponFreezeCircle>();
        weapons->weapons[static_cast<size_t>(WeaponTypesHero::FREEZE_CIRCLE) - 1] = &freeze;
    }

    // The hooks capture this scene. Its body runs before the members are destroyed, so they are
    // gone by the time the engine is torn down.
    ~HeroTestScene() { HeroControl::HeroHooks::Reset(); }

    // Wakes everything, loads the ammunition and takes a weapon in hand.
    void Begin(WeaponTypesHero weapon = WeaponTypesHero::HAND_GUN) {
        // The order matters. The components need a frame before they are used, the counts are
        // loaded next, and a weapon is chosen last. The final 20 frames, a third of a second, let
        // the change of weapon settle.
        Frames(1);
        weapons->LoadBulletsData();
        weapons->SetActiveWeapon(weapon);
        Frames(20);
    }

    void Frames(int n, float seconds = 1.0f / 60.0f) {
        // Passes a fixed step instead of measured time, so 60 frames are one second of game time
        // on any machine. Zero or fewer frames do nothing.
        for (int i = 0; i < n; ++i) engine.Tick(seconds);
    }
    // The frame last run; scripts add at least 1 to it to reach a tick still to come.
    int64_t Frame() const { return engine.GetTime().frameCount; }
    engine::ScriptedInput& Script() { return input->Script(); }
    // Screen pixel above a ground point.
    Vec2 Screen(Vec3 world) const {
        // The depth in z is dropped, since touches are given in pixels.
        Vec3 s = camera->WorldToScreenPoint(world);
        return Vec2(s.x, s.y);
    }
    Vec3 HeroPosition() const { return heroObject->GetTransform().Position(); }

    // A static box target on a layer with a tag; with a Target to count hits.
    Target& AddTarget(Vec3 position, int layer, const std::string& tag, Vec3 size = Vec3(1, 2, 1)) {
        // Has its own scope, so a target can also be added in the middle of a test.
        engine::Engine::ConstructionScope scope(engine);
        engine::Object& o = engine.CreateObject(tag);
        o.SetLayer(layer);
        o.SetTag(tag);
        o.GetTransform().SetPosition(position);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        // Keeps the underside 0.05 above the given position whatever the size: a height of 2 gives
        // a centre of 1.05 and a span of 0.05 to 2.05.
        box.SetCenter(Vec3(0, size.y * 0.5f + 0.05f, 0));
        return o.AddComponent<Target>();
    }

    int CountSound(WarSoundIndex s) const {
        int n = 0;
        // Counts by sound alone; the volume plays no part.
        for (const auto& [sound, volume] : sounds) n += sound == s ? 1 : 0;
        return n;
    }
    // A new list at each call. The pointers may go stale once more frames run, so ask again
    // instead of keeping them.
    std::vector<GameWeapons::Bullet*> Bullets() const { return engine.FindObjectsOfType<GameWeapons::Bullet>(); }
};

}  // namespace heroTest
