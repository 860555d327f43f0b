#pragma once
#include "engine/core/Engine.h"

namespace engine {

// Adds the modules every backend has, in the order their frame-start work must
// run: input, then UI events from that input, then work posted by other
// threads; then physics, audio and the texture library. A backend adds its own (rendering, a real
// audio device) after these.
void AddStandardModules(Engine& engine);

}  // namespace engine
