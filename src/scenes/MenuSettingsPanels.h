#pragma once

namespace engine {
class Object;
class Widget;
}  // namespace engine

namespace Scenes {

// The settings panel and the control chooser on the menu's canvas, over
// everything made before them.
void AddSettingsPanels(engine::Object& canvasObject, engine::Widget& root);

}  // namespace Scenes
