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
#include "scenes/BattleStage.h"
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

using BattleStage::MakeCanvas;
using BattleStage::Tagged;

void BuildBattleScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    BattleLayers::Setup(e.GetLayers());
    HeroTemplates::SetupLayers(e.GetLayers());
    BattleTemplates::RegisterObstacles();
    engine::Engine::ConstructionScope scope(e);

    auto& sun = BattleStage::Sun(e);
    // Environment: ground, weather, sun and the obstacles.
    auto& environment = BattleStage::Environment(e, sun);
    Object& obstacleParent = e.CreateObject("Obstacles");
    auto& creator = environment.GetGameObject().AddComponent<Game::ObstacleCreator>();
    creator.obstacleParent = &obstacleParent.GetTransform();
    environment.obstacleCreator = &creator;

    // The area with its navigation grid.
    BattleStage::Area(e);
    auto& camControl = BattleStage::CameraRig(e);
    BattleStage::WarSounds(e);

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

// Prepares the layers and obstacle templates at registration, ahead of any scene load.
// BuildBattleScene repeats the same three calls, so they must stay harmless when run again.
void RegisterBattleScene(engine::Engine& engine) {
    BattleLayers::Setup(engine.GetLayers());
    HeroTemplates::SetupLayers(engine.GetLayers());
    BattleTemplates::RegisterObstacles();
    // The builder captures nothing, so it can be run again for a reloaded scene without depending
    // on the earlier one.
    engine.RegisterScene(Constants::SceneIndex::GAME, "Battle",
                         [](engine::Scene& scene) { BuildBattleScene(scene); });
}

}  // namespace Scenes
