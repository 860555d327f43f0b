/*
 * Checks the built-in meshes and the material rules on plain data, without reading back a drawn
 * picture. The mesh test runs a table of shapes through the same size, centring and winding checks
 * on their vertex arrays. The material tests show that a named property and its surface field hold
 * one value, and that renderers share a material until one of them asks for its own. Each test
 * builds what it needs, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelParts.h"

using engine::Color;
using engine::Material;
using engine::MeshData;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

TEST(PrimitiveMeshes, SizesAndOutwardFacingTriangles) {
    struct Case {
        PrimitiveMesh mesh;
        Vec3 size;
        bool flat;  // one-sided shapes: every face looks along the first normal
    };
    const Case cases[] = {
        {PrimitiveMesh::BOX, {1, 1, 1}, false},     {PrimitiveMesh::SPHERE, {1, 1, 1}, false},
        {PrimitiveMesh::CAPSULE, {1, 2, 1}, false}, {PrimitiveMesh::CYLINDER, {1, 2, 1}, false},
        {PrimitiveMesh::PLANE, {10, 0, 10}, true},  {PrimitiveMesh::DISC, {1, 0, 1}, true},
        {PrimitiveMesh::QUAD, {1, 1, 0}, true},
    };
    for (const Case& c : cases) {
        const MeshData& m = MeshData::Primitive(c.mesh);
        std::string name(engine::PrimitiveMeshName(c.mesh));
        // An empty mesh would pass the triangle loop below without a single check. A whole number
        // of triangles keeps i + 1 and i + 2 inside the index array.
        ASSERT_FALSE(m.indices.empty()) << name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << name;
        EXPECT_EQ(m.positions.size(), m.normals.size()) << name;
        EXPECT_EQ(m.positions.size(), m.uvs.size()) << name;
        Vec3 size = m.boundsMax - m.boundsMin;
        EXPECT_NEAR(glm::distance(size, c.size), 0.0f, 1e-3f) << name;
        // The sum of the two corners is twice the centre: a box from -0.5 to 0.5 gives 0 on each
        // axis.
        EXPECT_NEAR(glm::length(m.boundsMax + m.boundsMin), 0.0f, 1e-4f) << name << " is centred";
        // Counter-clockwise seen from outside: in the engine's left-handed world the
        // plain cross product of the edges points inwards. Wrong winding is culled away.
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vec3& a = m.positions[m.indices[i]];
            const Vec3& b = m.positions[m.indices[i + 1]];
            const Vec3& d = m.positions[m.indices[i + 2]];
            Vec3 cross = glm::cross(b - a, d - a);
            // A triangle without area has a zero cross product, so its dot product is 0 and the
            // strict comparison below would fail on it.
            if (glm::length(cross) < 1e-9f) continue;
            // The closed shapes are convex and centred on the origin, so a triangle's middle
            // points outwards. On a flat shape that middle lies in the plane itself and its dot
            // product would be about 0, so the normal stands in.
            Vec3 outward = c.flat ? m.normals.front() : (a + b + d) / 3.0f;
            ASSERT_LT(glm::dot(cross, outward), 0.0f) << name << " triangle " << i / 3;
        }
    }
    EXPECT_TRUE(MeshData::Primitive(PrimitiveMesh::NONE).indices.empty());
}

TEST(Materials, NamedPropertiesMapToTheSurfaceFields) {
    Material m;
    m.SetColor("_BaseColor", Color(1, 0, 0, 1));
    EXPECT_EQ(m.color, Color(1, 0, 0, 1));
    // Both names reach one field: what was written as "_BaseColor" is read back as "_Color".
    EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0, 1));
    m.SetColor("_EmissionColor", Color(0, 2, 0, 1));
    EXPECT_EQ(m.emissionColor, Color(0, 2, 0, 1));
    m.SetFloat("_Cutoff", 0.4f);
    EXPECT_FLOAT_EQ(m.alphaCutoff, 0.4f);
    m.SetTextureOffset("_BaseMap", {0.0f, -0.25f});
    EXPECT_EQ(m.textureOffset, engine::Vec2(0.0f, -0.25f));

    EXPECT_FALSE(m.HasProperty("_Glow"));
    // Reading an unknown float gives 0 and no error, so HasProperty is the way to tell unset from
    // zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.0f);
    m.SetFloat("_Glow", 3.0f);
    m.SetColor("_RimColor", Color(0.5f));
    EXPECT_TRUE(m.HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 3.0f);
    EXPECT_EQ(m.GetColor("_RimColor"), Color(0.5f));
}

TEST(Materials, SharedUntilARendererAsksForItsOwn) {
    engine::Engine engine;
    auto shared = Material::Create(Color(1.0f), "Enemy");
    auto& root = engine.CreateObject("enemy");
    auto& body = engine::AddModelPart(root, "Body", PrimitiveMesh::CAPSULE, shared,
                                      {{0, 1, 0}, {0.6f, 0.5f, 0.6f}, engine::QUAT_IDENTITY});
    auto& head =
        engine::AddModelPart(root, "Head", PrimitiveMesh::SPHERE, shared, {{0, 1.75f, 0}, Vec3(0.4f)});
    auto* bodyRenderer = body.GetComponent<engine::MeshRenderer>();
    auto* headRenderer = head.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(bodyRenderer, nullptr);
    EXPECT_EQ(root.GetTransform().Find("Head"), &head.GetTransform());

    // A frozen enemy tints its own copy; the template's material stays white.
    bodyRenderer->GetMaterial().color = Color(0.4f, 0.8f, 1.0f, 1.0f);
    EXPECT_TRUE(bodyRenderer->OwnsMaterial());
    EXPECT_EQ(shared->color, Color(1.0f));
    // Compares pointers: the head must hold the very same material, not a copy with equal colours.
    EXPECT_EQ(headRenderer->SharedMaterial(), shared);
    // Changing the shared one reaches every renderer that still shares it.
    shared->color = Color(0.2f);
    EXPECT_EQ(headRenderer->SharedMaterial()->color, Color(0.2f));
    EXPECT_EQ(bodyRenderer->SharedMaterial()->color, Color(0.4f, 0.8f, 1.0f, 1.0f));

    Vec3 lo, hi;
    // The bounds include the part's offset and scale. The capsule is 1 x 2 x 1, scaled by 0.6,
    // 0.5, 0.6 to 0.6 x 1 x 0.6. Centred at y = 1 it spans 0.5 to 1.5 in height and -0.3 to 0.3
    // across.
    bodyRenderer->WorldBounds(lo, hi);
    EXPECT_NEAR(glm::distance(lo, Vec3(-0.3f, 0.5f, -0.3f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(hi, Vec3(0.3f, 1.5f, 0.3f)), 0.0f, 1e-4f);
}

}  // namespace
