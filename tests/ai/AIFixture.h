#pragma once
// The portrait battle area with real physics: obstacle boxes as static colliders
// on the obstacle layer, the grid and shelter values rebuilt around them, a hero
// body tagged "Hero", enemies from the real templates, and the object tagged
// "AI Control" with the decision layer. Nothing ticks: no enemy starts its own
// cycle, so every decision in a test is the test's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ai/AIControl.h"
#include "ai/DecideNormal.h"
#include "ai/DecideSniper.h"
#include "ai/EnemyAI.h"
#include "enemies/EnemyFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/StandardModules.h"
#include "foundation/DebugC.h"
#include "foundation/FiltersData.h"
#include "hero/Hero.h"
#include "scenes/BattleLayers.h"
#include "scenes/EnemyTemplates.h"

// Cells print as (x, y) in failure messages.
namespace glm {
inline void PrintTo(const ivec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace ai_test {

using Constants::EnemyTypes;
using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;
using Scenes::BattleLayers;

class AITest : public enemy_test::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        engine::AddStandardModules(E());
        // The shipped filters keep every tag off; this run writes the "AI" lines.
        Vossil::FiltersData filters = Vossil::FiltersData::Defaults();
        for (auto& f : filters.filters)
            f.IS_ENABLE = f.TAG == "AI";
        const std::string path = folder_.File("debug_filters.json").string();
        ASSERT_TRUE(filters.SaveFile(path));
        E().CreateObject("Debug").AddComponent<Vossil::DebugC>(path);

        heroObject->SetTag("Hero");
        heroObject->SetLayer(BattleLayers::HERO);
        auto& body = heroObject->AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.useGravity = false;
        heroObject->AddComponent<engine::CapsuleCollider>(0.35f, 1.6f).SetCenter(Vec3(0.0f, 0.85f, 0.0f));
        hero = &heroObject->AddComponent<HeroControl::Hero>();
        HeroAt(Vec2i(18, 20));
    }

    // The AI object; `Queries` is AIControl or a stand-in for it.
    template <class Queries = AI::AIControl>
    Queries& BuildAI() {
        engine::Object& o = E().CreateObject("AI Control");
        o.SetTag("AI Control");
        Queries& queries = o.AddComponent<Queries>();
        o.AddComponent<AI::DecideNormal>();
        o.AddComponent<AI::DecideSniper>();
        ai = &o.AddComponent<AI::EnemyAI>();
        ai->SetHero(*hero);
        return queries;
    }

    // A static box covering cells x0..x1, y0..y1 (a little inside their edges).
    engine::Object& Box(int x0, int y0, int x1, int y1, float height = 1.5f) {
        const Vec3 a = grid->GetWorldPosition(x0, y0, false);
        const Vec3 b = grid->GetWorldPosition(x1, y1, false);
        const float cell = area->GridLenght;
        engine::Object& o = E().CreateObject("Obstacle");
        o.SetTag("Obstacle");
        o.SetLayer(BattleLayers::OBSTACLE);
        o.GetTransform().SetPosition(Vec3((a.x + b.x) / 2.0f, 0.0f, (a.z + b.z) / 2.0f));
        auto& box = o.AddComponent<engine::BoxCollider>(
            Vec3(b.x - a.x + cell - 0.05f, height, b.z - a.z + cell - 0.05f));
        box.SetCenter(Vec3(0.0f, height / 2.0f, 0.0f));
        return o;
    }

    // A box of `size` standing on the ground at `at`, on `layer`.
    engine::BoxCollider& BoxAt(const Vec3& at, const Vec3& size, int layer = BattleLayers::OBSTACLE) {
        engine::Object& o = E().CreateObject("Box");
        o.SetLayer(layer);
        o.GetTransform().SetPosition(Vec3(at.x, 0.0f, at.z));
        auto& box = o.AddComponent<engine::BoxCollider>(size);
        box.SetCenter(Vec3(0.0f, at.y + size.y / 2.0f, 0.0f));
        return box;
    }

    // Walkability, tags and shelter values again, now that the boxes stand.
    void RebuildGrid() {
        grid->layerObstacle = BattleLayers::Mask(BattleLayers::OBSTACLE);
        grid->obstacleOverlap = [](const Vec3& c, float r, uint32_t mask) {
            return engine::Physics::CheckSphere(c, r, mask, engine::QueryTriggerInteraction::IGNORE);
        };
        grid->CreateGrid();
        control->CalculateAreaSafety();
        if (ai != nullptr) ai->SetHero(*hero);
    }

    // An enemy of the real template standing on `cell`, holding its 3x3 block when `hold`.
    EnemyControl::BaseEnemy& Spawn(EnemyTypes kind, const Vec2i& cell, bool hold = true) {
        engine::Object& o =
            E().Instantiate(*Scenes::EnemyTemplates::Enemy(kind), Centre(cell), engine::QUAT_IDENTITY);
        auto* enemy = o.GetComponent<EnemyControl::BaseEnemy>();
        enemy->F.GRID_INDEX = cell;
        enemy->F.BULLET_COUNT = 10;
        enemy->F.IS_FIRE_AVAILABLE = true;
        enemy->F.IS_INSIDE_THE_GAME = true;
        if (hold) control->SetGridValue(cell, GridValues::EMPTY, GridValues::CHARACTER);
        return *enemy;
    }

    void HeroAt(const Vec2i& cell) { heroObject->GetTransform().SetPosition(Centre(cell)); }
    Vec3 Centre(const Vec2i& cell) const { return grid->GetWorldPosition(cell, false); }
    Vec3 Eye(const Vec2i& cell) const { return grid->GetWorldPosition(cell, true); }
    bool IsFree(const Vec2i& cell) const { return area->GetGridValue(cell) == GridValues::EMPTY; }
    bool SeesHero(const Vec3& from) const {
        return !engine::Physics::Linecast(from, hero->PhysicControlPoint(),
                                          BattleLayers::Mask(BattleLayers::OBSTACLE));
    }
    static int Distance(const Vec2i& a, const Vec2i& b) {
        return AStar::Grid::GetDistanceBetweenTwoGrids(a, b);
    }

    // Lines the debug log wrote since the capture began.
    std::vector<std::string> Logged() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            out.push_back(line.text);
        return out;
    }
    bool WasLogged(const std::string& text) const {
        for (const auto& line : log.Lines())
            if (line.text == text) return true;
        return false;
    }

    // One think request; returns how often the callback ran.
    int Think(EnemyControl::BaseEnemy& enemy, const AI::DecideReturn* testDecide = nullptr) {
        int calls = 0;
        ai->GetDecide(
            AI::DecideRequest(&enemy),
            [&](AI::DecideReturn& d) {
                ++calls;
                EXPECT_EQ(&d, &enemy.F.DECIDE) << "the enemy's own record comes back";
            },
            testDecide);
        return calls;
    }

    static AI::DecideReturn TestDecide(Constants::DecideRoots root, Constants::DecideWaits wait,
                                       Constants::DecideMoves move, Constants::DecideShots shot) {
        AI::DecideReturn d;
        d.Root = root;
        d.Wait = wait;
        d.Move = move;
        d.Shot = shot;
        return d;
    }

    HeroControl::Hero* hero = nullptr;
    AI::EnemyAI* ai = nullptr;
    engine::LogCapture log;
};

}  // namespace ai_test
