#include "scenes/FlagSelectionScene.h"

#include "data/CountriesDataControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameConstants.h"
#include "menu/PanelFlagSelection.h"
#include "scenes/Looks.h"

namespace Scenes {

void BuildFlagSelectionScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();
    Looks::RegisterTextures(e);
    engine::Object& camObj = e.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color(0.08f, 0.12f, 0.19f, 1.0f);

    // One layout for portrait and landscape: the grid takes as many columns as fit.
    engine::Object& canvasObject = e.CreateObject("Flag Selection Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = engine::Vec2(1080.0f, 1920.0f);
    canvas.matchWidthOrHeight = 0.5f;
    auto& panel = canvasObject.AddComponent<Menu::PanelFlagSelection>();
    panel.CreateWidgets(canvas.Root(), GameData::CountriesDataControl::Instance().ALPHABETICAL);
}

void RegisterFlagSelectionScene(engine::Engine& engine) {
    engine.RegisterScene(Constants::SceneIndex::FLAG_SELECTION, "Flag Selection", BuildFlagSelectionScene);
}

}  // namespace Scenes
