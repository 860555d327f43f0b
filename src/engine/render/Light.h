#pragma once
// A light. A directional light shines along its transform's forward (the sun);
// a point light shines from its position out to `range` (muzzle flashes,
// explosions). The renderer casts shadows from the brightest directional light
// whose shadowStrength is above 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { DIRECTIONAL, POINT };

class Light : public Component {
public:
    Light() = default;
    explicit Light(LightType kind, const Color& colour = Color(1.0f), float strength = 1.0f)
        : type(kind), color(colour), intensity(strength) {}

    LightType type = LightType::DIRECTIONAL;
    Color color{1.0f};
    float intensity = 1.0f;
    // Distance at which a point light has faded out.
    float range = 10.0f;
    // How dark a shadow is: 0 none, 1 only ambient light remains.
    float shadowStrength = 1.0f;
    // Point lights: world size of the glow drawn where the light is while it is on
    // (muzzle flashes, sparks); 0 draws none.
    float flareSize = 0.0f;

    // Direction the light travels (directional lights).
    Vec3 Direction() const;
};

}  // namespace engine
