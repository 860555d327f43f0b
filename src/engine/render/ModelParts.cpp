/*
 * Builds one model part as a child object that takes its parent's layer and carries a
 * MeshRenderer.
 */
#include "engine/render/ModelParts.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

Object& AddModelPart(Object& parent, std::string name, PrimitiveMesh mesh, MaterialRef material,
                     const PartPose& pose) {
    Object& part = parent.GetEngine().CreateObject(std::move(name), &parent.GetTransform());
    Transform& t = part.GetTransform();
    // Set once the part hangs under the parent, so the pose reads as local to it.
    t.SetLocalPosition(pose.position);
    t.SetLocalRotation(pose.rotation);
    t.SetLocalScale(pose.scale);
    part.SetLayer(parent.Layer());
    part.AddComponent<MeshRenderer>(mesh, std::move(material));
    return part;
}

}  // namespace engine
