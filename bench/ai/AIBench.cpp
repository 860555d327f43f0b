// One enemy decision and the five grid queries on the portrait 37x78 battle grid:
// a dozen and a half crates, walls and rocks as static colliders, the hero and
// six soldiers as kinematic bodies, exactly as a battle has them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ai/AIControl.h"
#include "ai/DecideNormal.h"
#include "ai/DecideSniper.h"
#include "ai/EnemyAI.h"
#include "area/AreaControl.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/StandardModules.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "scenes/BattleLayers.h"
#include "scenes/EnemyTemplates.h"
#include "support/StandInHero.h"

namespace {

using Constants::EnemyTypes;
using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;
using Scenes::BattleLayers;

// Builds one battle field on first use and times single AI calls on it, with no engine frame ever
// run. Each benchmark takes the shared field from TheField(), has Asking() put the first soldier
// on a cell and reset its flags, and passes that soldier to a decision or a query.
// PerCallFigures() clocks 3,000 calls one by one for the percentiles, then repeats the calls in
// the library's own loop. Since the field is shared, whatever a call leaves behind is still there
// for the next benchmark.
struct Field {
    engine::Engine engine;
    AStar::AreaData* area = nullptr;
    AStar::Grid* grid = nullptr;
    Game::AreaControl* control = nullptr;
    HeroControl::Hero* hero = nullptr;
    AI::EnemyAI* ai = nullptr;
    AI::AIControl* queries = nullptr;
    // Borrowed pointers. The first soldier is the one that asks; the other five stay where the
    // constructor put them.
    std::vector<EnemyControl::BaseEnemy*> enemies;
    // Free cells 9.4 to 18.8 units from the hero (the NORMAL distance class), and all free cells.
    std::vector<Vec2i> normalCells;
    // Collected before the soldiers are placed, so the cells they later stand on are in this list
    // too.
    std::vector<Vec2i> freeCells;

    // The order matters: layers before the obstacle mask, colliders before the grid is made from
    // them, the hero before distances to it are measured, and the cell lists before soldiers are
    // drawn from them.
    Field() {
        BattleLayers::Setup(engine.GetLayers());
        engine::AddStandardModules(engine);
        engine::Object& areaObject = engine.CreateObject("Area Control");
        areaObject.SetTag("Area Control");
        area = &areaObject.AddComponent<AStar::AreaData>();
        grid = &areaObject.AddComponent<AStar::Grid>();
        grid->layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
        control = &areaObject.AddComponent<Game::AreaControl>();
        area->AreaDimension = engine::Vec2(12.375f, 25.403383f);

        // Crates (0.8 high), rocks (0.9) and walls (1.2) of 1x1 to 4x1 units, as the obstacle templates.
        engine::Random rnd(99);
        // The generator has a fixed seed, so the layout repeats from run to run. The soldiers'
        // cells come from the same generator further down, so one more draw in this loop would
        // move them as well.
        for (int i = 0; i < 18; ++i) {
            // The upper bound of the integer Range is excluded: kinds are 0 to 2, and a wall (kind
            // 2) is 2 to 4 units wide and 0.5 deep.
            const int kind = rnd.Range(0, 3);
            const float w = static_cast<float>(kind == 2 ? rnd.Range(2, 5) : rnd.Range(1, 3));
            const float d = kind == 2 ? 0.5f : static_cast<float>(rnd.Range(1, 3));
            const float h = kind == 0 ? 0.8f : (kind == 1 ? 0.9f : 1.2f);
            // x and z are the low corner. Taking the size off the upper bound keeps the obstacle
            // inside -5..5 by -10..10: a wall 4 wide starts at x = 1 at most and ends at 5.
            // Obstacles may overlap.
            const float x = rnd.Range(-5.0f, 5.0f - w);
            const float z = rnd.Range(-10.0f, 10.0f - d);
            engine::Object& o = engine.CreateObject("Obstacle");
            o.SetTag("Obstacle");
            o.SetLayer(BattleLayers::OBSTACLE);
            o.GetTransform().SetPosition(Vec3(x + w / 2.0f, 0.0f, z + d / 2.0f));
            // The box is 0.1 smaller than the nominal size, 0.05 on each side, so a width of 2
            // gives 1.9. Raising its centre by half the height stands it on the ground: a crate
            // spans y 0 to 0.8.
            auto& box = o.AddComponent<engine::BoxCollider>(Vec3(w - 0.1f, h, d - 0.1f));
            box.SetCenter(Vec3(0.0f, h / 2.0f, 0.0f));
        }
        // Has to follow the loop above, because the grid finds blocked cells by the colliders on
        // the obstacle layer.
        control->CreateArea();

        engine::Object& heroObject = bench::MakeStandInHero(engine, Vec3(0.0f, 0.0f, -7.0f));
        hero = heroObject.GetComponent<HeroControl::Hero>();

        for (int x = 0; x < area->GridCountX; ++x) {
            for (int y = 0; y < area->GridCountY; ++y) {
                if (area->GetGridValue(x, y) != GridValues::EMPTY) continue;
                freeCells.emplace_back(x, y);
                // Straight-line distance to the hero in world units, not a walking distance round
                // the obstacles.
                const float s =
                    glm::distance(grid->GetWorldPosition(x, y, false), heroObject.GetTransform().Position());
                // The field's diagonal is sqrt(12.375² + 25.403²) = 28.26, so a cell 12 units away
                // passes, while one at 9 or 19 does not.
                if (s > area->AreaDiagonalDistance / 3.0f && s < area->AreaDiagonalDistance * 2.0f / 3.0f)
                    normalCells.emplace_back(x, y);
            }
        }
        for (int i = 0; i < 6; ++i) {
            // Each draw is independent, so two soldiers can get the same cell. The list must not
            // be empty here.
            const Vec2i cell =
                normalCells[static_cast<size_t>(rnd.Range(0, static_cast<int>(normalCells.size())))];
            engine::Object& o =
                engine.Instantiate(*Scenes::EnemyTemplates::Enemy(EnemyTypes::NORMAL),
                                   grid->GetWorldPosition(cell, false), engine::QUAT_IDENTITY);
            auto* enemy = o.GetComponent<EnemyControl::BaseEnemy>();
            // The soldier's own index and the grid's mark are both written by hand, since no frame
            // runs that could bring them in line with the position.
            enemy->F.GRID_INDEX = cell;
            control->SetGridValue(cell, GridValues::EMPTY, GridValues::CHARACTER);
            enemies.push_back(enemy);
        }

        engine::Object& aiObject = engine.CreateObject("AI Control");
        aiObject.SetTag("AI Control");
        queries = &aiObject.AddComponent<AI::AIControl>();
        aiObject.AddComponent<AI::DecideNormal>();
        aiObject.AddComponent<AI::DecideSniper>();
        ai = &aiObject.AddComponent<AI::EnemyAI>();
        ai->SetHero(*hero);
        hero->SeeEnemyCount = 1;
    }

    // The asking soldier on the i-th cell of `cells`, seeing the hero with a full magazine.
    EnemyControl::BaseEnemy& Asking(const std::vector<Vec2i>& cells, size_t i, bool isFireAvailable) {
        // The same soldier is used for each call, and its flags and counts are written again each
        // time, so that a decision which changed them does not alter the next one.
        EnemyControl::BaseEnemy& e = *enemies.front();
        // The index wraps round: with 1,000 cells, i = 1,050 gives cell 50. An empty list would
        // divide by zero.
        e.GetTransform().SetPosition(grid->GetWorldPosition(cells[i % cells.size()], false));
        e.F.IS_SEE_HERO = true;
        e.F.IS_HERO_LOCATION_KNOW = true;
        e.F.BULLET_COUNT = 10;
        e.F.GRENADE_COUNT = 0;
        e.F.IS_FIRE_AVAILABLE = isFireAvailable;
        return e;
    }
};

// The first caller pays for the set-up. The benchmarks fetch the field before their timing starts,
// so building it is in no figure. It is never deleted, so the engine is not torn down at exit.
Field& TheField() {
    static auto* field = new Field();
    return *field;
}

// Median and 99th percentile of single calls over 3 x 1,000 calls.
template <class Call>
void PerCallFigures(benchmark::State& state, Call call) {
    // Growth of this list is not timed: the duration is worked out before push_back stores it.
    std::vector<double> us;
    // Runs in full each time the library enters the benchmark function, so once per repetition and
    // also while it is finding its iteration count.
    for (size_t i = 0; i < 3000; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        call(i);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    // With 3,000 sorted values the median is index 1,500 and the 99th percentile index 2,970,
    // which leaves 29 slower calls above it.
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    // Starts again at 0, so the library's loop visits the same cells in the same order as the
    // calls above.
    size_t i = 0;
    for (auto _ : state)
        call(i++);
}

// The callback adds to a local by reference, so it is valid only until this function returns. The
// sum goes to DoNotOptimize so that the result counts as used.
void Decide(Field& f, EnemyControl::BaseEnemy& enemy) {
    int roots = 0;
    f.ai->GetDecide(
        AI::DecideRequest(&enemy), [&](AI::DecideReturn& d) { roots += static_cast<int>(d.Root); }, nullptr);
    benchmark::DoNotOptimize(roots);
}

// Weapon ready: mostly a shot (p <= 75), else a hiding move or a random cell.
void AIDecideSeesHeroReady(benchmark::State& state) {
    Field& f = TheField();
    // Steps of 7 spread successive calls over the field, as the list runs column by column. Each
    // cell gets its turn unless the list length is a multiple of 7. Placing the soldier is part of
    // the timed call.
    PerCallFigures(state, [&](size_t i) { Decide(f, f.Asking(f.normalCells, i * 7, true)); });
    state.SetLabel("NORMAL distance, weapon ready, 37x78 grid");
}

// Reloading: every decision asks the queries, HIDE(SPOT(SAFETY_SHORT)) or SPOT(SHORT), then a destination.
void AIDecideSeesHeroReloading(benchmark::State& state) {
    Field& f = TheField();
    PerCallFigures(state, [&](size_t i) { Decide(f, f.Asking(f.normalCells, i * 7, false)); });
    state.SetLabel("NORMAL distance, reloading, 37x78 grid");
}

void AIQueryCheckAround(benchmark::State& state) {
    Field& f = TheField();
    // The queries start from free cells at any distance to the hero, in steps of 13, unlike the
    // decisions, which keep to normalCells.
    PerCallFigures(state, [&](size_t i) {
        benchmark::DoNotOptimize(f.queries->AvailableCheckAround(f.Asking(f.freeCells, i * 13, true)));
    });
}

void AIQueryHideOrClearGrids(benchmark::State& state) {
    Field& f = TheField();
    PerCallFigures(state, [&](size_t i) {
        benchmark::DoNotOptimize(
            f.queries->AvailableHideOrClearGrids(f.Asking(f.freeCells, i * 13, true), false));
    });
}

void AIQuerySameDistanceFromHeroGrids(benchmark::State& state) {
    Field& f = TheField();
    PerCallFigures(state, [&](size_t i) {
        benchmark::DoNotOptimize(
            f.queries->AvailableSameDistanceFromHeroGrids(f.Asking(f.freeCells, i * 13, true), true));
    });
}

void AIQueryChangeSeeHeroPositions(benchmark::State& state) {
    Field& f = TheField();
    PerCallFigures(state, [&](size_t i) {
        benchmark::DoNotOptimize(
            f.queries->AvailableChangeSeeHeroPositions(f.Asking(f.freeCells, i * 13, true)));
    });
}

void AIQuerySniperTargetGrid(benchmark::State& state) {
    Field& f = TheField();
    PerCallFigures(state, [&](size_t i) {
        // Sniper positions come from the area's own list, which must have at least one entry for
        // the modulo.
        const Vec2i ring = f.area->SniperMoveGrids[(i * 13) % f.area->SniperMoveGrids.size()];
        // Called for the flags and ammunition only: the position it sets, free cell 0, is replaced
        // on the next line.
        EnemyControl::BaseEnemy& e = f.Asking(f.freeCells, 0, true);
        e.GetTransform().SetPosition(f.grid->GetWorldPosition(ring, false));
        benchmark::DoNotOptimize(f.queries->IsSniperTargetGridAvailableForShot(e));
    });
}

}  // namespace

// Five repetitions with aggregates only: the report shows mean, median and deviation over the five
// runs, and the counters are aggregated the same way, so median_us appears as a summary of five
// medians.
BENCHMARK(AIDecideSeesHeroReady)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AIDecideSeesHeroReloading)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AIQueryCheckAround)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AIQueryHideOrClearGrids)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AIQuerySameDistanceFromHeroGrids)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AIQueryChangeSeeHeroPositions)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AIQuerySniperTargetGrid)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
