/*
 * Adds objects under a parent while a template is assembled: one helper makes an empty node, and
 * the other builds on it to add a scale, a primitive mesh and a material.
 */
#pragma once
// Small builders shared by the template factories: an empty child and a
// coloured primitive child.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Scenes {

inline engine::Object& Child(engine::Object& parent, const std::string& name,
                             const engine::Vec3& localPosition = engine::Vec3(0.0f)) {
    engine::Object& o = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(localPosition);
    return o;
}

inline engine::Object& Mesh(engine::Object& parent, const std::string& name, engine::PrimitiveMesh mesh,
                            const engine::Vec3& position, const engine::Vec3& scale, const engine::Color& colour) {
    engine::Object& o = Child(parent, name, position);
    o.GetTransform().SetLocalScale(scale);
    // The call's single name serves both the child object and its material, so renaming the part
    // renames the two together.
    o.AddComponent<engine::MeshRenderer>(mesh, engine::Material::Create(colour, name));
    return o;
}

}  // namespace Scenes
