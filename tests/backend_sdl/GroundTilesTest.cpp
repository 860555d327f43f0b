// The ground drawn in tiles must look exactly like the ground drawn whole: the
// tiles cover every point of it the camera sees, each shows the picture the whole
// plane shows there, and no point a shadow can reach lies on a tile drawn without
// shadows.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>

#include "backend/sdl/GroundTiles.h"

using engine::GroundTiles;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

struct Field {
    const char* name;
    Vec3 position;
    float turnDegrees;  // about y
    Vec3 scale;
    Vec4 uvTransform;
    float tileSize;
};

Mat4 PlaneModel(const Field& f) {
    Mat4 m = glm::translate(Mat4(1.0f), f.position);
    m = glm::rotate(m, glm::radians(f.turnDegrees), Vec3(0, 1, 0));
    return glm::scale(m, f.scale);
}

// A camera looking down at an angle onto (cx, cz): the four edges of an
// orthographic view, each from its near point to its far one.
void View(Vec2 centre, Vec2 half, std::array<Vec3, 4>& nearPoints, std::array<Vec3, 4>& farPoints) {
    const Vec3 forward = glm::normalize(Vec3(0.0f, -1.0f, 0.45f));
    const Vec3 right(1.0f, 0.0f, 0.0f);
    const Vec3 up = glm::cross(forward, right);
    const Vec3 eye = Vec3(centre.x, 0.0f, centre.y) - forward * 40.0f;
    for (size_t k = 0; k < 4; ++k) {
        Vec3 side = right * (k & 1u ? half.x : -half.x) + up * (k & 2u ? half.y : -half.y);
        nearPoints[k] = eye + side + forward * 0.3f;
        farPoints[k] = eye + side + forward * 1000.0f;
    }
}

// Where a world point of the plane lies on the plane's picture, as the shaders work it out.
Vec2 PictureAt(const Mat4& model, const Vec4& uvTransform, const Vec3& world) {
    Vec3 local = Vec3(glm::inverse(model) * Vec4(world, 1.0f));
    Vec2 uv((local.x + 5.0f) / 10.0f, (local.z + 5.0f) / 10.0f);
    return Vec2(uv.x, 1.0f - uv.y) * Vec2(uvTransform.x, uvTransform.y) + Vec2(uvTransform.z, uvTransform.w);
}

// The tile whose quad holds the point, or null.
const GroundTiles::Tile* TileAt(const GroundTiles& tiles, const Vec3& world) {
    for (const GroundTiles::Tile& t : tiles.Tiles()) {
        Vec3 local = Vec3(glm::inverse(t.model) * Vec4(world, 1.0f));
        if (std::abs(local.x) <= 5.0f && std::abs(local.z) <= 5.0f) return &t;
    }
    return nullptr;
}

const Field FIELDS[] = {
    {"battle ground", {0, 0, 0}, 0.0f, {60, 1, 60}, {25.0f, 25.0f, 0.0f, 0.0f}, 1.0f},
    {"turned, off centre, stretched", {7.5f, 0.0f, -3.0f}, 30.0f, {40, 1, 25}, {3.0f, 5.0f, 0.25f, -0.5f}, 1.5f},
    {"raised, coarse tiles", {0.0f, 2.0f, 4.0f}, -90.0f, {20, 1, 20}, {1.0f, 1.0f, 0.0f, 0.0f}, 4.0f},
};

}  // namespace

TEST(GroundTiles, TilesCoverTheViewAndShowThePlanesPicture) {
    std::mt19937 rng(7);
    for (const Field& f : FIELDS) {
        SCOPED_TRACE(f.name);
        const Mat4 model = PlaneModel(f);
        std::array<Vec3, 4> nearPoints;
        std::array<Vec3, 4> farPoints;
        View(Vec2(f.position.x + 1.0f, f.position.z - 2.0f), Vec2(6.0f, 3.5f), nearPoints, farPoints);
        GroundTiles tiles;
        ASSERT_TRUE(tiles.Split(model, f.uvTransform, nearPoints, farPoints, f.tileSize));
        // Every point where a line of sight meets the plane lies on a tile that
        // shows the same spot of the picture.
        std::uniform_real_distribution<float> t01(0.0f, 1.0f);
        const Mat4 toLocal = glm::inverse(model);
        for (int n = 0; n < 400; ++n) {
            float a = t01(rng);
            float b = t01(rng);
            Vec3 nearPoint = glm::mix(glm::mix(nearPoints[0], nearPoints[1], a), glm::mix(nearPoints[2], nearPoints[3], a), b);
            Vec3 farPoint = glm::mix(glm::mix(farPoints[0], farPoints[1], a), glm::mix(farPoints[2], farPoints[3], a), b);
            Vec3 ln = Vec3(toLocal * Vec4(nearPoint, 1.0f));
            Vec3 lf = Vec3(toLocal * Vec4(farPoint, 1.0f));
            Vec3 hitLocal = glm::mix(ln, lf, ln.y / (ln.y - lf.y));
            if (std::abs(hitLocal.x) > 5.0f || std::abs(hitLocal.z) > 5.0f) continue;  // off the plane
            Vec3 hit = Vec3(model * Vec4(hitLocal, 1.0f));
            const GroundTiles::Tile* tile = TileAt(tiles, hit);
            ASSERT_NE(tile, nullptr) << "bare ground at " << hit.x << ", " << hit.z;
            Vec2 whole = PictureAt(model, f.uvTransform, hit);
            Vec2 piece = PictureAt(tile->model, tile->uvTransform, hit);
            EXPECT_NEAR(piece.x, whole.x, 1e-3f * std::max(1.0f, f.uvTransform.x));
            EXPECT_NEAR(piece.y, whole.y, 1e-3f * std::max(1.0f, f.uvTransform.y));
            EXPECT_LE(glm::distance(tile->centre, hit), tile->radius * 1.0001f);
        }
        // Only what the view needs: far fewer tiles than the whole plane holds.
        float perSide = 10.0f / tiles.Step();
        EXPECT_LT(static_cast<float>(tiles.Tiles().size()), perSide * perSide * 0.5f);
    }
}

TEST(GroundTiles, NoShadowReachesATileDrawnWithoutShadows) {
    const Mat4 lightView = glm::mat4_cast(glm::inverse(
        glm::angleAxis(glm::radians(35.0f), Vec3(1, 0, 0)) * glm::angleAxis(glm::radians(-30.0f), Vec3(0, 1, 0))));
    std::mt19937 rng(11);
    for (const Field& f : FIELDS) {
        SCOPED_TRACE(f.name);
        const Mat4 model = PlaneModel(f);
        std::array<Vec3, 4> nearPoints;
        std::array<Vec3, 4> farPoints;
        View(Vec2(f.position.x, f.position.z), Vec2(8.0f, 5.0f), nearPoints, farPoints);
        GroundTiles tiles;
        ASSERT_TRUE(tiles.Split(model, f.uvTransform, nearPoints, farPoints, f.tileSize));
        // A few casters about the view, tall and small, as discs in the sun's view.
        std::uniform_real_distribution<float> around(-9.0f, 9.0f);
        std::vector<Vec3> discs;
        std::vector<Vec3> centres;
        for (int i = 0; i < 4; ++i) {
            Vec3 c(f.position.x + around(rng), f.position.y + 1.0f + static_cast<float>(i), f.position.z + around(rng));
            Vec3 l = Vec3(lightView * Vec4(c, 1.0f));
            discs.push_back(Vec3(l.x, l.y, 0.3f + 0.2f * static_cast<float>(i)));
        }
        tiles.MarkShadows(lightView, discs);
        size_t shaded = 0;
        for (const GroundTiles::Tile& t : tiles.Tiles())
            shaded += t.shaded ? 1 : 0;
        EXPECT_GT(shaded, 0u);
        EXPECT_LT(shaded, tiles.Tiles().size()) << "most of the field lies in the sun";
        // Points of the plane inside a disc as the sun sees them: their tiles are shaded.
        std::uniform_real_distribution<float> spread(-12.0f, 12.0f);
        int inside = 0;
        for (int n = 0; n < 20000; ++n) {
            Vec3 p(f.position.x + spread(rng), f.position.y, f.position.z + spread(rng));  // the planes lie flat
            Vec3 l = Vec3(lightView * Vec4(p, 1.0f));
            bool inDisc = false;
            for (const Vec3& d : discs)
                inDisc = inDisc || glm::distance(Vec2(l), Vec2(d)) <= d.z;
            if (!inDisc) continue;
            const GroundTiles::Tile* tile = TileAt(tiles, p);
            if (tile == nullptr) continue;  // outside the view
            ++inside;
            EXPECT_TRUE(tile->shaded) << "a shadow falls at " << p.x << ", " << p.z;
        }
        EXPECT_GT(inside, 0);
    }
}

TEST(GroundTiles, SmallPlanesAndMissedViewsStayWhole) {
    std::array<Vec3, 4> nearPoints;
    std::array<Vec3, 4> farPoints;
    View(Vec2(0.0f), Vec2(6.0f, 3.5f), nearPoints, farPoints);
    GroundTiles tiles;
    // A plane a few tiles across is one draw anyway.
    EXPECT_FALSE(tiles.Split(glm::scale(Mat4(1.0f), Vec3(0.3f, 1.0f, 0.3f)), Vec4(1, 1, 0, 0), nearPoints,
                             farPoints, 1.0f));
    EXPECT_TRUE(tiles.Tiles().empty());
    // A view looking along the plane never meets it with all four edges.
    for (size_t k = 0; k < 4; ++k) {
        nearPoints[k] = Vec3(static_cast<float>(k), 1.0f + static_cast<float>(k & 2u), 0.0f);
        farPoints[k] = nearPoints[k] + Vec3(0.0f, 0.0f, 500.0f);
    }
    EXPECT_FALSE(tiles.Split(glm::scale(Mat4(1.0f), Vec3(60.0f, 1.0f, 60.0f)), Vec4(1, 1, 0, 0), nearPoints,
                             farPoints, 1.0f));
}
