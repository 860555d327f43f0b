// A* per search over 1,000 start/goal pairs on the portrait 37x78 battle grid
// with crate-like obstacles, the game's path finder against a textbook one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "TextbookAStar.h"
#include "engine/core/Engine.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "navigation/PathFinder.h"

namespace {

struct Field {
    engine::Engine engine;
    AStar::AreaData* area = nullptr;
    AStar::Grid* grid = nullptr;
    AStar::PathFinder* finder = nullptr;
    std::vector<std::pair<engine::Vec2i, engine::Vec2i>> pairs;

    Field() {
        engine::Object& o = engine.CreateObject("Area Control");
        area = &o.AddComponent<AStar::AreaData>();
        grid = &o.AddComponent<AStar::Grid>();
        finder = &o.AddComponent<AStar::PathFinder>();
        area->AreaDimension = engine::Vec2(12.375f, 25.403383f);
        area->SetGridDatas();
        // About a dozen obstacles of 1x1 to 3x2 units, like a battle's crates and walls.
        engine::Random rnd(99);
        struct Box {
            float x0, z0, x1, z1;
        };
        std::vector<Box> boxes;
        for (int i = 0; i < 14; ++i) {
            float w = static_cast<float>(rnd.Range(1, 4)), d = static_cast<float>(rnd.Range(1, 3));
            float x = rnd.Range(-5.0f, 5.0f - w), z = rnd.Range(-10.0f, 10.0f - d);
            boxes.push_back({x, z, x + w, z + d});
        }
        grid->obstacleOverlap = [boxes](const engine::Vec3& c, float r, uint32_t) {
            for (const Box& b : boxes) {
                float dx = std::max({b.x0 - c.x, 0.0f, c.x - b.x1});
                float dz = std::max({b.z0 - c.z, 0.0f, c.z - b.z1});
                if (dx * dx + dz * dz <= r * r) return true;
            }
            return false;
        };
        grid->CreateGrid();
        std::vector<engine::Vec2i> free;
        for (int x = 0; x < area->GridCountX; ++x) {
            for (int y = 0; y < area->GridCountY; ++y) {
                if (grid->grid(x, y).walkable) free.emplace_back(x, y);
            }
        }
        for (int i = 0; i < 1000; ++i) {
            pairs.emplace_back(free[static_cast<size_t>(rnd.Range(0, static_cast<int>(free.size())))],
                               free[static_cast<size_t>(rnd.Range(0, static_cast<int>(free.size())))]);
        }
    }
};

Field& TheField() {
    static auto* field = new Field();
    return *field;
}

// Median and 99th percentile of single searches over the 1,000 pairs.
template <class Search>
void PerSearchFigures(benchmark::State& state, Search search) {
    Field& f = TheField();
    std::vector<double> us;
    for (int round = 0; round < 3; ++round) {
        for (const auto& [a, b] : f.pairs) {
            auto t0 = std::chrono::steady_clock::now();
            search(a, b);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}

void AStarGamePathFinder(benchmark::State& state) {
    Field& f = TheField();
    PerSearchFigures(state, [&](engine::Vec2i a, engine::Vec2i b) {
        f.finder->FindPath(AStar::PathRequest(f.grid->GetWorldPosition(a, false), f.grid->GetWorldPosition(b, false), nullptr),
                           [](AStar::PathResult) {});
    });
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        const auto& [a, b] = f.pairs[i++ % f.pairs.size()];
        f.finder->FindPath(AStar::PathRequest(f.grid->GetWorldPosition(a, false), f.grid->GetWorldPosition(b, false), nullptr),
                           [&](AStar::PathResult r) { found += r.success; });
    }
    benchmark::DoNotOptimize(found);
    state.SetLabel("per search, 37x78 grid");
}

void AStarTextbook(benchmark::State& state) {
    Field& f = TheField();
    PerSearchFigures(state, [&](engine::Vec2i a, engine::Vec2i b) { benchmark::DoNotOptimize(benchref::TextbookFindPath(*f.grid, a, b)); });
    size_t i = 0;
    int total = 0;
    for (auto _ : state) {
        const auto& [a, b] = f.pairs[i++ % f.pairs.size()];
        total += benchref::TextbookFindPath(*f.grid, a, b);
    }
    benchmark::DoNotOptimize(total);
    state.SetLabel("per search, 37x78 grid");
}

}  // namespace

BENCHMARK(AStarGamePathFinder)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AStarTextbook)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
