#pragma once
// Small builders shared by the template factories: an empty child and a
// coloured primitive child.
#include <string>

#include "audio/FootprintControl.h"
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

// Two feet that print on desert and snow, one step apart and alternating.
inline void Feet(engine::Object& root, float stepLength) {
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& foot = Child(root, side < 0.0f ? "Left Foot" : "Right Foot");
        foot.GetTransform().SetLocalPosition(engine::Vec3(0.1f * side, 0.0f, 0.0f));
        auto& print = foot.AddComponent<Game::FootprintControl>();
        print.stepLength = stepLength;
        print.stepPhase = side < 0.0f ? 0.0f : 0.5f;
    }
}

}  // namespace Scenes
