/*
 * Decides which enemy drops what and creates the dropped items. SetBonusses fills bonusList, one
 * entry per enemy: grenade carriers first, then random picks from a pool of purchased kinds. Later
 * GetCurrentEnemyBonus reads an entry by creation index, and CreateBonus turns a kind into an item
 * in the scene. The attack plan must exist before SetBonusses runs, since the grenade counts are
 * read from it.
 */
#include "battle/BonusControl.h"

#include <string>

#include "battle/AttackControl.h"
#include "battle/BonusItem.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/Constants.h"
#include "foundation/RND.h"

namespace Game {

using Constants::BonusTypes;

void BonusControl::SetBonusses() {
    const auto& countries = GameData::CountriesDataControl::Instance();
    const auto& profile = GameData::DefaultDataControl::Instance();
    selectedCountryIndex = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    availableBonusses.clear();
    // The first battle gets a list of NONE only, so no enemy in it has a planned drop; its gold
    // base comes from the country at index TOTAL_TARGET_COUNTRY - 1.
    if (!profile.IsFirstBattleCompleted) {
        countryGolds = countries.GetCountryGolds(Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1);
        totalEnemyCount = Constants::GameConstants::TOTAL_ENEMY_COUNT_AT_FIRST_BATTLE;
        bonusList.assign(static_cast<size_t>(totalEnemyCount), BonusTypes::NONE);
        return;
    }
    countryGolds = countries.GetCountryGolds(selectedCountryIndex);
    totalEnemyCount = countries.GetTotalEnemyCount(selectedCountryIndex);
    // Whole-number division by the constant, which acts as a divisor and not as a percentage: if
    // it were 5, 23 enemies would give 4.
    maxBonusCount = totalEnemyCount / Constants::BonusConstants::BONUS_CREATE_POSSIBILITY_PERCENT;
    bonusList.assign(static_cast<size_t>(totalEnemyCount), BonusTypes::NONE);
    // Every grenade or smoke-bomb carrier drops what it has left.
    if (const AttackControl* attack = AttackControl::Instance()) {
        for (int i = 0; i < totalEnemyCount; ++i) {
            if (attack->GetGrenadeCount(i) > 0) bonusList[static_cast<size_t>(i)] = BonusTypes::GRENADE;
        }
    }
    const bool conquered =
        countries.GetCountryStatus(selectedCountryIndex) == Constants::CountryStatus::CONQUERED;
    // Walks the enum values from SHIELD to GOLD, so the order of BonusTypes decides which kinds
    // can enter the pool.
    for (int t = static_cast<int>(BonusTypes::SHIELD); t <= static_cast<int>(BonusTypes::GOLD); ++t) {
        auto type = static_cast<BonusTypes>(t);
        if (!profile.IsBonusPurchased(type)) continue;
        // No gold bonuses when replaying a conquered country.
        if (type == BonusTypes::GOLD && conquered) continue;
        int count = countries.GetBonus(selectedCountryIndex, type);
        // One entry per copy: a kind with a count of 2 is twice as likely to come up in a draw as
        // one with a count of 1.
        for (int k = 0; k < count; ++k)
            availableBonusses.push_back(type);
    }
    AddRandomBonusses();
}

void BonusControl::AddRandomBonusses() {
    int placed = 0;
    // A draw that hits an enemy with a bonus is spent without placing anything. The limit of 1000
    // ends the loop when no free enemy is left but the pool still holds entries.
    for (int draw = 0; draw < 1000 && !availableBonusses.empty() && totalEnemyCount > 0; ++draw) {
        int i = RND::GetInt(0, totalEnemyCount, false);
        if (bonusList[static_cast<size_t>(i)] == BonusTypes::NONE) {
            int k = RND::GetInt(0, static_cast<int>(availableBonusses.size()), false);
            bonusList[static_cast<size_t>(i)] = availableBonusses[static_cast<size_t>(k)];
            availableBonusses.erase(availableBonusses.begin() + k);
            ++placed;
        }
        if (placed > maxBonusCount) break;
    }
}

BonusTypes BonusControl::GetCurrentEnemyBonus(int createIndex) const {
    if (createIndex < 0 || static_cast<size_t>(createIndex) >= bonusList.size()) return BonusTypes::NONE;
    return bonusList[static_cast<size_t>(createIndex)];
}

BonusItem* BonusControl::CreateBonus(BonusTypes bonusType, engine::Vec3 createPos, int grenadeCount) {
    const auto index = static_cast<size_t>(bonusType);
    const engine::TemplateRef tmpl = index < bonusTemplates.size() ? bonusTemplates[index] : nullptr;
    if (!tmpl) {
        engine::Log::Warning("BonusControl: no template for bonus " +
                             std::string(Constants::EnumName(bonusType)) + ", nothing dropped");
        return nullptr;
    }
    engine::Object& o = GetEngine().Instantiate(*tmpl, createPos, engine::QUAT_IDENTITY);
    auto* item = o.GetComponent<BonusItem>();
    if (item == nullptr) {
        engine::Log::Warning("BonusControl: template \"" + tmpl->name + "\" has no bonus item");
        // Without the component the object would have no life routine to remove it, so it goes at
        // once.
        GetEngine().Destroy(&o);
        return nullptr;
    }
    item->GrenadeCount = grenadeCount;
    // With countryGolds at 250 and a draw of 7 the item is worth 7 * 250 / 100 = 17; the fraction
    // is dropped.
    if (bonusType == BonusTypes::GOLD) {
        // A whole percentage of the country's gold; the division comes last so nothing is lost early.
        item->Value = RND::GetInt(Constants::BonusConstants::GOLD_PERCENT_MIN,
                                  Constants::BonusConstants::GOLD_PERCENT_MAX, true) *
                      countryGolds / 100;
    }
    return item;
}

engine::Object* BonusControl::CreateEMP(engine::Vec3 createPos) {
    if (!empTemplate) {
        engine::Log::Warning("BonusControl: no EMP template, nothing shown");
        return nullptr;
    }
    engine::Object& emp = GetEngine().Instantiate(*empTemplate, createPos, engine::QUAT_IDENTITY);
    GetEngine().Destroy(&emp, EMP_LIFE_TIME);
    return &emp;
}

}  // namespace Game
