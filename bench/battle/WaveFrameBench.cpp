// One headless game-logic frame (Engine::Tick of 1/60 s) with the largest attack
// of the strongest country on the field: country 0's battle is built and started
// as a war starts, except that the attack counter is set to the largest attack
// (and the enemy counter past the soldiers of the attacks before it, so the
// kinds are the planned ones). The hero stands still and never fires; so that
// the soldiers can fight on without the war ending, its lives are raised to a
// number no attack can shoot away (hero data only: no game code changes). Frames
// are timed once every soldier of the attack has walked into the area.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/LargestWaveStart.h"
#include "battle/GameControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/Constants.h"
#include "hero/Hero.h"
#include "support/BenchBattle.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// This thread's CPU time: on a busy machine a frame's wall time also counts the
// time the scheduler gave to others.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double>& v, int percent) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * static_cast<size_t>(percent) / 100)];
}

class LargestWave {
public:
    explicit LargestWave(int country) {
        folder_ = bench::MakeDataFolder();
        engine_ = bench::MakeBattleEngine(folder_, country, 1080, 1920);
        engine::Engine& e = *engine_;
        engine::SharedRandom().InitState(1);
        engine::Object& starter = e.CreateObject("Largest Wave Start");
        start_ = &starter.AddComponent<karvelon::LargestWaveStart>();
        e.DontDestroyOnLoad(starter);
        e.LoadScene(Constants::SceneIndex::GAME);
        // Until the whole attack stands inside the area (a minute of game time at most).
        for (int f = 0; f < 3600 && !start_->Ready(); ++f)
            e.Tick(FRAME);
        if (!start_->Ready()) throw std::runtime_error("the attack never came in");
        Game::GameControl* control = Game::GameControl::Find();
        engine::Object* heroObject = control != nullptr ? control->hero.Get() : nullptr;
        hero_ = heroObject != nullptr ? heroObject->GetComponent<HeroControl::Hero>() : nullptr;
        if (hero_ == nullptr) throw std::runtime_error("no hero");
        wave = start_->Wave();
    }
    ~LargestWave() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    LargestWave(const LargestWave&) = delete;
    LargestWave& operator=(const LargestWave&) = delete;

    static int InsideCount() { return karvelon::LargestWaveStart::InsideCount(); }
    int LivesLost() const { return karvelon::LargestWaveStart::UNLOSABLE_LIVES - hero_->lifeCount; }
    engine::Engine& Engine() { return *engine_; }

    int wave = 0;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    karvelon::LargestWaveStart* start_ = nullptr;
    HeroControl::Hero* hero_ = nullptr;
};

void BM_LargestWaveFrame(benchmark::State& state) {
    LargestWave battle(static_cast<int>(state.range(0)));
    engine::Engine& e = battle.Engine();
    std::vector<double> ms;
    std::vector<double> cpuMs;
    for (auto _ : state) {
        const double c0 = ThreadCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        e.Tick(FRAME);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpuMs.push_back(ThreadCpuMs() - c0);
    }
    state.counters["median_ms"] = Percentile(ms, 50);
    state.counters["p99_ms"] = Percentile(ms, 99);
    state.counters["max_ms"] = ms.back();
    state.counters["cpu_p99_ms"] = Percentile(cpuMs, 99);
    state.counters["cpu_max_ms"] = cpuMs.back();
    state.counters["soldiers"] = battle.wave;
    state.counters["inside_at_end"] = battle.InsideCount();
    state.counters["hero_hits"] = battle.LivesLost();
}

}  // namespace

// Country 0, 30 s of game time after the attack is in.
BENCHMARK(BM_LargestWaveFrame)->Arg(0)->Iterations(1800)->Unit(benchmark::kMicrosecond);
