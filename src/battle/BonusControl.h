#pragma once
#include <vector>

#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace Game {

// Which enemy of the war drops which bonus, decided once per battle after the
// attack plan. Dropping and picking up the items is the bonus items' business.
class BonusControl : public SceneSingleton<BonusControl> {
public:
    void SetBonusses();
    Constants::BonusTypes GetCurrentEnemyBonus(int createIndex) const;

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
