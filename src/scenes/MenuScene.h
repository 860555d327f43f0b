#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Scenes {

// The menu (SceneIndex MENU): the globe with its stars and flag markers, the camera
// rig with the touch handling, and the home menu's panels.
void BuildMenuScene(engine::Scene& scene);
// Registers the scene at SceneIndex MENU.
void RegisterMenuScene(engine::Engine& engine);

}  // namespace Scenes
