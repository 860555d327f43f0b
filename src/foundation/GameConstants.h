#pragma once
// Fixed rules of the meta-game, battle timing, bonuses and scene numbers.
#include <array>
#include <string_view>

#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"

namespace Constants {

class GameConstants {
public:
    // Integer fields of the balance data and the records hold a quantity times this.
    static constexpr float I2F = 100.0f;
    // Countries 0..99 in power order, conquered from 99 down to 0; the selected
    // index 100 is the first battle, fought with country 99's data.
    static constexpr int TOTAL_TARGET_COUNTRY = 100;
    // Current-country indices at which rating the game is offered, first offer first.
    static constexpr std::array<int, 3> RATE_US_SHOW_COUNTRY_INDEX = FixedArray<3, int>({96, 88, 75});
    static constexpr int MENU_HOME_HELP_SHOW_COUNTRY_INDEX = 99;
    static constexpr int GAME_STATUS_BAR_HELP_SCREEN_SHOW_COUNTRY_INDEX = 100;
    static constexpr int GAME_WEAPON_SWITCH_HELP_SCREEN_SHOW_COUNTRY_INDEX = 99;
    static constexpr int TOTAL_ENEMY_COUNT_AT_FIRST_BATTLE = 3;
    static constexpr int FIRST_BATTLE_GOLDS = 100;
    static constexpr int GOLDS_FOR_RATE_THE_GAME = 100;
    // Gold of the eight positions of the daily-gift spin, in position order.
    static constexpr std::array<int, 8> DAILY_GIFT_GOLDS =
        FixedArray<8, int>({25, 100, 75, 90, 50, 80, 75, 50});
    static constexpr int TOTAL_DAYS_PLAYED_IN_A_ROW = 5;
    static constexpr int PLAY_IN_A_ROW_GOLDS = 500;
};

// Battle timing (seconds) and motion (world units).
class GamePlayConstants {
public:
    static constexpr float HERO_SHOT_WAIT_TIME = 0.3f;
    static constexpr float HERO_KNIFE_ATTACK_WAIT_TIME = 0.6f;
    static constexpr float THROW_GRENADE_RELEASE_TIME = 0.6f;
    static constexpr float HERO_THROW_GRENADE_EXPLODE_TIME = 4.0f;
    static constexpr float GRENADE_THROE_HEIGHT = 5.0f;
    static constexpr float GRENADE_THROW_GRAVITY = -34.0f;
    static constexpr float MINE_CREATE_AREA_RADIUS = 2.85f;
    static constexpr float HERO_ROTATION_SPEED = 15.0f;
    static constexpr float MIN_DISTANCE_FROM_HERO_FOR_CREATE = 9.0f;
    // The run animation's speed parameter is the move speed divided by this.
    static constexpr float ANIM_RUN_MULTIPLIER_FACTOR = 4.0f;
    static constexpr int MAX_CREATE_ENEMY_COUNT = 15;
    // Weapon lock time by selected-country index: below 30, 30 to 59, 60 and above.
    static constexpr float HERO_WEAPONS_LOCK_TIME_HARD = 20.0f;
    static constexpr float HERO_WEAPONS_LOCK_TIME_NORMAL = 15.0f;
    static constexpr float HERO_WEAPONS_LOCK_TIME_EASY = 10.0f;
    static constexpr float HERO_FLASHBANG_DURATION = 4.0f;
    static constexpr float HERO_FREEZE_TIME = 5.0f;
};

// Bonus drops and the bonus screen; the arrays are indexed by BonusTypes.
class BonusConstants {
public:
    static constexpr EnumArray<BonusTypes, float> BONUS_HIDE_TIMES =
        ByEnum<BonusTypes, float>({0, 30, 20, 80, 25, 25, 10, 20});
    static constexpr float FAST_WALK_ACTIVE_TIME = 40.0f;
    static constexpr float FREEZE_ALL_EFFECT_DURATION = 20.0f;
    // A GOLD bonus is worth a whole percentage of the war's gold, drawn from MIN to MAX inclusive.
    static constexpr int GOLD_PERCENT_MIN = 3;
    static constexpr int GOLD_PERCENT_MAX = 5;
    static constexpr float HERO_STRONG_BULLET_TIME = 45.0f;
    static constexpr EnumArray<BonusTypes, std::string_view> BONUS_NAMES =
        ByEnum<BonusTypes, std::string_view>({
            "NONE",
            "SHIELD",
            "FAST WALK",
            "FREEZE ALL",
            "STRONG BULLET",
            "GHOST EYE",
            "GRENADE",
            "GOLD",
        });
    static constexpr EnumArray<BonusTypes, std::string_view> BONUS_DESCRIPTIONS =
        ByEnum<BonusTypes, std::string_view>({
            "NONE",
            "Provides one-time protection from bullets.",
            "Speeds up the hero",
            "Freezes enemies.",
            "Bullet pierces enemies.",
            "Shows hidden enemies.",
            "GRENADE",
            "Gold drops from enemies.",
        });
    static constexpr EnumArray<BonusTypes, int> BONUS_PRICES =
        ByEnum<BonusTypes, int>({0, 500, 750, 1250, 1000, 500, 0, 500});
    // A war's random bonus count is its enemy count divided by this, remainder dropped.
    static constexpr int BONUS_CREATE_POSSIBILITY_PERCENT = 11;
};

// Positions of the scenes in the scene list; scene changes load by these numbers.
class SceneIndex {
public:
    static constexpr int SPLASH = 0;
    static constexpr int FLAG_SELECTION = 1;
    static constexpr int MENU = 2;
    static constexpr int HERO_UPGRADE = 3;
    static constexpr int WEAPONS_UPGRADE = 4;
    static constexpr int BONUSSES = 5;
    static constexpr int GAME = 7;
    static constexpr int TUTORIAL = 8;
    static constexpr int WEAPONS_UPGRADE_HELP = 9;
};

}  // namespace Constants
