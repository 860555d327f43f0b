#include "scenes/ShopScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "foundation/GameConstants.h"
#include "menu/BonusesPanel.h"
#include "menu/HeroUpgradePanel.h"
#include "menu/PopupChangeHeroName.h"
#include "menu/PopupHost.h"
#include "menu/ShopWidgets.h"
#include "menu/WeaponsUpgradePanel.h"
#include "scenes/Looks.h"
#include "scenes/LooksIcons.h"

namespace Scenes {

using engine::Color;
using engine::Vec2;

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

void BuildHeroUpgradeScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    ShopCanvas c = MakeCanvas(e);
    auto& panel = c.object->AddComponent<Menu::HeroUpgradePanel>();
    panel.skinColour = [](Constants::SKINS skin) { return Looks::PaintColour(Looks::SkinPaint(skin)); };
    panel.onBack = [&e] { BackToMenu(e); };
    panel.portrait = c.portrait;
    auto& rename = c.object->AddComponent<Menu::PopupChangeHeroName>();
    panel.onChangeName = [&rename] { rename.Show(); };
    rename.onRenamed = [&panel] { panel.SetHeroName(); };
    auto& popups = AddPopups(c);
    panel.Build(*c.content, popups);
    rename.Build(c.content->Root());
    popups.Root()->SetAsLastSibling();
}

void BuildWeaponsUpgradeScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    ShopCanvas c = MakeCanvas(e);
    auto& panel = c.object->AddComponent<Menu::WeaponsUpgradePanel>();
    panel.iconFor = [](Constants::WeaponTypesHero type) { return Looks::WeaponIcon(type); };
    panel.onBack = [&e] { BackToMenu(e); };
    panel.portrait = c.portrait;
    auto& popups = AddPopups(c);
    panel.Build(*c.content, popups);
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
    // The guided first visit is the same screen until its overlay exists.
    engine.RegisterScene(Constants::SceneIndex::WEAPONS_UPGRADE_HELP, "Weapons Upgrade Help",
                         BuildWeaponsUpgradeScene);
    engine.RegisterScene(Constants::SceneIndex::BONUSSES, "Bonuses", BuildBonusesScene);
}

}  // namespace Scenes
