/*
 * Holds the numbers for each enemy kind in two forms: a named constant for code that knows the
 * kind, and an array indexed by EnemyTypes for code that only holds a value. The arrays repeat the
 * named constants, so a number is changed in one place; reload times exist only as an array. The
 * accessor functions turn a kind into a position and read the matching array. A second, smaller
 * class holds easier ROOKIE values which these accessors never return, so the caller has to choose
 * them.
 */
#pragma once
// Enemy kinds: aim, sight, reload and the think and wait time tables.
// Aim deviation is a radius in world units, view angles are degrees, times seconds.
#include <array>
#include <cstddef>

#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"

namespace Constants {

// Each time an enemy thinks or waits it draws one of the ten entries with equal chance.
inline constexpr std::size_t TIME_TABLE_SIZE = 10;
using TimeTable = std::array<float, TIME_TABLE_SIZE>;

// Everything here is a compile-time constant, so no object is needed and no start-up order
// matters.
class EnemyConstants {
public:
    static constexpr float ENEMY_TURN_SPEED = 16.0f;
    // A grenade soldier carries MIN to MAX grenades inclusive.
    static constexpr int GRENADE_COUNT_MIN = 1;
    static constexpr int GRENADE_COUNT_MAX = 4;
    static constexpr float EXPERT_HEAL_INJURED_TIME = 5.0f;
    static constexpr float BOSS_INJURED_TIME = 2.0f;
    // Replaces the country's remember time for bosses.
    static constexpr float BOSS_REMEMBER_TIME = 10.0f;

    // A smaller radius means a more accurate enemy: BOSS at 0.5 is twelve times tighter than
    // ROOKIE at 6. The order of kinds is not an order of skill, as SMOKER comes after EXPERT yet
    // aims wider, 4.5 against 3.5.
    static constexpr float AIM_DEVIATION_RADIUS_ROOKIE = 6.0f;
    static constexpr float AIM_DEVIATION_RADIUS_NORMAL = 5.5f;
    static constexpr float AIM_DEVIATION_RADIUS_LOCKER = 5.0f;
    static constexpr float AIM_DEVIATION_RADIUS_FLASHBANG = 5.0f;
    static constexpr float AIM_DEVIATION_RADIUS_FREEZER = 4.5f;
    static constexpr float AIM_DEVIATION_RADIUS_EXPERT = 3.5f;
    static constexpr float AIM_DEVIATION_RADIUS_SMOKER = 4.5f;
    static constexpr float AIM_DEVIATION_RADIUS_EXPERT_HEAL = 3.5f;
    static constexpr float AIM_DEVIATION_RADIUS_SNIPER = 1.5f;
    static constexpr float AIM_DEVIATION_RADIUS_GHOST = 2.5f;
    static constexpr float AIM_DEVIATION_RADIUS_BOSS = 0.5f;

    static constexpr float VIEW_ANGLE_ROOKIE = 60.0f;
    static constexpr float VIEW_ANGLE_NORMAL = 60.0f;
    static constexpr float VIEW_ANGLE_LOCKER = 65.0f;
    static constexpr float VIEW_ANGLE_FLASHBANG = 65.0f;
    static constexpr float VIEW_ANGLE_FREEZER = 70.0f;
    static constexpr float VIEW_ANGLE_EXPERT = 70.0f;
    static constexpr float VIEW_ANGLE_SMOKER = 65.0f;
    static constexpr float VIEW_ANGLE_EXPERT_HEAL = 70.0f;
    static constexpr float VIEW_ANGLE_SNIPER = 70.0f;
    static constexpr float VIEW_ANGLE_GHOST = 75.0f;
    static constexpr float VIEW_ANGLE_BOSS = 80.0f;

    // Entries follow the EnemyTypes order, so position 6 is SMOKER with 1.8 and position 7 is
    // EXPERT_HEAL with 1.6. ByEnum rejects a wrong number of entries but cannot notice two that
    // are swapped.
    static constexpr EnumArray<EnemyTypes, float> GUN_RELOAD_TIMES =
        ByEnum<EnemyTypes, float>({2.2f, 2.0f, 1.8f, 1.8f, 1.8f, 1.6f, 1.8f, 1.6f, 1.8f, 1.5f, 1.2f});

    // With equal chances per entry, repeats act as weights: 0.2 is listed twice and so comes up 20
    // percent of the time. The mean is 3.9 / 10 = 0.39 seconds.
    static constexpr TimeTable THINK_TIME_ROOKIE =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.5f, 0.5f, 0.6f, 0.8f});
    static constexpr TimeTable THINK_TIME_NORMAL =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});
    static constexpr TimeTable THINK_TIME_LOCKER =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.4f, 0.4f, 0.5f, 0.6f, 0.6f});
    // Copies the LOCKER table, so an edit there also changes FLASHBANG and FREEZER. The source
    // table must be declared above its copies or the class does not compile.
    static constexpr TimeTable THINK_TIME_FLASHBANG = THINK_TIME_LOCKER;
    static constexpr TimeTable THINK_TIME_FREEZER = THINK_TIME_LOCKER;
    static constexpr TimeTable THINK_TIME_EXPERT =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.1f, 0.1f, 0.2f, 0.3f, 0.4f, 0.4f, 0.5f, 0.5f, 0.6f});
    static constexpr TimeTable THINK_TIME_SMOKER = THINK_TIME_NORMAL;
    static constexpr TimeTable THINK_TIME_EXPERT_HEAL = THINK_TIME_EXPERT;
    // The mean is 0.23 seconds, quicker than GHOST at 0.27 and behind only BOSS at 0.20. The
    // waiting table is the slow ROOKIE one.
    static constexpr TimeTable THINK_TIME_SNIPER =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.5f});
    static constexpr TimeTable THINK_TIME_GHOST =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.5f, 0.5f});
    // 0.2 fills four of the ten entries, so it is drawn 40 percent of the time.
    static constexpr TimeTable THINK_TIME_BOSS =
        FixedArray<TIME_TABLE_SIZE, float>({0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.3f});

    // The mean is 1.7 seconds, and the 3.0 entry gives a long pause one time in ten.
    static constexpr TimeTable WAITING_TIME_ROOKIE =
        FixedArray<TIME_TABLE_SIZE, float>({1.0f, 1.1f, 1.2f, 1.4f, 1.6f, 1.7f, 1.8f, 2.0f, 2.2f, 3.0f});
    static constexpr TimeTable WAITING_TIME_NORMAL =
        FixedArray<TIME_TABLE_SIZE, float>({0.8f, 1.0f, 1.1f, 1.2f, 1.4f, 1.5f, 1.6f, 1.9f, 2.2f, 2.8f});
    static constexpr TimeTable WAITING_TIME_LOCKER = WAITING_TIME_NORMAL;
    static constexpr TimeTable WAITING_TIME_FLASHBANG = WAITING_TIME_NORMAL;
    static constexpr TimeTable WAITING_TIME_FREEZER =
        FixedArray<TIME_TABLE_SIZE, float>({0.7f, 0.9f, 1.0f, 1.2f, 1.3f, 1.4f, 1.6f, 1.8f, 2.0f, 2.5f});
    static constexpr TimeTable WAITING_TIME_EXPERT = WAITING_TIME_FREEZER;
    static constexpr TimeTable WAITING_TIME_SMOKER = WAITING_TIME_ROOKIE;
    static constexpr TimeTable WAITING_TIME_EXPERT_HEAL = WAITING_TIME_FREEZER;
    static constexpr TimeTable WAITING_TIME_SNIPER = WAITING_TIME_ROOKIE;
    static constexpr TimeTable WAITING_TIME_GHOST =
        FixedArray<TIME_TABLE_SIZE, float>({0.5f, 0.8f, 0.9f, 1.0f, 1.2f, 1.3f, 1.5f, 1.6f, 1.8f, 2.2f});
    // The mean is 0.75 seconds, and the longest wait, 1.0, equals the shortest one of a ROOKIE.
    static constexpr TimeTable WAITING_TIME_BOSS =
        FixedArray<TIME_TABLE_SIZE, float>({0.5f, 0.6f, 0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.8f, 0.9f, 1.0f});

    // The per-kind values above, indexed by EnemyTypes, for code that holds a kind.
    static constexpr EnumArray<EnemyTypes, float> AIM_DEVIATION_RADIUS_BY_TYPE = ByEnum<EnemyTypes, float>({
        AIM_DEVIATION_RADIUS_ROOKIE,
        AIM_DEVIATION_RADIUS_NORMAL,
        AIM_DEVIATION_RADIUS_LOCKER,
        AIM_DEVIATION_RADIUS_FLASHBANG,
        AIM_DEVIATION_RADIUS_FREEZER,
        AIM_DEVIATION_RADIUS_EXPERT,
        AIM_DEVIATION_RADIUS_SMOKER,
        AIM_DEVIATION_RADIUS_EXPERT_HEAL,
        AIM_DEVIATION_RADIUS_SNIPER,
        AIM_DEVIATION_RADIUS_GHOST,
        AIM_DEVIATION_RADIUS_BOSS,
    });
    static constexpr EnumArray<EnemyTypes, float> VIEW_ANGLE_BY_TYPE = ByEnum<EnemyTypes, float>({
        VIEW_ANGLE_ROOKIE,
        VIEW_ANGLE_NORMAL,
        VIEW_ANGLE_LOCKER,
        VIEW_ANGLE_FLASHBANG,
        VIEW_ANGLE_FREEZER,
        VIEW_ANGLE_EXPERT,
        VIEW_ANGLE_SMOKER,
        VIEW_ANGLE_EXPERT_HEAL,
        VIEW_ANGLE_SNIPER,
        VIEW_ANGLE_GHOST,
        VIEW_ANGLE_BOSS,
    });
    // Each element is a whole TimeTable, so a lookup takes two positions: the kind first, then one
    // of the ten draws.
    static constexpr EnumArray<EnemyTypes, TimeTable> THINK_TIME_BY_TYPE = ByEnum<EnemyTypes, TimeTable>({
        THINK_TIME_ROOKIE,
        THINK_TIME_NORMAL,
        THINK_TIME_LOCKER,
        THINK_TIME_FLASHBANG,
        THINK_TIME_FREEZER,
        THINK_TIME_EXPERT,
        THINK_TIME_SMOKER,
        THINK_TIME_EXPERT_HEAL,
        THINK_TIME_SNIPER,
        THINK_TIME_GHOST,
        THINK_TIME_BOSS,
    });
    static constexpr EnumArray<EnemyTypes, TimeTable> WAITING_TIME_BY_TYPE = ByEnum<EnemyTypes, TimeTable>({
        WAITING_TIME_ROOKIE,
        WAITING_TIME_NORMAL,
        WAITING_TIME_LOCKER,
        WAITING_TIME_FLASHBANG,
        WAITING_TIME_FREEZER,
        WAITING_TIME_EXPERT,
        WAITING_TIME_SMOKER,
        WAITING_TIME_EXPERT_HEAL,
        WAITING_TIME_SNIPER,
        WAITING_TIME_GHOST,
        WAITING_TIME_BOSS,
    });

    // The kind must be a named value: EnumIndex asserts on a number such as 11.
    static constexpr float AimDeviationRadius(EnemyTypes type) {
        return AIM_DEVIATION_RADIUS_BY_TYPE[EnumIndex(type)];
    }
    static constexpr float ViewAngle(EnemyTypes type) { return VIEW_ANGLE_BY_TYPE[EnumIndex(type)]; }
    static constexpr float GunReloadTime(EnemyTypes type) { return GUN_RELOAD_TIMES[EnumIndex(type)]; }
    // Returns a reference to static storage, so no table is copied and the result stays valid for
    // the whole run.
    static constexpr const TimeTable& ThinkTimes(EnemyTypes type) {
        return THINK_TIME_BY_TYPE[EnumIndex(type)];
    }
    static constexpr const TimeTable& WaitingTimes(EnemyTypes type) {
        return WAITING_TIME_BY_TYPE[EnumIndex(type)];
    }
};

// ROOKIE replacements at difficulty EASY and in the first battle.
class EnemyConstantsEasy {
public:
    static constexpr float AIM_DEVIATION_RADIUS_ROOKIE = 10.0f;
    static constexpr float VIEW_ANGLE_ROOKIE = 40.0f;
    // The falling order has no effect on an equal-chance draw. The mean is 0.91 seconds against
    // 0.39 in the regular ROOKIE table, whose 0.8 entry is the only one above the shortest time
    // here.
    static constexpr TimeTable THINK_TIME_ROOKIE =
        FixedArray<TIME_TABLE_SIZE, float>({1.2f, 1.1f, 1.0f, 1.0f, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.7f});
    static constexpr float REMEMBER_TIME_AT_FIRST_BATTLE = 1.0f;
    static constexpr float GUN_RELOAD_TIME_AT_FIRST_BATTLE = 2.0f;
    static constexpr float MOVE_SPEED_AT_FIRST_BATTLE = 3.0f;
};

}  // namespace Constants
