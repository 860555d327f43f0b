/*
 * Gives each enumeration fixed numbers and a table pairing its values with their names as text.
 * Every enum is followed by its own specialization of EnumTraits, so a value lives in two places
 * that have to change together: the enumerator and its row in ENTRIES. RND::GetEnum draws a number
 * below an enum's count of names, which suits enums numbered from 0 without gaps;
 * MenuHomeStartScreen is the one here that has a gap. The enums are scoped, so a value of one
 * cannot pass for another, or for a plain integer, without a cast.
 */
#pragma once
// Enumerations of the audio, menu, advertisement, worker-thread and training code.
// The numbers are stored in the player records: never renumber them.
#include <array>
#include <cstdint>

#include "foundation/EnumTraits.h"

namespace Constants {

// Music track.
enum class MusicIndex : int32_t {
    MENU = 0,
    GAME = 1,
};
// An explicit specialization has to be declared before anything makes the compiler instantiate
// EnumTraits for this enum, so the table stays directly behind the enum it describes.
template <>
struct EnumTraits<MusicIndex> {
    // std::to_array counts the rows itself, so a value added to the enum without a row here still
    // compiles and is merely absent from the table. The element type is spelled out because it
    // cannot be deduced from nested braces. A static constexpr member is implicitly inline, so
    // several sources can include this header.
    static constexpr auto ENTRIES = std::to_array<EnumEntry<MusicIndex>>({
        {MusicIndex::MENU, "MENU"},
        {MusicIndex::GAME, "GAME"},
    });
};

// Interface sounds.
enum class SoundIndex : int32_t {
    BUTTON_CLICK = 0,
    // MusicIndex::GAME is 1 as well: a bare number means nothing until it is known which enum it
    // belongs to.
    BUTTON_OK = 1,
};
template <>
struct EnumTraits<SoundIndex> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<SoundIndex>>({
        {SoundIndex::BUTTON_CLICK, "BUTTON_CLICK"},
        {SoundIndex::BUTTON_OK, "BUTTON_OK"},
    });
};

// Battle sounds.
enum class WarSoundIndex : int32_t {
    // The BULLET_ sounds fill 0 to 8 in one run; GUN_EMPTY, 9, is the first number past them.
    BULLET_HAND_GUN = 0,
    BULLET_MACHINE_GUN = 1,
    BULLET_SHOT_GUN = 2,
    BULLET_GAUSS_GUN = 3,
    BULLET_SNIPER = 4,
    BULLET_ROCKET_LAUNCHER = 5,
    BULLET_FLASHBANG = 6,
    BULLET_FREEZE = 7,
    BULLET_LOCKER = 8,
    GUN_EMPTY = 9,
    // The bonus sounds are split: 10 to 13 here, then 27 and 28 near the end. A range test from 10
    // to 13 would miss BONUS_STRONG_BULLET, 27.
    BONUS_FASTWALK = 10,
    BONUS_FREEZE_ALL = 11,
    BONUS_SHIELD_ENABLE = 12,
    BONUS_SHIELD_DISABLE = 13,
    // The text in the table below has this same spelling, so a lookup by name has to use it letter
    // for letter.
    FALSHBANG_EFFECT = 14,
    EXPLOSION_LIGHT = 15,
    EXPLOSION_MEDIUM = 16,
    EXPLOSION_HEAVY = 17,
    MINE_DROP = 18,
    RELOAD = 19,
    WEAPON_LOCK = 20,
    WEAPON_UNLOCK = 21,
    WEAPON_MENU_OPEN = 22,
    WEAPON_MENU_SELECT = 23,
    GOLD = 24,
    MISSILE = 25,
    ICE_AREA = 26,
    BONUS_STRONG_BULLET = 27,
    BONUS_GHOST_EYE = 28,
    DEATH = 29,
    // The numbers run from 0 to 30 without a gap, which makes 31 names; the next free number is
    // therefore 31, equal to the count.
    WHIP = 30,
};
template <>
struct EnumTraits<WarSoundIndex> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<WarSoundIndex>>({
        {WarSoundIndex::BULLET_HAND_GUN, "BULLET_HAND_GUN"},
        {WarSoundIndex::BULLET_MACHINE_GUN, "BULLET_MACHINE_GUN"},
        {WarSoundIndex::BULLET_SHOT_GUN, "BULLET_SHOT_GUN"},
        {WarSoundIndex::BULLET_GAUSS_GUN, "BULLET_GAUSS_GUN"},
        {WarSoundIndex::BULLET_SNIPER, "BULLET_SNIPER"},
        {WarSoundIndex::BULLET_ROCKET_LAUNCHER, "BULLET_ROCKET_LAUNCHER"},
        {WarSoundIndex::BULLET_FLASHBANG, "BULLET_FLASHBANG"},
        {WarSoundIndex::BULLET_FREEZE, "BULLET_FREEZE"},
        {WarSoundIndex::BULLET_LOCKER, "BULLET_LOCKER"},
        {WarSoundIndex::GUN_EMPTY, "GUN_EMPTY"},
        {WarSoundIndex::BONUS_FASTWALK, "BONUS_FASTWALK"},
        {WarSoundIndex::BONUS_FREEZE_ALL, "BONUS_FREEZE_ALL"},
        {WarSoundIndex::BONUS_SHIELD_ENABLE, "BONUS_SHIELD_ENABLE"},
        {WarSoundIndex::BONUS_SHIELD_DISABLE, "BONUS_SHIELD_DISABLE"},
        {WarSoundIndex::FALSHBANG_EFFECT, "FALSHBANG_EFFECT"},
        {WarSoundIndex::EXPLOSION_LIGHT, "EXPLOSION_LIGHT"},
        {WarSoundIndex::EXPLOSION_MEDIUM, "EXPLOSION_MEDIUM"},
        {WarSoundIndex::EXPLOSION_HEAVY, "EXPLOSION_HEAVY"},
        {WarSoundIndex::MINE_DROP, "MINE_DROP"},
        {WarSoundIndex::RELOAD, "RELOAD"},
        {WarSoundIndex::WEAPON_LOCK, "WEAPON_LOCK"},
        {WarSoundIndex::WEAPON_UNLOCK, "WEAPON_UNLOCK"},
        {WarSoundIndex::WEAPON_MENU_OPEN, "WEAPON_MENU_OPEN"},
        {WarSoundIndex::WEAPON_MENU_SELECT, "WEAPON_MENU_SELECT"},
        {WarSoundIndex::GOLD, "GOLD"},
        {WarSoundIndex::MISSILE, "MISSILE"},
        {WarSoundIndex::ICE_AREA, "ICE_AREA"},
        {WarSoundIndex::BONUS_STRONG_BULLET, "BONUS_STRONG_BULLET"},
        {WarSoundIndex::BONUS_GHOST_EYE, "BONUS_GHOST_EYE"},
        {WarSoundIndex::DEATH, "DEATH"},
        {WarSoundIndex::WHIP, "WHIP"},
    });
};

// The two switches of the settings panel.
enum class ButtonSwitchType : int32_t {
    SOUND_ON_OFF = 0,
    MUSIC_ON_OFF = 1,
};
template <>
struct EnumTraits<ButtonSwitchType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<ButtonSwitchType>>({
        {ButtonSwitchType::SOUND_ON_OFF, "SOUND_ON_OFF"},
        {ButtonSwitchType::MUSIC_ON_OFF, "MUSIC_ON_OFF"},
    });
};

// Menu background colour.
enum class BackgroundType : int32_t {
    BLUE = 0,
    RED = 1,
};
template <>
struct EnumTraits<BackgroundType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<BackgroundType>>({
        {BackgroundType::BLUE, "BLUE"},
        {BackgroundType::RED, "RED"},
    });
};

// Which screen the home menu opens with. Number 4 is unused; keep the gap.
enum class MenuHomeStartScreen : int32_t {
    // Being 0, this is what a value-initialized MenuHomeStartScreen holds, not MENU_HOME, so the
    // start screen has to be set explicitly.
    WEAPON_UPGRADE_HELP = 0,
    MENU_HOME_BUTTONS_HELP = 1,
    DAILY_GIFT = 2,
    PLAYED_IN_A_ROW_GOLDS_GIFT = 3,
    // With 4 skipped, six names cover the numbers 0 to 6, and the count is not one past the last.
    // A draw below 6, as in RND::GetEnum, could give the nameless 4 and could not give MENU_HOME,
    // 6.
    RATE_US = 5,
    MENU_HOME = 6,
};
template <>
struct EnumTraits<MenuHomeStartScreen> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<MenuHomeStartScreen>>({
        {MenuHomeStartScreen::WEAPON_UPGRADE_HELP, "WEAPON_UPGRADE_HELP"},
        {MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP, "MENU_HOME_BUTTONS_HELP"},
        {MenuHomeStartScreen::DAILY_GIFT, "DAILY_GIFT"},
        {MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT, "PLAYED_IN_A_ROW_GOLDS_GIFT"},
        {MenuHomeStartScreen::RATE_US, "RATE_US"},
        {MenuHomeStartScreen::MENU_HOME, "MENU_HOME"},
    });
};

// Home menu help pages.
enum class MenuHomeHelpTypes : int32_t {
    BUY_WEAPON = 0,
    MENU_HOME_BUTTONS = 1,
};
template <>
struct EnumTraits<MenuHomeHelpTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<MenuHomeHelpTypes>>({
        {MenuHomeHelpTypes::BUY_WEAPON, "BUY_WEAPON"},
        {MenuHomeHelpTypes::MENU_HOME_BUTTONS, "MENU_HOME_BUTTONS"},
    });
};

// Menu popups.
enum class PopupType : int32_t {
    // The _CONFIRM popups are 1 to 6; this one and CHANGE_HERO_NAME, 7, stand on either side of
    // them.
    NOT_ENOUGH_GOLD = 0,
    HERO_UPGRADE_CONFIRM = 1,
    OPEN_NEW_SLOT_CONFIRM = 2,
    WEAPON_UPGRADE_CONFIRM = 3,
    WEAPON_BUY_CONFIRM = 4,
    UNLOCK_SKIN_CONFIRM = 5,
    BONUS_BUY_CONFIRM = 6,
    CHANGE_HERO_NAME = 7,
};
template <>
struct EnumTraits<PopupType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<PopupType>>({
        {PopupType::NOT_ENOUGH_GOLD, "NOT_ENOUGH_GOLD"},
        {PopupType::HERO_UPGRADE_CONFIRM, "HERO_UPGRADE_CONFIRM"},
        {PopupType::OPEN_NEW_SLOT_CONFIRM, "OPEN_NEW_SLOT_CONFIRM"},
        {PopupType::WEAPON_UPGRADE_CONFIRM, "WEAPON_UPGRADE_CONFIRM"},
        {PopupType::WEAPON_BUY_CONFIRM, "WEAPON_BUY_CONFIRM"},
        {PopupType::UNLOCK_SKIN_CONFIRM, "UNLOCK_SKIN_CONFIRM"},
        {PopupType::BONUS_BUY_CONFIRM, "BONUS_BUY_CONFIRM"},
        {PopupType::CHANGE_HERO_NAME, "CHANGE_HERO_NAME"},
    });
};

// Outcome of a hero name change.
enum class ChangeNameResults : int32_t {
    // Three outcomes do not fit a bool: cast to one, COMPLETE and LOCAL both become true and can
    // no longer be told apart. A value-initialized result reads as FAILED.
    FAILED = 0,
    COMPLETE = 1,
    LOCAL = 2,
};
template <>
struct EnumTraits<ChangeNameResults> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<ChangeNameResults>>({
        {ChangeNameResults::FAILED, "FAILED"},
        {ChangeNameResults::COMPLETE, "COMPLETE"},
        {ChangeNameResults::LOCAL, "LOCAL"},
    });
};

// What a rewarded advertisement pays for.
enum class RewardType : int32_t {
    DOUBLE_GOLDS_VICTORY = 0,
    DOUBLE_GOLDS_DAILY_GIFT_SPIN = 1,
    DOUBLE_GOLDS_PLAY_IN_A_ROW = 2,
    // The _BONUS rewards are 3, 4 and 6, with UNLOCK_COUNTRY at 5 between them, so test for them
    // by name and not by range. The DOUBLE_GOLDS_ rewards do form one run, 0 to 2.
    HERO_UP_BONUS = 3,
    WEAPON_UP_BONUS = 4,
    UNLOCK_COUNTRY = 5,
    BONUS_SCREEN_BONUS = 6,
};
template <>
struct EnumTraits<RewardType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<RewardType>>({
        {RewardType::DOUBLE_GOLDS_VICTORY, "DOUBLE_GOLDS_VICTORY"},
        {RewardType::DOUBLE_GOLDS_DAILY_GIFT_SPIN, "DOUBLE_GOLDS_DAILY_GIFT_SPIN"},
        {RewardType::DOUBLE_GOLDS_PLAY_IN_A_ROW, "DOUBLE_GOLDS_PLAY_IN_A_ROW"},
        {RewardType::HERO_UP_BONUS, "HERO_UP_BONUS"},
        {RewardType::WEAPON_UP_BONUS, "WEAPON_UP_BONUS"},
        {RewardType::UNLOCK_COUNTRY, "UNLOCK_COUNTRY"},
        {RewardType::BONUS_SCREEN_BONUS, "BONUS_SCREEN_BONUS"},
    });
};

// Kind of enemy worker thread.
enum class ThreadTypes : int32_t {
    THREAD_THINK = 0,
    THREAD_PATH_FIND = 1,
};
template <>
struct EnumTraits<ThreadTypes> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<ThreadTypes>>({
        {ThreadTypes::THREAD_THINK, "THREAD_THINK"},
        {ThreadTypes::THREAD_PATH_FIND, "THREAD_PATH_FIND"},
    });
};

// Battle help screens.
enum class GameHelpScreens : int32_t {
    // The numbers do not follow the order of play. GameConstants ties the status bar help to
    // country index 100, the first battle, and the weapon switch help to 99, the next one, so
    // STATUS_BAR, 1, belongs to the earlier index.
    WEAPON_SWITCH = 0,
    STATUS_BAR = 1,
};
template <>
struct EnumTraits<GameHelpScreens> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<GameHelpScreens>>({
        {GameHelpScreens::WEAPON_SWITCH, "WEAPON_SWITCH"},
        {GameHelpScreens::STATUS_BAR, "STATUS_BAR"},
    });
};

// Training box animations.
enum class TBoxAnimateType : int32_t {
    // Direction and extent can be read from the number: halved, it gives 0 for up and 1 for down,
    // and the remainder is 0 for full and 1 for half. DOWN_HALF is 3, so 3 / 2 = 1 and 3 % 2 = 1.
    UP_FULL = 0,
    UP_HALF = 1,
    DOWN_FULL = 2,
    DOWN_HALF = 3,
};
template <>
struct EnumTraits<TBoxAnimateType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<TBoxAnimateType>>({
        {TBoxAnimateType::UP_FULL, "UP_FULL"},
        {TBoxAnimateType::UP_HALF, "UP_HALF"},
        {TBoxAnimateType::DOWN_FULL, "DOWN_FULL"},
        {TBoxAnimateType::DOWN_HALF, "DOWN_HALF"},
    });
};

// Training triggers.
enum class TriggerType : int32_t {
    T_BOX = 0,
    TARGET = 1,
    // Unrelated to SceneIndex::TUTORIAL, which is 8 and numbers a scene.
    TUTORIAL = 2,
};
template <>
struct EnumTraits<TriggerType> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<TriggerType>>({
        {TriggerType::T_BOX, "T_BOX"},
        {TriggerType::TARGET, "TARGET"},
        {TriggerType::TUTORIAL, "TUTORIAL"},
    });
};

// Where a training message stands.
enum class MessagePosition : int32_t {
    // A value-initialized position is TOP, so CENTER has to be chosen explicitly.
    TOP = 0,
    CENTER = 1,
};
template <>
struct EnumTraits<MessagePosition> {
    static constexpr auto ENTRIES = std::to_array<EnumEntry<MessagePosition>>({
        {MessagePosition::TOP, "TOP"},
        {MessagePosition::CENTER, "CENTER"},
    });
};
}  // namespace Constants
