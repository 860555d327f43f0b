// Engine overhead of one frame: 1,000 objects, each with one component that
// does nothing, so what is measured is the engine's own per-frame work.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Idle : public engine::Component {};

class Counting : public engine::Component {
public:
    int n = 0;
    void Update() override { ++n; }
    void FixedUpdate() override { ++n; }
    void LateUpdate() override { ++n; }
};

template <class C>
void FrameOf1000(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.CreateObject("o").AddComponent<C>();
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.SetLabel("1000 objects, 1/60 s frames");
}

void FrameOf1000Idle(benchmark::State& state) { FrameOf1000<Idle>(state); }
void FrameOf1000Counting(benchmark::State& state) { FrameOf1000<Counting>(state); }

// A frame in which 20 short-lived objects come and go, as bullets and effects do.
void FrameWithChurn(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.CreateObject("o").AddComponent<Idle>();
    auto tmpl = engine::MakeTemplate("bullet", [](engine::Object& o) { o.AddComponent<Counting>(); });
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) engine.Destroy(&engine.Instantiate(*tmpl, engine::Vec3(0), engine::QUAT_IDENTITY), 0.05f);
        engine.Tick(1.0f / 60.0f);
    }
}

}  // namespace

BENCHMARK(FrameOf1000Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf1000Counting)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithChurn)->Unit(benchmark::kMicrosecond);
