#pragma once
// A prepared data folder, the standard modules and the battle scene, with a
// stand-in enemy creator that draws spawn points as the real one will and
// lets the test kill enemies through the attack control.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "area/AreaControl.h"
#include "battle/ActionManager.h"
#include "battle/AttackControl.h"
#include "battle/GameControl.h"
#include "battle/IEnemyCreator.h"
#include "data/DataTestSupport.h"
#include "enemies/EnemyCreator.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"
#include "foundation/Constants.h"
#include "foundation/RND.h"
#include "scenes/BattleScene.h"

namespace battle_test {

class TestEnemyCreator : public engine::Component, public Game::IEnemyCreator {
public:
    void SetAvailableEnemyStartPos(int n) override {
        Game::AreaControl* area = Game::AreaControl::Instance();
        available = area->GetAvailableEnemyCreateDatas();
        heroPositionAtAttack = area->hero ? area->hero->GetTransform().Position() : area->HeroCreatePos();
        order.clear();
        // Callers never ask for more than there are points; fail loudly if they do.
        EXPECT_LE(static_cast<size_t>(n), available.size());
        n = std::min(n, static_cast<int>(available.size()));
        while (static_cast<int>(order.size()) < n) {
            int i = RND::GetInt(0, static_cast<int>(available.size()));
            if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
        }
        attackSizes.push_back(n);
    }
    void CreateEnemy() override {
        const auto& types = Game::AttackControl::Instance()->EnemyTypeOrder;
        ASSERT_LT(static_cast<size_t>(enemyCount), types.size());
        ASSERT_FALSE(order.empty());
        const Game::EnemyCreateData& point = available[static_cast<size_t>(order.front())];
        order.pop_front();
        EXPECT_GE(glm::distance(point.CREATE_POS, heroPositionAtAttack),
                  Constants::GamePlayConstants::MIN_DISTANCE_FROM_HERO_FOR_CREATE);
        engine::Object& enemy = GetEngine().CreateObject(
            std::string(Constants::EnumName(types[static_cast<size_t>(enemyCount)])) + " (" +
            std::to_string(enemyCount) + ")");
        enemy.GetTransform().SetPositionAndRotation(point.CREATE_POS, point.ROTATION);
        enemy.SetTag("Enemy");
        alive.push_back(&enemy);
        createdKinds.push_back(types[static_cast<size_t>(enemyCount)]);
        ++enemyCount;
    }
    // Kills the oldest living enemy; false when none is alive.
    bool KillOne() {
        while (!alive.empty() && alive.front().Get() == nullptr)
            alive.pop_front();
        if (alive.empty()) return false;
        engine::Object* enemy = alive.front().Get();
        alive.pop_front();
        GetEngine().Destroy(enemy);
        Game::AttackControl::Instance()->EnemyDeath();
        return true;
    }

    std::vector<Game::EnemyCreateData> available;
    std::deque<int> order;
    std::deque<engine::Ref<engine::Object>> alive;
    std::vector<int> attackSizes;
    std::vector<Constants::EnemyTypes> createdKinds;
    engine::Vec3 heroPositionAtAttack{0.0f};
    int enemyCount = 0;
};

class BattleTest : public data_test::DataTest {
protected:
    void Boot() {
        Start();
        engine::AddStandardModules(Engine());
        Scenes::RegisterBattleScene(Engine());
    }
    engine::Engine& Engine() { return run_->Engine(); }
    void Screen(int w, int h) { Engine().SetScreenSize(w, h); }

    // Loads the battle and runs its first frame (the build).
    void LoadBattle() {
        Engine().LoadScene(Constants::SceneIndex::GAME);
        creator_ = &Engine().CreateObject("Enemy Creator").AddComponent<TestEnemyCreator>();
        Frames(1);
        // The stand-in takes the real creator's place.
        if (auto* real = EnemyControl::EnemyCreator::Instance()) real->GetGameObject().SetActive(false);
        control_ = Game::GameControl::Find();
        ASSERT_NE(control_, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine().Tick(1.0f / 60.0f);
    }
    // Kills every enemy as it appears until the war is over or no one comes any more.
    int KillAll(int maxFrames = 20000) {
        int killed = 0;
        for (int f = 0; f < maxFrames && !control_->isWarOver; ++f) {
            Frames(1);
            if (creator_->KillOne()) ++killed;
            if (creator_->alive.empty() && Game::ActionManager::Instance()->WaitingCount() == 0 &&
                Game::AttackControl::Instance()->attackIndex >=
                    Game::AttackControl::Instance()->totalAttackCount &&
                Game::AttackControl::Instance()->killedEnemyCountAtCurrentAttack ==
                    Game::AttackControl::Instance()->totalEnemyCountAtCurrentAttack) {
                break;
            }
        }
        return killed;
    }

    Game::GameControl* control_ = nullptr;
    TestEnemyCreator* creator_ = nullptr;
};

}  // namespace battle_test
