#pragma once
// The flag selection (SceneIndex FLAG_SELECTION): every nation's flag on a
// scrolling grid over the game's dark blue.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Scenes {

void BuildFlagSelectionScene(engine::Scene& scene);
// Registers the scene at SceneIndex FLAG_SELECTION.
void RegisterFlagSelectionScene(engine::Engine& engine);

}  // namespace Scenes
