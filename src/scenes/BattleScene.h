#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Scenes {

// The battle (SceneIndex GAME): "Area Control" with the navigation grid,
// "Environment Control" with the obstacle builder, the camera rig, the action
// queue, the attack and bonus plans, the battle controller and the panels.
void BuildBattleScene(engine::Scene& scene);
// Sets up the layers and obstacle templates and registers the scene at SceneIndex GAME.
void RegisterBattleScene(engine::Engine& engine);

}  // namespace Scenes
