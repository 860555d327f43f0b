/*
 * Pins the game's constants to values written out by hand, so that a slip in a table, number or
 * text fails a test instead of changing the game quietly. Larger groups run as lists of named
 * cases, and the name is printed on failure to point at the constant. Tables that belong to an
 * enum are reached through EnumIndex, which checks the position of an entry along with its
 * content. The store link test is the one that changes shared state, and it puts the old value
 * back before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/Constants.h"

namespace {

using namespace Constants;

// Holds a size already read from its table, so containers of different types and lengths can share
// one list of cases.
struct LengthCase {
    std::string_view name;
    std::size_t length;
    std::size_t expected;
};

TEST(Constants, TableLengths) {
    // The bonus tables are indexed by BonusTypes and the weapon tables by WeaponTypesHero. An
    // entry left out would shift the ones after it and leave the last index past the end, so the
    // lengths are pinned apart from the contents.
    const LengthCase cases[] = {
        {"RATE_US_SHOW_COUNTRY_INDEX", GameConstants::RATE_US_SHOW_COUNTRY_INDEX.size(), 3},
        {"DAILY_GIFT_GOLDS", GameConstants::DAILY_GIFT_GOLDS.size(), 8},
        {"BONUS_HIDE_TIMES", BonusConstants::BONUS_HIDE_TIMES.size(), 8},
        {"BONUS_NAMES", BonusConstants::BONUS_NAMES.size(), 8},
        {"BONUS_DESCRIPTIONS", BonusConstants::BONUS_DESCRIPTIONS.size(), 8},
        {"BONUS_PRICES", BonusConstants::BONUS_PRICES.size(), 8},
        {"GUN_RELOAD_TIMES", EnemyConstants::GUN_RELOAD_TIMES.size(), 11},
        {"THINK_TIME_ROOKIE (easy)", EnemyConstantsEasy::THINK_TIME_ROOKIE.size(), 10},
        {"BUY_DESC", WeaponDescriptions::BUY_DESC.size(), 10},
        {"BUY_TITLE", WeaponDescriptions::BUY_TITLE.size(), 10},
        {"UPGRADE_TITLE", WeaponDescriptions::UPGRADE_TITLE.size(), 10},
        {"UPGRADE_LINES", WeaponDescriptions::UPGRADE_LINES.size(), 10},
        {"UPGRADE_LINES row", WeaponDescriptions::UPGRADE_LINES[0].size(), 3},
        {"HEADER_TOP", TutorialMessages::HEADER_TOP.size(), 7},
        {"DESCRIPTION_TOP", TutorialMessages::DESCRIPTION_TOP.size(), 7},
        {"HEADER_CENTER", TutorialMessages::HEADER_CENTER.size(), 8},
        {"DESCRIPTION_CENTER", TutorialMessages::DESCRIPTION_CENTER.size(), 8},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // wrong length.
    for (const auto& c : cases)
        EXPECT_EQ(c.length, c.expected) << c.name;

    // Walks the enum's own entries, so a kind added there is covered without a new line here.
    // Other tests read index 9 of such tables, which needs the ten entries.
    for (const auto& entry : EnumTraits<EnemyTypes>::ENTRIES) {
        EXPECT_EQ(EnemyConstants::ThinkTimes(entry.value).size(), 10u) << entry.name;
        EXPECT_EQ(EnemyConstants::WaitingTimes(entry.value).size(), 10u) << entry.name;
    }
}

TEST(Constants, RateUsOffersRunFromFirstToLast) {
    // Read from the back the table is 75, 88, 96. That is the ascending order std::is_sorted
    // expects, so passing the reverse iterators proves that the table itself runs downwards.
    const auto& offers = GameConstants::RATE_US_SHOW_COUNTRY_INDEX;
    EXPECT_EQ(offers[0], 96);
    EXPECT_EQ(offers[1], 88);
    EXPECT_EQ(offers[2], 75);
    // Countries are conquered from 99 downwards, so later offers have smaller indices.
    EXPECT_TRUE(std::is_sorted(offers.rbegin(), offers.rend()));
}

// Takes integer and floating-point constants alike, since both convert to double.
struct NumberCase {
    std::string_view name;
    double value;
    double expected;
};

TEST(Constants, NumbersThatAreEasyToMistype) {
    // Inside braces the language lets an integer become a double only if it is a constant
    // expression that fits, so an integer listed here has to be known at compile time.
    const NumberCase cases[] = {
        {"I2F", GameConstants::I2F, 100.0},
        {"TOTAL_TARGET_COUNTRY", GameConstants::TOTAL_TARGET_COUNTRY, 100},
        {"GAME_STATUS_BAR_HELP_SCREEN_SHOW_COUNTRY_INDEX",
         GameConstants::GAME_STATUS_BAR_HELP_SCREEN_SHOW_COUNTRY_INDEX, 100},
        {"GAME_WEAPON_SWITCH_HELP_SCREEN_SHOW_COUNTRY_INDEX",
         GameConstants::GAME_WEAPON_SWITCH_HELP_SCREEN_SHOW_COUNTRY_INDEX, 99},
        {"PLAY_IN_A_ROW_GOLDS", GameConstants::PLAY_IN_A_ROW_GOLDS, 500},
        {"DAILY_GIFT_GOLDS[3]", GameConstants::DAILY_GIFT_GOLDS[3], 90},
        {"DAILY_GIFT_GOLDS[7]", GameConstants::DAILY_GIFT_GOLDS[7], 50},
        {"GRENADE_THROW_GRAVITY", GamePlayConstants::GRENADE_THROW_GRAVITY, -34.0},
        {"GRENADE_THROE_HEIGHT", GamePlayConstants::GRENADE_THROE_HEIGHT, 5.0},
        {"MINE_CREATE_AREA_RADIUS", GamePlayConstants::MINE_CREATE_AREA_RADIUS, 2.85},
        {"HERO_WEAPONS_LOCK_TIME_HARD", GamePlayConstants::HERO_WEAPONS_LOCK_TIME_HARD, 20.0},
        {"HERO_WEAPONS_LOCK_TIME_EASY", GamePlayConstants::HERO_WEAPONS_LOCK_TIME_EASY, 10.0},
        {"MAX_CREATE_ENEMY_COUNT", GamePlayConstants::MAX_CREATE_ENEMY_COUNT, 15},
        {"BONUS_HIDE_TIMES[FREEZE_ALL]", BonusConstants::BONUS_HIDE_TIMES[EnumIndex(BonusTypes::FREEZE_ALL)],
         80},
        {"BONUS_HIDE_TIMES[GRENADE]", BonusConstants::BONUS_HIDE_TIMES[EnumIndex(BonusTypes::GRENADE)], 10},
        {"BONUS_PRICES[FREEZE_ALL]", BonusConstants::BONUS_PRICES[EnumIndex(BonusTypes::FREEZE_ALL)], 1250},
        {"BONUS_PRICES[STRONG_BULLET]", BonusConstants::BONUS_PRICES[EnumIndex(BonusTypes::STRONG_BULLET)],
         1000},
        {"BONUS_PRICES[GRENADE]", BonusConstants::BONUS_PRICES[EnumIndex(BonusTypes::GRENADE)], 0},
        {"BONUS_CREATE_POSSIBILITY_PERCENT", BonusConstants::BONUS_CREATE_POSSIBILITY_PERCENT, 11},
        {"AREA_DEFAULT_SIZE", AreaConstants::AREA_DEFAULT_SIZE, 314.367096},
        {"MAX_AREA_SAFETY", PathConstants::MAX_AREA_SAFETY, 255},
        {"NODE_RADIUS", PathConstants::NODE_RADIUS, 1.0 / 6.0},
        {"NODE_TRESHHOLD", PathConstants::NODE_TRESHHOLD, 2.2},
        {"HERO_CHANGE_POS_DANGER_DISTANCE", DangerConstants::HERO_CHANGE_POS_DANGER_DISTANCE, 100.0},
        {"SHORT_DISTANCE_NODE_COUNT", AIConstants::SHORT_DISTANCE_NODE_COUNT, 12},
        {"ENEMY_CONTROL_DURATION", AIConstants::ENEMY_CONTROL_DURATION, 0.1},
        {"GRENADE_COUNT_MAX", EnemyConstants::GRENADE_COUNT_MAX, 4},
        {"GUN_RELOAD_TIMES[SNIPER]", EnemyConstants::GUN_RELOAD_TIMES[EnumIndex(EnemyTypes::SNIPER)], 1.8},
        {"GUN_RELOAD_TIMES[GHOST]", EnemyConstants::GUN_RELOAD_TIMES[EnumIndex(EnemyTypes::GHOST)], 1.5},
        {"GUN_RELOAD_TIMES[BOSS]", EnemyConstants::GUN_RELOAD_TIMES[EnumIndex(EnemyTypes::BOSS)], 1.2},
        {"MOVE_SPEED_AT_FIRST_BATTLE", EnemyConstantsEasy::MOVE_SPEED_AT_FIRST_BATTLE, 3.0},
        {"MISSILE_SPEED", WeaponConstants::MISSILE_SPEED, 60.0},
        {"INTERSTITIAL_ADS_DURATION", RemoteConstants::INTERSTITIAL_ADS_DURATION, 40},
        {"INTERSTITIAL_ADS_SHOW_COUNTRY_START_INDEX", AdsConstants::INTERSTITIAL_ADS_SHOW_COUNTRY_START_INDEX,
         97},
    };
    // The tolerance absorbs the rounding of constants stored as float: 2.85 as a float is off by
    // about 1e-7 at most, well under 1e-6, whereas 2.86 would fail.
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-6) << c.name;
    // An enum value does not belong in a list of doubles, so it is compared on its own.
    EXPECT_EQ(RemoteConstants::GAME_DIFFICULTY, DifficultyTypes::EASY);
}

TEST(Constants, SceneNumbersSkipSix) {
    // BONUSSES is 5 and GAME is 7. Closing the gap would renumber the last three scenes, and each
    // of them would fail here.
    const NumberCase cases[] = {
        {"SPLASH", SceneIndex::SPLASH, 0},
        {"FLAG_SELECTION", SceneIndex::FLAG_SELECTION, 1},
        {"MENU", SceneIndex::MENU, 2},
        {"HERO_UPGRADE", SceneIndex::HERO_UPGRADE, 3},
        {"WEAPONS_UPGRADE", SceneIndex::WEAPONS_UPGRADE, 4},
        {"BONUSSES", SceneIndex::BONUSSES, 5},
        {"GAME", SceneIndex::GAME, 7},
        {"TUTORIAL", SceneIndex::TUTORIAL, 8},
        {"WEAPONS_UPGRADE_HELP", SceneIndex::WEAPONS_UPGRADE_HELP, 9},
    };
    // Whole numbers this small are exact as doubles, so plain equality is enough.
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(Constants, BonusTexts) {
    // Entries are picked by bonus type and not by a bare number, so a text that slips into a
    // neighbouring slot fails even if its wording is intact.
    const auto& names = BonusConstants::BONUS_NAMES;
    const auto& descriptions = BonusConstants::BONUS_DESCRIPTIONS;
    EXPECT_EQ(names[EnumIndex(BonusTypes::FAST_WALK)], "FAST WALK");
    EXPECT_EQ(names[EnumIndex(BonusTypes::GHOST_EYE)], "GHOST EYE");
    EXPECT_EQ(names[EnumIndex(BonusTypes::GOLD)], "GOLD");
    EXPECT_EQ(descriptions[EnumIndex(BonusTypes::SHIELD)], "Provides one-time protection from bullets.");
    // The only description without a closing full stop.
    EXPECT_EQ(descriptions[EnumIndex(BonusTypes::FAST_WALK)], "Speeds up the hero");
    EXPECT_EQ(descriptions[EnumIndex(BonusTypes::GRENADE)], "GRENADE");
    EXPECT_EQ(descriptions[EnumIndex(BonusTypes::GOLD)], "Gold drops from enemies.");
}

TEST(Constants, MessagesAndKeys) {
    // Punctuation counts too: PLEASE_WAIT ends in two dots and TRY_AGAIN_LATER in none.
    EXPECT_EQ(Messages::YOU_ARE_NOT_GOOD_ENOUGH, "YOU'RE NOT GOOD ENOUGH!");
    EXPECT_EQ(Messages::PLEASE_WAIT, "PLEASE WAIT..");
    EXPECT_EQ(Messages::ONLINE_LOAD_FAILED, "ONLINE LOAD FAILED!");
    EXPECT_EQ(Messages::THIS_IS_YOUR_LAND_NOW, "THIS IS YOUR LAND NOW!");
    EXPECT_EQ(Messages::THIS_IS_YOUR_LAND, "THIS IS YOUR LAND!");
    EXPECT_EQ(Messages::TRY_AGAIN_LATER, "TRY AGAIN LATER");
    EXPECT_EQ(RCParameters::GAME_SEASON_NAME, "game_season_name");
    EXPECT_EQ(RCParameters::GAME_DIFFICULTY_ANDROID, "game_difficulty_android");
    EXPECT_EQ(RCParameters::INTERSTITIAL_ADS_DURATION_ANDROID, "interstitial_ads_duration_android");
    // Letter case is part of the key: the Android keys are all lower case, while these end in
    // capital IOS.
    EXPECT_EQ(RCParameters::GAME_DIFFICULTY_IOS, "game_difficulty_IOS");
    EXPECT_EQ(RCParameters::INTERSTITIAL_ADS_DURATION_IOS, "interstitial_ads_duration_IOS");
}

TEST(Constants, TutorialTexts) {
    // The \n is a line break inside the text and is compared like any other character, so moving
    // the break fails as well.
    EXPECT_EQ(TutorialMessages::DESCRIPTION_TOP[5],
              "TAP! TAP! TAP! (YOU CAN FIRE\nCONCECUTIVELY WITHOUT WAITING)");
    EXPECT_EQ(TutorialMessages::HEADER_TOP[3], "MOVE & SHOT");
    EXPECT_EQ(TutorialMessages::HEADER_CENTER[0], "WELCOME TO\nTRAINING!");
    EXPECT_EQ(TutorialMessages::HEADER_CENTER[1], "WELL DONE!\nTRY SHOT TO TARGETS");
    EXPECT_EQ(TutorialMessages::DESCRIPTION_CENTER[7], "YOU ARE READY FOR WAR!");
    // Only the two plain move steps have no description.
    for (std::size_t i = 0; i < TutorialMessages::DESCRIPTION_TOP.size(); ++i) {
        // Comparing two truth values checks both directions: steps 2 and 4 must be empty, and the
        // others must not be. For i = 5 both sides are false, which passes.
        bool empty = TutorialMessages::DESCRIPTION_TOP[i].empty();
        EXPECT_EQ(empty, i == 2 || i == 4) << "DESCRIPTION_TOP[" << i << "]";
        // Uses the index of DESCRIPTION_TOP on HEADER_TOP, which relies on both having the same
        // length; TableLengths pins both at 7.
        EXPECT_FALSE(TutorialMessages::HEADER_TOP[i].empty()) << "HEADER_TOP[" << i << "]";
    }
    // The centre messages have no such exceptions: header and description must both be filled at
    // each of the 8 steps.
    for (std::size_t i = 0; i < TutorialMessages::HEADER_CENTER.size(); ++i) {
        EXPECT_FALSE(TutorialMessages::HEADER_CENTER[i].empty()) << i;
        EXPECT_FALSE(TutorialMessages::DESCRIPTION_CENTER[i].empty()) << i;
    }
}

// Turns an enum name into words, "SHOT_GUN" into "SHOT GUN". It works on a copy because a
// string_view cannot be written through; a name without underscores comes back unchanged.
std::string Spaced(std::string_view enumName) {
    std::string text(enumName);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// Builds the expected titles from the enum names instead of listing them, so renaming a weapon
// without its titles fails. "GAUSS_GUN" calls for "BUY GAUSS GUN?" and "UPGRADE GAUSS GUN?".
TEST(Constants, WeaponTitlesNameTheirWeapon) {
    for (const auto& entry : EnumTraits<WeaponTypesHero>::ENTRIES) {
        std::size_t i = EnumIndex(entry.value);
        // These two hold their bare enum name in all three tables, so they must skip the question
        // form below.
        if (entry.value == WeaponTypesHero::NONE || entry.value == WeaponTypesHero::KNIFE) {
            EXPECT_EQ(WeaponDescriptions::BUY_TITLE[i], entry.name);
            EXPECT_EQ(WeaponDescriptions::UPGRADE_TITLE[i], entry.name);
            EXPECT_EQ(WeaponDescriptions::BUY_DESC[i], entry.name);
            continue;
        }
        // Spaced returns a std::string, which is what makes joining with the literals by +
        // possible.
        EXPECT_EQ(WeaponDescriptions::BUY_TITLE[i], "BUY " + Spaced(entry.name) + "?");
        EXPECT_EQ(WeaponDescriptions::UPGRADE_TITLE[i], "UPGRADE " + Spaced(entry.name) + "?");
    }
    // Descriptions are free text that cannot be derived from the name, so two of them are pinned
    // word for word.
    EXPECT_EQ(WeaponDescriptions::BUY_DESC[EnumIndex(WeaponTypesHero::FREEZE_CIRCLE)],
              "Freezes the enemy in a certain area for a certain period of time.");
    EXPECT_EQ(WeaponDescriptions::BUY_DESC[EnumIndex(WeaponTypesHero::GRENADE)], "Grenade.");
}

TEST(Constants, UpgradeLabelsEndAsPrinted) {
    const auto& lines = WeaponDescriptions::UPGRADE_LINES;
    // A row belongs to the weapon whose EnumIndex equals the row number, which is how the two
    // capacity rows are recognised below.
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::string_view label : lines[row]) {
            // An empty label ends the whole test here, before its ending is judged.
            ASSERT_FALSE(label.empty()) << "row " << row;
            bool capacityCount =
                row == EnumIndex(WeaponTypesHero::GRENADE) || row == EnumIndex(WeaponTypesHero::MINE);
            // "NONE" can turn up in any row and is therefore known by its text, while the capacity
            // labels are known by their row. "Mine Capacity" and "NONE" take this branch; "Bullet
            // Range: " takes the other.
            if (label == "NONE" || capacityCount) {
                EXPECT_FALSE(label.ends_with(' ')) << label;
            } else {
                // The blank after the colon is required too: "Reload Time:" without it would fail.
                EXPECT_TRUE(label.ends_with(": ")) << label;
            }
        }
    }
    // The loop judged only the endings, so these lines pin the wording and column of a few labels.
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::SHOT_GUN)][0], "Bullet Range: ");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::GAUSS_GUN)][0], "Impact Radius: ");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::MISSILE_RAIN)][1], "Reload Time: ");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::MISSILE_RAIN)][2], "NONE");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::FREEZE_CIRCLE)][0], "Effect Time: ");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::GRENADE)][0], "Grenade Capacity");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::MINE)][0], "Mine Capacity");
    EXPECT_EQ(lines[EnumIndex(WeaponTypesHero::MINE)][1], "NONE");
}

// The tables are held by reference, so a case copies nothing and depends on the EnemyConstants
// tables staying alive.
struct KindCase {
    EnemyTypes type;
    float aim;
    float viewAngle;
    const TimeTable& think;
    const TimeTable& waiting;
};

// The lookups by kind must hand out the table named after that kind.
TEST(EnemyConstantsTest, LookupByKindMatchesNamedValues) {
    using EC = EnemyConstants;
    // Each row repeats one kind in the enum value and in the four constants, so a lookup that
    // returns another kind's differing value fails under the name of the kind that was asked for.
    const KindCase cases[] = {
        {EnemyTypes::ROOKIE, EC::AIM_DEVIATION_RADIUS_ROOKIE, EC::VIEW_ANGLE_ROOKIE, EC::THINK_TIME_ROOKIE,
         EC::WAITING_TIME_ROOKIE},
        {EnemyTypes::NORMAL, EC::AIM_DEVIATION_RADIUS_NORMAL, EC::VIEW_ANGLE_NORMAL, EC::THINK_TIME_NORMAL,
         EC::WAITING_TIME_NORMAL},
        {EnemyTypes::LOCKER, EC::AIM_DEVIATION_RADIUS_LOCKER, EC::VIEW_ANGLE_LOCKER, EC::THINK_TIME_LOCKER,
         EC::WAITING_TIME_LOCKER},
        {EnemyTypes::FLASHBANG, EC::AIM_DEVIATION_RADIUS_FLASHBANG, EC::VIEW_ANGLE_FLASHBANG,
         EC::THINK_TIME_FLASHBANG, EC::WAITING_TIME_FLASHBANG},
        {EnemyTypes::FREEZER, EC::AIM_DEVIATION_RADIUS_FREEZER, EC::VIEW_ANGLE_FREEZER,
         EC::THINK_TIME_FREEZER, EC::WAITING_TIME_FREEZER},
        {EnemyTypes::EXPERT, EC::AIM_DEVIATION_RADIUS_EXPERT, EC::VIEW_ANGLE_EXPERT, EC::THINK_TIME_EXPERT,
         EC::WAITING_TIME_EXPERT},
        {EnemyTypes::SMOKER, EC::AIM_DEVIATION_RADIUS_SMOKER, EC::VIEW_ANGLE_SMOKER, EC::THINK_TIME_SMOKER,
         EC::WAITING_TIME_SMOKER},
        {EnemyTypes::EXPERT_HEAL, EC::AIM_DEVIATION_RADIUS_EXPERT_HEAL, EC::VIEW_ANGLE_EXPERT_HEAL,
         EC::THINK_TIME_EXPERT_HEAL, EC::WAITING_TIME_EXPERT_HEAL},
        {EnemyTypes::SNIPER, EC::AIM_DEVIATION_RADIUS_SNIPER, EC::VIEW_ANGLE_SNIPER, EC::THINK_TIME_SNIPER,
         EC::WAITING_TIME_SNIPER},
        {EnemyTypes::GHOST, EC::AIM_DEVIATION_RADIUS_GHOST, EC::VIEW_ANGLE_GHOST, EC::THINK_TIME_GHOST,
         EC::WAITING_TIME_GHOST},
        {EnemyTypes::BOSS, EC::AIM_DEVIATION_RADIUS_BOSS, EC::VIEW_ANGLE_BOSS, EC::THINK_TIME_BOSS,
         EC::WAITING_TIME_BOSS},
    };
    // Compares the number of rows with the number of enum entries, so a kind added to the enum
    // without a row here stops the test.
    ASSERT_EQ(std::size(cases), EnumCount<EnemyTypes>);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        // Both sides should be the same stored constant with no arithmetic between them, so exact
        // equality is right even for floats.
        EXPECT_EQ(EC::AimDeviationRadius(c.type), c.aim);
        EXPECT_EQ(EC::ViewAngle(c.type), c.viewAngle);
        // The tables are compared by content, not by address.
        EXPECT_EQ(EC::ThinkTimes(c.type), c.think);
        EXPECT_EQ(EC::WaitingTimes(c.type), c.waiting);
        // Zero is excluded and the upper bound is allowed, which matters for waiting: the rookie's
        // table ends at exactly 3.0. The easy rookie's think times, which start at 1.2, are not
        // part of this list.
        for (float t : c.think)
            EXPECT_TRUE(t > 0.0f && t <= 1.0f) << t;
        for (float t : c.waiting)
            EXPECT_TRUE(t > 0.0f && t <= 3.0f) << t;
    }
}

TEST(EnemyConstantsTest, KindValues) {
    using EC = EnemyConstants;
    // A sample of literal values. The lookup test compares constants with each other and would not
    // notice a number changed at its source.
    EXPECT_FLOAT_EQ(EC::AIM_DEVIATION_RADIUS_NORMAL, 5.5f);
    EXPECT_FLOAT_EQ(EC::AIM_DEVIATION_RADIUS_GHOST, 2.5f);
    EXPECT_FLOAT_EQ(EC::AIM_DEVIATION_RADIUS_BOSS, 0.5f);
    EXPECT_FLOAT_EQ(EC::VIEW_ANGLE_SMOKER, 65.0f);
    EXPECT_FLOAT_EQ(EC::VIEW_ANGLE_GHOST, 75.0f);
    // Index 9 is the last of the ten entries.
    EXPECT_FLOAT_EQ(EC::THINK_TIME_ROOKIE[9], 0.8f);
    EXPECT_FLOAT_EQ(EC::WAITING_TIME_ROOKIE[9], 3.0f);
    EXPECT_FLOAT_EQ(EC::WAITING_TIME_NORMAL[7], 1.9f);
    EXPECT_FLOAT_EQ(EC::WAITING_TIME_FREEZER[9], 2.5f);
    EXPECT_FLOAT_EQ(EC::WAITING_TIME_GHOST[0], 0.5f);
    EXPECT_FLOAT_EQ(EC::WAITING_TIME_BOSS[4], 0.7f);
    // Shared tables: several kinds think or wait like another kind.
    EXPECT_EQ(EC::THINK_TIME_FLASHBANG, EC::THINK_TIME_LOCKER);
    EXPECT_EQ(EC::THINK_TIME_FREEZER, EC::THINK_TIME_LOCKER);
    EXPECT_EQ(EC::THINK_TIME_SMOKER, EC::THINK_TIME_NORMAL);
    EXPECT_EQ(EC::THINK_TIME_EXPERT_HEAL, EC::THINK_TIME_EXPERT);
    EXPECT_EQ(EC::WAITING_TIME_LOCKER, EC::WAITING_TIME_NORMAL);
    EXPECT_EQ(EC::WAITING_TIME_EXPERT, EC::WAITING_TIME_FREEZER);
    // Thinking and waiting are shared along different lines: the smoker thinks like NORMAL but
    // waits like ROOKIE, so one grouping cannot be used for both.
    EXPECT_EQ(EC::WAITING_TIME_SMOKER, EC::WAITING_TIME_ROOKIE);
    EXPECT_EQ(EC::WAITING_TIME_SNIPER, EC::WAITING_TIME_ROOKIE);
    // Keeps the groups apart. If the LOCKER and NORMAL think tables became equal, the equalities
    // above would still hold and the difference would be lost unseen.
    EXPECT_NE(EC::THINK_TIME_LOCKER, EC::THINK_TIME_NORMAL);

    EXPECT_FLOAT_EQ(EnemyConstantsEasy::AIM_DEVIATION_RADIUS_ROOKIE, 10.0f);
    EXPECT_FLOAT_EQ(EnemyConstantsEasy::VIEW_ANGLE_ROOKIE, 40.0f);
    // The easy rookie thinks slower first: its table runs downwards.
    EXPECT_FLOAT_EQ(EnemyConstantsEasy::THINK_TIME_ROOKIE[0], 1.2f);
    // Lower than the ordinary rookie's 0.8 at the same index, although this table starts higher.
    EXPECT_FLOAT_EQ(EnemyConstantsEasy::THINK_TIME_ROOKIE[9], 0.7f);
}

TEST(Constants, StoreLinkIsASettingWithADefault) {
    EXPECT_EQ(AppURL::DEFAULT_ANDROID, "https://play.google.com/store/apps/details?id=com.karvelon.game");
    // Holds only while nothing in the process has changed ANDROID before, which is why this test
    // restores it.
    EXPECT_EQ(AppURL::ANDROID, AppURL::DEFAULT_ANDROID);
    // Has to be a copy: a reference or a view would follow the assignment below and lose the old
    // link.
    const std::string saved = AppURL::ANDROID;
    AppURL::ANDROID = "https://example.org/store";
    EXPECT_EQ(AppURL::ANDROID, "https://example.org/store");
    // The checks above are EXPECTs, so a failure there still reaches this line and the changed
    // link does not leak into later tests.
    AppURL::ANDROID = saved;
}

}  // namespace
