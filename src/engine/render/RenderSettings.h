#pragma once
// Scene-wide look: ambient light, fog and shadow reach. The renderer uses the
// first active RenderSettings of the loaded scenes, or the defaults.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

class RenderSettings : public Component {
public:
    // Light that reaches every surface: sky colour from above, ground colour from below.
    Color ambientSkyColor{0.55f, 0.60f, 0.68f, 1.0f};
    Color ambientGroundColor{0.30f, 0.28f, 0.25f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    float fogStartDistance = 30.0f;
    float fogEndDistance = 120.0f;
    // Shadows are cast within this distance of the camera's view of the ground.
    float shadowDistance = 60.0f;

    // The settings in force: the first active one, or a default set.
    static const RenderSettings& Current(const Engine& engine);
};

}  // namespace engine
