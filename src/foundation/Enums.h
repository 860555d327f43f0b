/*
 * Defines each enumeration next to a table of its values and spellings, which the templates in
 * EnumTraits.h read to count values, size arrays and translate between value and name. The
 * compiler does not compare an enumeration with its table, so a new value has to be added to both.
 * Values run from zero without gaps because they double as array positions, and since the numbers
 * are stored, a new value belongs at the end. The enumerations are scoped, so values that share a
 * name, such as the various HAND_GUN entries, cannot be mixed without a cast.
 */
#pragma once
// The game's enumerations shared by battle, AI, data and menus.
// The numbers are stored in the player records: never renumber them.
#include <array>
#include <cstdint>

#include "foundation/EnumTraits.h"

namespace Constants {

// Enemy kinds.
enum class EnemyTypes : int32_t {
    // Zero is a real kind, so a zero-initialised field reads as ROOKIE and not as unset.
    ROOKIE = 0,
    NORMAL = 1,
    LOCKER = 2,
    FLASHBANG = 3,
    FREEZER = 4,
    EXPERT = 5,
    SMOKER = 6,
    EXPERT_HEAL = 7,
    SNIPER = 8,
    GHOST = 9,
    // A kind added after this one makes every array built with ByEnum for EnemyTypes fail to
    // compile until it gets a twelfth entry, once the table below has its row too.
    BOSS = 10,
};
template <>
struct EnumTraits<EnemyTypes> {
    // std::to_array takes the length from the rows. If a twelfth kind were added above but not
    // here, EnumCount would stay 11, EnumIndex would assert on value 11 and EnumName would return
    // an empty text.
    static constexpr auto ENTRIES = std::to_array<EnumEntry<EnemyTypes>>({
        {EnemyTypes::ROOKIE, "ROOKIE"},
        {EnemyTypes::NORMAL, "NORMAL"},
        {EnemyTypes::LOCKER, "LOCKER"},
        {EnemyTypes::FLASHBANG, "FLASHBANG"},
        {EnemyTypes::FREEZER, "FREEZER"},
        {EnemyTypes::EXPERT, "EXPERT"},
        {EnemyTypes::SMOKER, "SMOKER"},
        {EnemyTypes::EXPERT_HEAL, "EXPERT_HEAL"},
        {EnemyTypes::SNIPER, "SNIPER"},
        {EnemyTypes::GHOST, "GHOST"},
        {EnemyTypes::BOSS, "BOSS"},
    });
};

// Hero weapons, weapon slots.
enum class WeaponTypesHero : int32_t {
    // NONE counts as a value, so an EnumArray over hero weapons has ten entries and position 0
    // stands for no weapon.
    NONE = 0,
    KNIFE = 1,
    HAND_GUN = 2,
    MACHINE_GUN = 3,
    SHOT_GUN = 4,
    GAUSS_GUN = 5,
    MISSILE_RAIN = 6,
    FREEZE_CIRCLE = 7,
    GRENADE = 8,
    MINE = 9,
};
template <>
struct EnumTraits<WeaponTypesHero> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<WeaponTypesHero>>({
        {WeaponTypesHero::NONE, "NONE"},
        {WeaponTypesHero::KNIFE, "KNIFE"},
        {WeaponTypesHero::HAND_GUN, "HAND_GUN"},
        {WeaponTypesHero::MACHINE_GUN, "MACHINE_GUN"},
        {WeaponTypesHero::SHOT_GUN, "SHOT_GUN"},
        {WeaponTypesHero::GAUSS_GUN, "GAUSS_GUN"},
        {WeaponTypesHero::MISSILE_RAIN, "MISSILE_RAIN"},
        {WeaponTypesHero::FREEZE_CIRCLE, "FREEZE_CIRCLE"},
        {WeaponTypesHero::GRENADE, "GRENADE"},
        {WeaponTypesHero::MINE, "MINE"},
    });
};

// Enemy weapons.
enum class WeaponTypesEnemy : int32_t {
    // There is no NONE here: zero is already the hand gun, so the absence of a weapon needs
    // another representation, such as std::optional.
    HAND_GUN = 0,
    // Shared names do not mean shared numbers: the machine gun is 1 here but 3 in WeaponTypesHero,
    // so a cast between the two picks a different weapon.
    MACHINE_GUN = 1,
    SNIPER_GUN = 2,
    FREEZE_GUN = 3,
    LOCKER_GUN = 4,
    FLASHBANG_GUN = 5,
    GRENADE = 6,
    SMOKE_BOMB = 7,
};
template <>
struct EnumTraits<WeaponTypesEnemy> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<WeaponTypesEnemy>>({
        {WeaponTypesEnemy::HAND_GUN, "HAND_GUN"},
        {WeaponTypesEnemy::MACHINE_GUN, "MACHINE_GUN"},
        {WeaponTypesEnemy::SNIPER_GUN, "SNIPER_GUN"},
        {WeaponTypesEnemy::FREEZE_GUN, "FREEZE_GUN"},
        {WeaponTypesEnemy::LOCKER_GUN, "LOCKER_GUN"},
        {WeaponTypesEnemy::FLASHBANG_GUN, "FLASHBANG_GUN"},
        {WeaponTypesEnemy::GRENADE, "GRENADE"},
        {WeaponTypesEnemy::SMOKE_BOMB, "SMOKE_BOMB"},
    });
};

// Bullets and their hit effects.
enum class BulletTypes : int32_t {
    // The numbering matches neither weapon enumeration. The machine gun is 2 here, 3 for the hero
    // and 1 for enemies, while the sniper gun is 9 here and 2 for enemies, so going from weapon to
    // bullet needs an explicit mapping.
    NONE = 0,
    HAND_GUN = 1,
    MACHINE_GUN = 2,
    SHOT_GUN = 3,
    GAUSS_GUN = 4,
    ROCKET_LAUNCHER = 5,
    LOCKER = 6,
    FLASHBANG = 7,
    FREEZER = 8,
    SNIPER_GUN = 9,
};
template <>
struct EnumTraits<BulletTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<BulletTypes>>({
        {BulletTypes::NONE, "NONE"},
        {BulletTypes::HAND_GUN, "HAND_GUN"},
        {BulletTypes::MACHINE_GUN, "MACHINE_GUN"},
        {BulletTypes::SHOT_GUN, "SHOT_GUN"},
        {BulletTypes::GAUSS_GUN, "GAUSS_GUN"},
        {BulletTypes::ROCKET_LAUNCHER, "ROCKET_LAUNCHER"},
        {BulletTypes::LOCKER, "LOCKER"},
        {BulletTypes::FLASHBANG, "FLASHBANG"},
        {BulletTypes::FREEZER, "FREEZER"},
        {BulletTypes::SNIPER_GUN, "SNIPER_GUN"},
    });
};

// Bonus drops and the bonus screen.
enum class BonusTypes : int32_t {
    // Takes position 0 in arrays indexed by bonus, which therefore hold eight entries for seven
    // real bonuses. A random pick of a real bonus has to start at 1.
    NONE = 0,
    SHIELD = 1,
    FAST_WALK = 2,
    FREEZE_ALL = 3,
    STRONG_BULLET = 4,
    GHOST_EYE = 5,
    // The same number as WeaponTypesEnemy::GRENADE by coincidence only; the hero's grenade weapon
    // is 8 and the grenade upgrade is 2.
    GRENADE = 6,
    GOLD = 7,
};
template <>
struct EnumTraits<BonusTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<BonusTypes>>({
        {BonusTypes::NONE, "NONE"},
        {BonusTypes::SHIELD, "SHIELD"},
        {BonusTypes::FAST_WALK, "FAST_WALK"},
        {BonusTypes::FREEZE_ALL, "FREEZE_ALL"},
        {BonusTypes::STRONG_BULLET, "STRONG_BULLET"},
        {BonusTypes::GHOST_EYE, "GHOST_EYE"},
        {BonusTypes::GRENADE, "GRENADE"},
        {BonusTypes::GOLD, "GOLD"},
    });
};

// A country's weather.
enum class WeatherTypes : int32_t {
    CLEAR = 0,
    AFTERNOON = 1,
    RAIN = 2,
    // Independent of GroundTypes::SNOW, which is 4: weather and ground are separate values, and
    // neither enumeration ties one to the other.
    SNOW = 3,
};
template <>
struct EnumTraits<WeatherTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<WeatherTypes>>({
        {WeatherTypes::CLEAR, "CLEAR"},
        {WeatherTypes::AFTERNOON, "AFTERNOON"},
        {WeatherTypes::RAIN, "RAIN"},
        {WeatherTypes::SNOW, "SNOW"},
    });
};

// A country's day time.
enum class DayTimeTypes : int32_t {
    // An EnumArray over this type has the day entry first and the night entry second.
    DAY = 0,
    NIGHT = 1,
};
template <>
struct EnumTraits<DayTimeTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DayTimeTypes>>({
        {DayTimeTypes::DAY, "DAY"},
        {DayTimeTypes::NIGHT, "NIGHT"},
    });
};

// A country's ground, obstacle set and footprints.
enum class GroundTypes : int32_t {
    // Zero is a real ground, so a zero-initialised country field means DESERT and cannot signal
    // missing data.
    DESERT = 0,
    ASPHALT = 1,
    GRASS = 2,
    SEMI_GRASS = 3,
    SNOW = 4,
    DIRT = 5,
};
template <>
struct EnumTraits<GroundTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<GroundTypes>>({
        {GroundTypes::DESERT, "DESERT"},
        {GroundTypes::ASPHALT, "ASPHALT"},
        {GroundTypes::GRASS, "GRASS"},
        {GroundTypes::SEMI_GRASS, "SEMI_GRASS"},
        {GroundTypes::SNOW, "SNOW"},
        {GroundTypes::DIRT, "DIRT"},
    });
};

// Obstacle footprints in grid cells.
enum class ObstacleSizeType : int32_t {
    // The leading underscore is needed because an identifier cannot begin with a digit. The number
    // is only a position, not a cell count: _2x2 is 4 and does cover four cells, but _3x3 is 6 and
    // covers nine.
    _1x1 = 0,
    _2x1 = 1,
    _3x1 = 2,
    _4x1 = 3,
    _2x2 = 4,
    // Spelled with a capital X, in the name table too. EnumFromName compares exactly, so "_3X2" is
    // found while "_3x2" yields nothing.
    _3X2 = 5,
    _3x3 = 6,
};
template <>
struct EnumTraits<ObstacleSizeType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<ObstacleSizeType>>({
        {ObstacleSizeType::_1x1, "_1x1"},
        {ObstacleSizeType::_2x1, "_2x1"},
        {ObstacleSizeType::_3x1, "_3x1"},
        {ObstacleSizeType::_4x1, "_4x1"},
        {ObstacleSizeType::_2x2, "_2x2"},
        {ObstacleSizeType::_3X2, "_3X2"},
        {ObstacleSizeType::_3x3, "_3x3"},
    });
};

// Hero animation layers.
enum class HeroAnimationLayers : int32_t {
    // Layers 1 to 5 carry the same numbers as KNIFE to GAUSS_GUN in WeaponTypesHero. The match
    // ends there: 6 is DEATH here but MISSILE_RAIN among the weapons.
    BASE = 0,
    KNIFE = 1,
    HAND_GUN = 2,
    MACHINE_GUN = 3,
    SHOT_GUN = 4,
    GAUSS_GUN = 5,
    DEATH = 6,
};
template <>
struct EnumTraits<HeroAnimationLayers> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<HeroAnimationLayers>>({
        {HeroAnimationLayers::BASE, "BASE"},
        {HeroAnimationLayers::KNIFE, "KNIFE"},
        {HeroAnimationLayers::HAND_GUN, "HAND_GUN"},
        {HeroAnimationLayers::MACHINE_GUN, "MACHINE_GUN"},
        {HeroAnimationLayers::SHOT_GUN, "SHOT_GUN"},
        {HeroAnimationLayers::GAUSS_GUN, "GAUSS_GUN"},
        {HeroAnimationLayers::DEATH, "DEATH"},
    });
};

// Enemy animation layers.
enum class EnemyAnimationLayers : int32_t {
    // BASE shifts the guns up by one against WeaponTypesEnemy: hand gun 0 is layer 1 and machine
    // gun 1 is layer 2. Adding one to SNIPER_GUN, 2, would land on DEATH.
    BASE = 0,
    HAND_GUN = 1,
    MACHINE_GUN = 2,
    DEATH = 3,
};
template <>
struct EnumTraits<EnemyAnimationLayers> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<EnemyAnimationLayers>>({
        {EnemyAnimationLayers::BASE, "BASE"},
        {EnemyAnimationLayers::HAND_GUN, "HAND_GUN"},
        {EnemyAnimationLayers::MACHINE_GUN, "MACHINE_GUN"},
        {EnemyAnimationLayers::DEATH, "DEATH"},
    });
};

// Hero skins.
enum class SKINS : int32_t {
    // Zero is a real skin, so a record that was never filled in reads as BLUE.
    BLUE = 0,
    GREEN = 1,
    BLACK = 2,
    RED = 3,
    GREY = 4,
    WHITE = 5,
    BROWN = 6,
    OLIVE = 7,
    YELLOW = 8,
};
template <>
struct EnumTraits<SKINS> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<SKINS>>({
        {SKINS::BLUE, "BLUE"},
        {SKINS::GREEN, "GREEN"},
        {SKINS::BLACK, "BLACK"},
        {SKINS::RED, "RED"},
        {SKINS::GREY, "GREY"},
        {SKINS::WHITE, "WHITE"},
        {SKINS::BROWN, "BROWN"},
        {SKINS::OLIVE, "OLIVE"},
        {SKINS::YELLOW, "YELLOW"},
    });
};

// Obstacle orientation.
enum class Directions : int32_t {
    // The values go clockwise in quarter turns, so the opposite side is (value + 2) % 4: RIGHT is
    // 1 and gives 3, LEFT, while LEFT gives 5 % 4 = 1, RIGHT.
    UP = 0,
    RIGHT = 1,
    DOWN = 2,
    LEFT = 3,
};
template <>
struct EnumTraits<Directions> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<Directions>>({
        {Directions::UP, "UP"},
        {Directions::RIGHT, "RIGHT"},
        {Directions::DOWN, "DOWN"},
        {Directions::LEFT, "LEFT"},
    });
};

// Hero upgrades.
enum class HeroUpgradeType : int32_t {
    LIFE = 0,
    SPEED = 1,
    // The upgrade numbers are not weapon numbers: GRENADE and MINE are 2 and 3 here but 8 and 9 in
    // WeaponTypesHero.
    GRENADE = 2,
    MINE = 3,
};
template <>
struct EnumTraits<HeroUpgradeType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<HeroUpgradeType>>({
        {HeroUpgradeType::LIFE, "LIFE"},
        {HeroUpgradeType::SPEED, "SPEED"},
        {HeroUpgradeType::GRENADE, "GRENADE"},
        {HeroUpgradeType::MINE, "MINE"},
    });
};

// Occupancy of a battle grid cell.
enum class GridValues : int32_t {
    // Being zero, EMPTY is what a value-initialised grid holds in each cell. A cell stores one of
    // these values at a time, as they are not bit flags.
    EMPTY = 0,
    OBSTACLE = 1,
    CHARACTER = 2,
    TARGET_POS = 3,
};
template <>
struct EnumTraits<GridValues> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<GridValues>>({
        {GridValues::EMPTY, "EMPTY"},
        {GridValues::OBSTACLE, "OBSTACLE"},
        {GridValues::CHARACTER, "CHARACTER"},
        {GridValues::TARGET_POS, "TARGET_POS"},
    });
};

// Top level of an enemy decision.
enum class DecideRoots : int32_t {
    // WAIT, SHOT and MOVE each have a detail enumeration below: DecideWaits, DecideShots and
    // DecideMoves. Their numbers overlap, so a detail value means something only together with its
    // root; 1 is CHECK_AROUND, GUN or CLOSE_TO_HERO.
    NONE = 0,
    WAIT = 1,
    SHOT = 2,
    MOVE = 3,
};
template <>
struct EnumTraits<DecideRoots> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DecideRoots>>({
        {DecideRoots::NONE, "NONE"},
        {DecideRoots::WAIT, "WAIT"},
        {DecideRoots::SHOT, "SHOT"},
        {DecideRoots::MOVE, "MOVE"},
    });
};

// Kind of wait decision.
enum class DecideWaits : int32_t {
    // Each detail enumeration has its own NONE at zero, so the details that do not belong to the
    // chosen root can stay unset.
    NONE = 0,
    CHECK_AROUND = 1,
    LOOK_HERO = 2,
};
template <>
struct EnumTraits<DecideWaits> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DecideWaits>>({
        {DecideWaits::NONE, "NONE"},
        {DecideWaits::CHECK_AROUND, "CHECK_AROUND"},
        {DecideWaits::LOOK_HERO, "LOOK_HERO"},
    });
};

// Kind of shot decision.
enum class DecideShots : int32_t {
    NONE = 0,
    GUN = 1,
    // Only the kind of shot; the GRENADE numbers in the weapon enumerations are different ones, so
    // this 2 cannot index a weapon array.
    GRENADE = 2,
};
template <>
struct EnumTraits<DecideShots> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DecideShots>>({
        {DecideShots::NONE, "NONE"},
        {DecideShots::GUN, "GUN"},
        {DecideShots::GRENADE, "GRENADE"},
    });
};

// Kind of move decision.
enum class DecideMoves : int32_t {
    // NONE takes a position as well, so an array indexed by move has 18 entries, not 17.
    NONE = 0,
    CLOSE_TO_HERO = 1,
    SHORT = 2,
    SAFETY_SHORT = 3,
    ESCAPE_FROM_HERO = 4,
    RANDOM = 5,
    SHORT_TO_HIDDEN_AREA = 6,
    SHORT_TO_CLEAR_AREA = 7,
    TO_SEE_HERO = 8,
    CHANGE_SHOOT_POSITION = 9,
    ESCAPE_FROM_BULLET = 10,
    ESCAPE_FROM_GRENADE = 11,
    // The values with the SNIPER_ prefix form one block from 12 to 17. A general move appended
    // after 17 would break a range test that treats everything from 12 up as a sniper move.
    SNIPER_SHORT_AT_OUTSIDE = 12,
    // Distinct from ESCAPE_FROM_BULLET, 10, so code that handles bullet escapes has to test for
    // both values.
    SNIPER_ESCAPE_FROM_BULLET = 13,
    SNIPER_NORMAL_AT_OUTSIDE = 14,
    SNIPER_SHORT_AT_INSIDE = 15,
    SNIPER_TO_INSIDE = 16,
    SNIPER_TO_OUTSIDE = 17,
};
template <>
struct EnumTraits<DecideMoves> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DecideMoves>>({
        {DecideMoves::NONE, "NONE"},
        {DecideMoves::CLOSE_TO_HERO, "CLOSE_TO_HERO"},
        {DecideMoves::SHORT, "SHORT"},
        {DecideMoves::SAFETY_SHORT, "SAFETY_SHORT"},
        {DecideMoves::ESCAPE_FROM_HERO, "ESCAPE_FROM_HERO"},
        {DecideMoves::RANDOM, "RANDOM"},
        {DecideMoves::SHORT_TO_HIDDEN_AREA, "SHORT_TO_HIDDEN_AREA"},
        {DecideMoves::SHORT_TO_CLEAR_AREA, "SHORT_TO_CLEAR_AREA"},
        {DecideMoves::TO_SEE_HERO, "TO_SEE_HERO"},
        {DecideMoves::CHANGE_SHOOT_POSITION, "CHANGE_SHOOT_POSITION"},
        {DecideMoves::ESCAPE_FROM_BULLET, "ESCAPE_FROM_BULLET"},
        {DecideMoves::ESCAPE_FROM_GRENADE, "ESCAPE_FROM_GRENADE"},
        {DecideMoves::SNIPER_SHORT_AT_OUTSIDE, "SNIPER_SHORT_AT_OUTSIDE"},
        {DecideMoves::SNIPER_ESCAPE_FROM_BULLET, "SNIPER_ESCAPE_FROM_BULLET"},
        {DecideMoves::SNIPER_NORMAL_AT_OUTSIDE, "SNIPER_NORMAL_AT_OUTSIDE"},
        {DecideMoves::SNIPER_SHORT_AT_INSIDE, "SNIPER_SHORT_AT_INSIDE"},
        {DecideMoves::SNIPER_TO_INSIDE, "SNIPER_TO_INSIDE"},
        {DecideMoves::SNIPER_TO_OUTSIDE, "SNIPER_TO_OUTSIDE"},
    });
};

// An enemy's distance class from the hero.
enum class DistanceType : int32_t {
    // Ordered from near to far, so comparing the underlying numbers compares distance classes.
    CLOSE = 0,
    NORMAL = 1,
    FAR_AWAY = 2,
};
template <>
struct EnumTraits<DistanceType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DistanceType>>({
        {DistanceType::CLOSE, "CLOSE"},
        {DistanceType::NORMAL, "NORMAL"},
        {DistanceType::FAR_AWAY, "FAR_AWAY"},
    });
};

// The hero's touch control scheme.
enum class ControlTypes : int32_t {
    // Zero is SWIPE, so that is the scheme a zero-initialised setting selects. The two joystick
    // schemes are separate values, and code that cares only about having a joystick must accept
    // both 1 and 2.
    SWIPE = 0,
    JOYSTICK_DYNAMIC = 1,
    JOYSTICK_FIXED = 2,
};
template <>
struct EnumTraits<ControlTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<ControlTypes>>({
        {ControlTypes::SWIPE, "SWIPE"},
        {ControlTypes::JOYSTICK_DYNAMIC, "JOYSTICK_DYNAMIC"},
        {ControlTypes::JOYSTICK_FIXED, "JOYSTICK_FIXED"},
    });
};

// Graphics quality level.
enum class Qualities : int32_t {
    // Rises with quality, so a test such as quality >= Qualities::MEDIUM covers MEDIUM and HIGH. A
    // level inserted in between would renumber stored settings.
    LOW = 0,
    MEDIUM = 1,
    HIGH = 2,
};
template <>
struct EnumTraits<Qualities> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<Qualities>>({
        {Qualities::LOW, "LOW"},
        {Qualities::MEDIUM, "MEDIUM"},
        {Qualities::HIGH, "HIGH"},
    });
};

// A country's state in the campaign.
enum class CountryStatus : int32_t {
    LOCKED = 0,
    UNCONQUERED = 1,
    // CURRENT is a state of its own between the two others, so a country with this value compares
    // equal to neither UNCONQUERED nor CONQUERED.
    CURRENT = 2,
    CONQUERED = 3,
};
template <>
struct EnumTraits<CountryStatus> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<CountryStatus>>({
        {CountryStatus::LOCKED, "LOCKED"},
        {CountryStatus::UNCONQUERED, "UNCONQUERED"},
        {CountryStatus::CURRENT, "CURRENT"},
        {CountryStatus::CONQUERED, "CONQUERED"},
    });
};

// What the globe shows.
enum class GlobeStatus : int32_t {
    // These are display modes of the globe as a whole, unlike CountryStatus, which belongs to a
    // single country; CONQUERED is 3 there and HERO_CONQUERED is 2 here.
    ONLINE = 0,
    HERO_ALL = 1,
    HERO_CONQUERED = 2,
};
template <>
struct EnumTraits<GlobeStatus> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<GlobeStatus>>({
        {GlobeStatus::ONLINE, "ONLINE"},
        {GlobeStatus::HERO_ALL, "HERO_ALL"},
        {GlobeStatus::HERO_CONQUERED, "HERO_CONQUERED"},
    });
};

// Game difficulty set by remote configuration.
enum class DifficultyTypes : int32_t {
    // Zero is EASY, so a field that is zero-initialised and never set gives the easy game, not
    // NORMAL.
    EASY = 0,
    NORMAL = 1,
};
template <>
struct EnumTraits<DifficultyTypes> {
    // EnumFromName on this table accepts only the exact upper-case spelling: "EASY" gives a value,
    // "easy" gives nothing, and the caller has to choose a fallback.
    static constexpr auto ENTRIES = std::to_array<EnumEntry<DifficultyTypes>>({
        {DifficultyTypes::EASY, "EASY"},
        {DifficultyTypes::NORMAL, "NORMAL"},
    });
};
}  // namespace Constants
