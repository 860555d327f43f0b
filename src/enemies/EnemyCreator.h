#pragma once
#include <array>
#include <deque>
#include <vector>

#include "area/EnemyCreateData.h"
#include "battle/IEnemyCreator.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace Game {
class AreaControl;
}

namespace EnemyControl {

class BaseEnemy;

// Puts each attack's soldiers into the battle: draws distinct spawn points away
// from the hero when the attack begins, then copies the next kind's template to
// the next point for every queued creation. Keeps the living soldiers' list.
class EnemyCreator : public SceneSingleton<EnemyCreator>, public Game::IEnemyCreator {
public:
    void Awake() override;

    void SetAvailableEnemyStartPos(int creatingEnemyCount) override;
    void CreateEnemy() override;
    void ShowGhosts(bool isShow) override;
    void SendEnemiesHeroLocked(bool isLocked) override;

    std::vector<BaseEnemy*> GetActiveEnemies() const;
    void RemoveEnemy(BaseEnemy* enemy);

    // One template per kind, indexed by the kind's number.
    Constants::EnumArray<Constants::EnemyTypes, engine::TemplateRef> prefabEnemies{};
    Game::AreaControl* areaControl = nullptr;
    std::vector<Game::EnemyCreateData> availableEnemyCreateDatas;
    std::deque<int> createPositionOrder;
    int enemyCount = 0;
    bool isHeroLocked = false;

private:
    std::vector<engine::Ref<BaseEnemy>> activeEnemyList_;
};

}  // namespace EnemyControl
