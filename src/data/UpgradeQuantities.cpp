/*
 * Describes each weapon's upgradable fields as a list and does the level arithmetic. Two macros
 * paste a quantity's name onto the start, limit and step suffixes. The record lists hold pointers,
 * so writing through them changes the record, while the balance lists hold copies. The step and
 * value functions work on the balance side alone.
 */
#include "data/UpgradeQuantities.h"

#include <algorithm>
#include <cstdint>

namespace GameData {

namespace {

// The three groups every weapon may have, by the record's field names.
#define KV_RECORD_GROUP(r, NAME, LIMIT, shrinking)                                                    \
    RecordQuantity {                                                                                  \
#NAME, &r.NAME##_START, &r.NAME##_##LIMIT, &r.NAME##_SINGLE_UPGRADE_VALUE, &r.NAME##_CURRENT, \
            shrinking                                                                                 \
    }
#define KV_STATIC_GROUP(e, NAME, LIMIT, shrinking)                                        \
    StaticQuantity {                                                                      \
#NAME, e.NAME##_START, e.NAME##_##LIMIT, e.NAME##_SINGLE_UPGRADE_VALUE, shrinking \
    }

// The pointers lead into r, so the list is usable only while that record stays alive and in place.
// Any record type with these field names fits.
template <class R>
std::vector<RecordQuantity> GunRecord(R& r) {
    return {KV_RECORD_GROUP(r, BULLET_SPEED, MAX, false), KV_RECORD_GROUP(r, BULLET_CAPACITY, MAX, false),
            KV_RECORD_GROUP(r, RELOAD_TIME, MIN, true)};
}
template <class E>
std::vector<StaticQuantity> GunStatic(const E& e) {
    return {KV_STATIC_GROUP(e, BULLET_SPEED, MAX, false), KV_STATIC_GROUP(e, BULLET_CAPACITY, MAX, false),
            KV_STATIC_GROUP(e, RELOAD_TIME, MIN, true)};
}

}  // namespace

std::vector<RecordQuantity> UpgradeQuantities(HandGunUpgradeData& record) {
    return GunRecord(record);
}
std::vector<RecordQuantity> UpgradeQuantities(MachineGunUpgradeData& record) {
    return GunRecord(record);
}
// Range takes the place of speed here, since this record's BULLET_SPEED has no start, limit or
// step to point at.
std::vector<RecordQuantity> UpgradeQuantities(ShotGunUpgradeData& r) {
    return {KV_RECORD_GROUP(r, BULLET_RANGE, MAX, false), KV_RECORD_GROUP(r, BULLET_CAPACITY, MAX, false),
            KV_RECORD_GROUP(r, RELOAD_TIME, MIN, true)};
}
std::vector<RecordQuantity> UpgradeQuantities(GaussGunUpgradeData& r) {
    return {KV_RECORD_GROUP(r, BULLET_IMPACT_RADIUS, MAX, false),
            KV_RECORD_GROUP(r, BULLET_CAPACITY, MAX, false), KV_RECORD_GROUP(r, RELOAD_TIME, MIN, true)};
}
std::vector<RecordQuantity> UpgradeQuantities(MissileRainUpgradeData& r) {
    return {KV_RECORD_GROUP(r, MISSILE_COUNT, MAX, false), KV_RECORD_GROUP(r, RELOAD_TIME, MIN, true)};
}
std::vector<RecordQuantity> UpgradeQuantities(FreezeCircleUpgradeData& r) {
    return {KV_RECORD_GROUP(r, EFFECT_TIME, MAX, false), KV_RECORD_GROUP(r, RELOAD_TIME, MIN, true)};
}

std::vector<StaticQuantity> UpgradeQuantities(const HandGun& entry) {
    return GunStatic(entry);
}
std::vector<StaticQuantity> UpgradeQuantities(const MachineGun& entry) {
    return GunStatic(entry);
}
std::vector<StaticQuantity> UpgradeQuantities(const ShotGun& e) {
    return {KV_STATIC_GROUP(e, BULLET_RANGE, MAX, false), KV_STATIC_GROUP(e, BULLET_CAPACITY, MAX, false),
            KV_STATIC_GROUP(e, RELOAD_TIME, MIN, true)};
}
std::vector<StaticQuantity> UpgradeQuantities(const GaussGun& e) {
    return {KV_STATIC_GROUP(e, BULLET_IMPACT_RADIUS, MAX, false),
            KV_STATIC_GROUP(e, BULLET_CAPACITY, MAX, false), KV_STATIC_GROUP(e, RELOAD_TIME, MIN, true)};
}
std::vector<StaticQuantity> UpgradeQuantities(const MissileRain& e) {
    return {KV_STATIC_GROUP(e, MISSILE_COUNT, MAX, false), KV_STATIC_GROUP(e, RELOAD_TIME, MIN, true)};
}
std::vector<StaticQuantity> UpgradeQuantities(const FreezeCircle& e) {
    return {KV_STATIC_GROUP(e, EFFECT_TIME, MAX, false), KV_STATIC_GROUP(e, RELOAD_TIME, MIN, true)};
}

#undef KV_RECORD_GROUP
#undef KV_STATIC_GROUP

// Growing from 100 to 250 by 40 gives 150 / 40 = 3. Shrinking from 200 to 100 by -30 gives 100 /
// -30 = -3, negated to 3. The zero check comes first because the step is the divisor.
int UpgradeSteps(const StaticQuantity& q) {
    if (q.step == 0) return 0;
    // Integer division truncates towards zero, as the counts are defined.
    if (q.isShrinking) return -((q.start - q.limit) / q.step);
    return (q.limit - q.start) / q.step;
}

int TotalUpgradeCount(const std::vector<StaticQuantity>& quantities) {
    int total = 0;
    bool any = false;
    for (const StaticQuantity& q : quantities) {
        int steps = UpgradeSteps(q);
        // The first count is taken as it is, so a negative one is not lifted to 0 by the starting
        // total. Counts of 3, 5 and 4 give 5.
        total = any ? std::max(total, steps) : steps;
        any = true;
    }
    return total;
}

int ValueAtLevel(const StaticQuantity& q, int level) {
    // Wide arithmetic: a hand-edited level must not overflow.
    int64_t value = static_cast<int64_t>(q.start) + static_cast<int64_t>(level) * q.step;
    // Only the side of the limit is held. With start 100, step 40 and limit 250, level 3 gives
    // 220, and level 4 gives 260, cut to 250.
    value = q.isShrinking ? std::max<int64_t>(q.limit, value) : std::min<int64_t>(q.limit, value);
    // The side without a limit can still leave the int range, for example at a large negative
    // level, so the value is clamped before the cast.
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace GameData
