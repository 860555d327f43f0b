#include "data/WeaponsControlData.h"

#include <algorithm>
#include <cstdint>

#include "data/DataEvents.h"
#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/HeroDataControl.h"
#include "data/RecordChange.h"
#include "data/SaveLoad.h"
#include "data/UpgradeQuantities.h"

namespace GameData {

using Constants::WeaponTypesHero;

namespace {

// There are three outcomes: a stored record wins, otherwise the prepared one is copied in, and
// without a SaveLoad instance the record keeps the values it already had.
template <class R>
void LoadRecord(R& record, std::string_view fileName, const R& prepared) {
    if (auto stored = Vossil::SaveLoad::Load<R>(fileName)) {
        record = std::move(*stored);
    } else if (Vossil::SaveLoad::Instance() != nullptr) {
        record = prepared;
    }
}

// Each growing quantity one step up but not above its maximum, the reload
// time one (negative) step down but not below its minimum.
template <class R>
int Upgrade(R& record) {
    // The entries point into the record, so writing through q.current changes the record itself.
    for (RecordQuantity& q : UpgradeQuantities(record)) {
        // The sum is made in 64 bits so that the clamp sees the true value; an int near its
        // maximum plus a step could overflow first.
        int64_t next = static_cast<int64_t>(*q.current) + *q.step;
        // A growing 95 with step 10 and limit 100 becomes 105 and is cut to 100. A shrinking 12
        // with step -5 and limit 10 becomes 7 and is raised to 10.
        next = q.isShrinking ? std::max<int64_t>(next, *q.limit) : std::min<int64_t>(next, *q.limit);
        *q.current = static_cast<int>(next);
    }
    // The level rises even when the quantities already sit at their limits, as the clamp does not
    // touch it.
    record.UPGRADE_LEVEL += 1;
    return record.UPGRADE_LEVEL;
}

}  // namespace

void WeaponsControlData::LoadData() {
    LoadWeaponsData();
    LoadWeaponsUpgradeData();
}

// These are copies: a later change in GameDataControl shows up here only after another load.
void WeaponsControlData::LoadWeaponsData() {
    GRENADE = GameDataControl::Instance().GRENADE;
    MINE = GameDataControl::Instance().MINE;
}

void WeaponsControlData::LoadWeaponsUpgradeData() {
    // Gives the reference below something to bind to when no SaveLoad instance exists. Its
    // contents reach no record, because LoadRecord copies prepared data only when there is an
    // instance.
    static const Vossil::PreparedRecords none;
    const Vossil::PreparedRecords& p =
        Vossil::SaveLoad::Instance() != nullptr ? Vossil::SaveLoad::Instance()->Prepared() : none;
    // The pairing of record and file name must match the one in SaveWeaponUpgradesData, or a
    // record would be read from another weapon's file.
    LoadRecord(HAND_GUN_UPGRADE_DATA, FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.handGun);
    LoadRecord(MACHINE_GUN_UPGRADE_DATA, FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.machineGun);
    LoadRecord(SHOT_GUN_UPGRADE_DATA, FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.shotGun);
    LoadRecord(GAUSS_GUN_UPGRADE_DATA, FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME, p.gaussGun);
    LoadRecord(MISSILE_RAIN_UPGRADE_DATA, FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME, p.missileRain);
    LoadRecord(FREEZE_CIRCLE_UPGRADE_DATA, FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME,
               p.freezeCircle);
}

void WeaponsControlData::SaveWeaponUpgradesData() {
    using Vossil::SaveLoad;
    SaveLoad::Save(HAND_GUN_UPGRADE_DATA, FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(MACHINE_GUN_UPGRADE_DATA, FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(SHOT_GUN_UPGRADE_DATA, FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(GAUSS_GUN_UPGRADE_DATA, FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(MISSILE_RAIN_UPGRADE_DATA, FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME);
    SaveLoad::Save(FREEZE_CIRCLE_UPGRADE_DATA, FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME);
}

namespace {

// Calls `f` with the weapon's upgrade record; false for a weapon without one.
template <class Data, class F>
bool WithRecord(Data& d, WeaponTypesHero type, F&& f) {
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            f(d.HAND_GUN_UPGRADE_DATA);
            return true;
        case WeaponTypesHero::MACHINE_GUN:
            f(d.MACHINE_GUN_UPGRADE_DATA);
            return true;
        case WeaponTypesHero::SHOT_GUN:
            f(d.SHOT_GUN_UPGRADE_DATA);
            return true;
        case WeaponTypesHero::GAUSS_GUN:
            f(d.GAUSS_GUN_UPGRADE_DATA);
            return true;
        case WeaponTypesHero::MISSILE_RAIN:
            f(d.MISSILE_RAIN_UPGRADE_DATA);
            return true;
        case WeaponTypesHero::FREEZE_CIRCLE:
            f(d.FREEZE_CIRCLE_UPGRADE_DATA);
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<int> WeaponsControlData::BuyPrice(WeaponTypesHero type) const {
    if (type == WeaponTypesHero::GRENADE) return GRENADE.BUY_PRICE;
    if (type == WeaponTypesHero::MINE) return MINE.BUY_PRICE;
    int price = 0;
    if (!WithRecord(*this, type, [&](const auto& r) { price = r.BUY_PRICE; })) return std::nullopt;
    return price;
}

int WeaponsControlData::UpgradePrice(WeaponTypesHero type) const {
    int64_t price = 0;
    WithRecord(*this, type, [&](const auto& r) {
        price = static_cast<int64_t>(r.UPGRADE_PRICE) * (std::max(r.UPGRADE_LEVEL, 0) + 1);
    });
    return static_cast<int>(std::clamp<int64_t>(price, INT32_MIN, INT32_MAX));
}

ShopResult WeaponsControlData::CanUpgradeWeapon(WeaponTypesHero type) const {
    if (!WithRecord(*this, type, [](const auto&) {})) return ShopResult::NOT_FOR_SALE;
    const HeroDataControl& hero = HeroDataControl::Instance();
    if (!hero.IsWeaponOwned(type)) return ShopResult::NOT_OWNED;
    if (GetUpgradeLevel(type) >= GetTotalUpgradeCount(type)) return ShopResult::AT_MAXIMUM;
    if (!hero.CanPay(UpgradePrice(type))) return ShopResult::NOT_ENOUGH_GOLD;
    return ShopResult::DONE;
}

ShopResult WeaponsControlData::UpgradeWeapon(WeaponTypesHero type) {
    if (const ShopResult check = CanUpgradeWeapon(type); check != ShopResult::DONE) return check;
    const int price = UpgradePrice(type);
    int level = 0;
    WithRecord(*this, type, [&](auto& r) { level = Upgrade(r); });
    {
        // The upgrade and its price are one step on the disk.
        RecordChange purchase;
        SaveWeaponUpgradesData();
        HeroDataControl::Instance().SetHeroDataGold(-price);
    }
    if (auto& report = DataEvents::Current().UpgradeWeapon) report(type, level);
    return ShopResult::DONE;
}

int WeaponsControlData::GetUpgradeLevel(WeaponTypesHero type) const {
    int level = 0;
    WithRecord(*this, type, [&](const auto& r) { level = r.UPGRADE_LEVEL; });
    return level;
}

int WeaponsControlData::GetTotalUpgradeCount(WeaponTypesHero type) const {
    int total = 0;
    WithRecord(*this, type, [&](const auto& r) { total = r.TOTAL_UPGRADE_COUNT; });
    return total;
}

}  // namespace GameData
