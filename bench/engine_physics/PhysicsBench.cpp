// Query costs on a battle-sized scene: 60 boxes and 20 capsules over 40 x 80,
// for the static fast path and for Bullet alone. Each iteration is one query,
// cycling through 10,000 prepared ones.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vec3;

// Length of each prepared list below. The benchmarks index with i++ % QUERIES, so they wrap round
// and never read past the end.
constexpr int QUERIES = 10000;

// Seeded source of floats. The standard fixes the output of mt19937, so one seed gives the same
// sequence of numbers on every run.
struct Rng {
    std::mt19937 gen;
    explicit Rng(uint32_t seed) : gen(seed) {}
    float Uniform(float lo, float hi) {
        // Dropping the low 8 bits leaves a 24-bit integer, which a float holds exactly, and the
        // last factor is 1/2^24. A draw of 0x80000000 becomes 8388608, the fraction 0.5, so
        // Uniform(-18, 18) gives 0.
        return lo + (hi - lo) * static_cast<float>(gen() >> 8) * (1.0f / 16777216.0f);
    }
};

// One prepared query. The direction has unit length, so origin + dir * length is the far end.
struct Ray {
    Vec3 origin;
    Vec3 dir;
    float length;
};

// A scene together with the queries asked of it. Everything is built in the constructor, so the
// timed loops only read the vectors.
class Battle {
public:
    explicit Battle(bool soldiers) {
        world = &engine.AddModule<engine::PhysicsWorld>(engine);
        engine.GetLayers().SetName(8, "Obstacle");
        engine.GetLayers().SetName(9, "Enemy");
        Rng rng(20240611);
        // Later values depend on how many draws came before, so one more draw in this loop moves
        // every obstacle after it.
        for (int i = 0; i < 60; ++i) {
            Vec3 size(rng.Uniform(0.5f, 4.0f), rng.Uniform(0.5f, 3.0f), rng.Uniform(0.5f, 4.0f));
            auto& o = engine.CreateObject("box");
            o.SetLayer(8);
            // Raising the centre by half the height stands the box on y = 0: a box 3 high is
            // centred at 1.5.
            o.GetTransform().SetPosition(Vec3(rng.Uniform(-18, 18), size.y * 0.5f, rng.Uniform(-38, 38)));
            o.GetTransform().SetRotation(engine::AngleAxis(rng.Uniform(0, 360), engine::VEC3_UP));
            o.AddComponent<engine::BoxCollider>(size);
        }
        for (int i = 0; i < 20; ++i) {
            auto& o = engine.CreateObject("capsule");
            o.SetLayer(8);
            o.GetTransform().SetPosition(Vec3(rng.Uniform(-18, 18), 1.0f, rng.Uniform(-38, 38)));
            o.AddComponent<engine::CapsuleCollider>(rng.Uniform(0.3f, 0.8f), rng.Uniform(1.5f, 3.5f), 1);
        }
        // Soldiers draw from the generator last, so boxes and capsules are identical with and
        // without them and the two scenes stay comparable.
        if (soldiers) {
            for (int i = 0; i < 10; ++i) {
                auto& o = engine.CreateObject("soldier");
                o.SetLayer(9);
                o.GetTransform().SetPosition(Vec3(rng.Uniform(-18, 18), 1.0f, rng.Uniform(-38, 38)));
                o.AddComponent<engine::CapsuleCollider>(0.4f, 2.0f, 1);
                // Kinematic bodies are not moved by gravity or contacts, so the soldiers stay
                // where they were put.
                o.AddComponent<engine::Rigidbody>().SetKinematic(true);
            }
        }
        // One frame on the finished scene keeps first-frame work out of the timed queries.
        engine.Tick(0.02f);
        // A generator of its own makes the queries the same in both scenes, although the crowded
        // one has drawn more numbers from rng.
        Rng q(7);
        // Look-around rays: ten cells (3.33 units) in one of eight directions at chest height.
        for (int i = 0; i < QUERIES; ++i) {
            // The angle runs 0, 45, ... 315 and starts again at i = 8. As 10,000 divides by 8,
            // each direction gets 1,250 rays.
            float a = static_cast<float>(i % 8) * 45.0f;
            Vec3 d = engine::AngleAxis(a, engine::VEC3_UP) * engine::VEC3_FORWARD;
            shortRays.push_back(Ray{Vec3(q.Uniform(-20, 20), 1.0f, q.Uniform(-40, 40)), d, 3.3333f});
        }
        // Lines of sight from cell eye points to a hero somewhere else in the area.
        for (int i = 0; i < QUERIES; ++i) {
            Vec3 from(q.Uniform(-20, 20), 1.0f, q.Uniform(-40, 40));
            Vec3 to(q.Uniform(-20, 20), 1.0f, q.Uniform(-40, 40));
            // Both ends are at height 1, so these rays are level. Their length varies up to the
            // diagonal of the 40 x 80 area, about 89.4 units.
            sightLines.push_back(Ray{from, glm::normalize(to - from), glm::distance(from, to)});
        }
        // Grid cells blocked by obstacles: a sphere of 0.367 at each cell centre.
        for (int i = 0; i < QUERIES; ++i) cells.push_back(Vec3(q.Uniform(-20, 20), 0.0f, q.Uniform(-40, 40)));
    }

    engine::Engine engine;
    // Points at the module added to the engine above; this class does not delete it.
    engine::PhysicsWorld* world = nullptr;
    std::vector<Ray> shortRays;
    std::vector<Ray> sightLines;
    std::vector<Vec3> cells;
};

// Builds each scene on first use and then shares it between benchmarks. Settings such as
// useStaticFastPath therefore carry over from one benchmark to the next, and one that compares the
// paths has to set the flag before its loop.
Battle& Scene(bool soldiers) {
    static std::unique_ptr<Battle> plain;
    static std::unique_ptr<Battle> crowded;
    auto& slot = soldiers ? crowded : plain;
    if (!slot) slot = std::make_unique<Battle>(soldiers);
    return *slot;
}

// range(0): 1 = fast path; range(1): 1 = with soldiers on kinematic bodies.
void ShortRays(benchmark::State& state) {
    Battle& b = Scene(state.range(1) != 0);
    b.world->useStaticFastPath = state.range(0) != 0;
    // Only the obstacle layer is asked for. Soldiers are on layer 9, so in the crowded scene they
    // can add cost but are never the answer.
    uint32_t mask = b.engine.GetLayers().GetMask({"Obstacle"});
    size_t i = 0;
    for (auto _ : state) {
        const Ray& r = b.shortRays[i++ % QUERIES];
        // DoNotOptimize keeps the compiler from dropping a query whose result is not used.
        benchmark::DoNotOptimize(b.world->Raycast(r.origin, r.dir, r.length, mask));
    }
}

// Uses the overload that fills in a RaycastHit, where ShortRays only asks whether something was
// hit.
void SightLines(benchmark::State& state) {
    Battle& b = Scene(state.range(1) != 0);
    b.world->useStaticFastPath = state.range(0) != 0;
    uint32_t mask = b.engine.GetLayers().GetMask({"Obstacle"});
    size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = b.sightLines[i++ % QUERIES];
        benchmark::DoNotOptimize(b.world->Raycast(r.origin, r.dir, hit, r.length, mask));
    }
}

// Every layer: the soldiers' capsules are asked of Bullet in both paths.
void SightLinesAllLayers(benchmark::State& state) {
    Battle& b = Scene(state.range(1) != 0);
    b.world->useStaticFastPath = state.range(0) != 0;
    size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = b.sightLines[i++ % QUERIES];
        benchmark::DoNotOptimize(b.world->Raycast(r.origin, r.dir, hit, r.length));
    }
}

void SightLinesThroughFacade(benchmark::State& state) {
    Battle& b = Scene(false);
    // The facade asks the newest engine, whichever scene that is.
    engine::Physics::World()->useStaticFastPath = true;
    // Both scenes give layers 8 and 9 the same names, so a mask made from this one also fits the
    // other, should the facade ask that.
    uint32_t mask = b.engine.GetLayers().GetMask({"Obstacle"});
    size_t i = 0;
    for (auto _ : state) {
        const Ray& r = b.sightLines[i++ % QUERIES];
        // Linecast takes two points, so the far end is rebuilt from direction and length inside
        // the timed loop.
        benchmark::DoNotOptimize(engine::Physics::Linecast(r.origin, r.origin + r.dir * r.length, mask));
    }
}

// Something (anything) moved before each query: every collider's stamp is checked again.
void SightLinesAfterAMove(benchmark::State& state) {
    Battle& b = Scene(state.range(1) != 0);
    b.world->useStaticFastPath = state.range(0) != 0;
    uint32_t mask = b.engine.GetLayers().GetMask({"Obstacle"});
    // The marker has no collider and can't be hit; it is there only to have its transform changed.
    // It stays in the shared scene afterwards.
    engine::Object& marker = b.engine.CreateObject("marker");
    size_t i = 0;
    for (auto _ : state) {
        const Ray& r = b.sightLines[i++ % QUERIES];
        marker.GetTransform().SetPosition(r.origin);
        benchmark::DoNotOptimize(b.world->Raycast(r.origin, r.dir, r.length, mask));
    }
}

// Collects the hits along the line instead of a single one, with no layer mask.
void RaycastAllSightLines(benchmark::State& state) {
    Battle& b = Scene(false);
    b.world->useStaticFastPath = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        const Ray& r = b.sightLines[i++ % QUERIES];
        benchmark::DoNotOptimize(b.world->RaycastAll(r.origin, r.dir, r.length));
    }
}

void CellOverlaps(benchmark::State& state) {
    Battle& b = Scene(state.range(1) != 0);
    b.world->useStaticFastPath = state.range(0) != 0;
    uint32_t mask = b.engine.GetLayers().GetMask({"Obstacle"});
    size_t i = 0;
    for (auto _ : state) {
        // The centres lie at y = 0, level with the bottoms of the boxes, so only the upper half of
        // the sphere can meet them.
        benchmark::DoNotOptimize(b.world->OverlapSphere(b.cells[i++ % QUERIES], 0.3666667f, mask));
    }
}

// The same spheres as CellOverlaps, but with a yes or no answer instead of a list of colliders.
void CellChecks(benchmark::State& state) {
    Battle& b = Scene(false);
    b.world->useStaticFastPath = state.range(0) != 0;
    uint32_t mask = b.engine.GetLayers().GetMask({"Obstacle"});
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(b.world->CheckSphere(b.cells[i++ % QUERIES], 0.3666667f, mask));
}

void SphereCasts(benchmark::State& state) {
    Battle& b = Scene(false);
    size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = b.shortRays[i++ % QUERIES];
        benchmark::DoNotOptimize(b.world->SphereCast(r.origin, 0.3f, r.dir, hit, r.length));
    }
}

// One physics step of a busy battle: 20 walkers sweeping, 20 shells tumbling.
void StepBattle(benchmark::State& state) {
    // Stepping moves the bodies, so this benchmark has an engine of its own and leaves the shared
    // scenes as they were.
    engine::Engine e;
    auto& world = e.AddModule<engine::PhysicsWorld>(e);
    Rng rng(3);
    auto& ground = e.CreateObject("ground");
    // A slab 1 thick centred at -0.5 has its top at y = 0.
    ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>(Vec3(40, 1, 80));
    for (int i = 0; i < 60; ++i) {
        auto& o = e.CreateObject("box");
        o.GetTransform().SetPosition(Vec3(rng.Uniform(-18, 18), 1.0f, rng.Uniform(-38, 38)));
        o.AddComponent<engine::BoxCollider>(Vec3(rng.Uniform(0.5f, 4.0f), 2.0f, rng.Uniform(0.5f, 4.0f)));
    }
    std::vector<engine::Rigidbody*> walkers;
    for (int i = 0; i < 20; ++i) {
        auto& o = e.CreateObject("walker");
        // A capsule 2 high centred at 1.01 starts 0.01 above the ground instead of touching it.
        o.GetTransform().SetPosition(Vec3(rng.Uniform(-18, 18), 1.01f, rng.Uniform(-38, 38)));
        o.AddComponent<engine::CapsuleCollider>(0.4f, 2.0f, 1);
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.SetKinematic(true);
        walkers.push_back(&rb);
    }
    for (int i = 0; i < 20; ++i) {
        auto& o = e.CreateObject("shell");
        o.GetTransform().SetPosition(Vec3(rng.Uniform(-18, 18), 2.0f, rng.Uniform(-38, 38)));
        o.AddComponent<engine::BoxCollider>(Vec3(0.05f, 0.05f, 0.15f));
        // Not set kinematic, so the shells fall from y = 2 and collide as dynamic bodies.
        o.AddComponent<engine::Rigidbody>().mass = 0.05f;
    }
    // No Tick runs in this benchmark, so the positions set above are handed to the physics world
    // here, before the first step.
    world.SyncTransforms();
    int k = 0;
    for (auto _ : state) {
        ++k;
        for (size_t i = 0; i < walkers.size(); ++i) {
            // Each walker's heading turns 0.05 radians a step, offset by its index. With steps of
            // 0.08 that is a circle of radius 0.08 / 0.05 = 1.6, closed after about 126 steps, so
            // walkers stay near their start however many iterations run.
            float a = 0.05f * static_cast<float>(k) + static_cast<float>(i);
            walkers[i]->MovePosition(walkers[i]->Position() + Vec3(std::cos(a), 0, std::sin(a)) * 0.08f);
        }
        // Calling the step directly leaves the rest of a frame's work out of the measurement.
        world.OnPhysicsStep(0.02f);
    }
}

// Adds four runs in the order fast, Bullet alone, then the same two with soldiers. The order
// inside Args must match the names: range(0) is fast, range(1) is soldiers.
void PathsAndScenes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"fast", "soldiers"});
    for (int soldiers : {0, 1}) {
        for (int fast : {1, 0}) b->Args({fast, soldiers});
    }
}

}  // namespace

BENCHMARK(ShortRays)->Apply(PathsAndScenes);
BENCHMARK(SightLines)->Apply(PathsAndScenes);
BENCHMARK(SightLinesAllLayers)->Apply(PathsAndScenes);
BENCHMARK(SightLinesThroughFacade);
BENCHMARK(SightLinesAfterAMove)->Apply(PathsAndScenes);
BENCHMARK(RaycastAllSightLines)->ArgName("fast")->Arg(1)->Arg(0);
BENCHMARK(CellOverlaps)->Apply(PathsAndScenes);
BENCHMARK(CellChecks)->ArgName("fast")->Arg(1)->Arg(0);
BENCHMARK(SphereCasts);
BENCHMARK(StepBattle)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
