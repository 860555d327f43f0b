// One soldier's whole think -> path -> walk cycle on the portrait 37x78 battle
// grid: the request through the action queue, the decision with its queries and
// destination, the A* search, and every frame of the walk until it arrives.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "ai/AIControl.h"
#include "ai/DecideNormal.h"
#include "ai/DecideSniper.h"
#include "ai/EnemyAI.h"
#include "area/AreaControl.h"
#include "battle/ActionManager.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "data/PrepareData.h"
#include "enemies/ActionControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/ThreadControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/StandardModules.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "navigation/PathFinder.h"
#include "navigation/PathRequestManager.h"
#include "scenes/BattleLayers.h"
#include "scenes/EnemyTemplates.h"
#include "support/StandInHero.h"

namespace {

using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::EnemyTypes;
using engine::Vec3;
using Scenes::BattleLayers;

constexpr float FRAME = 1.0f / 60.0f;

struct Field {
    std::filesystem::path folder;
    engine::Engine engine{engine::EngineConfig{7, 1080, 1920}};
    EnemyControl::BaseEnemy* enemy = nullptr;
    HeroControl::Hero* hero = nullptr;
    AStar::Grid* grid = nullptr;
    std::vector<engine::Vec2i> freeCells;
    // Fixed seed, so the obstacles are the same in every run.
    engine::Random rnd{5};

    Field() {
        std::string pattern = (std::filesystem::temp_directory_path() / "karvelon-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, which is why it needs a writable buffer.
        folder = mkdtemp(pattern.data());
        engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
        GameData::DataSetup setup;
        // Points the game data at the new folder. This has to be set before PrepareData, and the
        // data singletons are used only after it.
        setup.dataDir = folder;
        setup.developer = GameData::DeveloperSettings{};
        GameData::PrepareData(engine, setup);
        GameData::CountriesDataControl::Instance().FirstBattleWon();
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 50;

        BattleLayers::Setup(engine.GetLayers());
        engine::AddStandardModules(engine);
        engine.CreateObject("Action Manager").AddComponent<Game::ActionManager>();
        engine::Object& areaObject = engine.CreateObject("Area Control");
        areaObject.SetTag("Area Control");
        auto& area = areaObject.AddComponent<AStar::AreaData>();
        grid = &areaObject.AddComponent<AStar::Grid>();
        // Must be set before CreateArea, which tests the cells against this layer. The layers
        // themselves are registered above.
        grid->layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
        areaObject.AddComponent<AStar::PathFinder>();
        areaObject.AddComponent<AStar::PathRequestManager>();
        auto& control = areaObject.AddComponent<Game::AreaControl>();
        area.AreaDimension = engine::Vec2(12.375f, 25.403383f);
        // Walls and crates a little taller than a soldier's eye, so that they hide.
        for (int i = 0; i < 18; ++i) {
            const float w = static_cast<float>(rnd.Range(1, 4));
            const float d = static_cast<float>(rnd.Range(1, 3));
            // Low corner of the obstacle. With w = 3, x goes up to 2, so the far edge stays at or
            // below 5.
            const float x = rnd.Range(-5.0f, 5.0f - w);
            const float z = rnd.Range(-10.0f, 10.0f - d);
            engine::Object& o = engine.CreateObject("Obstacle");
            o.SetLayer(BattleLayers::OBSTACLE);
            o.GetTransform().SetPosition(Vec3(x + w / 2.0f, 0.0f, z + d / 2.0f));
            // 1.4 high with its centre at 0.7, so the box stands on the ground; 0.05 is left free
            // on each side.
            o.AddComponent<engine::BoxCollider>(Vec3(w - 0.1f, 1.4f, d - 0.1f)).SetCenter(Vec3(0.0f, 0.7f, 0.0f));
        }
        // Comes after the obstacles, so that their cells are blocked in the grid the path search
        // uses.
        control.CreateArea();

        engine::Object& heroObject = bench::MakeStandInHero(engine, Vec3(0.0f, 0.0f, -7.0f));
        hero = heroObject.GetComponent<HeroControl::Hero>();
        control.SetHero(heroObject);

        engine::Object& aiObject = engine.CreateObject("AI Control");
        aiObject.SetTag("AI Control");
        aiObject.AddComponent<AI::AIControl>();
        aiObject.AddComponent<AI::DecideNormal>();
        aiObject.AddComponent<AI::DecideSniper>();
        aiObject.AddComponent<AI::EnemyAI>().SetHero(*hero);

        for (int x = 0; x < area.GridCountX; ++x)
            for (int y = 0; y < area.GridCountY; ++y)
                if (area.GetGridValue(x, y) == Constants::GridValues::EMPTY) freeCells.emplace_back(x, y);
        // 10 units further up z than the hero, about 10.1 units from it in a straight line.
        engine::Object& o = engine.Instantiate(*Scenes::EnemyTemplates::Enemy(EnemyTypes::NORMAL),
                                               Vec3(1.5f, 0.0f, 3.0f),
                                               engine::QUAT_IDENTITY);
        enemy = o.GetComponent<EnemyControl::BaseEnemy>();
        // Walks in and settles; the test decisions below take over from the AI's own.
        enemy->F.IS_TEST_ENABLE = true;
        // Two seconds of game time, outside any measurement.
        for (int i = 0; i < 120; ++i) engine.Tick(FRAME);
    }
    ~Field() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // One SHORT move asked through the queue; returns the frames until it is over.
    int Cycle() {
        AI::DecideReturn decide;
        decide.Root = DecideRoots::MOVE;
        decide.Move = DecideMoves::SHORT;
        // Only hands the request over; the thinking, the path search and the walk happen in the
        // ticks below.
        enemy->threadControl->TestAction(decide);
        int frames = 0;
        bool isStarted = false;
        // At most 20 s of game time, so a soldier that never arrives cannot hang the run; the
        // cycle then counts as 1,200 frames.
        for (; frames < 1200; ++frames) {
            engine.Tick(FRAME);
            const bool isRunning = enemy->actionControl->DecideCurrentRoot() != DecideRoots::NONE;
            // The root is still NONE while the request waits and is thought about. Without this
            // flag the loop would take that for the end of the walk.
            if (isRunning) isStarted = true;
            if (isStarted && !isRunning) break;
            // A void decision (nowhere to go) ends the cycle too.
            if (!isStarted && frames > 10 && !enemy->F.IS_THINKING) break;
        }
        // The tick that ends the loop is not counted, as break skips the increment: an end on the
        // third tick returns 2.
        return frames;
    }
};

void BM_ThinkPathWalkCycle(benchmark::State& state) {
    // Static, so the set-up and its two seconds of ticks run once, before the timed loop, even if
    // the library enters the function again.
    static Field* field = new Field();
    std::vector<double> ms;
    int frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        frames += field->Cycle();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // Sorting loses the order of the cycles, which is harmless as the frames are kept only as a
    // sum.
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["frames_per_cycle"] = static_cast<double>(frames) / static_cast<double>(ms.size());
    // The median cycle time over the mean frame count: 2.4 ms and 120 frames give 20 us a frame.
    state.counters["us_per_frame"] = ms[ms.size() / 2] * 1000.0 / (static_cast<double>(frames) / ms.size());
}
// A fixed count, so the library does not search for one, and the median is taken over exactly 200
// cycles.
BENCHMARK(BM_ThinkPathWalkCycle)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
