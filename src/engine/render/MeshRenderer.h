#pragma once
// Draws one primitive mesh with a material at its object's transform. A model
// made of several parts is an object whose children each carry a MeshRenderer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveMesh kind, MaterialRef material = nullptr)
        : mesh(kind), sharedMaterial_(std::move(material)) {}

    PrimitiveMesh mesh = PrimitiveMesh::BOX;
    bool castShadows = true;
    bool receiveShadows = true;
    // Transparent renderers of a higher order draw later (over lower ones).
    int sortingOrder = 0;

    // The material shared with other renderers; null draws a plain white surface.
    const MaterialRef& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(MaterialRef material) {
        sharedMaterial_ = std::move(material);
        ownsMaterial_ = false;
    }
    // This renderer's own material: on first use a copy of the shared one is made
    // so that changes stay with this renderer.
    Material& GetMaterial();
    bool OwnsMaterial() const { return ownsMaterial_; }

    // World-space axis-aligned bounds of the mesh under the object's transform.
    void WorldBounds(Vec3& outMin, Vec3& outMax) const;

private:
    MaterialRef sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
