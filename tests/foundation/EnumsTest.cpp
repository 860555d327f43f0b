// The enumeration numbers are stored in the player records, so they are checked
// against the numbers the records were written with.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/Constants.h"

namespace {

using namespace Constants;

// One row of the count table. The name is only printed when a row fails; the test itself compares
// the two numbers.
struct EnumShape {
    std::string_view name;
    // Filled from the EnumCount template, so it follows the enumeration whenever a value is added
    // or removed.
    std::size_t count;
    // Typed by hand and deliberately not derived from the enumeration, because a derived number
    // would change along with the mistake it has to catch.
    std::size_t expectedCount;
};

// Adding or removing a value in a listed enumeration fails here until the number in its row is
// changed as well. That makes such a change a conscious step, which matters because stored numbers
// depend on it. A count alone does not notice two values trading places; the table of single
// numbers further down covers part of that.
TEST(Enums, CountOfEveryEnumeration) {
    // A count is not the same as the highest number plus one. MenuHomeStartScreen has 6 values
    // while its MENU_HOME is number 6, because 4 is left out. EnemyTypes has 11 values and ends at
    // BOSS with 10, so it runs from 0 without a gap.
    const EnumShape shapes[] = {
        {"EnemyTypes", EnumCount<EnemyTypes>, 11},
        {"WeaponTypesHero", EnumCount<WeaponTypesHero>, 10},
        {"WeaponTypesEnemy", EnumCount<WeaponTypesEnemy>, 8},
        {"BulletTypes", EnumCount<BulletTypes>, 10},
        {"BonusTypes", EnumCount<BonusTypes>, 8},
        {"WeatherTypes", EnumCount<WeatherTypes>, 4},
        {"DayTimeTypes", EnumCount<DayTimeTypes>, 2},
        {"GroundTypes", EnumCount<GroundTypes>, 6},
        {"ObstacleSizeType", EnumCount<ObstacleSizeType>, 7},
        {"HeroAnimationLayers", EnumCount<HeroAnimationLayers>, 7},
        {"EnemyAnimationLayers", EnumCount<EnemyAnimationLayers>, 4},
        {"SKINS", EnumCount<SKINS>, 9},
        {"Directions", EnumCount<Directions>, 4},
        {"HeroUpgradeType", EnumCount<HeroUpgradeType>, 4},
        {"GridValues", EnumCount<GridValues>, 4},
        {"DecideRoots", EnumCount<DecideRoots>, 4},
        {"DecideWaits", EnumCount<DecideWaits>, 3},
        {"DecideShots", EnumCount<DecideShots>, 3},
        {"DecideMoves", EnumCount<DecideMoves>, 18},
        {"DistanceType", EnumCount<DistanceType>, 3},
        {"ControlTypes", EnumCount<ControlTypes>, 3},
        {"Qualities", EnumCount<Qualities>, 3},
        {"CountryStatus", EnumCount<CountryStatus>, 4},
        {"GlobeStatus", EnumCount<GlobeStatus>, 3},
        {"DifficultyTypes", EnumCount<DifficultyTypes>, 2},
        {"MusicIndex", EnumCount<MusicIndex>, 2},
        {"SoundIndex", EnumCount<SoundIndex>, 2},
        {"WarSoundIndex", EnumCount<WarSoundIndex>, 31},
        {"ButtonSwitchType", EnumCount<ButtonSwitchType>, 2},
        {"BackgroundType", EnumCount<BackgroundType>, 2},
        {"MenuHomeStartScreen", EnumCount<MenuHomeStartScreen>, 6},
        {"MenuHomeHelpTypes", EnumCount<MenuHomeHelpTypes>, 2},
        {"PopupType", EnumCount<PopupType>, 8},
        {"ChangeNameResults", EnumCount<ChangeNameResults>, 3},
        {"RewardType", EnumCount<RewardType>, 7},
        {"ThreadTypes", EnumCount<ThreadTypes>, 2},
        {"GameHelpScreens", EnumCount<GameHelpScreens>, 2},
        {"TBoxAnimateType", EnumCount<TBoxAnimateType>, 4},
        {"TriggerType", EnumCount<TriggerType>, 3},
        {"MessagePosition", EnumCount<MessagePosition>, 2},
    };
    // EXPECT rather than ASSERT lets the loop carry on after a mismatch, so one run reports every
    // row that is off.
    for (const auto& shape : shapes) {
        EXPECT_EQ(shape.count, shape.expectedCount) << shape.name;
    }
}

// These are compile-time checks: a different underlying type stops the build instead of failing a
// run. They compare the exact type, so an unsigned or a narrower integer is refused even when all
// the present numbers would fit in it.
TEST(Enums, AreThirtyTwoBitSigned) {
    static_assert(std::is_same_v<std::underlying_type_t<EnemyTypes>, int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<DecideMoves>, int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<MenuHomeStartScreen>, int32_t>);
    static_assert(std::is_same_v<std::underlying_type_t<MessagePosition>, int32_t>);
}

// One named value with the number it must have. The value is already converted to an integer, so
// rows from different enumerations can share one array.
struct NumberCase {
    std::string_view name;
    int32_t value;
    // A literal on purpose. If a row fails after values were reordered, changing this number to
    // match also changes the meaning of numbers that are already stored.
    int32_t expected;
};

// Turns a value of an enumeration into its signed 32-bit number. The cast fits the underlying type
// asserted above, so no number is cut short.
template <typename E>
constexpr int32_t N(E value) {
    return static_cast<int32_t>(value);
}

// Pins single numbers that a matching count would not protect. Inserting a value in the middle of
// an enumeration shifts those numbered by position after it, and the rows for late or last values
// then fail.
TEST(Enums, NumbersThatAreEasyToGetWrong) {
    // Several rows guard against a plausible wrong guess. HAND_GUN is 0 among the enemy weapons
    // but 1 among the bullets, ROCKET_LAUNCHER is 5 while SNIPER_GUN is 9, and RATE_US is 5 rather
    // than 4 because the start screens skip a number. The last rows of an enumeration also work
    // with its count: SNIPER_TO_OUTSIDE at 17 agrees with 18 moves numbered from 0.
    const NumberCase cases[] = {
        {"EnemyTypes::EXPERT_HEAL", N(EnemyTypes::EXPERT_HEAL), 7},
        {"EnemyTypes::BOSS", N(EnemyTypes::BOSS), 10},
        {"WeaponTypesHero::MINE", N(WeaponTypesHero::MINE), 9},
        {"WeaponTypesEnemy::HAND_GUN", N(WeaponTypesEnemy::HAND_GUN), 0},
        {"WeaponTypesEnemy::SMOKE_BOMB", N(WeaponTypesEnemy::SMOKE_BOMB), 7},
        {"BulletTypes::SNIPER_GUN", N(BulletTypes::SNIPER_GUN), 9},
        {"BulletTypes::ROCKET_LAUNCHER", N(BulletTypes::ROCKET_LAUNCHER), 5},
        {"BonusTypes::GOLD", N(BonusTypes::GOLD), 7},
        {"GroundTypes::DIRT", N(GroundTypes::DIRT), 5},
        {"ObstacleSizeType::_2x2", N(ObstacleSizeType::_2x2), 4},
        {"ObstacleSizeType::_3X2", N(ObstacleSizeType::_3X2), 5},
        {"ObstacleSizeType::_3x3", N(ObstacleSizeType::_3x3), 6},
        {"HeroAnimationLayers::DEATH", N(HeroAnimationLayers::DEATH), 6},
        {"EnemyAnimationLayers::DEATH", N(EnemyAnimationLayers::DEATH), 3},
        {"SKINS::YELLOW", N(SKINS::YELLOW), 8},
        {"Directions::LEFT", N(Directions::LEFT), 3},
        {"GridValues::TARGET_POS", N(GridValues::TARGET_POS), 3},
        {"DecideMoves::ESCAPE_FROM_GRENADE", N(DecideMoves::ESCAPE_FROM_GRENADE), 11},
        {"DecideMoves::SNIPER_SHORT_AT_OUTSIDE", N(DecideMoves::SNIPER_SHORT_AT_OUTSIDE), 12},
        {"DecideMoves::SNIPER_TO_OUTSIDE", N(DecideMoves::SNIPER_TO_OUTSIDE), 17},
        {"DistanceType::FAR_AWAY", N(DistanceType::FAR_AWAY), 2},
        {"ControlTypes::JOYSTICK_FIXED", N(ControlTypes::JOYSTICK_FIXED), 2},
        {"CountryStatus::CONQUERED", N(CountryStatus::CONQUERED), 3},
        {"GlobeStatus::HERO_CONQUERED", N(GlobeStatus::HERO_CONQUERED), 2},
        {"DifficultyTypes::NORMAL", N(DifficultyTypes::NORMAL), 1},
        {"WarSoundIndex::FALSHBANG_EFFECT", N(WarSoundIndex::FALSHBANG_EFFECT), 14},
        {"WarSoundIndex::BONUS_STRONG_BULLET", N(WarSoundIndex::BONUS_STRONG_BULLET), 27},
        {"WarSoundIndex::WHIP", N(WarSoundIndex::WHIP), 30},
        {"MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT",
         N(MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT), 3},
        {"MenuHomeStartScreen::RATE_US", N(MenuHomeStartScreen::RATE_US), 5},
        {"MenuHomeStartScreen::MENU_HOME", N(MenuHomeStartScreen::MENU_HOME), 6},
        {"PopupType::CHANGE_HERO_NAME", N(PopupType::CHANGE_HERO_NAME), 7},
        {"ChangeNameResults::LOCAL", N(ChangeNameResults::LOCAL), 2},
        {"RewardType::BONUS_SCREEN_BONUS", N(RewardType::BONUS_SCREEN_BONUS), 6},
        {"ThreadTypes::THREAD_PATH_FIND", N(ThreadTypes::THREAD_PATH_FIND), 1},
        {"GameHelpScreens::STATUS_BAR", N(GameHelpScreens::STATUS_BAR), 1},
        {"TBoxAnimateType::DOWN_HALF", N(TBoxAnimateType::DOWN_HALF), 3},
        {"TriggerType::TUTORIAL", N(TriggerType::TUTORIAL), 2},
        {"MessagePosition::CENTER", N(MessagePosition::CENTER), 1},
    };
    // The name is streamed into the message because the two integers alone would not tell which
    // row failed.
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
}

// Names are unique, numbers ascend, and every name maps back to its value.
template <typename E>
void ExpectWellFormedNames(std::string_view enumName) {
    // Every failure inside this helper is reported with the enumeration's name. Without it the
    // messages would look alike, since all the instantiations share the same source lines.
    SCOPED_TRACE(std::string(enumName));
    // Holds views, not copies, so the entry names have to stay alive for the whole loop.
    std::set<std::string_view> names;
    // Starting at -1 lets the first entry be number 0 and refuses a negative one.
    int32_t previous = -1;
    for (const auto& entry : EnumTraits<E>::ENTRIES) {
        EXPECT_FALSE(entry.name.empty());
        // The insert reports false in its second member when the name is already in the set, which
        // is how a duplicate is found.
        EXPECT_TRUE(names.insert(entry.name).second) << "duplicate name " << entry.name;
        // The comparison is strict, so two names for one number fail as well as entries out of
        // order. Gaps are allowed: the start screens go from 3 to 5.
        EXPECT_GT(static_cast<int32_t>(entry.value), previous) << entry.name;
        previous = static_cast<int32_t>(entry.value);
        EXPECT_EQ(EnumName(entry.value), entry.name);
        auto back = EnumFromName<E>(entry.name);
        // This has to be an ASSERT, because the next line reads the optional. It returns from this
        // helper only, so the enumerations after this one are still checked.
        ASSERT_TRUE(back.has_value()) << entry.name;
        EXPECT_EQ(*back, entry.value);
    }
}

// Each enumeration has to be listed by hand, as the language offers no way to walk over types by
// itself. The list matches the one in the count table, and a new enumeration needs a line in both.
// The name is passed as text because the template cannot print its own type argument.
TEST(Enums, NamesAreUniqueAndRoundTrip) {
    ExpectWellFormedNames<EnemyTypes>("EnemyTypes");
    ExpectWellFormedNames<WeaponTypesHero>("WeaponTypesHero");
    ExpectWellFormedNames<WeaponTypesEnemy>("WeaponTypesEnemy");
    ExpectWellFormedNames<BulletTypes>("BulletTypes");
    ExpectWellFormedNames<BonusTypes>("BonusTypes");
    ExpectWellFormedNames<WeatherTypes>("WeatherTypes");
    ExpectWellFormedNames<DayTimeTypes>("DayTimeTypes");
    ExpectWellFormedNames<GroundTypes>("GroundTypes");
    ExpectWellFormedNames<ObstacleSizeType>("ObstacleSizeType");
    ExpectWellFormedNames<HeroAnimationLayers>("HeroAnimationLayers");
    ExpectWellFormedNames<EnemyAnimationLayers>("EnemyAnimationLayers");
    ExpectWellFormedNames<SKINS>("SKINS");
    ExpectWellFormedNames<Directions>("Directions");
    ExpectWellFormedNames<HeroUpgradeType>("HeroUpgradeType");
    ExpectWellFormedNames<GridValues>("GridValues");
    ExpectWellFormedNames<DecideRoots>("DecideRoots");
    ExpectWellFormedNames<DecideWaits>("DecideWaits");
    ExpectWellFormedNames<DecideShots>("DecideShots");
    ExpectWellFormedNames<DecideMoves>("DecideMoves");
    ExpectWellFormedNames<DistanceType>("DistanceType");
    ExpectWellFormedNames<ControlTypes>("ControlTypes");
    ExpectWellFormedNames<Qualities>("Qualities");
    ExpectWellFormedNames<CountryStatus>("CountryStatus");
    ExpectWellFormedNames<GlobeStatus>("GlobeStatus");
    ExpectWellFormedNames<DifficultyTypes>("DifficultyTypes");
    ExpectWellFormedNames<MusicIndex>("MusicIndex");
    ExpectWellFormedNames<SoundIndex>("SoundIndex");
    ExpectWellFormedNames<WarSoundIndex>("WarSoundIndex");
    ExpectWellFormedNames<ButtonSwitchType>("ButtonSwitchType");
    ExpectWellFormedNames<BackgroundType>("BackgroundType");
    ExpectWellFormedNames<MenuHomeStartScreen>("MenuHomeStartScreen");
    ExpectWellFormedNames<MenuHomeHelpTypes>("MenuHomeHelpTypes");
    ExpectWellFormedNames<PopupType>("PopupType");
    ExpectWellFormedNames<ChangeNameResults>("ChangeNameResults");
    ExpectWellFormedNames<RewardType>("RewardType");
    ExpectWellFormedNames<ThreadTypes>("ThreadTypes");
    ExpectWellFormedNames<GameHelpScreens>("GameHelpScreens");
    ExpectWellFormedNames<TBoxAnimateType>("TBoxAnimateType");
    ExpectWellFormedNames<TriggerType>("TriggerType");
    ExpectWellFormedNames<MessagePosition>("MessagePosition");
}

// Covers what the round trip cannot show, since that only feeds in names that exist: wrong case,
// unknown text and a number without a name.
TEST(Enums, NameLookupIsExactAndHandlesUnknowns) {
    EXPECT_EQ(EnumName(EnemyTypes::EXPERT_HEAL), "EXPERT_HEAL");
    // This name has a capital X while its neighbours _2x2 and _3x3 have a small one. The spelling
    // is part of the lookup, so evening it out would break text that uses the present form.
    EXPECT_EQ(EnumName(ObstacleSizeType::_3X2), "_3X2");
    EXPECT_EQ(EnumFromName<EnemyTypes>("BOSS"), EnemyTypes::BOSS);
    // The same spelling names different numbers in different enumerations.
    EXPECT_EQ(N(*EnumFromName<BulletTypes>("HAND_GUN")), 1);
    // The template argument decides which table is searched, so a name must be looked up together
    // with its enumeration.
    EXPECT_EQ(N(*EnumFromName<WeaponTypesEnemy>("HAND_GUN")), 0);
    // The lookup respects case, and a miss gives an empty optional rather than a default value.
    EXPECT_FALSE(EnumFromName<EnemyTypes>("rookie").has_value());
    // Differs from the real name only in the case of the x, and still has to miss.
    EXPECT_FALSE(EnumFromName<ObstacleSizeType>("_3x2").has_value());
    EXPECT_FALSE(EnumFromName<EnemyTypes>("").has_value());
    // The unused number of the home menu's start screens has no name.
    EXPECT_EQ(EnumName(static_cast<MenuHomeStartScreen>(4)), "");
}

// The index is the value's own number, not its position among the entries. The two would part
// after a gap: MENU_HOME is the sixth entry but has number 6, not 5. An array indexed this way
// therefore needs room up to the highest number.
TEST(Enums, EnumIndexIsTheNumber) {
    // Being usable in static_assert shows that the index can be worked out at compile time.
    static_assert(EnumIndex(EnemyTypes::ROOKIE) == 0);
    static_assert(EnumIndex(EnemyTypes::BOSS) == 10);
    static_assert(EnumIndex(BonusTypes::GOLD) == 7);
    EXPECT_EQ(EnumIndex(WeaponTypesHero::FREEZE_CIRCLE), 7u);
}

}  // namespace
