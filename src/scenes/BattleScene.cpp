#include "scenes/BattleScene.h"

#include "ai/AIControl.h"
#include "ai/DecideNormal.h"
#include "ai/DecideSniper.h"
#include "ai/EnemyAI.h"
#include "area/AreaControl.h"
#include "audio/FootprintPool.h"
#include "audio/FootprintTemplate.h"
#include "audio/WarSounds.h"
#include "area/EnvironmentControl.h"
#include "area/ObstacleCreator.h"
#include "battle/ActionManager.h"
#include "battle/AttackControl.h"
#include "battle/BonusControl.h"
#include "battle/CameraControl.h"
#include "battle/CameraShake.h"
#include "battle/DesktopControls.h"
#include "battle/GameControl.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelFirstBattleComplete.h"
#include "battle/PanelFlashbang.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelGhostVisible.h"
#include "battle/PanelHelp.h"
#include "battle/PanelHeroHitEffect.h"
#include "battle/PanelJoystick.h"
#include "battle/PanelPause.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelVictory.h"
#include "battle/PanelWeaponSelect.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/Constants.h"
#include "foundation/DebugC.h"
#include "hero/HeroHooks.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "navigation/PathFinder.h"
#include "navigation/PathRequestManager.h"
#include "scenes/BattleLayers.h"
#include "scenes/BattleTemplates.h"
#include "scenes/BonusTemplates.h"
#include "scenes/EnemyHeroLink.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/HeroTemplates.h"
#include "scenes/Looks.h"

namespace Scenes {

using engine::Color;
using engine::Object;
using engine::Vec3;

namespace {

Object& Tagged(engine::Engine& e, const char* name, const char* tag = nullptr,
               engine::Transform* parent = nullptr) {
    Object& o = e.CreateObject(name, parent);
    if (tag != nullptr) o.SetTag(tag);
    return o;
}

Object& Weather(engine::Engine& e, const char* name, float rate) {
    Object& o = e.CreateObject(name);
    o.GetTransform().SetPosition(Vec3(0.0f, 12.0f, 0.0f));
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.shape = engine::ParticleShape::BOX;
    p.rateOverTime = rate;
    o.SetActive(false);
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

}  // namespace

void BuildBattleScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    BattleLayers::Setup(e.GetLayers());
    HeroTemplates::SetupLayers(e.GetLayers());
    BattleTemplates::RegisterObstacles();
    engine::Engine::ConstructionScope scope(e);

    Object& sunObject = e.CreateObject("Directional Light");
    auto& sun = sunObject.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL);

    // Environment: ground, weather, sun and the obstacles.
    Object& env = Tagged(e, "Environment Control", "Environment Control");
    Object& obstacleParent = e.CreateObject("Obstacles");
    auto& creator = env.AddComponent<Game::ObstacleCreator>();
    creator.obstacleParent = &obstacleParent.GetTransform();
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

    // The area with its navigation grid.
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

    // The camera rig: controller (pitch) -> shake -> camera.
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

    e.CreateObject("War Sounds").AddComponent<Game::WarSounds>();
    HeroControl::HeroHooks::Get().playWarSound = [](Constants::WarSoundIndex sound, float volume, float pitch) {
        if (auto* sounds = Game::WarSounds::Instance()) sounds->PlaySound(sound, volume, pitch);
    };

    // The tagged debug log; the first one made in a run stays.
    e.CreateObject("Debug").AddComponent<Vossil::DebugC>();

    e.CreateObject("Action Manager").AddComponent<Game::ActionManager>();
    // Outlives the scene; a copy in a reloaded scene removes itself.
    e.CreateObject("Attack Control").AddComponent<Game::AttackControl>();
    BonusTemplates::Fill(e.CreateObject("Bonus Control").AddComponent<Game::BonusControl>());

    // The enemies and the AI that decides for them.
    AddEnemyCreator(scene);
    Object& ai = Tagged(e, "AI Control", "AI Control");
    ai.AddComponent<AI::EnemyAI>().layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
    auto& queries = ai.AddComponent<AI::AIControl>();
    queries.layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
    ai.AddComponent<AI::DecideNormal>();
    ai.AddComponent<AI::DecideSniper>();
    // Opens the hero's doors to the enemies once the hero stands in the area.
    ai.AddComponent<EnemyHeroLink>();

    // Panels: HUD below, full-screen panels above, screen effects on top.
    engine::Canvas& hud = MakeCanvas(e, "Canvas HUD", 0);
    auto& statusBar = hud.GetGameObject().AddComponent<Game::PanelStatusBar>();
    statusBar.CreateWidgets(hud.Root());
    auto& weaponSelect = hud.GetGameObject().AddComponent<Game::PanelWeaponSelect>();
    weaponSelect.CreateWidgets(hud.Root());
    hud.GetGameObject().AddComponent<Game::PanelJoystick>().CreateWidgets(hud);
    auto& pause = hud.GetGameObject().AddComponent<Game::PanelPause>();
    pause.CreateWidgets(hud.Root());
    // Nobody stands under the widgets that stay on screen through the war.
    camControl.interfaceWidgets = {hud.Root().FindDeep("Status Bar"), pause.pauseButton, weaponSelect.bigButton};
    auto& ghost = hud.GetGameObject().AddComponent<Game::PanelGhostVisible>();
    ghost.CreateWidgets(hud.Root());
    // Keyboard steering, weapon keys and Escape for a desktop player.
    hud.GetGameObject().AddComponent<Game::DesktopControls>();

    engine::Canvas& panels = MakeCanvas(e, "Canvas Panels", 10);
    auto& help = panels.GetGameObject().AddComponent<Game::PanelHelp>();
    help.pauseButton = pause.pauseButton;
    help.CreateWidgets(panels.Root());
    auto& start = panels.GetGameObject().AddComponent<Game::PanelGameStart>();
    start.pauseExitButton = pause.exitButton;
    start.CreateWidgets(panels.Root());
    panels.GetGameObject().AddComponent<Game::PanelVictory>().CreateWidgets(panels.Root());
    panels.GetGameObject().AddComponent<Game::PanelDefeat>().CreateWidgets(panels.Root());
    panels.GetGameObject().AddComponent<Game::PanelFirstBattleComplete>().CreateWidgets(panels.Root());

    engine::Canvas& effects = MakeCanvas(e, "Canvas Effects", 20);
    effects.GetGameObject().AddComponent<Game::PanelFlashbang>().CreateWidgets(effects.Root());
    effects.GetGameObject().AddComponent<Game::PanelHeroHitEffect>().CreateWidgets(effects.Root());

    // The invisible plane the hero's tap rays hit.
    e.Instantiate(*HeroTemplates::TouchControlPlane());

    // Last: it finds the tagged objects above when it wakes.
    auto& game = e.CreateObject("Game Control").AddComponent<Game::GameControl>();
    game.heroTemplate = HeroTemplates::Hero();
    game.skinMaterials = BattleTemplates::SkinMaterials();
    // The start screen and status bar show the arena's holder; offline the load fails fast.
    game.isLoadOnline = true;
}

void RegisterBattleScene(engine::Engine& engine) {
    BattleLayers::Setup(engine.GetLayers());
    HeroTemplates::SetupLayers(engine.GetLayers());
    BattleTemplates::RegisterObstacles();
    engine.RegisterScene(Constants::SceneIndex::GAME, "Battle",
                         [](engine::Scene& scene) { BuildBattleScene(scene); });
}

}  // namespace Scenes
