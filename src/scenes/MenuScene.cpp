#include "scenes/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobeSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/ButtonChangeGlobeStatus.h"
#include "menu/GiftPanels.h"
#include "menu/GlobeAtlas.h"
#include "menu/GlobeCamera.h"
#include "menu/GlobeControl.h"
#include "menu/GlobeFlags.h"
#include "menu/PanelBackground.h"
#include "menu/PanelCountriesList.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelHeader.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelMenuHomeHelp.h"
#include "menu/PanelOnline.h"
#include "menu/PanelOnlineList.h"
#include "menu/PanelSelectTarget.h"
#include "menu/TouchControl.h"
#include "scenes/Looks.h"
#include "scenes/LooksIcons.h"
#include "scenes/MenuSettingsPanels.h"

namespace Scenes {

using engine::Object;
using engine::Vec3;

void BuildMenuScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    engine::Engine::ConstructionScope scope(e);
    Looks::RegisterTextures(e);
    const Menu::GlobeAtlas& atlas = Menu::GlobeAtlas::Default();

    // The globe at the world's origin, its stars around everything.
    Object& globeObject = e.CreateObject("Globe");
    auto& surface = globeObject.AddComponent<engine::GlobeSurface>();
    surface.radius = atlas.GlobeRadius();
    surface.raster = atlas.Raster();
    Object& stars = e.CreateObject("Stars");
    stars.AddComponent<engine::StarField>().Scatter(1400, 20240601u);
    auto& flags = globeObject.AddComponent<Menu::GlobeFlags>();
    flags.globe = &surface;
    flags.atlas = &atlas;
    flags.CreateMarkers();
    auto& globe = globeObject.AddComponent<Menu::GlobeControl>();
    globe.globe = &surface;
    globe.stars = &stars;
    globe.globeFlags = &flags;
    globe.atlas = &atlas;

    // Yaw rig, pitch pivot, and the camera looking down at the centre.
    Object& rig = e.CreateObject("Globe Camera");
    Object& inside = e.CreateObject("Inside Object", &rig.GetTransform());
    Object& camObject = e.CreateObject("Main Camera", &inside.GetTransform());
    camObject.SetTag("MainCamera");
    camObject.GetTransform().SetLocalPosition(Vec3(0.0f, 9.0f, 0.0f));
    camObject.GetTransform().SetLocalRotation(engine::LookRotation(Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f, 0.0f, -1.0f)));
    auto& cam = camObject.AddComponent<engine::Camera>();
    cam.nearClipPlane = 0.1f;
    cam.farClipPlane = 400.0f;
    auto& camera = rig.AddComponent<Menu::GlobeCamera>();
    camera.insideObject = &inside;
    camera.cam = &cam;
    camera.globeControl = &globe;
    camera.globeFlags = &flags;
    // Resting over Europe and Africa, far enough to see the whole globe.
    camera.restPosition = engine::DirectionFromLatLon(22.0f, 15.0f) * 9.0f;
    auto& touch = rig.AddComponent<Menu::TouchControl>();
    touch.globeCamera = &camera;
    camera.touchControl = &touch;
    auto& background = rig.AddComponent<Menu::PanelBackground>();
    background.imageBackground = &cam;
    background.ChangeBackground(Constants::BackgroundType::BLUE);

    // The interface, one layout for portrait and landscape.
    Object& canvasObject = e.CreateObject("Menu Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = engine::Vec2(1080.0f, 1920.0f);
    canvas.matchWidthOrHeight = 0.5f;
    engine::Widget& root = canvas.Root();
    auto& header = canvasObject.AddComponent<Menu::PanelHeader>();
    auto& info = canvasObject.AddComponent<Menu::PanelCountryInfo>();
    for (int k = 0; k < Menu::PanelCountryInfo::KINDS; ++k)
        info.soldierIconSprites[static_cast<size_t>(k)] = Looks::SoldierIcon(static_cast<Constants::EnemyTypes>(k));
    auto& select = canvasObject.AddComponent<Menu::PanelSelectTarget>();
    auto& home = canvasObject.AddComponent<Menu::PanelMenuHome>();
    auto& list = canvasObject.AddComponent<Menu::PanelCountriesList>();
    auto& onlineList = canvasObject.AddComponent<Menu::PanelOnlineList>();
    auto& help = canvasObject.AddComponent<Menu::PanelMenuHomeHelp>();
    auto& online = canvasObject.AddComponent<Menu::PanelOnline>();
    header.CreateWidgets(root);
    info.CreateWidgets(root);
    select.CreateWidgets(root);
    home.CreateWidgets(root);
    home.globeControl = &globe;
    camera.buttonResetGlobeCamera = home.buttonResetGlobeCamera;
    auto& viewButton = canvasObject.AddComponent<Menu::ButtonChangeGlobeStatus>();
    viewButton.button = home.buttonChangeGlobeStatus;
    viewButton.imageButtonChangeShowFlags = home.buttonChangeGlobeStatus->FindAs<engine::Text>("Text");
    viewButton.globeControl = &globe;
    viewButton.ChangeButton(Constants::GlobeStatus::HERO_ALL);
    home.buttonChangeGlobeStatus->onClick.AddListener([&viewButton] { viewButton.ChangeGlobeStatus(); });
    globe.buttonChangeGlobeStatus = &viewButton;
    list.CreateWidgets(root);
    onlineList.CreateWidgets(root);
    help.CreateWidgets(root);
    help.buttons = {home.buttonChangeGlobeStatus, home.buttonCountries, home.buttonHeroUpgrade, home.buttonBonusses};
    online.CreateWidgets(root);
    AddSettingsPanels(canvasObject, root);
    // The gift screens over everything else of the menu.
    Menu::GiftPanels::Create(canvasObject, root);
}

void RegisterMenuScene(engine::Engine& engine) {
    engine.RegisterScene(Constants::SceneIndex::MENU, "Menu", BuildMenuScene);
    Menu::GiftPanels::BindStartScreens();
}

}  // namespace Scenes
