/*
 * Hands out a renderer's private material on demand and derives its world bounds from the mesh's
 * local box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Material& MeshRenderer::GetMaterial() {
    // Cloned once; later calls return the same copy until SetSharedMaterial clears the flag.
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial_;
}

void MeshRenderer::WorldBounds(Vec3& outMin, Vec3& outMax) const {
    const MeshData& data = MeshData::Primitive(mesh);
    Mat4 m = GetTransform().LocalToWorldMatrix();
    Vec3 centre = (data.boundsMin + data.boundsMax) * 0.5f;
    Vec3 half = (data.boundsMax - data.boundsMin) * 0.5f;
    Vec3 worldCentre = Vec3(m * Vec4(centre, 1.0f));
    // Extent of a transformed box: sum of the absolute axis contributions.
    Vec3 extent(0.0f);
    // A unit box turned 45 degrees about y gets half extents of about 0.707 in x and z.
    for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(Vec3(m[axis])) * half[axis];
    outMin = worldCentre - extent;
    outMax = worldCentre + extent;
}

}  // namespace engine
