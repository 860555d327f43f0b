/*
 * Checks that a camera's pixels, rays, world points and matrices all describe the same view. The
 * fixture creates an engine with the screen size of the test parameter and builds an orthographic
 * or a perspective camera in it, so each property is tried on wide, tall and square screens.
 * Screen points have x to the right, y upwards from the bottom edge, and z as the distance ahead
 * of the camera. Two plain tests cover a changing screen size and the choice and order of cameras.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using engine::Camera;
using engine::Engine;
using engine::EngineConfig;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Visible ground in square world units, the same for each screen shape.
constexpr float AREA_DEFAULT_SIZE = 314.367f;
// Pitch in degrees. The depth check below uses its complement, 30, as a literal, so the two must
// change together.
constexpr float VIEW_ANGLE = 60.0f;

// Where a ray meets the ground plane y = 0.
Vec3 HitGround(const engine::Ray& ray) {
    // Solves origin.y + d * direction.y = 0: from height 10 with direction.y -0.5, d is 20. The
    // ray must not run level, as that divides by zero.
    float d = -ray.origin.y / ray.direction.y;
    return ray.GetPoint(d);
}

struct Screen {
    int width;
    int height;
};

class CameraFixture : public ::testing::TestWithParam<Screen> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used this
    // early.
    CameraFixture() : engine(EngineConfig{1, GetParam().width, GetParam().height}) {}

    // The battle's view: orthographic, pitched down by the view angle, sized so that
    // the visible ground always has the same area.
    Camera& BattleCamera() {
        auto& obj = engine.CreateObject("Main Camera");
        auto& cam = obj.AddComponent<Camera>();
        cam.orthographic = true;
        float w = static_cast<float>(GetParam().width);
        float h = static_cast<float>(GetParam().height);
        float c = std::cos((90.0f - VIEW_ANGLE) * engine::DEG2RAD);
        // The view is 2s * w/h wide and covers 2s / c of ground in depth, because the pitch
        // stretches it. Setting the product to the area and solving for s gives this line. At
        // 1920x1080 s is about 6.19: 22.0 wide times 14.3 deep is the area again.
        cam.orthographicSize = 0.5f * std::sqrt(AREA_DEFAULT_SIZE * h / w * c);
        obj.GetTransform().SetRotation(engine::Euler({VIEW_ANGLE, 0.0f, 0.0f}));
        // The rotation has to be set first, since Forward depends on it. Backing off along the
        // line of sight keeps the world origin in the screen centre.
        obj.GetTransform().SetPosition(obj.GetTransform().Forward() * -30.0f);
        return cam;
    }

    Camera& GlobeCamera() {
        auto& obj = engine.CreateObject("Globe Camera");
        auto& cam = obj.AddComponent<Camera>();
        // Dividing by the aspect narrows the vertical angle on wide screens: about 19 degrees at
        // 1920x1080, 60 at 1080x1920.
        cam.fieldOfView = 33.75f / cam.Aspect();
        cam.nearClipPlane = 0.1f;
        cam.farClipPlane = 100.0f;
        // Off the axes and turned about two of them, so a swapped or dropped axis can't go
        // unnoticed.
        obj.GetTransform().SetPosition({1.0f, 2.0f, -9.0f});
        obj.GetTransform().SetRotation(engine::Euler({10.0f, -5.0f, 0.0f}));
        return cam;
    }

    float W() const { return static_cast<float>(GetParam().width); }
    float H() const { return static_cast<float>(GetParam().height); }

    Engine engine;
};

TEST_P(CameraFixture, OrthographicBattleViewCoversTheSameGroundAreaOnEveryScreen) {
    Camera& cam = BattleCamera();
    float s = cam.orthographicSize;
    // Rays of the screen's edges meet the ground at the visible area's edges.
    Vec3 left = HitGround(cam.ScreenPointToRay(Vec2(0.0f, H() * 0.5f)));
    Vec3 right = HitGround(cam.ScreenPointToRay(Vec2(W(), H() * 0.5f)));
    Vec3 bottom = HitGround(cam.ScreenPointToRay(Vec2(W() * 0.5f, 0.0f)));
    Vec3 top = HitGround(cam.ScreenPointToRay(Vec2(W() * 0.5f, H())));
    float width = right.x - left.x;
    float depth = top.z - bottom.z;
    // The pitch turns about x, so only the depth is stretched, not the width.
    EXPECT_NEAR(width, 2.0f * s * W() / H(), 1e-3f);
    EXPECT_NEAR(depth, 2.0f * s / std::cos(30.0f * engine::DEG2RAD), 1e-3f);
    EXPECT_NEAR(width * depth, AREA_DEFAULT_SIZE, 0.05f);
    // All rays of an orthographic camera are parallel to its forward.
    Vec3 f = cam.GetTransform().Forward();
    // The product is 1 only if the direction is parallel and also of unit length. The pixel is
    // arbitrary.
    EXPECT_NEAR(glm::dot(cam.ScreenPointToRay(Vec2(3.0f, 7.0f)).direction, f), 1.0f, 1e-5f);
    // The screen centre looks at the point below the camera's line of sight.
    Vec3 centre = HitGround(cam.ScreenPointToRay(Vec2(W() * 0.5f, H() * 0.5f)));
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-3f);
}

TEST_P(CameraFixture, ScreenAndWorldPointsRoundTrip) {
    for (bool ortho : {true, false}) {
        Camera& cam = ortho ? BattleCamera() : GlobeCamera();
        for (Vec3 world : {Vec3(0.0f), Vec3(3.0f, 0.0f, -2.0f), Vec3(-1.5f, 0.7f, 4.0f)}) {
            Vec3 screen = cam.WorldToScreenPoint(world);
            // The z from the projection is passed back in; without that distance a pixel alone
            // names a whole line of points.
            Vec3 back = cam.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f) << (ortho ? "ortho" : "perspective");
            // The tap ray through the point's pixel passes through the point.
            engine::Ray ray = cam.ScreenPointToRay(screen);
            Vec3 toPoint = world - ray.origin;
            // Removing the part along the ray leaves the perpendicular distance to it, which needs
            // a unit direction.
            Vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
            EXPECT_LT(glm::length(off), 1e-3f) << (ortho ? "ortho" : "perspective");
        }
    }
}

TEST_P(CameraFixture, MatricesAgreeWithScreenProjection) {
    // The renderer draws with the matrices, the game taps with the rays: they must agree.
    for (bool ortho : {true, false}) {
        Camera& cam = ortho ? BattleCamera() : GlobeCamera();
        Vec3 world(2.0f, 0.5f, 1.0f);
        Vec4 clip = cam.ViewProjectionMatrix() * Vec4(world, 1.0f);
        // The divide by w matters for the perspective camera.
        Vec3 ndc = Vec3(clip) / clip.w;
        Vec3 screen = cam.WorldToScreenPoint(world);
        // Maps -1..1 to 0..W, so 0 lands at half the width.
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * W(), screen.x, 0.05f);
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * H(), screen.y, 0.05f);
        // Depth also runs from -1 to 1, and a point between the near and far planes lies strictly
        // inside.
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
        // Depth order follows the distance in front of the camera.
        Vec3 farther = world + cam.GetTransform().Forward() * 5.0f;
        Vec4 clip2 = cam.ViewProjectionMatrix() * Vec4(farther, 1.0f);
        EXPECT_GT(clip2.z / clip2.w, ndc.z);
    }
}

TEST_P(CameraFixture, PerspectiveFieldOfViewIsVertical) {
    Camera& cam = GlobeCamera();
    const auto& t = cam.GetTransform();
    float d = 7.0f;
    Vec3 ahead = t.Position() + t.Forward() * d;
    Vec3 centre = cam.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, W() * 0.5f, 0.01f);
    EXPECT_NEAR(centre.y, H() * 0.5f, 0.01f);
    EXPECT_NEAR(centre.z, d, 1e-4f);
    // A point at the top of the view cone lands on the top edge of the screen.
    Vec3 topEdge = ahead + t.Up() * (d * std::tan(cam.fieldOfView * 0.5f * engine::DEG2RAD));
    EXPECT_NEAR(cam.WorldToScreenPoint(topEdge).y, H(), 0.05f);
    engine::Ray topRay = cam.ScreenPointToRay(Vec2(W() * 0.5f, H()));
    EXPECT_NEAR(engine::Angle(topRay.direction, t.Forward()), cam.fieldOfView * 0.5f, 1e-2f);
    // The ray starts on the near plane.
    EXPECT_NEAR(glm::dot(topRay.origin - t.Position(), t.Forward()), cam.nearClipPlane, 1e-4f);
    // Behind the camera, z is negative.
    EXPECT_LT(cam.WorldToScreenPoint(t.Position() - t.Forward()).z, 0.0f);
}

// 1280x720 has the same shape as 1920x1080, so it varies the pixel count alone.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFixture,
                         ::testing::Values(Screen{1920, 1080}, Screen{1080, 1920}, Screen{1280, 720},
                                           Screen{800, 800}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, hence sizes such as 1920x1080.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(CameraScreen, FollowsTheEngineScreenSize) {
    Engine engine(EngineConfig{1, 1920, 1080});
    auto& cam = engine.CreateObject("cam").AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5.0f;
    Vec3 before = cam.ScreenToWorldPoint(Vec3(1920.0f, 1080.0f, 10.0f));
    // The size is half the view's height, so half the width is 5 * 16/9, about 8.89.
    EXPECT_NEAR(before.x, 5.0f * 1920.0f / 1080.0f, 1e-3f);
    engine.SetScreenSize(1080, 1920);  // the window turned to portrait
    Vec3 after = cam.ScreenToWorldPoint(Vec3(1080.0f, 1920.0f, 10.0f));
    // The new size counts without a tick: half the width drops to about 2.81 while half the height
    // stays 5.
    EXPECT_NEAR(after.x, 5.0f * 1080.0f / 1920.0f, 1e-3f);
    EXPECT_NEAR(after.y, 5.0f, 1e-3f);
    EXPECT_NEAR(after.z, 10.0f, 1e-3f);
}

TEST(CameraSelection, MainIsTheTaggedCameraElseTheLowestDepth) {
    Engine engine;
    auto& a = engine.CreateObject("overlay").AddComponent<Camera>();
    a.depth = 5.0f;
    auto& b = engine.CreateObject("world").AddComponent<Camera>();
    b.depth = -1.0f;
    EXPECT_EQ(Camera::Main(engine), &b);
    auto& c = engine.CreateObject("main").AddComponent<Camera>();
    c.GetGameObject().SetTag("MainCamera");
    c.depth = 2.0f;
    // The tag wins although b has a lower depth.
    EXPECT_EQ(Camera::Main(engine), &c);
    c.GetGameObject().SetActive(false);
    // An inactive object or a disabled camera is passed over, so the choice falls back to b and
    // then to a.
    EXPECT_EQ(Camera::Main(engine), &b);
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &a);

    b.SetEnabled(true);
    c.GetGameObject().SetActive(true);
    auto order = Camera::AllInDrawOrder(engine);
    ASSERT_EQ(order.size(), 3u);
    // Drawing goes by rising depth, -1, 2, 5; the tag has no say in it.
    EXPECT_EQ(order[0], &b);
    EXPECT_EQ(order[1], &c);
    EXPECT_EQ(order[2], &a);
}

}  // namespace
