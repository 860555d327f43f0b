#include "scenes/ShopScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "audio/MaterialTextureMovement.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/EnumTraits.h"
#include "hero/HeroAnimatorGraph.h"
#include "scenes/BattleTemplates.h"
#include "scenes/LooksTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "foundation/GameConstants.h"
#include "menu/BonusesPanel.h"
#include "menu/HeroSkinModel.h"
#include "menu/HeroUpgradePanel.h"
#include "menu/PanelWeaponUpgradeHelp.h"
#include "menu/PopupChangeHeroName.h"
#include "menu/PopupHost.h"
#include "menu/ShopWidgets.h"
#include "menu/WeaponsUpgradePanel.h"
#include "scenes/Looks.h"
#include "scenes/LooksIcons.h"

namespace Scenes {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// A camera for the background colour and one canvas whose 1280 x 720 content
// box fits the screen's width and stays centred on a tall screen.
struct ShopCanvas {
    engine::Object* object = nullptr;
    engine::Widget* content = nullptr;
    bool portrait = false;
};

ShopCanvas MakeCanvas(engine::Engine& e) {
    Looks::RegisterTextures(e);
    engine::Object& camObj = e.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.backgroundColor = Menu::ShopWidgets::BACKGROUND;

    ShopCanvas result;
    result.portrait = e.ScreenHeight() > e.ScreenWidth();
    result.object = &e.CreateObject("Canvas UI");
    auto& canvas = result.object->AddComponent<engine::Canvas>();
    const Vec2 box = result.portrait ? Vec2(720.0f, 1280.0f) : Vec2(1280.0f, 720.0f);
    canvas.referenceResolution = box;
    canvas.matchWidthOrHeight = 0.0f;
    auto& background = canvas.Root().AddChild<engine::Panel>("Background", Menu::ShopWidgets::BACKGROUND);
    background.Stretch();
    auto& content = canvas.Root().AddChild<engine::Widget>("Content");
    content.Place({0.5f, 0.5f}, {0.0f, 0.0f}, box);
    result.content = &content;
    return result;
}

void BackToMenu(engine::Engine& e) {
    e.LoadScene(Constants::SceneIndex::MENU);
}

// The popups go on the canvas root, over the whole screen.
Menu::PopupHost& AddPopups(ShopCanvas& c) {
    auto& popups = c.object->AddComponent<Menu::PopupHost>();
    popups.Build(c.content->Root());
    return popups;
}

}  // namespace

namespace {

// The figure of the skins screen: the hero's model on a round of grass, lit
// like a clear day, before the screen's camera (which looks along -z).
Menu::HeroSkinModel& BuildSkinFigure(engine::Engine& e, Menu::HeroUpgradePanel& panel) {
    engine::Object* camObject = e.Find("Main Camera");
    auto* camera = camObject->GetComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camObject->GetTransform().SetPositionAndRotation(Vec3(0.0f, 0.0f, 0.0f), engine::Euler(Vec3(12.0f, 180.0f, 0.0f)));
    engine::Object& sun = e.CreateObject("Directional Light");
    sun.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f, 0.96f, 0.88f, 1.0f), 1.0f);
    sun.GetTransform().SetRotation(engine::Euler(Vec3(40.0f, 160.0f, 0.0f)));

    engine::Object& figure = e.CreateObject("Skin Figure");
    // Turned a little from the camera, to show its side.
    engine::Object& body = Looks::Pivot(figure, "Hero Body", Vec3(0.0f), engine::Euler(Vec3(0.0f, 25.0f, 0.0f)));
    Looks::SoldierLook look;
    look.uniform = Looks::Painted(Looks::Paint::SKIN_BLUE);
    look.helmet = look.uniform;
    look.goggles = true;
    const Looks::SoldierParts parts = Looks::BuildSoldier(body, look);
    auto graph = std::make_shared<engine::AnimatorController>();
    graph->AddParameter("IsRun", engine::AnimatorParameterType::BOOL)
        .AddParameter("RunMultipler", engine::AnimatorParameterType::FLOAT, 1.0f)
        .AddParameter("IsGrenadeThrow", engine::AnimatorParameterType::TRIGGER)
        .AddParameter("Random", engine::AnimatorParameterType::INT);
    HeroControl::HeroAnimatorGraph::AddBaseLayer(*graph);
    auto& animator = figure.AddComponent<engine::Animator>(graph);

    auto grass = Looks::Surface(Looks::GroundTexture(Constants::GroundTypes::GRASS), Color(1.0f), Vec2(1.5f),
                                "Skin Grass");
    engine::Object& platform = Looks::Part(figure, "Grass Platform", engine::PrimitiveMesh::CYLINDER,
                                           Vec3(0.0f, -0.06f, 0.0f), Vec3(1.5f, 0.06f, 1.5f), grass);
    auto& scroller = platform.AddComponent<Game::MaterialTextureMovement>();
    scroller.direction = Constants::Directions::DOWN;
    scroller.scrollSpeed = 0.0f;
    Looks::ContactShadow(figure, Vec2(0.8f, 0.8f), 0.45f, true);

    auto& model = figure.AddComponent<Menu::HeroSkinModel>();
    model.animator = &animator;
    model.platform = &scroller;
    model.camera = camera;
    model.figure = &figure.GetTransform();
    model.stage = panel.SkinStage();
    const std::vector<engine::MaterialRef> skins = BattleTemplates::SkinMaterials();
    engine::Object* torso = parts.torso;
    engine::Object* helmet = parts.helmet;
    model.paint = [skins, torso, helmet](Constants::SKINS skin) {
        const size_t i = Constants::EnumIndex(skin);
        if (i >= skins.size()) return;
        for (engine::Object* part : {torso, helmet})
            if (auto* r = part != nullptr ? part->GetComponent<engine::MeshRenderer>() : nullptr)
                r->SetSharedMaterial(skins[i]);
    };
    return model;
}

}  // namespace

void BuildHeroUpgradeScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    ShopCanvas c = MakeCanvas(e);
    // The figure stands behind the interface: nothing may cover it.
    if (auto* background = c.content->Root().FindAs<engine::Panel>("Background")) background->color.w = 0.0f;
    auto& panel = c.object->AddComponent<Menu::HeroUpgradePanel>();
    panel.onBack = [&e] { BackToMenu(e); };
    panel.portrait = c.portrait;
    auto& rename = c.object->AddComponent<Menu::PopupChangeHeroName>();
    panel.onChangeName = [&rename] { rename.Show(); };
    rename.onRenamed = [&panel] { panel.SetHeroName(); };
    auto& popups = AddPopups(c);
    Menu::HeroSkinModel* model = nullptr;
    panel.showSkin = [&model](Constants::SKINS skin) {
        if (model != nullptr) model->SetSkin(skin);
    };
    panel.Build(*c.content, popups);
    model = &BuildSkinFigure(e, panel);
    panel.showSkin = [model](Constants::SKINS skin) { model->SetSkin(skin); };
    model->SetSkin(panel.CurrentSkin());
    rename.Build(c.content->Root());
    popups.Root()->SetAsLastSibling();
}

namespace {

Menu::WeaponsUpgradePanel& BuildWeaponsScreen(engine::Engine& e, ShopCanvas& c, Menu::PopupHost& popups) {
    auto& panel = c.object->AddComponent<Menu::WeaponsUpgradePanel>();
    panel.iconFor = [](Constants::WeaponTypesHero type) { return Looks::WeaponIcon(type); };
    panel.onBack = [&e] { BackToMenu(e); };
    panel.portrait = c.portrait;
    panel.Build(*c.content, popups);
    return panel;
}

}  // namespace

void BuildWeaponsUpgradeScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    ShopCanvas c = MakeCanvas(e);
    auto& popups = AddPopups(c);
    BuildWeaponsScreen(e, c, popups);
    popups.Root()->SetAsLastSibling();
}

void BuildWeaponsUpgradeHelpScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    ShopCanvas c = MakeCanvas(e);
    auto& popups = AddPopups(c);
    auto& panel = BuildWeaponsScreen(e, c, popups);
    auto& help = c.object->AddComponent<Menu::PanelWeaponUpgradeHelp>();
    help.fingerSprite = Looks::FINGER_ICON;
    help.onBack = [&e] { BackToMenu(e); };
    // The sheet covers the whole screen; the purchase popup still comes above it.
    help.Build(c.content->Root(), panel);
    popups.Root()->SetAsLastSibling();
}

void BuildBonusesScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    ShopCanvas c = MakeCanvas(e);
    auto& panel = c.object->AddComponent<Menu::BonusesPanel>();
    panel.onBack = [&e] { BackToMenu(e); };
    panel.portrait = c.portrait;
    auto& popups = AddPopups(c);
    panel.Build(*c.content, popups);
    popups.Root()->SetAsLastSibling();
}

void RegisterShopScenes(engine::Engine& engine) {
    engine.RegisterScene(Constants::SceneIndex::HERO_UPGRADE, "Hero Upgrade", BuildHeroUpgradeScene);
    engine.RegisterScene(Constants::SceneIndex::WEAPONS_UPGRADE, "Weapons Upgrade", BuildWeaponsUpgradeScene);
    engine.RegisterScene(Constants::SceneIndex::WEAPONS_UPGRADE_HELP, "Weapons Upgrade Help",
                         BuildWeaponsUpgradeHelpScene);
    engine.RegisterScene(Constants::SceneIndex::BONUSSES, "Bonuses", BuildBonusesScene);
}

}  // namespace Scenes
