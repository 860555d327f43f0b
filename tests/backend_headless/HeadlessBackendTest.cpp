#include <gtest/gtest.h>

#include "backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UISystem.h"

namespace {

// A falling ball and a touch-driven counter: enough moving parts to tell
// whether two runs with the same seed and input stay identical.
struct Trace {
    // One height per frame, but a draw only in frames with a touch, so the two lists differ in
    // length.
    std::vector<float> heights;
    std::vector<int> draws;
};

class Recorder : public engine::Component {
public:
    // Has to be set before the first frame, as Update uses it unchecked.
    Trace* run = nullptr;
    engine::Rigidbody* body = nullptr;
    void Update() override {
        run->heights.push_back(GetTransform().Position().y);
        // Drawing only under a touch makes the list depend on the input as well as on the seed.
        if (engine::Input::Of(GetEngine())->TouchCount() > 0) run->draws.push_back(GetEngine().GetRandom().Range(0, 1000));
    }
};

Trace PlayOnce(uint64_t seed) {
    engine::Engine engine(engine::EngineConfig{seed, 1080, 1920});
    engine::HeadlessBackend backend;
    std::string error;
    EXPECT_TRUE(backend.Start(engine, engine::BackendConfig{1080, 1920, "t", 0.0f, false}, error)) << error;
    Trace run;
    engine::Object& ball = engine.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 10, 0});
    ball.AddComponent<engine::SphereCollider>();
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.useGravity = true;
    auto& rec = ball.AddComponent<Recorder>();
    rec.run = &run;
    engine::Input& input = *engine::Input::Of(engine);
    input.Script().Tap(10, 0, engine::Vec2(100, 100));
    input.Script().Drag(20, 1, engine::Vec2(100, 100), engine::Vec2(400, 600), 20);
    EXPECT_EQ(backend.Run(90), 90);
    return run;
}

}  // namespace

TEST(HeadlessBackend, AddsTheStandardModulesAndRunsFixedFrames) {
    engine::Engine engine;
    engine::HeadlessBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(engine, engine::BackendConfig{800, 600, "t", 0.0f, false}, error));
    EXPECT_NE(engine::Input::Of(engine), nullptr);
    EXPECT_NE(engine::UISystem::Of(engine), nullptr);
    EXPECT_NE(engine::PhysicsWorld::Of(engine), nullptr);
    EXPECT_EQ(engine.ScreenWidth(), 800);
    backend.Run(120);
    // 120 frames of 1/60 s make two seconds.
    EXPECT_NEAR(engine.GetTime().time, 2.0, 1e-4);
    engine.GetApplication().Quit();
    EXPECT_FALSE(backend.RunFrame());
    EXPECT_FALSE(backend.Screenshot("/tmp/x.png", error));
    EXPECT_FALSE(error.empty());

    engine::HeadlessBackend bad;
    EXPECT_FALSE(bad.Start(engine, engine::BackendConfig{0, 600, "t", 0.0f, false}, error));
}

TEST(HeadlessBackend, SameSeedAndInputReplayIdentically) {
    Trace a = PlayOnce(1234);
    Trace b = PlayOnce(1234);
    ASSERT_EQ(a.heights.size(), 90u);
    // Exact equality of floats is intended: a replay may not drift even by rounding.
    EXPECT_EQ(a.heights, b.heights);
    EXPECT_EQ(a.draws, b.draws);
    // Two empty lists would be equal too, so this shows that the scripted touches arrived.
    EXPECT_FALSE(a.draws.empty());
    EXPECT_LT(a.heights.back(), 10.0f) << "the ball fell";
    Trace c = PlayOnce(99);
    EXPECT_NE(a.draws, c.draws) << "another seed, other draws";
}

namespace {

TEST(HeadlessBackend, WithNoDisplayTheDensityIsTheOneGivenElseTheBaseline) {
    struct Case {
        float given;
        float expected;
    };
    for (const Case& c : {Case{0.0f, 160.0f}, Case{120.0f, 120.0f}, Case{320.0f, 320.0f}}) {
        SCOPED_TRACE(c.given);
        engine::Engine engine;
        engine::HeadlessBackend backend;
        engine::BackendConfig config;
        config.screenDpi = c.given;
        std::string error;
        ASSERT_TRUE(backend.Start(engine, config, error)) << error;
        EXPECT_EQ(engine.GetApplication().screenDpi, c.expected);
    }
}

}  // namespace
