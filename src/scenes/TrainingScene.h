#pragma once
#include "tutorial/TrainingLayout.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace Scenes {

// The training battle (SceneIndex TUTORIAL): the battle's area, camera, hero and
// HUD with the training ground laid on it, the training panel and its skip dialog.
// A layout that would leave the script waiting for ever is refused before
// anything is built (std::invalid_argument naming every problem).
void BuildTrainingScene(engine::Scene& scene, const Tutorial::TrainingLayout& layout);
// Registers the scene at SceneIndex TUTORIAL with the shipped training ground.
void RegisterTrainingScene(engine::Engine& engine);

}  // namespace Scenes
