#pragma once
// The splash (SceneIndex SPLASH): a lit camp ground with crates, barrels, trees,
// soldiers under a flag and a camp fire behind the game's title and a bar that
// fills over the wait, then the starting player is led on.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Scenes {

void BuildSplashScene(engine::Scene& scene);
// Registers the scene at SceneIndex SPLASH.
void RegisterSplashScene(engine::Engine& engine);

}  // namespace Scenes
