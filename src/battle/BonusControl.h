#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Object;
}

namespace Game {

class BonusItem;

// Which enemy of the war drops which bonus, decided once per battle after the
// attack plan, and the dropping of the items themselves. Picking them up is
// the items' business.
class BonusControl : public SceneSingleton<BonusControl> {
public:
    // The EMP of a picked-up freeze-all bonus is removed after this long.
    static constexpr float EMP_LIFE_TIME = 2.0f;

    void SetBonusses();
    Constants::BonusTypes GetCurrentEnemyBonus(int createIndex) const;
    // Drops a bonus where an enemy died, unrotated; null (and a warning) when the
    // kind has no template.
    BonusItem* CreateBonus(Constants::BonusTypes bonusType, engine::Vec3 createPos, int grenadeCount);
    // The freeze-all effect at createPos, gone after EMP_LIFE_TIME.
    engine::Object* CreateEMP(engine::Vec3 createPos);

    // One template per bonus kind, indexed by kind (NONE has none).
    Constants::EnumArray<Constants::BonusTypes, engine::TemplateRef> bonusTemplates;
    engine::TemplateRef empTemplate;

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
