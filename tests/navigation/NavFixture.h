/*
 * Wires up the navigation components and wraps the calls the tests share. The constructor sizes
 * the area and installs the obstacle check, Build turns the current boxes into cells, and the
 * helpers then read, block or search those cells. Boxes have to be added before Build to have an
 * effect.
 */
#pragma once
// A battle grid without the rest of the battle: AreaData, Grid, PathFinder and
// PathRequestManager on one object, obstacles as axis-aligned boxes on the ground.
#include <vector>

#include "engine/core/Engine.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "navigation/PathFinder.h"
#include "navigation/PathRequestManager.h"

namespace navtest {

struct Box {
    engine::Vec2 min;  // x, z
    engine::Vec2 max;
};

// The portrait 1080x1920 battle area.
inline constexpr float PORTRAIT_WIDTH = 12.375f;
inline constexpr float PORTRAIT_DEPTH = 25.403383f;

struct NavFixture {
    engine::Engine engine;
    engine::Object* control = nullptr;
    AStar::AreaData* area = nullptr;
    AStar::Grid* grid = nullptr;
    AStar::PathFinder* finder = nullptr;
    AStar::PathRequestManager* requests = nullptr;
    std::vector<Box> boxes;

    explicit NavFixture(float width = PORTRAIT_WIDTH, float depth = PORTRAIT_DEPTH) {
        control = &engine.CreateObject("Area Control");
        control->SetTag("Area Control");
        area = &control->AddComponent<AStar::AreaData>();
        grid = &control->AddComponent<AStar::Grid>();
        finder = &control->AddComponent<AStar::PathFinder>();
        requests = &control->AddComponent<AStar::PathRequestManager>();
        area->AreaDimension = engine::Vec2(width, depth);
        area->SetGridDatas();
        // The callback captures this and reads boxes when it is called, so boxes added after
        // construction count, and the fixture must stay at its address.
        grid->obstacleOverlap = [this](const engine::Vec3& c, float r, uint32_t) {
            for (const Box& b : boxes) {
                // This is the gap to the box along x, zero when the centre is within its range:
                // for a box from -0.5 to 0.5, a centre at 0.8 gives 0.3. A circle that just
                // touches the box counts as overlapping.
                float dx = std::max({b.min.x - c.x, 0.0f, c.x - b.max.x});
                float dz = std::max({b.min.y - c.z, 0.0f, c.z - b.max.y});
                if (dx * dx + dz * dz <= r * r) return true;
            }
            return false;
        };
    }

    void Build() { grid->CreateGrid(); }
    engine::Vec3 Cell(int x, int y) const { return grid->GetWorldPosition(x, y, false); }
    void SetWalkable(int x, int y, bool walkable) { grid->grid(x, y).walkable = walkable; }

    struct Found {
        std::vector<engine::Vec3> path;
        bool success = false;
    };
    Found Find(const engine::Vec3& from, const engine::Vec3& to) {
        Found f;
        // The result arrives through the second argument, so the request carries no callback of
        // its own. FindPath must call back before it returns, because the lambda writes into the
        // local f.
        finder->FindPath(AStar::PathRequest(from, to, nullptr), [&](AStar::PathResult r) {
            f.path = std::move(r.path);
            f.success = r.success;
        });
        return f;
    }
};

}  // namespace navtest
