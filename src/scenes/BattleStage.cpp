#include "scenes/BattleStage.h"

#include "area/AreaControl.h"
#include "area/EnvironmentControl.h"
#include "audio/FootprintPool.h"
#include "audio/FootprintTemplate.h"
#include "audio/WarSounds.h"
#include "battle/CameraControl.h"
#include "battle/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "hero/HeroHooks.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "navigation/PathFinder.h"
#include "navigation/PathRequestManager.h"
#include "scenes/BattleLayers.h"
#include "scenes/BattleTemplates.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/Looks.h"

namespace Scenes::BattleStage {

using engine::Color;
using engine::Object;
using engine::Vec3;

namespace {

Object& Weather(engine::Engine& e, const char* name, float rate) {
    Object& o = e.CreateObject(name);
    o.GetTransform().SetPosition(Vec3(0.0f, 12.0f, 0.0f));
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.shape = engine::ParticleShape::BOX;
    p.rateOverTime = rate;
    o.SetActive(false);
    return o;
}

}  // namespace

Object& Tagged(engine::Engine& e, const char* name, const char* tag, engine::Transform* parent) {
    Object& o = e.CreateObject(name, parent);
    if (tag != nullptr) o.SetTag(tag);
    return o;
}

engine::Canvas& MakeCanvas(engine::Engine& e, const char* name, int sortOrder) {
    Object& o = e.CreateObject(name);
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.referenceResolution = engine::Vec2(1080.0f, 1920.0f);
    // Portrait and landscape screens share one layout.
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortOrder = sortOrder;
    return canvas;
}

engine::Light& Sun(engine::Engine& e) {
    return e.CreateObject("Directional Light").AddComponent<engine::Light>(engine::LightType::DIRECTIONAL);
}

Game::EnvironmentControl& Environment(engine::Engine& e, engine::Light& sun) {
    Object& env = Tagged(e, "Environment Control", "Environment Control");
    auto& environment = env.AddComponent<Game::EnvironmentControl>();
    environment.prefabGrounds = BattleTemplates::Grounds();
    environment.groundCreatePoint = &Tagged(e, "Ground Create Point", nullptr, &env.GetTransform());
    environment.groundCreatePoint->GetTransform().SetLocalPosition(Vec3(0.0f, -0.01f, 0.0f));
    environment.directionLight = &sun;
    environment.isCreateSemiGrassInsteadAsphalt = false;
    // CLEAR, AFTERNOON, RAIN, SNOW.
    environment.dayLightOptions = {{
        {Color(1.0f, 0.96f, 0.88f, 1.0f), Vec3(50.0f, -30.0f, 0.0f), 0.8f},
        {Color(1.0f, 0.78f, 0.55f, 1.0f), Vec3(25.0f, -60.0f, 0.0f), 0.9f},
        {Color(0.7f, 0.75f, 0.85f, 1.0f), Vec3(60.0f, -20.0f, 0.0f), 0.35f},
        {Color(0.9f, 0.93f, 1.0f, 1.0f), Vec3(55.0f, -25.0f, 0.0f), 0.5f},
    }};
    // Footprints only on desert and snow; the environment says which ground it laid.
    auto& footprints = e.CreateObject("Footprint Pool").AddComponent<Game::FootprintPool>();
    footprints.footprint = Game::MakeFootprintTemplate();
    environment.footprintPool = [](bool isEnable) {
        if (auto* pool = Game::FootprintPool::Instance()) pool->IsFootprintEnable = isEnable;
    };
    environment.rainEffect = &Weather(e, "Rain Effect", 160.0f);
    environment.snowEffect = &Weather(e, "Snow Effect", 60.0f);
    // Wide enough for the area on either screen shape.
    Looks::SetupRain(*environment.rainEffect->GetComponent<engine::ParticleSystem>(), engine::Vec2(30.0f, 30.0f));
    Looks::SetupSnow(*environment.snowEffect->GetComponent<engine::ParticleSystem>(), engine::Vec2(30.0f, 30.0f));
    return environment;
}

Object& Area(engine::Engine& e) {
    Object& area = Tagged(e, "Area Control", "Area Control");
    area.AddComponent<AStar::AreaData>();
    auto& grid = area.AddComponent<AStar::Grid>();
    grid.layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
    area.AddComponent<AStar::PathFinder>();
    area.AddComponent<AStar::PathRequestManager>();
    auto& areaControl = area.AddComponent<Game::AreaControl>();
    Object& groundArea = e.CreateObject("Ground Area", &area.GetTransform());
    groundArea.SetTag("Ground");
    groundArea.SetLayer(BattleLayers::GROUND);
    auto& groundBox = groundArea.AddComponent<engine::BoxCollider>(Vec3(1.0f, 0.1f, 1.0f));
    groundBox.SetCenter(Vec3(0.0f, -0.05f, 0.0f));
    areaControl.groundArea = &groundArea;
    return area;
}

Game::CameraControl& CameraRig(engine::Engine& e) {
    Object& camRoot = e.CreateObject("Camera Control");
    Object& shaker = e.CreateObject("Camera Shake", &camRoot.GetTransform());
    shaker.GetTransform().SetLocalPosition(Vec3(0.0f, 0.0f, -40.0f));
    Object& camObject = Tagged(e, "Main Camera", "MainCamera", &shaker.GetTransform());
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.orthographic = true;
    auto& camControl = camRoot.AddComponent<Game::CameraControl>();
    camControl.borderTemplate = BattleTemplates::Border();
    camControl.borderParent = &e.CreateObject("Borders").GetTransform();
    camControl.layerGround = BattleLayers::Mask(BattleLayers::GROUND);
    // The boss is the tallest soldier.
    camControl.soldierTop = Looks::SOLDIER_HEIGHT * EnemyTemplates::BOSS_SCALE;
    shaker.AddComponent<Game::CameraShake>();
    return camControl;
}

void WarSounds(engine::Engine& e) {
    e.CreateObject("War Sounds").AddComponent<Game::WarSounds>();
    HeroControl::HeroHooks::Get().playWarSound = [](Constants::WarSoundIndex sound, float volume, float pitch) {
        if (auto* sounds = Game::WarSounds::Instance()) sounds->PlaySound(sound, volume, pitch);
    };
}

}  // namespace Scenes::BattleStage
