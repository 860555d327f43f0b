#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

using engine::Engine;
using engine::ParticleShape;
using engine::ParticleSpace;
using engine::ParticleSystem;
using engine::Vec3;

namespace {
// The frame counts in these tests rest on this step: 30 frames are half a second.
constexpr float FRAME = 1.0f / 60.0f;

struct ParticleFixture : ::testing::Test {
    Engine engine;
    // A quiet emitter: nothing but what each test asks for.
    ParticleSystem& Make(float rate, float lifetime) {
        auto& ps = engine.CreateObject("effect").AddComponent<ParticleSystem>();
        ps.rateOverTime = rate;
        ps.startLifetime = lifetime;
        // Without speed a particle stays where it was born. The long cycle outlasts these tests,
        // so it restarts only where a test shortens it.
        ps.startSpeed = 0.0f;
        ps.duration = 100.0f;
        return ps;
    }
    // Ticks every object in the engine, not just the system made last.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick(FRAME);
    }
};

TEST_F(ParticleFixture, RateAndLifetimeSetHowManyLive) {
    auto& ps = Make(30.0f, 0.5f);
    // 30 per second at 1/60 s is half a particle a frame, so 30 frames give 15.
    Frames(30);  // half a second: 15 born, none dead yet
    EXPECT_EQ(ps.ParticleCount(), 15);
    Frames(90);  // steady state: rate x lifetime
    // A birth and a death may fall on either side of a frame's edge, hence the tolerance of one.
    EXPECT_NEAR(ps.ParticleCount(), 15, 1);
    // Stop ends the births only. The system counts as alive while a particle is left, which is
    // what a delayed clean-up has to wait for.
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
    // 31 frames are 0.517 s, one frame more than the lifetime, so rounding cannot keep the last
    // particle.
    Frames(31);  // the last ones live out their half second
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleFixture, TheLowestQualityHalvesSteadyStreamsButNotBursts) {
    struct Case {
        int quality;
        int streamed;
    };
    for (const Case c : {Case{0, 15}, Case{1, 30}, Case{2, 30}}) {
        SCOPED_TRACE(c.quality);
        engine.GetApplication().SetQualityLevel(c.quality);
        auto& stream = Make(30.0f, 100.0f);
        auto& burst = Make(0.0f, 100.0f);
        burst.bursts.push_back({0.0f, 20, 1, 0.1f});
        Frames(60);
        EXPECT_EQ(stream.ParticleCount(), c.streamed);
        EXPECT_EQ(burst.ParticleCount(), 20);
        engine.Destroy(&stream.GetGameObject());
        engine.Destroy(&burst.GetGameObject());
        Frames(1);
    }
}

TEST_F(ParticleFixture, FractionalRatesCarryOverFrames) {
    auto& ps = Make(1.5f, 100.0f);
    // Each frame earns 0.025 of a particle; dropping that remainder every frame would yield none
    // at all. 121 frames are 2.017 s and earn 3.025, just past the third particle.
    Frames(121);
    EXPECT_EQ(ps.ParticleCount(), 3);
}

TEST_F(ParticleFixture, BurstsFireAtTheirTimeEveryCycle) {
    auto& ps = Make(0.0f, 0.2f);
    ps.duration = 1.0f;
    ps.bursts.push_back({0.0f, 20, 1, 0.1f});
    // Time, count, repeats and spacing: five particles at 0.5 s and five more at 0.6 s.
    ps.bursts.push_back({0.5f, 5, 2, 0.1f});
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 20);
    Frames(13);  // 0.233 s: the first burst is gone
    EXPECT_EQ(ps.ParticleCount(), 0);
    Frames(20);  // 0.567 s: the first of the two later bursts
    EXPECT_EQ(ps.ParticleCount(), 5);
    // The five born at 0.5 s live until 0.7 s, so both groups overlap here.
    Frames(6);  // 0.667 s: both
    EXPECT_EQ(ps.ParticleCount(), 10);
    // Both later groups have died by 0.8 s, so these 20 come from the burst at 1.0 s alone.
    Frames(25);  // 1.083 s: the next cycle began with its burst
    EXPECT_EQ(ps.ParticleCount(), 20);
}

TEST_F(ParticleFixture, AOneShotEffectEndsAndCleansUpAfterItself) {
    auto& ps = Make(0.0f, 0.3f);
    ps.looping = false;
    ps.duration = 0.5f;
    ps.bursts.push_back({0.0f, 8, 1, 0.1f});
    ps.stopAction = engine::ParticleStopAction::DESTROY;
    // The Ref turns false when the object is destroyed. The plain reference ps dangles from then
    // on, so only obj may be used after the last Frames call.
    engine::Ref<engine::Object> obj(&ps.GetGameObject());
    // 0.333 s is past the 0.3 s lifetime but short of the 0.5 s cycle. Having no particles is not
    // enough to trigger the stop action while the cycle runs.
    Frames(20);  // the sparks are gone, the cycle goes on
    ASSERT_TRUE(obj);
    EXPECT_TRUE(ps.IsEmitting());
    EXPECT_EQ(ps.ParticleCount(), 0);
    Frames(11);  // the cycle ended at 0.5 s
    EXPECT_FALSE(obj);
}

TEST_F(ParticleFixture, PlayStopClearAndTheParticleCap) {
    auto& ps = Make(0.0f, 10.0f);
    ps.playOnAwake = false;
    // Clearing playOnAwake comes too late for a component that has already been added, so it needs
    // a Stop as well.
    ps.Stop();  // it played when it was made
    ps.maxParticles = 12;
    Frames(1);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Emit(5);  // emitting by hand works while stopped
    EXPECT_EQ(ps.ParticleCount(), 5);
    // 5 + 50 would pass the cap: the request is cut to the 7 free places, not refused.
    ps.Emit(50);
    EXPECT_EQ(ps.ParticleCount(), 12);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);

    ps.rateOverTime = 60.0f;
    ps.Play();
    // At 60 per second each frame brings one particle.
    Frames(6);
    EXPECT_EQ(ps.ParticleCount(), 6);
    // With true, Stop removes the living particles too, so nothing has to run out first.
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    // A delayed start waits before its first particle.
    ps.startDelay = 0.5f;
    ps.Play();
    // 29 frames are 0.483 s, still inside the delay; three more reach 0.533 s.
    Frames(29);
    EXPECT_EQ(ps.ParticleCount(), 0);
    Frames(3);
    EXPECT_GT(ps.ParticleCount(), 0);

    // Switching the object off clears it; switching it on plays afresh.
    ps.playOnAwake = true;
    // The old delay would swallow the two frames counted below.
    ps.startDelay = 0.0f;
    ps.GetGameObject().SetActive(false);
    // The count drops inside SetActive itself, before any further tick.
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 2);
}

TEST_F(ParticleFixture, ShapesPlaceAndAimParticles) {
    struct Case {
        ParticleShape shape;
        const char* name;
    };
    for (Case c : {Case{ParticleShape::POINT, "point"}, Case{ParticleShape::SPHERE, "sphere"},
                   Case{ParticleShape::BOX, "box"}, Case{ParticleShape::CIRCLE, "circle"}}) {
        auto& ps = Make(0.0f, 10.0f);
        ps.shape = c.shape;
        ps.radius = 2.0f;
        ps.boxSize = Vec3(4.0f, 1.0f, 2.0f);
        ps.startSpeed = 1.0f;
        // The particles are read before any tick, so the positions are those given at birth.
        // Places are random, so 200 of them are held against the shape's limits.
        ps.Emit(200);
        for (const auto& p : ps.Particles()) {
            Vec3 dir = p.velocity;
            // With a start speed of 1 the velocity is also the unit direction, which the cases
            // below rely on.
            EXPECT_NEAR(glm::length(dir), 1.0f, 1e-4f) << c.name;
            switch (c.shape) {
                case ParticleShape::POINT:
                    EXPECT_EQ(p.position, Vec3(0.0f)) << c.name;
                    break;
                case ParticleShape::SPHERE:
                    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f) << c.name;
                    // A dot product of zero or more means the particle flies away from the centre,
                    // not through it.
                    EXPECT_GT(glm::dot(dir, p.position), -1e-4f) << c.name;
                    break;
                case ParticleShape::BOX:
                    // The box is centred on the emitter, so the limits are half of 4, 1 and 2.
                    EXPECT_LE(std::abs(p.position.x), 2.0f) << c.name;
                    EXPECT_LE(std::abs(p.position.y), 0.5f) << c.name;
                    EXPECT_LE(std::abs(p.position.z), 1.0f) << c.name;
                    EXPECT_EQ(dir, engine::VEC3_FORWARD) << c.name;
                    break;
                case ParticleShape::CIRCLE:
                    EXPECT_EQ(p.position.y, 0.0f) << c.name;
                    EXPECT_EQ(dir.y, 0.0f) << c.name;
                    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f) << c.name;
                    break;
            }
        }
    }
}

TEST_F(ParticleFixture, GravityDampingAndSimulationSpace) {
    auto& ps = Make(0.0f, 10.0f);
    ps.gravityModifier = 1.0f;
    ps.shape = ParticleShape::POINT;
    ps.Emit(1);
    // One step of 0.5 s adds -9.81 x 0.5 = -4.905 to a particle that started at rest.
    ps.Simulate(0.5f);
    EXPECT_NEAR(ps.Particles()[0].velocity.y, -9.81f * 0.5f, 1e-4f);

    // Local particles move with their emitter; world particles stay behind.
    auto& local = Make(0.0f, 10.0f);
    auto& world = Make(0.0f, 10.0f);
    world.simulationSpace = ParticleSpace::WORLD;
    for (auto* p : {&local, &world}) {
        p->shape = ParticleShape::POINT;
        p->Emit(1);
        // The move has to come after the birth: only then do the two spaces give different world
        // positions.
        p->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    }
    EXPECT_NEAR(local.WorldPositionOf(local.Particles()[0]).x, 5.0f, 1e-5f);
    EXPECT_NEAR(world.WorldPositionOf(world.Particles()[0]).x, 0.0f, 1e-5f);

    auto& smoke = Make(0.0f, 10.0f);
    smoke.startSpeed = 4.0f;
    smoke.damping = 1.0f;
    smoke.Emit(1);
    for (int i = 0; i < 30; ++i)
        smoke.Simulate(FRAME);
    float speed = glm::length(smoke.Particles()[0].velocity);
    // Exponential decay at rate 1 over half a second would leave 4 x 0.607 = 2.43. The wide range
    // accepts other ways of stepping it.
    EXPECT_LT(speed, 2.5f);
    EXPECT_GT(speed, 1.5f);
}

TEST_F(ParticleFixture, ColourAndSizeChangeOverLife) {
    auto& ps = Make(0.0f, 2.0f);
    ps.startColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    ps.colorOverLifetime = engine::Gradient::Fade(engine::Color(1.0f), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    ps.startSize = 2.0f;
    ps.sizeOverLifetimeEnd = 3.0f;
    ps.Emit(1);
    // Half of the 2 s life. Alpha has faded from 1 to 0.5, green is 0.5 x 1, and the size factor
    // is midway between 1 and 3, so 2 x 2 = 4.
    ps.Simulate(1.0f);
    const auto& p = ps.Particles()[0];
    EXPECT_NEAR(ps.ColorOf(p).w, 0.5f, 1e-5f);
    EXPECT_NEAR(ps.ColorOf(p).y, 0.5f, 1e-5f);
    EXPECT_NEAR(ps.SizeOf(p), 4.0f, 1e-5f);
}

TEST(ParticleRandom, EffectsNeverDrawFromTheSharedGenerator) {
    auto sharedDraws = [](bool withEffects) {
        Engine engine(engine::EngineConfig{42, 1280, 720});
        if (withEffects) {
            auto& ps = engine.CreateObject("rain").AddComponent<ParticleSystem>();
            ps.rateOverTime = 500.0f;
            // Ranges make each birth need random numbers; fixed values could hide a draw from the
            // shared generator.
            ps.startLifetime = engine::MinMaxFloat(0.5f, 1.5f);
            ps.startSpeed = engine::MinMaxFloat(1.0f, 3.0f);
        }
        std::vector<uint32_t> draws;
        for (int i = 0; i < 20; ++i) {
            engine.Tick(FRAME);
            // Drawing after each tick interleaves with the effect, so one stray draw would shift
            // the rest of the sequence.
            draws.push_back(engine::SharedRandom().NextU32());
        }
        return draws;
    };
    EXPECT_EQ(sharedDraws(false), sharedDraws(true));
}

TEST(ParticleRandom, TheSameSeedGivesTheSameParticles) {
    auto positions = [](uint64_t seed) {
        Engine engine;
        auto& ps = engine.CreateObject("sparks").AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        // The seed must be set before Emit, which picks the positions. The last check also needs a
        // default shape that scatters: with POINT both seeds would give the same places.
        ps.SetRandomSeed(seed);
        ps.Emit(10);
        std::vector<Vec3> out;
        for (const auto& p : ps.Particles())
            out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

}  // namespace
