#include "scenes/MenuSettingsPanels.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/TextureLibrary.h"
#include "menu/PanelChangeControl.h"
#include "menu/PanelSettings.h"
#include "scenes/LooksControls.h"

namespace Scenes {

void AddSettingsPanels(engine::Object& canvasObject, engine::Widget& root) {
    if (auto* library = engine::TextureLibrary::Of(canvasObject.GetEngine()))
        Looks::RegisterControlPictures(*library);
    auto& settings = canvasObject.AddComponent<Menu::PanelSettings>();
    auto& chooser = canvasObject.AddComponent<Menu::PanelChangeControl>();
    for (size_t i = 0; i < Menu::PanelChangeControl::SCHEMES; ++i)
        chooser.pictureSprites[i] = Looks::ControlPicture(static_cast<Constants::ControlTypes>(i));
    settings.CreateWidgets(root);
    chooser.CreateWidgets(root);
}

}  // namespace Scenes
