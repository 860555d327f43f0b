// Battle build time: environment and obstacles, then the area (grid with its
// collider tests, safety, spawn points, borders, hero start), as the battle
// scene runs them at its start. The scene itself is built once outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "area/AreaControl.h"
#include "area/EnvironmentControl.h"
#include "area/ObstacleCreator.h"
#include "battle/CameraControl.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"
#include "support/BenchBattle.h"

namespace {

class Battle {
public:
    Battle(int country, int width, int height) {
        folder_ = bench::MakeDataFolder();
        engine_ = bench::MakeBattleEngine(folder_, country, width, height);
        engine_->LoadScene(Constants::SceneIndex::GAME);
        Game::CameraControl::Instance()->SetCameraOrthographicSize();
    }
    ~Battle() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // What an earlier build left: its obstacles, ground and border walls.
    void Clear() {
        auto* env = Game::EnvironmentControl::Instance();
        for (auto& o : env->obstacleCreator->placedObstacles)
            engine_->Destroy(o.object.Get());
        env->obstacleCreator->placedObstacles.clear();
        if (engine::Object* g = env->ground.Get()) engine_->Destroy(g);
        for (engine::Object* b : engine_->FindGameObjectsWithTag("Border"))
            engine_->Destroy(b);
    }
    void Build() {
        Game::EnvironmentControl::Instance()->SetEnvironment();
        Game::AreaControl::Instance()->CreateArea();
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_BattleBuild(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  static_cast<int>(state.range(2)));
    size_t obstacles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Clear();
        state.ResumeTiming();
        battle.Build();
        obstacles = Game::EnvironmentControl::Instance()->obstacleCreator->placedObstacles.size();
    }
    state.counters["obstacles"] = static_cast<double>(obstacles);
}

void BM_AreaSafety(benchmark::State& state) {
    Battle battle(0, 1080, 1920);
    battle.Build();
    for (auto _ : state)
        Game::AreaControl::Instance()->CalculateAreaSafety();
}

}  // namespace

// Country, screen width, screen height: the 37x78 portrait grid of the strongest
// country (most obstacles), and the first country's landscape battle.
BENCHMARK(BM_BattleBuild)->Args({0, 1080, 1920})->Args({99, 1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaSafety)->Unit(benchmark::kMillisecond);
