#include "scenes/TrainingScene.h"

#include <stdexcept>

#include "area/EnvironmentControl.h"
#include "battle/CameraControl.h"
#include "battle/PanelJoystick.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWeaponSelect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/Constants.h"
#include "foundation/DebugC.h"
#include "scenes/BattleLayers.h"
#include "scenes/BattleStage.h"
#include "scenes/HeroTemplates.h"
#include "scenes/LooksTextures.h"
#include "scenes/TrainingGround.h"
#include "tutorial/FingerAnimate.h"
#include "tutorial/PanelSkip.h"
#include "tutorial/PanelTutorial.h"
#include "tutorial/TBoxControl.h"
#include "tutorial/TutorialControl.h"

namespace Scenes {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Tutorial::FingerAnimate;

namespace {

constexpr const char* HAND_ICON = "training/hand";
constexpr const char* ARROW_ICON = "training/arrow";

void RegisterTrainingIcons(engine::Engine& e) {
    engine::TextureLibrary* library = engine::TextureLibrary::Of(e);
    if (library == nullptr || library->Has(HAND_ICON)) return;
    library->RegisterGenerated(HAND_ICON, [] {
        // A gloved hand pointing up-left with the forefinger; the tip is the picture's top-left part.
        Looks::Canvas c(128, 128, Color(1.0f, 1.0f, 1.0f, 0.0f));
        const Color skin(1.0f, 0.86f, 0.7f, 1.0f);
        const Color cuff(0.2f, 0.5f, 0.85f, 1.0f);
        c.Line(36, 18, 52, 60, 17, skin);
        c.Disc(36, 18, 8.5f, skin);
        c.RoundRect(44, 52, 98, 104, 18, skin);
        for (float x : {62.0f, 76.0f, 90.0f}) c.Disc(x, 56, 8, skin);
        c.Line(46, 74, 34, 62, 12, skin);
        c.RoundRect(54, 100, 104, 124, 6, cuff);
        c.Outline(3.0f, Color(0.08f, 0.08f, 0.1f, 0.95f));
        return c.ToImage();
    });
    library->RegisterGenerated(ARROW_ICON, [] {
        Looks::Canvas c(128, 128, Color(1.0f, 1.0f, 1.0f, 0.0f));
        c.Polygon({{12, 46}, {70, 46}, {70, 18}, {120, 64}, {70, 110}, {70, 82}, {12, 82}}, Color(1.0f));
        c.Outline(4.0f, Color(0.08f, 0.08f, 0.1f, 0.95f));
        return c.ToImage();
    });
}

engine::TemplateRef Finger(const char* name, FingerAnimate::Gesture gesture, Vec2 anchor, Vec2 dragBy,
                           Vec2 secondAnchor = Vec2(0.7f, 0.62f)) {
    return engine::MakeTemplate(name, [=](Object& root) {
        auto& f = root.AddComponent<FingerAnimate>();
        f.gesture = gesture;
        f.handSprite = HAND_ICON;
        f.ringSprite = "ring";
        f.anchor = anchor;
        f.dragBy = dragBy;
        f.secondAnchor = secondAnchor;
    });
}

}  // namespace

void BuildTrainingScene(engine::Scene& scene, const Tutorial::TrainingLayout& layout) {
    // Refused before anything stands: a half-built scene would be worse than none.
    const std::string report = layout.Report(Tutorial::PanelTutorial::TARGET_COUNTS);
    if (!report.empty()) {
        engine::Log::Error(report);
        throw std::invalid_argument(report);
    }
    engine::Engine& e = scene.GetEngine();
    BattleLayers::Setup(e.GetLayers());
    HeroTemplates::SetupLayers(e.GetLayers());
    RegisterTrainingIcons(e);
    engine::Engine::ConstructionScope scope(e);

    engine::Light& sun = BattleStage::Sun(e);
    Game::EnvironmentControl& environment = BattleStage::Environment(e, sun);
    // The training ground is always green grass under a clear sky, and has no obstacles of its own.
    environment.isTest = true;
    environment.testGround = Constants::GroundTypes::SEMI_GRASS;
    environment.testWeather = Constants::WeatherTypes::CLEAR;
    BattleStage::Area(e);
    Game::CameraControl& camControl = BattleStage::CameraRig(e);
    BattleStage::WarSounds(e);
    e.CreateObject("Debug").AddComponent<Vossil::DebugC>();

    engine::Canvas& hud = BattleStage::MakeCanvas(e, "Canvas HUD", 0);
    auto& statusBar = hud.GetGameObject().AddComponent<Game::PanelStatusBar>();
    statusBar.CreateWidgets(hud.Root());
    auto& weaponSelect = hud.GetGameObject().AddComponent<Game::PanelWeaponSelect>();
    weaponSelect.CreateWidgets(hud.Root());
    hud.GetGameObject().AddComponent<Game::PanelJoystick>().CreateWidgets(hud);

    engine::Canvas& panels = BattleStage::MakeCanvas(e, "Canvas Tutorial", 15);
    auto& panel = panels.GetGameObject().AddComponent<Tutorial::PanelTutorial>();
    panel.arrowSprite = ARROW_ICON;
    panel.CreateWidgets(panels.Root());
    panels.GetGameObject().AddComponent<Tutorial::PanelSkip>().CreateWidgets(panels.Root());
    camControl.interfaceWidgets = {hud.Root().FindDeep("Status Bar"), weaponSelect.bigButton, panel.buttonSkip};

    e.Instantiate(*HeroTemplates::TouchControlPlane());

    auto& boxes = e.CreateObject("TBox Control").AddComponent<Tutorial::TBoxControl>();
    Object& controlObject = e.CreateObject("Tutorial Control");
    auto& tutorial = controlObject.AddComponent<Tutorial::TutorialControl>();
    tutorial.heroTemplate = HeroTemplates::Hero();
    // A joystick drag at the lower left, a tap up on the range, a drag with a tap beside it.
    tutorial.prefabFingerAnimate = {
        Finger("Finger Joystick", FingerAnimate::Gesture::DRAG, Vec2(0.3f, 0.28f), Vec2(0.0f, 220.0f)),
        Finger("Finger Tap", FingerAnimate::Gesture::TAP, Vec2(0.5f, 0.66f), Vec2(0.0f)),
        Finger("Finger Two", FingerAnimate::Gesture::TWO_FINGERS, Vec2(0.28f, 0.28f), Vec2(200.0f, 0.0f),
               Vec2(0.68f, 0.6f)),
    };
    panel.tutorialControl = &tutorial;
    panel.tBoxControl = &boxes;
    const Vec2 area = Game::CameraControl::AreaDimensionForScreen(e.ScreenWidth(), e.ScreenHeight());
    TrainingGround::Place(e, layout, area, boxes, tutorial);
}

void RegisterTrainingScene(engine::Engine& engine) {
    BattleLayers::Setup(engine.GetLayers());
    HeroTemplates::SetupLayers(engine.GetLayers());
    engine.RegisterScene(Constants::SceneIndex::TUTORIAL, "Training", [](engine::Scene& scene) {
        static const Tutorial::TrainingLayout layout = TrainingGround::Layout();
        BuildTrainingScene(scene, layout);
    });
}

}  // namespace Scenes
