#include "menu/WeaponLevels.h"

#include <algorithm>
#include <cstdint>

#include "data/UpgradeQuantities.h"
#include "data/WeaponsControlData.h"
#include "foundation/EnumTraits.h"
#include "foundation/WeaponConstants.h"
#include "menu/ShopWidgets.h"

namespace Menu {

using Constants::WeaponTypesHero;

namespace {

std::vector<GameData::RecordQuantity> Quantities(WeaponTypesHero type) {
    auto& w = GameData::WeaponsControlData::Instance();
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return GameData::UpgradeQuantities(w.HAND_GUN_UPGRADE_DATA);
        case WeaponTypesHero::MACHINE_GUN:
            return GameData::UpgradeQuantities(w.MACHINE_GUN_UPGRADE_DATA);
        case WeaponTypesHero::SHOT_GUN:
            return GameData::UpgradeQuantities(w.SHOT_GUN_UPGRADE_DATA);
        case WeaponTypesHero::GAUSS_GUN:
            return GameData::UpgradeQuantities(w.GAUSS_GUN_UPGRADE_DATA);
        case WeaponTypesHero::MISSILE_RAIN:
            return GameData::UpgradeQuantities(w.MISSILE_RAIN_UPGRADE_DATA);
        case WeaponTypesHero::FREEZE_CIRCLE:
            return GameData::UpgradeQuantities(w.FREEZE_CIRCLE_UPGRADE_DATA);
        default:
            return {};
    }
}

}  // namespace

std::string WeaponSpec::Format(int value) const {
    return isDivideByI2F ? ShopWidgets::Hundredths(value) : std::to_string(value);
}

std::vector<WeaponSpec> WeaponLevels::Specs(WeaponTypesHero type) {
    std::vector<WeaponSpec> specs;
    const auto& lines = Constants::WeaponDescriptions::UPGRADE_LINES[Constants::EnumIndex(type)];
    const std::vector<GameData::RecordQuantity> quantities = Quantities(type);
    for (size_t k = 0; k < quantities.size() && k < lines.size(); ++k) {
        if (lines[k] == "NONE") continue;
        const GameData::RecordQuantity& q = quantities[k];
        WeaponSpec spec;
        spec.label = std::string(lines[k]);
        spec.current = *q.current;
        const int64_t next = static_cast<int64_t>(*q.current) + *q.step;
        spec.next = static_cast<int>(q.isShrinking ? std::max<int64_t>(next, *q.limit) : std::min<int64_t>(next, *q.limit));
        // Past the limit counts as at it (a lowered limit).
        spec.isUpgradeMax = q.isShrinking ? *q.current <= *q.limit : *q.current >= *q.limit;
        spec.isDivideByI2F = q.name.find("CAPACITY") == std::string_view::npos &&
                             q.name.find("COUNT") == std::string_view::npos;
        specs.push_back(spec);
    }
    return specs;
}

std::string WeaponLevels::Line(const WeaponSpec& spec) {
    if (spec.isUpgradeMax) return spec.label + spec.Format(spec.current) + " Max!";
    return spec.label + spec.Format(spec.current) + " > " + spec.Format(spec.next);
}

}  // namespace Menu
