// Records as stored: every field by its name, strict types, defaults for what is absent.
#include "DataTestSupport.h"
#include "data/JSonList.h"
#include "data/JsonDateTime.h"
#include "data/RecordJson.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::ControlTypes;
using Constants::CountryStatus;
using Constants::WeaponTypesHero;
using nlohmann::json;

// The record goes through text and back, not just through a JSON object, so escaping and number
// formatting are covered too. A refusal is only a non-fatal failure here, so the caller's
// comparison still runs.
template <class T>
T RoundTrip(const T& record) {
    json stored = json::parse(RecordToJson(record).dump());
    T back{};
    std::string error = RecordFromJson(stored, back);
    EXPECT_EQ(error, "");
    return back;
}

TEST(RecordJson, EveryRecordComesBackFieldForField) {
    // A field left at its default would compare equal even if it was never stored, so a field
    // added here needs a value of its own, as VERSION has 3 against its default of -1.
    DefaultData d;
    d.VERSION = 3;
    d.IS_SOUND_ON = false;
    d.IS_TUTORIAL_COMPLETED = true;
    d.RATE_US_SCREEN_SHOW_COUNTRY_INDEX = 88;
    d.CONTROL_TYPE = ControlTypes::SWIPE;
    d.QUALITY = Constants::Qualities::HIGH;
    d.GAME_SEASON = "SEASON 2025";
    d.TOTAL_WAR_COUNT = 17;
    d.GAME_DIFFICULTY = Constants::DifficultyTypes::EASY;
    d.INTERSTITIAL_ADS_DURATION = 55;
    d.LAST_COUNTRY_READY_INDEX = 4;
    EXPECT_EQ(RoundTrip(d), d);

    CountriesData c;
    c.COUNTRY_STATUSES.assign(100, CountryStatus::LOCKED);
    c.COUNTRY_STATUSES[99] = CountryStatus::CONQUERED;
    c.COUNTRY_STATUSES[98] = CountryStatus::CURRENT;
    c.COUNTRY_STATUSES[40] = CountryStatus::UNCONQUERED;
    c.CONQUERED_TIMES.assign(100, -1);
    c.CONQUERED_TIMES[99] = 73;
    EXPECT_EQ(RoundTrip(c), c);

    HeroData h;
    h.HERO_NAME = "HERO_004217";
    h.CURRENT_COUNTRY_INDEX = 97;
    h.LIFE_CURRENT = 5;
    h.SPEED_CURRENT = 425;
    h.GOLD = -20;
    h.IS_SHOT_GUN_OPEN = true;
    h.WEAPON_SLOT_OPENED_MAX = 3;
    h.WEAPON_SLOT_GUNS = {WeaponTypesHero::HAND_GUN, WeaponTypesHero::MINE, WeaponTypesHero::NONE};
    h.SKIN = Constants::SKINS::OLIVE;
    h.IS_SKIN_OPENED = {true, false, false, false, false, false, false, true, false};
    EXPECT_EQ(RoundTrip(h), h);

    GaussGunUpgradeData g;
    g.BULLET_SPEED = 3000;
    g.BULLET_IMPACT_RADIUS_CURRENT = 175;
    g.RELOAD_TIME_SINGLE_UPGRADE_VALUE = -20;
    g.DAMAGE = 100;
    g.UPGRADE_LEVEL = 2;
    EXPECT_EQ(RoundTrip(g), g);

    DailyGiftData daily;
    // Dates are kept as JSON text inside a JSON string, so the inner quotes have to survive
    // escaping in the dump and unescaping in the parse.
    daily.LAST_PLAYED_DATE = "{\"value\":1}";
    daily.PLAYED_IN_A_ROW_DATES = {"{\"value\":2}", "{\"value\":3}"};
    daily.IS_DAILY_GIFT_FIRST_TIME_SHOWED = true;
    EXPECT_EQ(RoundTrip(daily), daily);

    BonusData bonus;
    bonus.IS_GHOST_EYE_PURCHASED = true;
    EXPECT_EQ(RoundTrip(bonus), bonus);
}

TEST(RecordJson, FieldsAreStoredByTheirNamesInDeclarationOrder) {
    MissileRainUpgradeData record;
    std::vector<std::string> keys;
    // The object needs a name because items() only refers to it; before C++23 a loop over the
    // items of a temporary would read a destroyed object. The ordered type matters as well: plain
    // json sorts its keys, which would put BUY_PRICE first.
    const nlohmann::ordered_json stored = RecordToJson(record);
    for (const auto& item : stored.items())
        keys.push_back(item.key());
    const std::vector<std::string> expected = {"MISSILE_COUNT_START",
                                               "MISSILE_COUNT_MAX",
                                               "MISSILE_COUNT_SINGLE_UPGRADE_VALUE",
                                               "MISSILE_COUNT_CURRENT",
                                               "RELOAD_TIME_START",
                                               "RELOAD_TIME_MIN",
                                               "RELOAD_TIME_SINGLE_UPGRADE_VALUE",
                                               "RELOAD_TIME_CURRENT",
                                               "UPGRADE_PRICE",
                                               "BUY_PRICE",
                                               "TOTAL_UPGRADE_COUNT",
                                               "UPGRADE_LEVEL"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(RecordToJson(DefaultData{}).begin().key(), "VERSION");
    // The count is pinned, so adding a field to HeroData or removing one changes this number too.
    EXPECT_EQ(RecordToJson(HeroData{}).size(), 43u);
}

TEST(RecordJson, AbsentAndNullFieldsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    DefaultData d;
    // One document covers three cases: a real value is taken, a null leaves the default in place,
    // and an unknown name is skipped without an error.
    ASSERT_EQ(
        RecordFromJson(json::parse(R"({"IS_MUSIC_ON": false, "GAME_SEASON": null, "LATER_FIELD": [1]})"), d),
        "");
    DefaultData expected;
    expected.IS_MUSIC_ON = false;
    EXPECT_EQ(d, expected);
    // The comparison above holds for any set of defaults, so these literals pin them. Start-up
    // builds on them: an absent TOTAL_WAR_COUNT reads as -1 and is then repaired to 0.
    EXPECT_EQ(d.VERSION, -1);
    EXPECT_EQ(d.CONTROL_TYPE, ControlTypes::JOYSTICK_DYNAMIC);
    EXPECT_EQ(d.TOTAL_WAR_COUNT, -1);

    CountriesData c;
    ASSERT_EQ(RecordFromJson(json::object(), c), "");
    EXPECT_TRUE(c.COUNTRY_STATUSES.empty()) << "absent lists stay absent for the start-up repairs";
}

TEST(RecordJson, AWronglyTypedFieldMakesTheRecordUnusable) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Being a number is not enough: 1.5 has a fraction and 99999999999 exceeds the 32-bit limit of
    // 2147483647, and both are refused instead of being cut to fit.
    const Case defaultCases[] = {
        {R"({"IS_SOUND_ON": "yes"})", "field IS_SOUND_ON must be a bool, found string \"yes\""},
        {R"({"VERSION": 1.5})", "field VERSION must be an int"},
        {R"({"VERSION": 99999999999})", "field VERSION must be an int"},
        {R"({"CONTROL_TYPE": 7})", "field CONTROL_TYPE must be a value of its enumeration"},
        {R"({"GAME_SEASON": 2022})", "field GAME_SEASON must be a string"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : defaultCases) {
        DefaultData d;
        EXPECT_NE(RecordFromJson(json::parse(c.json), d).find(c.expected), std::string::npos) << c.json;
    }
    HeroData h;
    EXPECT_NE(
        RecordFromJson(json::parse(R"({"WEAPON_SLOT_GUNS": [2, "KNIFE"]})"), h).find("WEAPON_SLOT_GUNS"),
        std::string::npos);
    EXPECT_NE(RecordFromJson(json::parse(R"({"IS_SKIN_OPENED": true})"), h).find("must be a list"),
              std::string::npos);
    CountriesData c;
    EXPECT_NE(
        RecordFromJson(json::parse(R"({"COUNTRY_STATUSES": [0, 0, 2]})"), c).find("has 3 entries, not 100"),
        std::string::npos);
    // This list is wrong in two ways, with one entry instead of 100 and a value outside the
    // enumeration; the error has to mention the value.
    EXPECT_NE(RecordFromJson(json::parse(R"({"COUNTRY_STATUSES": [4]})"), c).find("enumeration"),
              std::string::npos);
    DailyGiftData daily;
    EXPECT_NE(RecordFromJson(json::parse(R"({"PLAYED_IN_A_ROW_DATES": [{"value": 1}]})"), daily)
                  .find("a list of strings"),
              std::string::npos);
}

TEST(JSonList, TheConquerorListIsOneObjectWithTheElementFieldsInOrder) {
    // The exact text is compared below, so key order and the lack of spaces count as part of the
    // stored form.
    JSonList<ConqueredData> list{
        {ConqueredData{0, -1, -1, "", "abc"}, ConqueredData{7, 61, 128, "HERO_000001", "d"}}};
    EXPECT_EQ(
        list.ToJsonText(),
        R"({"list":[{"COUNTRY_INDEX":0,"CONQUERED_TIME":-1,"HERO_FLAG_INDEX":-1,"HERO_NAME":"","DEVICE_ID":"abc"},)"
        R"({"COUNTRY_INDEX":7,"CONQUERED_TIME":61,"HERO_FLAG_INDEX":128,"HERO_NAME":"HERO_000001","DEVICE_ID":"d"}]})");
    auto back = JSonList<ConqueredData>::FromJsonText(list.ToJsonText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->list, list.list);

    std::string error;
    EXPECT_FALSE(JSonList<ConqueredData>::FromJsonText("{\"list\": 3}", &error));
    EXPECT_NE(error.find("no \"list\" array"), std::string::npos);
    EXPECT_FALSE(JSonList<ConqueredData>::FromJsonText(R"({"list":[{"COUNTRY_INDEX":"x"}]})", &error));
    EXPECT_NE(error.find("element 0"), std::string::npos);
    EXPECT_FALSE(JSonList<ConqueredData>::FromJsonText("not json", &error));
}

TEST(JsonDateTime, IsAFileTimeInUtcMadeFromLocalTime) {
    {
        ScopedTimeZone zone("UTC0");
        // File times count ticks of 100 nanoseconds from the start of 1601 in UTC. From there to
        // 1970 are 134774 days, and 134774 * 86400 * 10000000 gives 116444736000000000.
        EXPECT_EQ(JsonDateTime::FromDate(DateTime{1970, 1, 1, 0, 0, 0, 0}).value, 116444736000000000);
        EXPECT_EQ(JsonDateTime::FromDate(DateTime{1601, 1, 1, 0, 0, 0, 0}).value, 0);
    }
    // Three hours east of UTC: local midnight is 21:00 the day before in UTC.
    ScopedTimeZone zone("EET-3");
    // POSIX zone texts count hours west of UTC as positive, so -3 means east. 03:00 local time is
    // therefore midnight UTC, the same instant as in the block above.
    EXPECT_EQ(JsonDateTime::FromDate(DateTime{1970, 1, 1, 3, 0, 0, 0}).value, 116444736000000000);
    EXPECT_EQ(JsonDateTime{116444736000000000}.ToJsonText(), R"({"value":116444736000000000})");
}

TEST(JsonDateTime, ALocalDateComesBackAsTheSameLocalDate) {
    // A zone with daylight saving time, so both a winter and a summer date are checked.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    // In UTC the second date falls on 5 July and the third in the year 2024, so both must roll
    // back on reading. The tick values 9999999 and 1 sit at the edges of a second and would show
    // any rounding.
    const DateTime dates[] = {
        {2024, 1, 15, 8, 30, 0, 0},
        {2024, 7, 4, 23, 59, 59, 9'999'999},
        {2023, 12, 31, 23, 0, 5, 0},
        {2024, 2, 29, 0, 0, 0, 1},
    };
    for (const DateTime& date : dates) {
        auto stored = JsonDateTime::FromJsonText(JsonDateTime::FromDate(date).ToJsonText());
        ASSERT_TRUE(stored) << date.ToString();
        EXPECT_EQ(stored->ToDate(), date) << date.ToString();
    }
    // From 1 January to 1 July 2024 are 182 days. Noon is 17:00 UTC in winter and 16:00 UTC in
    // summer, which takes one hour off the distance.
    EXPECT_EQ(JsonDateTime::FromDate(DateTime{2024, 7, 1, 12, 0, 0, 0}).value -
                  JsonDateTime::FromDate(DateTime{2024, 1, 1, 12, 0, 0, 0}).value,
              (182LL * 24 - 1) * 3600 * JsonDateTime::TICKS_PER_SECOND)
        << "summer time is one hour closer to UTC";
}

TEST(JsonDateTime, TextThatIsNoDateIsRefused) {
    for (const char* text :
         {"", "{}", "{\"value\":\"1\"}", "{\"value\":1.5}", "[1]", "garbage", "{\"value\":"})
        EXPECT_FALSE(JsonDateTime::FromJsonText(text)) << text;
}

TEST(DateTime, CalendarDaysIgnoreTheTimeOfDay) {
    // The later date comes first. Only 61 seconds lie between these two times, yet they fall on
    // neighbouring dates and count as 1; the next pair is almost 24 hours apart and counts as 0.
    EXPECT_EQ(DateTime::CalendarDaysBetween({2024, 3, 10, 0, 0, 1, 0}, {2024, 3, 9, 23, 59, 0, 0}), 1);
    EXPECT_EQ(DateTime::CalendarDaysBetween({2024, 3, 10, 23, 59, 0, 0}, {2024, 3, 10, 0, 0, 0, 0}), 0);
    EXPECT_EQ(DateTime::CalendarDaysBetween({2024, 3, 1, 0, 0, 0, 0}, {2024, 2, 28, 0, 0, 0, 0}), 2);
    EXPECT_EQ(DateTime::CalendarDaysBetween({2025, 1, 1, 0, 0, 0, 0}, {2024, 12, 31, 0, 0, 0, 0}), 1);
    EXPECT_EQ(DateTime::CalendarDaysBetween({2024, 1, 1, 0, 0, 0, 0}, {2024, 1, 5, 0, 0, 0, 0}), -4);
}

}  // namespace
