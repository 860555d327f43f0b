#pragma once
// A weapon's upgradable values as the weapon screen shows them: each with its
// label, the value now and after one more upgrade, whether it is at its limit
// and whether it is kept in hundredths.
#include <string>
#include <vector>

#include "foundation/Enums.h"

namespace Menu {

struct WeaponSpec {
    std::string label;  // e.g. "Bullet Speed: "
    int current = 0;
    int next = 0;  // after one more upgrade, held at the limit
    bool isUpgradeMax = false;
    bool isDivideByI2F = false;

    std::string Format(int value) const;
};

class WeaponLevels {
public:
    // Empty for the grenade, the mine and anything without an upgrade record.
    static std::vector<WeaponSpec> Specs(Constants::WeaponTypesHero type);
    // "Bullet Speed: 12.00 > 13.00", or "... 12.00 Max!" at the limit.
    static std::string Line(const WeaponSpec& spec);
};

}  // namespace Menu
