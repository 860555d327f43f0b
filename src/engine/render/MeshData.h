#pragma once
// Triangle meshes of the primitive shapes, built once and shared. Sizes match
// the usual unit primitives: a box of side 1, a sphere of diameter 1, a capsule
// and a cylinder of diameter 1 and height 2 along y, a 10 x 10 plane and a disc of
// diameter 1 in the x-z plane facing up, and a 1 x 1 quad in the x-y plane facing
// -z (towards a camera that looks along +z). All are centred on the origin.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveMesh { NONE, BOX, SPHERE, CAPSULE, CYLINDER, PLANE, DISC, QUAD };

std::string_view PrimitiveMeshName(PrimitiveMesh mesh);

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    // Triangles, counter-clockwise when seen from the side their normal faces.
    std::vector<uint32_t> indices;
    Vec3 boundsMin{0.0f};
    Vec3 boundsMax{0.0f};

    // The shared mesh of a primitive; NONE gives an empty mesh.
    static const MeshData& Primitive(PrimitiveMesh mesh);
};

}  // namespace engine
