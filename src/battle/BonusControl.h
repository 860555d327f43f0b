#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace Game {

// Which enemy of the war drops which bonus, decided once per battle after the
// attack plan. Dropping and picking up the items is the bonus items' business.
class BonusControl : public SceneSingleton<BonusControl> {
public:
    void SetBonusses();
    Constants::BonusTypes GetCurrentEnemyBonus(int createIndex) const;
    // Drops a bonus where an enemy died.
    void CreateBonus(Constants::BonusTypes bonusType, engine::Vec3 createPos, int grenadeCount);
    void CreateEMP(engine::Vec3 createPos);

    int selectedCountryIndex = 0;
    int totalEnemyCount = 0;
    int maxBonusCount = 0;
    int countryGolds = 0;
    std::vector<Constants::BonusTypes> bonusList;
    std::vector<Constants::BonusTypes> availableBonusses;

private:
    void AddRandomBonusses();
};

}  // namespace Game
