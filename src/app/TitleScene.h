#pragma once
// A small placeholder title scene shown until the game's own scenes exist: a lit
// camp ground with crates, barrels, trees and soldiers, a camp fire, a title, a
// turning ring and a play button.
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace karvelon {

constexpr int TITLE_SCENE_INDEX = 0;

void BuildTitleScene(engine::Scene& scene);
// Registers the scene at TITLE_SCENE_INDEX.
void RegisterTitleScene(engine::Engine& engine);

}  // namespace karvelon
