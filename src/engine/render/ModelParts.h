#pragma once
// Building composed models: a model is an object whose children are primitive
// parts, each a MeshRenderer with a material, posed relative to the model.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class Object;

struct PartPose {
    Vec3 position{0.0f};
    Vec3 scale{1.0f};
    Quat rotation{QUAT_IDENTITY};
};

// Adds a child object named `name` under `parent` with a MeshRenderer of `mesh`
// at the local pose; returns the child.
Object& AddModelPart(Object& parent, std::string name, PrimitiveMesh mesh, MaterialRef material,
                     const PartPose& pose);

}  // namespace engine
