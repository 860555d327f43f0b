#pragma once
// Prepared game data, an empty portrait battle area, an attack control with a
// plan the test writes, and the real enemy creator with the real templates.
#include <vector>

#include "area/AreaControl.h"
#include "battle/AttackControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "scenes/BattleLayers.h"
#include "scenes/EnemyTemplates.h"

namespace enemy_test {

class EnemyTest : public data_test::DataTest {
protected:
    void SetUp() override {
        engine_ = &Start().Engine();
        Scenes::BattleLayers::Setup(engine_->GetLayers());
        engine::Object& areaObject = engine_->CreateObject("Area Control");
        areaObject.SetTag("Area Control");
        area = &areaObject.AddComponent<AStar::AreaData>();
        grid = &areaObject.AddComponent<AStar::Grid>();
        control = &areaObject.AddComponent<Game::AreaControl>();
        grid->obstacleOverlap = [](const engine::Vec3&, float, uint32_t) { return false; };
        area->AreaDimension = engine::Vec2(12.375f, 25.403383f);
        control->CreateArea();
        heroObject = &engine_->CreateObject("Hero");
        control->SetHero(*heroObject);

        attack = &engine_->CreateObject("Attack Control").AddComponent<Game::AttackControl>();
        // Large enough that no kill in a test ends the attack.
        attack->totalEnemyCountAtCurrentAttack = 1000;
        creator = &Scenes::AddEnemyCreator(engine_->ActiveScene());
    }

    engine::Engine& E() { return *engine_; }
    void Tick(float seconds, float step = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) engine_->Tick(step);
    }

    // Plans the kinds and creates them all in one attack; the first frame runs.
    std::vector<EnemyControl::BaseEnemy*> CreateAll(const std::vector<Constants::EnemyTypes>& kinds) {
        attack->EnemyTypeOrder.insert(attack->EnemyTypeOrder.end(), kinds.begin(), kinds.end());
        creator->SetAvailableEnemyStartPos(static_cast<int>(kinds.size()));
        std::vector<EnemyControl::BaseEnemy*> out;
        for (size_t i = 0; i < kinds.size(); ++i) {
            creator->CreateEnemy();
            out.push_back(creator->GetActiveEnemies().back());
        }
        engine_->Tick(0.02f);
        return out;
    }

    // Ticks until every soldier has walked into the area (a third of a second at the slowest).
    void WalkIn(const std::vector<EnemyControl::BaseEnemy*>& enemies, float step = 0.02f) {
        auto inside = [&] {
            for (const EnemyControl::BaseEnemy* e : enemies)
                if (!e->F.IS_INSIDE_THE_GAME) return false;
            return true;
        };
        for (int frame = 0; frame < 200 && !inside(); ++frame) engine_->Tick(step);
        ASSERT_TRUE(inside()) << "the walk-in did not end";
    }

    engine::Engine* engine_ = nullptr;
    AStar::AreaData* area = nullptr;
    AStar::Grid* grid = nullptr;
    Game::AreaControl* control = nullptr;
    engine::Object* heroObject = nullptr;
    Game::AttackControl* attack = nullptr;
    EnemyControl::EnemyCreator* creator = nullptr;
};

}  // namespace enemy_test
