// Every broken document is refused with a problem that names where it is.
#include "DataTestSupport.h"
#include "data/BalanceLimits.h"
#include "data/BalanceValidator.h"

namespace {

using namespace data_test;
using GameData::BalanceLimits;
using GameData::BalanceValidator;
using nlohmann::json;

// One row of the table below. A row must change only what it is about, or the expected fragment
// could be met by a side effect of the edit.
struct BrokenCase {
    const char* what;
    // Gets the whole document by reference, so an edit can change one field, drop a member or
    // replace the document itself.
    std::function<void(json&)> edit;
    // The problem expected among the report's, as DataProblem::Text() writes it (a fragment).
    const char* expected;
};

// Returns a reference into the document, so assigning through it edits the document. The index
// must exist: on a mutable array, operator[] past the end would add null entries instead of
// failing.
json& Country(json& doc, int index) {
    return doc["Countries"][static_cast<size_t>(index)];
}

// Moves n soldiers of `from` into `to` so that the counts still add up.
void MoveSoldiers(json& country, const char* from, const char* to, int n) {
    // TOTAL_SOLDIER is not touched, so a case built on this helper does not trip the check of the
    // sum. Nothing stops a count from going below zero; the caller picks n to fit.
    country[from] = country[from].get<int>() - n;
    country[to] = country[to].get<int>() + n;
}

// GoogleTest finds this overload by argument type and uses it when it prints the parameter;
// otherwise the output would be the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.what;
}

class BrokenDocument : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDocument, IsRefusedNamingMemberEntryCountryAndField) {
    // Every case starts from its own valid document, so damage from one row cannot reach another.
    json doc = ShippedDocument();
    GetParam().edit(doc);
    GameData::BalanceReport report = BalanceValidator::Validate(doc);
    ASSERT_FALSE(report.Ok()) << GetParam().what;
    // One edit may raise several problems, so the texts are joined and the fragment may stand in
    // any of them.
    std::string all;
    for (const auto& problem : report.problems)
        all += problem.Text() + "\n";
    EXPECT_NE(all.find(GetParam().expected), std::string::npos) << "problems were:\n" << all;
}

const BrokenCase BROKEN_CASES[] = {
    {"missing field", [](json& d) { Country(d, 3).erase("GOLD"); }, "Countries[3] (India).GOLD: missing"},
    {"string in an int field", [](json& d) { Country(d, 5)["ROOKIE"] = "many"; },
     "Countries[5] (United Kingdom).ROOKIE: must be an integer, found string \"many\""},
    {"fraction in an int field", [](json& d) { Country(d, 7)["OBSTACLE_COUNT"] = 6.5; },
     "Countries[7] (Saudi Arabia).OBSTACLE_COUNT: must be an integer"},
    {"string in a float field", [](json& d) { Country(d, 1)["SNIPER_GUN_BULLET_SPEED"] = "fast"; },
     "Countries[1] (China).SNIPER_GUN_BULLET_SPEED: must be a number"},
    {"fewer than 100 countries at all",
     [](json& d) {
         json first = json::array();
         for (int i = 0; i < 60; ++i)
             first.push_back(Country(d, i));
         d["Countries"] = first;
     },
     "Countries: has 60 entries, at least 100 needed"},
    {"counts do not add up", [](json& d) { Country(d, 12)["TOTAL_SOLDIER"] = 200; },
     "Countries[12] (South Korea).TOTAL_SOLDIER: is 200 but the soldier counts add up to"},
    {"special soldiers cannot fit",
     [](json& d) {
         json& c = Country(d, 90);  // 18 soldiers: room for 12 specials at most
         MoveSoldiers(c, "ROOKIE", "SNIPER", 12);
     },
     "Countries[90] (Niger).FREEZER+LOCKER+FLASHBANG+SMOKER+SNIPER:"},
    {"more grenade soldiers than can throw", [](json& d) { Country(d, 50)["GRENADE_SOLDIER"] = 60; },
     "Countries[50] (Oman).GRENADE_SOLDIER: is 60, more than the"},
    {"boss attack larger than the spawn points",
     [](json& d) {
         json& c = Country(d, 0);
         c["TOTAL_SOLDIER"] = c["TOTAL_SOLDIER"].get<int>() + 60 - c["BOSS"].get<int>();
         c["BOSS"] = 60;
     },
     "Countries[0] (United States).BOSS: an attack of 60 soldiers needs more than the 52 spawn points"},
    {"first target with other kinds", [](json& d) { MoveSoldiers(Country(d, 99), "ROOKIE", "NORMAL", 1); },
     "Countries[99] (Turkmenistan).NORMAL: is 1, the first target's army must be rookies only"},
    {"a name used twice", [](json& d) { Country(d, 150)["NAME"] = "China"; },
     "Countries[150] (China).NAME: the name is used by an earlier country"},
    {"a name an online node cannot hold", [](json& d) { Country(d, 120)["NAME"] = "St. Elsewhere"; },
     "Countries[120] (St. Elsewhere).NAME: must not hold any of"},
    {"ground type out of range", [](json& d) { Country(d, 4)["GROUND_TYPE"] = 9; },
     "Countries[4] (France).GROUND_TYPE: is 9, not a value of"},
    {"rank out of order", [](json& d) { Country(d, 2)["RANK"] = 7; }, "Countries[2] (Russia).RANK: is 7"},
    {"negative gold", [](json& d) { Country(d, 10)["GOLD"] = -5; },
     "Countries[10] (Japan).GOLD: is -5, must be at least 0"},
    {"entry not an object", [](json& d) { Country(d, 30) = 17; }, "Countries[30]: must be an object"},
    {"member missing", [](json& d) { d.erase("ShotGun"); }, "ShotGun: missing"},
    {"member not an array", [](json& d) { d["Hero"] = json::object(); }, "Hero: must be an array"},
    {"member empty", [](json& d) { d["Mine"] = json::array(); }, "Mine: has 0 entries, at least 1 needed"},
    {"hero life above its maximum", [](json& d) { d["Hero"][0]["LIFE_MAX"] = 1; },
     "Hero[0].LIFE_MAX: is 1, must be at least 3"},
    {"too few weapon slots for the training", [](json& d) { d["Hero"][0]["WEAPON_SLOT_OPENED_MAX"] = 2; },
     "Hero[0].WEAPON_SLOT_OPENED_MAX: is 2, must be at least 3"},
    {"weapon start above its maximum", [](json& d) { d["HandGun"][0]["BULLET_SPEED_START"] = 9000; },
     "HandGun[0].BULLET_SPEED_MAX: is 4000, must be at least 9000"},
    {"reload step that grows", [](json& d) { d["MissileRain"][0]["RELOAD_TIME_SINGLE_UPGRADE_VALUE"] = 50; },
     "MissileRain[0].RELOAD_TIME_SINGLE_UPGRADE_VALUE: is 50, must be at most 0"},
    {"a machine gun the first battle's gold cannot buy", [](json& d) { d["MachineGun"][0]["BUY_PRICE"] = 101; },
     "MachineGun[0].BUY_PRICE: is 101, must be at most 100"},
    {"not an object at all",
     [](json& d) {
         d = json::array({1, 2});
     },
     "document: must be a JSON object"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenDocument, ::testing::ValuesIn(BROKEN_CASES), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so "missing
    // field" becomes "missing_field". Two descriptions that differ only in punctuation would
    // collide.
    std::string name = info.param.what;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(BalanceValidator, ListsEveryProblemNotJustTheFirst) {
    json doc = ShippedDocument();
    // Three independent faults in three places: a missing field, a wrong sum and a value out of
    // range in another member.
    Country(doc, 3).erase("GOLD");
    Country(doc, 40)["TOTAL_SOLDIER"] = 1000;
    doc["Grenade"][0]["IMPACT_RADIUS"] = 0;
    GameData::BalanceReport report = BalanceValidator::Validate(doc);
    // An exact count: each edit raises one problem and none hides or repeats another. It must hold
    // before problems[0] is read.
    ASSERT_EQ(report.problems.size(), 3u);
    EXPECT_EQ(report.problems[0].member, "Countries");
    EXPECT_EQ(report.problems[0].index, 3);
    EXPECT_EQ(report.problems[0].country, "India");
    EXPECT_EQ(report.problems[0].field, "GOLD");
    // The summary leaves the other problems as a number: 3 found, 2 of them more.
    EXPECT_NE(report.Summary().find("(and 2 more)"), std::string::npos);
}

TEST(BalanceValidator, TextThatIsNotJsonIsOneProblem) {
    // The text breaks off inside the array. The parse error has to end the validation, or every
    // member would be reported as missing too.
    GameData::BalanceReport report = BalanceValidator::ValidateText("{\"Countries\": [");
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].Text().find("document: not valid JSON"), std::string::npos);
}

TEST(BalanceValidator, CountriesPastTheTargetsNeedNoArmyThatAddsUp) {
    json doc = ShippedDocument();
    // A total of 0 against 40 bosses would be refused for one of the first 100 countries. Index
    // 150 lies past them, so the sum is not checked.
    Country(doc, 150)["TOTAL_SOLDIER"] = 0;
    Country(doc, 150)["BOSS"] = 40;
    EXPECT_TRUE(BalanceValidator::Validate(doc).Ok());
}

TEST(BalanceLimits, AttackSizesSplitAWarAsThePlannerDoes) {
    struct Case {
        int withoutBoss;
        int bosses;
        std::vector<int> sizes;
    };
    // The sizes add up to withoutBoss, and bosses form an attack of their own at the end. The run
    // counts up from 2 and the remainder is slotted in by size: 25 is 2+3+4+5+6 = 20 with 5 left,
    // so 5 appears twice; 130 is 2 to 15 = 119 with 11 left, so 11 does. For 21 and 3 the
    // remainder is 1. Without ordinary soldiers only the boss attack remains.
    const Case cases[] = {
        {21, 1, {1, 2, 3, 4, 5, 6, 1}},
        {25, 0, {2, 3, 4, 5, 5, 6}},
        {3, 0, {1, 2}},
        {130, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15}},
        {0, 4, {4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BalanceLimits::AttackSizes(c.withoutBoss, c.bosses), c.sizes) << c.withoutBoss;
}

TEST(BalanceLimits, SpawnPointsOfAPortraitPhoneAndOfA16By9Screen) {
    // A 1080x1920 screen: a 37 x 78 grid with 12 + 12 points on the ends and 24 + 24 on the sides.
    EXPECT_EQ(BalanceLimits::SpawnPointCount(1080, 1920), 72);
    // A wide, shallow area: the bottom points near the hero drop out, far more than an attack needs remain.
    const int far = BalanceLimits::SpawnPointsFarFromHero(1920, 1080);
    EXPECT_LT(far, BalanceLimits::SpawnPointCount(1920, 1080));
    EXPECT_GE(far, 15);
    // Both screens have the same shape, so the count follows the proportions and not the number of
    // pixels.
    EXPECT_EQ(far, BalanceLimits::SpawnPointsFarFromHero(1280, 720));
}

}  // namespace
