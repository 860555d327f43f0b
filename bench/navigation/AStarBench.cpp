// A* per search over 1,000 start/goal pairs on a real battle area, the game's
// path finder against a tuned reference and a textbook one. The battle scene is loaded headless for a
// country and its environment, obstacles and grid are built as the battle builds
// them (portrait 1080x1920: 37x78 cells), so the obstacles are the country's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "TextbookAStar.h"
#include "TunedAStar.h"
#include "area/AreaControl.h"
#include "area/EnvironmentControl.h"
#include "area/ObstacleCreator.h"
#include "battle/CameraControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/Constants.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "navigation/PathFinder.h"
#include "support/BenchBattle.h"

namespace {

using CellPairs = std::vector<std::pair<engine::Vec2i, engine::Vec2i>>;

// Every pair searched on its own, three rounds: median and 99th percentile in counters.
template <class Search>
void PerSearchFigures(benchmark::State& state, const CellPairs& pairs, Search search) {
    std::vector<double> us;
    us.reserve(pairs.size() * 3);
    for (int round = 0; round < 3; ++round) {
        for (const auto& [a, b] : pairs) {
            const auto t0 = std::chrono::steady_clock::now();
            search(a, b);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}

// The data folders of the areas, removed when the process ends: after the game's
// data singletons, made later, are gone and can save nothing more into them.
class DataFolders {
public:
    ~DataFolders() {
        for (const auto& folder : folders_) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    }
    void Add(const std::filesystem::path& folder) { folders_.push_back(folder); }

private:
    std::vector<std::filesystem::path> folders_;
};

DataFolders& Folders() {
    static DataFolders folders;
    return folders;
}

class RealArea {
public:
    explicit RealArea(int country) : country(country) {
        folder_ = bench::MakeDataFolder();
        Folders().Add(folder_);
        engine_ = bench::MakeBattleEngine(folder_, country, 1080, 1920);
        engine_->LoadScene(Constants::SceneIndex::GAME);
        // The battle's own build order, without the hero and the panels.
        Game::CameraControl::Instance()->SetCameraOrthographicSize();
        Game::EnvironmentControl::Instance()->SetEnvironment();
        Game::AreaControl::Instance()->CreateArea();
        grid = Game::AreaControl::Instance()->grid;
        finder = grid->GetComponent<AStar::PathFinder>();
        obstacles = static_cast<int>(Game::EnvironmentControl::Instance()->obstacleCreator->placedObstacles.size());
        std::vector<engine::Vec2i> free;
        for (int x = 0; x < grid->grid.CountX(); ++x) {
            for (int y = 0; y < grid->grid.CountY(); ++y) {
                if (grid->grid(x, y).walkable) free.emplace_back(x, y);
            }
        }
        blocked = grid->grid.CountX() * grid->grid.CountY() - static_cast<int>(free.size());
        engine::Random rnd(99);
        const int n = static_cast<int>(free.size());
        for (int i = 0; i < 1000; ++i) {
            const engine::Vec2i a = free[static_cast<size_t>(rnd.Range(0, n))];
            pairs.emplace_back(a, free[static_cast<size_t>(rnd.Range(0, n))]);
        }
        tuned.Load(*grid);
    }
    RealArea(const RealArea&) = delete;
    RealArea& operator=(const RealArea&) = delete;

    const int country;
    AStar::Grid* grid = nullptr;
    AStar::PathFinder* finder = nullptr;
    benchref::TunedAStar tuned;
    CellPairs pairs;
    int obstacles = 0;
    int blocked = 0;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

// One area at a time: the battle's scene singletons keep the first instance, so a
// second engine alive beside the first would hand out the first one's grid. The
// last area is never torn down: the game's data singletons may be gone before
// static destructors would reach it.
RealArea& AreaOf(int country) {
    Folders();
    static RealArea* area = nullptr;
    if (area != nullptr && area->country != country) {
        delete area;
        area = nullptr;
    }
    if (area == nullptr) area = new RealArea(country);
    return *area;
}

// Cost of a path given as the game gives it (the turning points after the start).
int WaypointCost(const AStar::Grid& grid, engine::Vec2i start, const std::vector<engine::Vec3>& path) {
    int cost = 0;
    engine::Vec2i at = start;
    for (const engine::Vec3& p : path) {
        const engine::Vec2i next = grid.GetGridIndexFromWorldPosition(p);
        const int dx = std::abs(next.x - at.x);
        const int dy = std::abs(next.y - at.y);
        cost += 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
        at = next;
    }
    return cost;
}

void Describe(benchmark::State& state, const RealArea& area) {
    state.counters["obstacles"] = area.obstacles;
    state.counters["blocked_cells"] = area.blocked;
    state.SetLabel("per search, " + std::to_string(area.grid->grid.CountX()) + "x" +
                   std::to_string(area.grid->grid.CountY()) + " grid");
}

void AStarGamePathFinder(benchmark::State& state) {
    RealArea& area = AreaOf(static_cast<int>(state.range(0)));
    auto search = [&](engine::Vec2i a, engine::Vec2i b, int& found) {
        area.finder->FindPath(AStar::PathRequest(area.grid->GetWorldPosition(a, false),
                                                 area.grid->GetWorldPosition(b, false), nullptr),
                              [&](AStar::PathResult r) { found += r.success; });
    };
    // Every path the game finds costs what the tuned search's costs: both are optimal.
    int sameCost = 0;
    for (const auto& [a, b] : area.pairs) {
        area.finder->FindPath(AStar::PathRequest(area.grid->GetWorldPosition(a, false),
                                                 area.grid->GetWorldPosition(b, false), nullptr),
                              [&](AStar::PathResult r) {
                                  const int tuned = area.tuned.FindPath(a, b);
                                  const int game = r.success ? WaypointCost(*area.grid, a, r.path) : -1;
                                  sameCost += game == tuned || (a == b && !r.success);
                              });
    }
    state.counters["same_cost_pairs"] = sameCost;
    int found = 0;
    PerSearchFigures(state, area.pairs, [&](engine::Vec2i a, engine::Vec2i b) { search(a, b, found); });
    // Pairs with no way between them cost a search of the whole reachable area.
    state.counters["no_path_pairs"] = static_cast<double>(3 * area.pairs.size() - static_cast<size_t>(found)) / 3.0;
    size_t i = 0;
    found = 0;
    for (auto _ : state) {
        const auto& [a, b] = area.pairs[i++ % area.pairs.size()];
        search(a, b, found);
    }
    benchmark::DoNotOptimize(found);
    Describe(state, area);
}

void AStarTuned(benchmark::State& state) {
    RealArea& area = AreaOf(static_cast<int>(state.range(0)));
    PerSearchFigures(state, area.pairs, [&](engine::Vec2i a, engine::Vec2i b) {
        benchmark::DoNotOptimize(area.tuned.FindPath(a, b));
    });
    size_t i = 0;
    int total = 0;
    for (auto _ : state) {
        const auto& [a, b] = area.pairs[i++ % area.pairs.size()];
        total += area.tuned.FindPath(a, b);
    }
    benchmark::DoNotOptimize(total);
    Describe(state, area);
}

void AStarTextbook(benchmark::State& state) {
    RealArea& area = AreaOf(static_cast<int>(state.range(0)));
    PerSearchFigures(state, area.pairs, [&](engine::Vec2i a, engine::Vec2i b) {
        benchmark::DoNotOptimize(benchref::TextbookFindPath(*area.grid, a, b));
    });
    size_t i = 0;
    int total = 0;
    for (auto _ : state) {
        const auto& [a, b] = area.pairs[i++ % area.pairs.size()];
        total += benchref::TextbookFindPath(*area.grid, a, b);
    }
    benchmark::DoNotOptimize(total);
    Describe(state, area);
}

}  // namespace

// Country 0 has the most obstacles of the war; country 99 is the first one after
// the first battle. One country's three searches run together, so its area is
// built once.
#define KARVELON_ASTAR_BENCH(name, country) \
    BENCHMARK(name)->Arg(country)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
KARVELON_ASTAR_BENCH(AStarGamePathFinder, 0);
KARVELON_ASTAR_BENCH(AStarTuned, 0);
KARVELON_ASTAR_BENCH(AStarTextbook, 0);
KARVELON_ASTAR_BENCH(AStarGamePathFinder, 99);
KARVELON_ASTAR_BENCH(AStarTuned, 99);
KARVELON_ASTAR_BENCH(AStarTextbook, 99);
