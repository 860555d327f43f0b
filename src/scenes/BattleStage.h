#pragma once
// The parts the battle and the training ground are both built on: the sun, the
// environment with its ground and weather, the area with its navigation grid,
// the orthographic camera rig, the sounds and the canvases.

namespace engine {
class Canvas;
class Engine;
class Light;
class Object;
class Transform;
}  // namespace engine

namespace Game {
class CameraControl;
class EnvironmentControl;
}  // namespace Game

namespace Scenes::BattleStage {

// An object with a name and, when given, a tag.
engine::Object& Tagged(engine::Engine& e, const char* name, const char* tag = nullptr,
                       engine::Transform* parent = nullptr);
// A canvas on the battle's reference resolution; higher sort orders draw on top.
engine::Canvas& MakeCanvas(engine::Engine& e, const char* name, int sortOrder);
engine::Light& Sun(engine::Engine& e);
// "Environment Control" with ground templates, weather and day light; the
// battle adds its obstacle builder itself.
Game::EnvironmentControl& Environment(engine::Engine& e, engine::Light& sun);
// "Area Control": area data, grid, path finder and the ground collider.
engine::Object& Area(engine::Engine& e);
// The camera rig: controller (pitch) -> shake -> camera.
Game::CameraControl& CameraRig(engine::Engine& e);
// The battle's sounds, wired to the hero's doors.
void WarSounds(engine::Engine& e);

}  // namespace Scenes::BattleStage
