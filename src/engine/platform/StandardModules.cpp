/*
 * Adds each standard module only when the engine does not already hold one of that type, so one
 * registered beforehand is kept. The checks run from top to bottom, so the order of the lines is
 * the order in which missing modules are added.
 */
#include "engine/platform/StandardModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/net/DispatcherModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UISystem.h"

namespace engine {

void AddStandardModules(Engine& engine) {
    if (engine.GetModule<Input>() == nullptr) engine.AddModule<Input>();
    if (engine.GetModule<UISystem>() == nullptr) engine.AddModule<UISystem>();
    if (engine.GetModule<DispatcherModule>() == nullptr) engine.AddModule<DispatcherModule>();
    if (engine.GetModule<PhysicsWorld>() == nullptr) engine.AddModule<PhysicsWorld>(engine);
    if (engine.GetModule<AudioSystem>() == nullptr) engine.AddModule<AudioSystem>(engine);
    if (engine.GetModule<TextureLibrary>() == nullptr) engine.AddModule<TextureLibrary>();
}

}  // namespace engine
