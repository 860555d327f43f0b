/*
 * Compares stored hero and weapon records with the balance data and takes over the numbers that
 * differ. The weapon methods hand their record, the matching balance entry and the save file name
 * to Reconcile, while HeroData compares its fields group by group. The balance data in
 * GameDataControl must be loaded before these methods run, since they treat it as the truth. A
 * record that already matches is neither changed nor saved.
 */
#include "data/DataChangeControl.h"

#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/SaveLoad.h"
#include "data/UpgradeQuantities.h"
#include "engine/core/Log.h"

namespace Vossil {

namespace {

using GameData::FileNames;
using GameData::GameDataControl;

// Takes over every quantity whose start, limit or step changed, with its
// current value recomputed from the stored level.
template <class R, class E>
bool Reconcile(R& record, const E& entry, std::string_view fileName) {
    // The stored quantities hold pointers into the record, so writing through them changes the
    // record itself. They are paired with the fresh ones by position, so both UpgradeQuantities
    // overloads must list the quantities in the same order.
    std::vector<GameData::RecordQuantity> stored = GameData::UpgradeQuantities(record);
    std::vector<GameData::StaticQuantity> fresh = GameData::UpgradeQuantities(entry);
    bool changed = false;
    for (size_t k = 0; k < stored.size() && k < fresh.size(); ++k) {
        GameData::RecordQuantity& q = stored[k];
        const GameData::StaticQuantity& s = fresh[k];
        // A quantity whose three numbers match keeps its current value, even when others in the
        // record are recomputed.
        if (*q.start == s.start && *q.limit == s.limit && *q.step == s.step) continue;
        *q.start = s.start;
        *q.limit = s.limit;
        *q.step = s.step;
        *q.current = GameData::ValueAtLevel(s, record.UPGRADE_LEVEL);
        changed = true;
    }
    if (!changed) return false;
    record.TOTAL_UPGRADE_COUNT = GameData::TotalUpgradeCount(fresh);
    // Caps the level when the new balance offers fewer upgrades: level 12 with a new total of 10
    // becomes 10.
    if (record.UPGRADE_LEVEL > record.TOTAL_UPGRADE_COUNT) record.UPGRADE_LEVEL = record.TOTAL_UPGRADE_COUNT;
    SaveLoad::Save(record, fileName);
    return true;
}

}  // namespace

bool DataChangeControl::HeroData(GameData::HeroData& h) {
    const GameData::Hero& s = GameDataControl::Instance().HERO;
    bool changed = false;
    // A change of price or maximum alone also enters here, but then the start is equal and the
    // life formula gives back the same current value.
    if (h.LIFE_START != s.LIFE_START || h.LIFE_MAX != s.LIFE_MAX ||
        h.LIFE_UPGRADE_PRICE != s.LIFE_UPGRADE_PRICE) {
        // Life bought by upgrades carries over onto the new start.
        h.LIFE_CURRENT = s.LIFE_START + (h.LIFE_CURRENT - h.LIFE_START);
        // Must follow the line above, which still needs the old start. With start 100, current 130
        // and a new start of 120, life becomes 150; overwriting the start first would leave it at
        // 130.
        h.LIFE_START = s.LIFE_START;
        h.LIFE_MAX = s.LIFE_MAX;
        h.LIFE_UPGRADE_PRICE = s.LIFE_UPGRADE_PRICE;
        changed = true;
    }
    if (h.SPEED_START != s.SPEED_START || h.SPEED_MAX != s.SPEED_MAX ||
        h.SPEED_SINGLE_UPGRADE_VALUE != s.SPEED_SINGLE_UPGRADE_VALUE ||
        h.SPEED_UPGRADE_PRICE != s.SPEED_UPGRADE_PRICE) {
        h.SPEED_START = s.SPEED_START;
        h.SPEED_MAX = s.SPEED_MAX;
        h.SPEED_SINGLE_UPGRADE_VALUE = s.SPEED_SINGLE_UPGRADE_VALUE;
        h.SPEED_UPGRADE_PRICE = s.SPEED_UPGRADE_PRICE;
        // Speed is rebuilt from its upgrade level, not shifted like life, because the value of a
        // single upgrade may have changed too. The temporary quantity lets it share ValueAtLevel
        // with the weapons.
        h.SPEED_CURRENT =
            GameData::ValueAtLevel(GameData::StaticQuantity{"SPEED", s.SPEED_START, s.SPEED_MAX,
                                                            s.SPEED_SINGLE_UPGRADE_VALUE, false},
                                   h.SPEED_UPGRADE_LEVEL);
        changed = true;
    }
    // Nothing in the record is derived from these limits and prices here, so they are simply
    // copied; the same goes for the mine and weapon slot groups below.
    if (h.GRENADE_CAPACITY_MAX != s.GRENADE_CAPACITY_MAX ||
        h.GRENADE_UPGRADE_PRICE != s.GRENADE_UPGRADE_PRICE) {
        h.GRENADE_CAPACITY_MAX = s.GRENADE_CAPACITY_MAX;
        h.GRENADE_UPGRADE_PRICE = s.GRENADE_UPGRADE_PRICE;
        changed = true;
    }
    if (h.MINE_CAPACITY_MAX != s.MINE_CAPACITY_MAX || h.MINE_UPGRADE_PRICE != s.MINE_UPGRADE_PRICE) {
        h.MINE_CAPACITY_MAX = s.MINE_CAPACITY_MAX;
        h.MINE_UPGRADE_PRICE = s.MINE_UPGRADE_PRICE;
        changed = true;
    }
    if (h.WEAPON_SLOT_UPGRADE_PRICE != s.WEAPON_SLOT_UPGRADE_PRICE) {
        h.WEAPON_SLOT_UPGRADE_PRICE = s.WEAPON_SLOT_UPGRADE_PRICE;
        changed = true;
    }
    // One save after all groups covers every change, and an unchanged record costs no write.
    if (!changed) return false;
    engine::Log::Info("Data Changed!");
    SaveLoad::Save(h, FileNames::HERO_DATA_SAVE_FILE_NAME);
    return true;
}

// Record, balance entry and file name must belong to the same weapon in this and the following
// methods: a wrong file name would write this record over another weapon's.
bool DataChangeControl::HandGunData(GameData::HandGunUpgradeData& record) {
    return Reconcile(record, GameDataControl::Instance().HAND_GUN,
                     FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
}
bool DataChangeControl::MachineGunData(GameData::MachineGunUpgradeData& record) {
    return Reconcile(record, GameDataControl::Instance().MACHINE_GUN,
                     FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
}
bool DataChangeControl::ShotGunData(GameData::ShotGunUpgradeData& record) {
    return Reconcile(record, GameDataControl::Instance().SHOT_GUN,
                     FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
}
bool DataChangeControl::GaussGun(GameData::GaussGunUpgradeData& record) {
    return Reconcile(record, GameDataControl::Instance().GAUSS_GUN,
                     FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
}
bool DataChangeControl::MissileRain(GameData::MissileRainUpgradeData& record) {
    return Reconcile(record, GameDataControl::Instance().MISSILE_RAIN,
                     FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME);
}
bool DataChangeControl::FreezeCircle(GameData::FreezeCircleUpgradeData& record) {
    return Reconcile(record, GameDataControl::Instance().FREEZE_CIRCLE,
                     FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME);
}

}  // namespace Vossil
