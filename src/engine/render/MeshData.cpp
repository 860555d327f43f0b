/*
 * Builds the primitive shapes as indexed triangle meshes and hands out shared copies. The first
 * request builds all kinds at once; each goes through Build, which lets a shape function add
 * vertices and triangles through a Builder and then measures the bounds. Spheres, capsules and
 * cylinder sides are profiles turned about the y axis, while discs and cylinder ends are fans.
 * Shape functions need not care about winding, because the Builder orients each triangle by its
 * vertex normals.
 */
#include "engine/render/MeshData.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Low-poly on purpose: a software rasterizer pays for every triangle. Counts stay
// multiples of four so that round shapes reach their full size on both axes.
constexpr int ROUND_SEGMENTS = 12;
// Flat discs are cheap fans and read as circles only with more sides.
constexpr int DISC_SEGMENTS = 32;
// Bands from pole to pole. It must be even, since a hemisphere takes half of them.
constexpr int SPHERE_RINGS = 8;

// Appends geometry to a mesh it does not own, so the mesh must outlive it. Finish belongs after
// the last vertex, as later ones would not widen the bounds.
class Builder {
public:
    explicit Builder(MeshData& mesh) : mesh_(mesh) {}

    // Fills the three arrays together so that one index serves them all, and returns that index.
    uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(n);
        mesh_.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh_.positions.size() - 1);
    }

    // Adds a triangle, ordered so that it is counter-clockwise when seen from
    // outside. In the engine's left-handed world that makes the plain cross product
    // of its edges point inwards.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = mesh_.positions;
        Vec3 faceNormal = glm::cross(p[b] - p[a], p[c] - p[a]);
        // The vertex normals tell which side is outside, so they must be in place and point
        // outwards before a triangle is added.
        Vec3 outward = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        if (glm::dot(faceNormal, outward) > 0.0f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // Corners go round the edge in order, either way; the quad is split along the diagonal from a
    // to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    void Finish() {
        // An empty mesh has no first position to start from, so its bounds stay as they were.
        if (mesh_.positions.empty()) return;
        mesh_.boundsMin = mesh_.boundsMax = mesh_.positions.front();
        for (const Vec3& p : mesh_.positions) {
            mesh_.boundsMin = glm::min(mesh_.boundsMin, p);
            mesh_.boundsMax = glm::max(mesh_.boundsMax, p);
        }
    }

private:
    MeshData& mesh_;
};

void BuildBox(Builder& b) {
    // One face per axis direction, each with its own vertices for flat normals.
    const std::array<Vec3, 6> normals{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                      Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
    for (const Vec3& n : normals) {
        // Any axis not parallel to n will do; a parallel one would make the cross product below
        // zero and collapse the face.
        Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        Vec3 v = glm::cross(n, u);
        // Half a unit out from the centre, which gives a cube of side 1 about the origin.
        Vec3 c = n * 0.5f;
        uint32_t i0 = b.Vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
        uint32_t i1 = b.Vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
        uint32_t i2 = b.Vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
        uint32_t i3 = b.Vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
}

// A surface of revolution about y from a profile of (radius, height, normal) rings.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;  // (radial, vertical)
};

// Lays one ring of vertices per profile point, then joins neighbouring rings. The profile needs at
// least two points, because the v coordinate divides by rings - 1.
void BuildRevolved(Builder& b, const std::vector<ProfilePoint>& profile) {
    const int rings = static_cast<int>(profile.size());
    std::vector<uint32_t> first(static_cast<size_t>(rings));
    for (int r = 0; r < rings; ++r) {
        const ProfilePoint& pp = profile[static_cast<size_t>(r)];
        // The last vertex repeats the first position, making 13 for 12 segments: the seam needs u
        // = 1 on one side and u = 0 on the other.
        for (int s = 0; s <= ROUND_SEGMENTS; ++s) {
            float a = 2.0f * PI * static_cast<float>(s) / ROUND_SEGMENTS;
            Vec3 radial(std::cos(a), 0.0f, std::sin(a));
            Vec3 n = glm::normalize(radial * pp.normal.x + Vec3(0, pp.normal.y, 0));
            uint32_t idx = b.Vertex(radial * pp.radius + Vec3(0, pp.y, 0), n,
                                    {static_cast<float>(s) / ROUND_SEGMENTS,
                                     static_cast<float>(r) / static_cast<float>(rings - 1)});
            if (s == 0) first[static_cast<size_t>(r)] = idx;
        }
    }
    for (int r = 0; r + 1 < rings; ++r) {
        // Two neighbouring rings of radius 0 enclose no surface.
        if (profile[static_cast<size_t>(r)].radius <= 0.0f &&
            profile[static_cast<size_t>(r + 1)].radius <= 0.0f) {
            continue;
        }
        for (int s = 0; s < ROUND_SEGMENTS; ++s) {
            uint32_t a = first[static_cast<size_t>(r)] + static_cast<uint32_t>(s);
            uint32_t c = first[static_cast<size_t>(r + 1)] + static_cast<uint32_t>(s);
            // At a pole the whole ring sits on one point, so half of each quad would have no area;
            // a single triangle per segment is enough. The test needs a radius of exactly 0 or
            // less, which the callers see to.
            if (profile[static_cast<size_t>(r)].radius <= 0.0f) {
                b.Triangle(a, c + 1, c);
            } else if (profile[static_cast<size_t>(r + 1)].radius <= 0.0f) {
                b.Triangle(a, a + 1, c);
            } else {
                b.Quad(a, a + 1, c + 1, c);
            }
        }
    }
}

// A flat fan around a centre vertex, facing up for facing 1 and down for -1. The texture's
// inscribed circle is mapped onto it.
void BuildCap(Builder& b, float y, float radius, float facing, int segments = ROUND_SEGMENTS) {
    Vec3 n(0, facing, 0);
    uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    uint32_t start = 0;
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
        uint32_t idx = b.Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n,
                                {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        if (s == 0) start = idx;
    }
    for (int s = 0; s < segments; ++s) {
        b.Triangle(centre, start + static_cast<uint32_t>(s), start + static_cast<uint32_t>(s) + 1);
    }
}

// Half-sphere rings from the equator (exclusive when skipEquator) to a pole.
void AppendHemisphere(std::vector<ProfilePoint>& out, float radius, float centreY, bool up) {
    const int rings = SPHERE_RINGS / 2;
    for (int i = 0; i <= rings; ++i) {
        // Both halves run upwards in y, so the lower one starts at its pole: with 4 rings its t
        // goes 1, 0.75, 0.5, 0.25, 0.
        float t = static_cast<float>(up ? i : rings - i) / rings;  // 0 equator, 1 pole
        float phi = t * PI * 0.5f;
        float ny = std::sin(phi) * (up ? 1.0f : -1.0f);
        float nr = std::cos(phi);
        out.push_back({radius * nr, centreY + radius * ny, {nr, ny}});
    }
}

void BuildSphere(Builder& b) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= SPHERE_RINGS; ++i) {
        float phi = -PI * 0.5f + PI * static_cast<float>(i) / SPHERE_RINGS;
        float nr = std::cos(phi);
        float ny = std::sin(phi);
        // The cosine at a pole is not exactly 0 in floats, so the radius is set to 0 there for
        // BuildRevolved to recognise the pole.
        profile.push_back({0.5f * (i == 0 || i == SPHERE_RINGS ? 0.0f : nr), 0.5f * ny, {nr, ny}});
    }
    BuildRevolved(b, profile);
}

// Two hemispheres of radius 0.5 centred at y = -0.5 and 0.5, 2 units high in all. The band joining
// their equators forms the straight side, so the lower half must come first.
void BuildCapsule(Builder& b) {
    std::vector<ProfilePoint> profile;
    AppendHemisphere(profile, 0.5f, -0.5f, false);
    AppendHemisphere(profile, 0.5f, 0.5f, true);
    // The first and last points are the poles, and need the same exact 0 as in the sphere.
    profile.front().radius = 0.0f;
    profile.back().radius = 0.0f;
    BuildRevolved(b, profile);
}

// Radius 0.5 and height 2. The caps bring their own rim vertices, because their normals point
// along y while the side's point outwards.
void BuildCylinder(Builder& b) {
    BuildRevolved(b, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}});
    BuildCap(b, 1.0f, 0.5f, 1.0f);
    BuildCap(b, -1.0f, 0.5f, -1.0f);
}

// A 10 by 10 square in the xz plane, facing up, with the texture stretched once across it.
void BuildPlane(Builder& b) {
    Vec3 n(0, 1, 0);
    uint32_t i0 = b.Vertex({-5, 0, -5}, n, {0, 0});
    uint32_t i1 = b.Vertex({5, 0, -5}, n, {1, 0});
    uint32_t i2 = b.Vertex({5, 0, 5}, n, {1, 1});
    uint32_t i3 = b.Vertex({-5, 0, 5}, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
}

// A unit square facing -z, so it shows its front to a camera that looks along +z.
void BuildQuad(Builder& b) {
    Vec3 n(0, 0, -1);
    uint32_t i0 = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t i1 = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t i2 = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    uint32_t i3 = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
}

// NONE yields an empty mesh, so callers get no triangles rather than an error.
MeshData Build(PrimitiveMesh kind) {
    MeshData mesh;
    Builder b(mesh);
    switch (kind) {
        case PrimitiveMesh::NONE:
            break;
        case PrimitiveMesh::BOX:
            BuildBox(b);
            break;
        case PrimitiveMesh::SPHERE:
            BuildSphere(b);
            break;
        case PrimitiveMesh::CAPSULE:
            BuildCapsule(b);
            break;
        case PrimitiveMesh::CYLINDER:
            BuildCylinder(b);
            break;
        case PrimitiveMesh::PLANE:
            BuildPlane(b);
            break;
        case PrimitiveMesh::DISC:
            BuildCap(b, 0.0f, 0.5f, 1.0f, DISC_SEGMENTS);
            break;
        case PrimitiveMesh::QUAD:
            BuildQuad(b);
            break;
    }
    b.Finish();
    return mesh;
}

}  // namespace

std::string_view PrimitiveMeshName(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::NONE:
            return "NONE";
        case PrimitiveMesh::BOX:
            return "BOX";
        case PrimitiveMesh::SPHERE:
            return "SPHERE";
        case PrimitiveMesh::CAPSULE:
            return "CAPSULE";
        case PrimitiveMesh::CYLINDER:
            return "CYLINDER";
        case PrimitiveMesh::PLANE:
            return "PLANE";
        case PrimitiveMesh::DISC:
            return "DISC";
        case PrimitiveMesh::QUAD:
            return "QUAD";
    }
    // Reached only by a value outside the cases above.
    return "NONE";
}

const MeshData& MeshData::Primitive(PrimitiveMesh mesh) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and is shared by its users. C++ makes this first initialisation happen once even
    // when threads race to it.
    static const std::array<MeshData, 8> meshes = [] {
        std::array<MeshData, 8> all;
        // Enum values serve as array indices, so they must run from 0 to 7. A new kind needs a
        // larger count here and in both array types, besides its case in Build.
        for (int i = 0; i < 8; ++i)
            all[static_cast<size_t>(i)] = Build(static_cast<PrimitiveMesh>(i));
        return all;
    }();
    return meshes[static_cast<size_t>(mesh)];
}

}  // namespace engine
