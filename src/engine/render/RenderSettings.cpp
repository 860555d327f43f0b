/*
 * Falls back to one static default set, built on first need, when no RenderSettings is found.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

const RenderSettings& RenderSettings::Current(const Engine& engine) {
    if (const RenderSettings* s = engine.FindObjectOfType<RenderSettings>()) return *s;
    static const RenderSettings defaults;
    return defaults;
}

}  // namespace engine
