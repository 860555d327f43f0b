#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace Game {

class GameControl;
class IEnemyCreator;

// Plans and runs the enemy attacks of a war. The plan (which kind comes as the
// n-th enemy, the attack sizes, the grenades each carries) is built once per
// country and kept across scene loads, so a retry meets the same enemies.
class AttackControl : public SceneSingleton<AttackControl> {
public:
    AttackControl() : SceneSingleton<AttackControl>(true) {}

    void Awake() override;

    // Builds or reuses the plan; once per battle.
    void CalculateSoldierData(GameControl* gameControl);
    void CreateEnemyOrder();
    void CalculateSoldierAttackCount();
    void CalculateGrenadeOrder();
    void CreateSmokerBombs(int selectedCountryIndex);

    void Attack();
    void CreateEnemy();
    // Every enemy calls this exactly once when it dies.
    void EnemyDeath();
    int GetGrenadeCount(int enemyIndex) const;
    void ResetValues();

    bool IsHeroDefeat() const { return isHeroDefeat_; }
    void SetHeroDefeat(bool isDefeat) { isHeroDefeat_ = isDefeat; }

    int countryIndex = -1;
    std::vector<Constants::EnemyTypes> EnemyTypeOrder;
    std::vector<int> SoldierAttackCounts;
    std::vector<int> GrenadeCounts;
    engine::Ref<GameControl> gameControl;
    int totalEnemyCount = 0;
    int totalEnemyCountWithoutBoss = 0;
    int totalEnemyBossCount = 0;
    std::vector<int> soldierCountList;
    std::vector<int> enemyTypeOrderIndex;
    int rndIndex = 0;
    int attackIndex = 0;
    int killedEnemyCountAtCurrentAttack = 0;
    int totalEnemyCountAtCurrentAttack = 0;
    int totalAttackCount = 0;

private:
    // The scene's enemy creator, looked up on use (the scene may have been reloaded).
    IEnemyCreator* Creator();
    bool isHeroDefeat_ = false;
};

}  // namespace Game
