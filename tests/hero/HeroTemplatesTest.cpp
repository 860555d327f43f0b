#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/Camera.h"
#include "audio/FootprintPool.h"
#include "hero/HeroTestScene.h"
#include "scenes/BattleLayers.h"
#include "scenes/Looks.h"
#include "scenes/HeroTemplates.h"

using namespace heroTest;
using Scenes::BattleLayers;
using Scenes::HeroTemplates;

namespace {

// Owns the engine. The camera and hero pointers refer to objects living inside it, so they must
// not be kept after the fixture ends.
struct TemplateBattle {
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::Object* hero = nullptr;
    std::vector<std::pair<WarSoundIndex, float>> sounds;

    TemplateBattle() {
        engine::AddStandardModules(engine);
        // Both layer setups run before any object is created, so the rules are in place for the
        // first collider.
        BattleLayers::Setup(engine.GetLayers());
        HeroTemplates::SetupLayers(engine.GetLayers());
        // Hooks outlive a single test, so those of an earlier scene are dropped before this hero
        // can call them.
        HeroControl::HeroHooks::Reset();
        auto& data = GameData::HeroDataControl::Instance().HERO_DATA;
        data.LIFE_CURRENT = 3;
        data.SPEED_CURRENT = 400;
        data.MINE_CAPACITY_CURRENT = 2;
        data.GRENADE_CAPACITY_CURRENT = 3;
        GameData::DefaultDataControl::Instance().ControlType = Constants::ControlTypes::SWIPE;
        auto& w = GameData::WeaponsControlData::Instance();
        w.HAND_GUN_UPGRADE_DATA.BULLET_SPEED_CURRENT = 2000;
        w.HAND_GUN_UPGRADE_DATA.BULLET_CAPACITY_CURRENT = 6;
        engine::Engine::ConstructionScope scope(engine);
        engine::Object& ground = engine.CreateObject("Ground");
        ground.SetTag("Ground");
        ground.SetLayer(BattleLayers::GROUND);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the tests
        // use for ground points.
        ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
        ground.AddComponent<engine::BoxCollider>().SetSize(Vec3(80, 1, 80));
        engine::Object& cam = engine.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // Looks straight down from 30 units up, so a screen position corresponds to a ground x and
        // z.
        cam.GetTransform().SetPositionAndRotation(Vec3(0, 30, 0), engine::Euler(Vec3(90, 0, 0)));
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        engine.Instantiate(*HeroTemplates::TouchControlPlane());
        // Nothing here links the hero to the touch plane; the first test checks that the hero
        // holds one after its first frame.
        hero = &engine.Instantiate(*HeroTemplates::Hero(), Vec3(0.0f), engine::QUAT_IDENTITY);
    }
    ~TemplateBattle() { HeroControl::HeroHooks::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    Vec2 Screen(Vec3 world) const {
        Vec3 s = camera->WorldToScreenPoint(world);
        return Vec2(s.x, s.y);
    }
};

}  // namespace

TEST(HeroTemplates, TheHeroFromItsTemplateFiresAndLaysMinesThroughTaps) {
    TemplateBattle b;
    // The lambda keeps the ConstructionScope short: it closes before the first frame runs. The
    // engine owns the Target, and the test holds just a reference.
    Target& enemy = [&]() -> Target& {
        engine::Engine::ConstructionScope scope(b.engine);
        engine::Object& o = b.engine.CreateObject("Enemy");
        o.SetTag("Enemy");
        o.SetLayer(BattleLayers::ENEMY);
        o.GetTransform().SetPosition(Vec3(0, 0, 8));
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(Vec3(1, 2, 1));
        box.SetCenter(Vec3(0, 1.05f, 0));
        return o.AddComponent<Target>();
    }();
    // Gives the components a frame to start before their fields are read.
    b.Frames(1);
    auto* weapons = b.hero->GetComponent<HeroControl::WeaponControl>();
    ASSERT_NE(weapons, nullptr);
    EXPECT_NE(weapons->touchControlPlane, nullptr);
    // A slot index is the weapon type minus one, so a failure printing 1 means the hand gun, type
    // 2, is missing.
    for (int i = 0; i < HeroControl::WeaponControl::WEAPON_OBJECT_COUNT; ++i) EXPECT_NE(weapons->weapons[static_cast<size_t>(i)], nullptr) << i;
    // The hero carries both controls, and the SWIPE setting from the fixture decides which one is
    // enabled.
    EXPECT_TRUE(b.hero->GetComponent<HeroControl::SwipeControl>()->Enabled());
    EXPECT_FALSE(b.hero->GetComponent<HeroControl::JoystickControl>()->Enabled());

    // Fills the live ammunition counts from the configured capacities; the counts checked below
    // start from these.
    weapons->LoadBulletsData();
    weapons->SetActiveWeapon(WeaponTypesHero::HAND_GUN);
    b.Frames(20);
    // Input is scripted for a frame that has not run yet, so the tap arrives with the next tick.
    engine::Input::Of(b.engine)->Script().Tap(b.engine.GetTime().frameCount + 1, 0, b.Screen(Vec3(0, 0, 8)));
    b.Frames(40);
    // Capacity 6 minus the one round fired.
    EXPECT_EQ(weapons->Data(WeaponTypesHero::HAND_GUN).COUNT, 5);
    // Comparing the whole list also fails on a second hit or on a hit of another type.
    EXPECT_EQ(enemy.hits, std::vector<BulletTypes>{BulletTypes::HAND_GUN});
    // The hand gun is blocked while its bullet flies, so being ready again shows that the bullet
    // has ended.
    EXPECT_TRUE(weapons->IsFireAvailable);

    weapons->SetActiveWeapon(WeaponTypesHero::MINE);
    b.Frames(20);
    engine::Input::Of(b.engine)->Script().Tap(b.engine.GetTime().frameCount + 1, 0, b.Screen(Vec3(1.5f, 0, 0)));
    b.Frames(20);
    // Two mines were carried and one was laid.
    EXPECT_EQ(weapons->Data(WeaponTypesHero::MINE).COUNT, 1);
    EXPECT_EQ(b.engine.FindObjectsOfType<GameWeapons::MineControl>().size(), 1u) << "the hero does not set it off";
}

TEST(HeroTemplates, KnifeFromTheTemplateCutsAnEnemyInFront) {
    TemplateBattle b;
    b.Frames(1);
    auto* weapons = b.hero->GetComponent<HeroControl::WeaponControl>();
    weapons->LoadBulletsData();
    weapons->SetActiveWeapon(WeaponTypesHero::KNIFE);
    b.Frames(5);
    Target* enemy = nullptr;
    {
        // The enemy appears after the knife is in hand and no frame runs before Shot, so a
        // recorded hit must come from that shot.
        engine::Engine::ConstructionScope scope(b.engine);
        engine::Object& o = b.engine.CreateObject("Enemy");
        o.SetTag("Enemy");
        o.SetLayer(BattleLayers::ENEMY);
        o.GetTransform().SetPosition(Vec3(0, 0, 1.0f));
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(Vec3(0.6f, 2, 0.6f));
        box.SetCenter(Vec3(0, 1.05f, 0));
        enemy = &o.AddComponent<Target>();
    }
    ASSERT_TRUE(weapons->Shot(Vec3(0, 0, 1)));
    b.Frames(5);
    // The knife reports its hit as NONE, and a blade overlapping the enemy for several frames must
    // still count once.
    EXPECT_EQ(enemy->hits, std::vector<BulletTypes>{BulletTypes::NONE});
    EXPECT_EQ(b.hero->GetComponent<HeroControl::Hero>()->lifeCount, 3);
}

TEST(HeroTemplates, MissileRainFromTheTemplateKillsAroundAnObstacleTop) {
    TemplateBattle b;
    Target* enemy = nullptr;
    {
        engine::Engine::ConstructionScope scope(b.engine);
        engine::Object& box = b.engine.CreateObject("Crate");
        box.SetTag("Obstacle");
        box.SetLayer(BattleLayers::OBSTACLE);
        // The crate is 2 units wide, high and deep, so it spans x 5 to 7 and its top is at y = 2,
        // the height aimed at below.
        box.GetTransform().SetPosition(Vec3(6, 1, 0));
        box.AddComponent<engine::BoxCollider>().SetSize(Vec3(2, 2, 2));
        engine::Object& o = b.engine.CreateObject("Enemy");
        o.SetTag("Enemy");
        o.SetLayer(BattleLayers::ENEMY);
        // The enemy spans x 7.2 to 7.8, which leaves a gap of 0.2 to the crate. It is hurt by the
        // blast without being under the aim point.
        o.GetTransform().SetPosition(Vec3(7.5f, 0, 0));
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetSize(Vec3(0.6f, 2, 0.6f));
        c.SetCenter(Vec3(0, 1.05f, 0));
        enemy = &o.AddComponent<Target>();
    }
    b.Frames(1);
    auto* weapons = b.hero->GetComponent<HeroControl::WeaponControl>();
    weapons->LoadBulletsData();
    // Fixes the number of rockets, so that exactly three hits can be expected.
    weapons->Data(WeaponTypesHero::MISSILE_RAIN).MISSILE_COUNT = 3;
    weapons->SetActiveWeapon(WeaponTypesHero::MISSILE_RAIN);
    b.Frames(20);
    // Every rocket falls on the crate's top, and the blast reaches the enemy beside it.
    ASSERT_TRUE(weapons->Shot(Vec3(6, 2, 0)));
    // Three seconds, enough for all the rockets to come down one after another.
    b.Frames(60 * 3);
    EXPECT_EQ(enemy->hits.size(), 3u);
    EXPECT_EQ(b.hero->GetComponent<HeroControl::Hero>()->lifeCount, 3) << "the hero is out of reach";
}

TEST(HeroTemplates, TheGunIsPutAwayWhileAGrenadeOrAMineIsInHandAndComesBackWithAHandWeapon) {
    TemplateBattle b;
    b.Frames(1);
    auto* weapons = b.hero->GetComponent<HeroControl::WeaponControl>();
    weapons->LoadBulletsData();
    // Both helpers read the arrays afresh at each call. The model is what the player sees, while
    // the gun is the weapon object that carries the behaviour; the test follows them separately.
    auto model = [&](WeaponTypesHero type) { return weapons->weaponModels[static_cast<size_t>(type) - 1]; };
    auto gun = [&](WeaponTypesHero type) { return weapons->weapons[static_cast<size_t>(type) - 1]; };
    for (WeaponTypesHero type : {WeaponTypesHero::KNIFE, WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN,
                                 WeaponTypesHero::SHOT_GUN, WeaponTypesHero::GAUSS_GUN})
        ASSERT_NE(model(type), nullptr) << static_cast<int>(type);

    weapons->SetActiveWeapon(WeaponTypesHero::MACHINE_GUN);
    b.Frames(2);
    EXPECT_TRUE(model(WeaponTypesHero::MACHINE_GUN)->ActiveInHierarchy());

    for (WeaponTypesHero thrown : {WeaponTypesHero::GRENADE, WeaponTypesHero::MINE}) {
        SCOPED_TRACE(static_cast<int>(thrown));
        weapons->SetActiveWeapon(thrown);
        b.Frames(2);
        EXPECT_FALSE(model(WeaponTypesHero::MACHINE_GUN)->ActiveInHierarchy()) << "no gun beside the grenade or mine";
        // Only the picture goes: the gun object, its points and its behaviour stay as they were.
        EXPECT_TRUE(gun(WeaponTypesHero::MACHINE_GUN)->ActiveSelf());
        // Stops here on null, since the next line dereferences the pointer.
        ASSERT_TRUE(weapons->weapon != nullptr);
        EXPECT_EQ(&weapons->weapon->GetGameObject(), gun(thrown));
    }

    // A strike from the sky is no weapon in hand: what the hands held stays as it was.
    weapons->SetActiveWeapon(WeaponTypesHero::MISSILE_RAIN);
    b.Frames(2);
    // The mine was chosen last and had hidden the gun, so the gun must remain hidden.
    EXPECT_FALSE(model(WeaponTypesHero::MACHINE_GUN)->ActiveInHierarchy());

    weapons->SetActiveWeapon(WeaponTypesHero::HAND_GUN);
    b.Frames(2);
    EXPECT_TRUE(model(WeaponTypesHero::HAND_GUN)->ActiveInHierarchy()) << "the hand weapon shows again";
    // Taking another hand weapon goes further than a grenade or mine does: the old gun object
    // itself is switched off, not just its model.
    EXPECT_FALSE(gun(WeaponTypesHero::MACHINE_GUN)->ActiveSelf());
}

TEST(HeroTemplates, AfterAFreezeEveryPartGetsItsOwnPaintBackGlowsIncluded) {
    TemplateBattle b;
    b.Frames(1);
    auto* hero = b.hero->GetComponent<HeroControl::Hero>();
    ASSERT_NE(hero, nullptr);
    std::vector<std::pair<engine::MeshRenderer*, engine::Color>> before;
    for (engine::MeshRenderer* r : b.hero->GetComponentsInChildren<engine::MeshRenderer>(true))
        before.emplace_back(r, r->GetMaterial().color);
    int glows = 0;
    for (const char* name : {"Strong Glow", "Fast Walk", "Mine Area Rim"}) {
        for (const auto& [r, colour] : before) {
            if (r->SharedMaterial()->name.find(name) == std::string::npos) continue;
            ++glows;
            EXPECT_LT(colour.w, 1.0f) << name << " is see-through";
        }
    }
    EXPECT_GE(glows, 3) << "the strong-bullet glows, the fast-walk ring and the mine-area rim are on the hero";

    hero->Death(BulletTypes::FREEZER);
    b.Frames(60);
    // A second freeze while frozen must not take the tint for the paint.
    hero->Death(BulletTypes::FREEZER);
    for (const auto& [r, colour] : before) EXPECT_EQ(r->GetMaterial().color, hero->freezeColor);
    b.Frames(60 * 6);
    ASSERT_EQ(hero->freezeMultipler, 1.0f) << "thawed";
    for (const auto& [r, colour] : before)
        EXPECT_EQ(r->GetMaterial().color, colour) << r->SharedMaterial()->name;
}

TEST(HeroTemplates, TheHeroLeavesFootprintsOnSoftGroundAsSoldiersDoAndNoneElsewhere) {
    for (bool isSoftGround : {true, false}) {
        TemplateBattle b;
        auto& pool = [&]() -> Game::FootprintPool& {
            engine::Engine::ConstructionScope scope(b.engine);
            auto& p = b.engine.CreateObject("Footprint Pool").AddComponent<Game::FootprintPool>();
            p.IsFootprintEnable = isSoftGround;
            return p;
        }();
        // The hero is made before the pool here; its feet find the pool when they start.
        b.Frames(1);
        for (int i = 0; i < 120; ++i) {
            b.hero->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 0.05f * static_cast<float>(i)));
            b.Frames(1);
        }
        // 6 units walked at 0.45 a step with two feet: about a dozen marks each.
        if (isSoftGround) {
            EXPECT_GE(pool.GetPool().CountAll(), 20u) << "the hero's trail on desert and snow";
        } else {
            EXPECT_EQ(pool.GetPool().CountAll(), 0u) << "no marks on hard ground";
        }
    }
}

// In a crowd the hero is found by a ring at the feet, in a colour far from every
// uniform, the freezer's cyan and the hero's own blue included.
TEST(HeroTemplates, AMarkerRingUnderTheHeroStandsOutFromTheUniforms) {
    TemplateBattle b;
    b.Frames(1);
    engine::MeshRenderer* marker = nullptr;
    for (engine::MeshRenderer* r : b.hero->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->GetGameObject().Name() == "Hero Marker") marker = r;
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetGameObject().ActiveInHierarchy()) << "always on, not only with a bonus";
    EXPECT_LT(marker->GetTransform().Position().y, 0.1f) << "on the ground under the hero";
    const engine::Color ring = marker->GetMaterial().color;
    for (Scenes::Looks::Paint uniform : {Scenes::Looks::Paint::SKIN_BLUE, Scenes::Looks::Paint::KIND_FREEZER}) {
        const engine::Color c = Scenes::Looks::PaintColour(uniform);
        const float distance = std::abs(ring.x - c.x) + std::abs(ring.y - c.y) + std::abs(ring.z - c.z);
        EXPECT_GT(distance, 1.0f) << "the ring is not told from a uniform at a glance";
    }
}
