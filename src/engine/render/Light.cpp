/*
 * Takes a light's direction from its transform, so turning the object turns the light.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace engine {

Vec3 Light::Direction() const {
    return GetTransform().Forward();
}

}  // namespace engine
