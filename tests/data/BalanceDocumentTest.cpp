// The shipped balance document: valid, and shaped as the campaign needs.
#include <set>

#include "DataTestSupport.h"
#include "data/BalanceLimits.h"
#include "data/BalanceValidator.h"
#include "data/UpgradeQuantities.h"
#include "foundation/Enums.h"

namespace {

using namespace data_test;
using GameData::BalanceValidator;
using GameData::Country;

// The document is read and validated on the first call only. The static report then owns the root
// for the rest of the run, so the returned reference stays valid across tests. Its problems are
// not looked at here; the first test validates the file again and asserts on them.
const GameData::RootObject& Shipped() {
    static const GameData::BalanceReport report =
        BalanceValidator::ValidateFile(BalanceValidator::DefaultPath());
    return report.root;
}

// Turns a field into something a loop can pick by name. An unknown name makes at() throw, so a
// misspelt kind fails the test instead of reading as zero soldiers.
int Kind(const Country& c, const std::string& kind) {
    const std::map<std::string, int> counts = {{"ROOKIE", c.ROOKIE},
                                               {"NORMAL", c.NORMAL},
                                               {"FREEZER", c.FREEZER},
                                               {"LOCKER", c.LOCKER},
                                               {"FLASHBANG", c.FLASHBANG},
                                               {"EXPERT", c.EXPERT},
                                               {"SMOKER", c.SMOKER},
                                               {"EXPERT_HEAL", c.EXPERT_HEAL},
                                               {"SNIPER", c.SNIPER},
                                               {"GHOST", c.GHOST},
                                               {"BOSS", c.BOSS}};
    return counts.at(kind);
}

TEST(ShippedDocument, PassesEveryCheckAndNamesEachCountryOnce) {
    GameData::BalanceReport report = BalanceValidator::ValidateFile(BalanceValidator::DefaultPath());
    ASSERT_TRUE(report.Ok()) << report.Summary();
    const auto& countries = report.root.Countries;
    // A band rather than an exact number, so a few countries can be added or dropped without
    // touching the test.
    EXPECT_GE(countries.size(), 190u);
    EXPECT_LE(countries.size(), 200u);
    std::set<std::string> names;
    for (const Country& c : countries) {
        // insert() gives false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(c.NAME).second) << c.NAME;
        // Where char is signed, the bytes of a multi-byte character are negative and fail the
        // lower bound; where it is unsigned, they fail the upper one.
        for (char ch : c.NAME)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "non-ASCII name " << c.NAME;
    }
}

TEST(ShippedDocument, ArmiesGrowSmoothlyFromADozenRookiesToEveryKind) {
    const auto& countries = Shipped().Countries;
    // Stops the test here, because index 99 is read next and would lie past the end of a shorter
    // list.
    ASSERT_GE(countries.size(), 100u);
    // The campaign runs downwards: index 99 is the first and weakest target, index 0 the last and
    // strongest.
    const Country& first = countries[99];
    EXPECT_EQ(first.TOTAL_SOLDIER, 12);
    // With a total of 12 as well, counts that add up leave no room for another kind.
    EXPECT_EQ(first.ROOKIE, 12);

    const Country& last = countries[0];
    // Eight times the first army, with the growth eased over the strongest forty.
    EXPECT_GE(last.TOTAL_SOLDIER, 8 * first.TOTAL_SOLDIER);
    for (const char* kind : {"ROOKIE", "NORMAL", "FREEZER", "LOCKER", "FLASHBANG", "EXPERT", "SMOKER",
                             "EXPERT_HEAL", "SNIPER", "GHOST", "BOSS"}) {
        EXPECT_GE(Kind(last, kind), 1) << kind;
    }

    // From index 99 down to 0 nothing gets easier, and no step is a jump.
    for (int i = 98; i >= 0; --i) {
        const Country& harder = countries[static_cast<size_t>(i)];
        const Country& easier = countries[static_cast<size_t>(i + 1)];
        SCOPED_TRACE(harder.NAME);
        EXPECT_GE(harder.TOTAL_SOLDIER, easier.TOTAL_SOLDIER);
        // Together with the check above, each step adds 0 to 3 soldiers.
        EXPECT_LE(harder.TOTAL_SOLDIER - easier.TOTAL_SOLDIER, 3);
        EXPECT_GE(harder.GOLD, easier.GOLD);
        // ROOKIE is left out on purpose of the rule: rookies may give way to stronger kinds as
        // long as the total does not fall.
        for (const char* kind : {"NORMAL", "FREEZER", "LOCKER", "FLASHBANG", "EXPERT", "SMOKER",
                                 "EXPERT_HEAL", "SNIPER", "GHOST", "BOSS"}) {
            EXPECT_GE(Kind(harder, kind), Kind(easier, kind)) << kind;
        }
        EXPECT_GE(harder.ROOKIE_SPEED, easier.ROOKIE_SPEED);
        // The direction is reversed here: a lower percentage belongs to the harder country.
        EXPECT_LE(harder.SINGLE_SHOT_MULTI_SHOT_PERCENT, easier.SINGLE_SHOT_MULTI_SHOT_PERCENT);
    }
}

TEST(ShippedDocument, TerrainFollowsEachCountrysClimate) {
    using Constants::GroundTypes;
    using Constants::WeatherTypes;
    struct Case {
        const char* name;
        GroundTypes ground;
    };
    const Case cases[] = {
        {"Saudi Arabia", GroundTypes::DESERT}, {"Russia", GroundTypes::SNOW},
        {"Canada", GroundTypes::SNOW},         {"Singapore", GroundTypes::ASPHALT},
        {"Brazil", GroundTypes::SEMI_GRASS},   {"Germany", GroundTypes::GRASS},
        {"Kazakhstan", GroundTypes::DIRT},
    };
    for (const Case& c : cases) {
        // Looked up by name, so the case survives a change in the order of the countries.
        auto it = std::find_if(Shipped().Countries.begin(), Shipped().Countries.end(),
                               [&](const Country& country) { return country.NAME == c.name; });
        // The iterator is dereferenced below, so a missing country has to end the test.
        ASSERT_NE(it, Shipped().Countries.end()) << c.name;
        EXPECT_EQ(it->GROUND_TYPE, static_cast<int>(c.ground)) << c.name;
        // Only the Saudi Arabia row reaches this check; the other rows leave the weather open.
        if (c.ground == GroundTypes::DESERT) {
            EXPECT_NE(it->WEATHER, static_cast<int>(WeatherTypes::RAIN)) << c.name;
        }
    }
}

TEST(ShippedDocument, HeroAndWeaponTablesOfferAFewUpgradesEach) {
    const GameData::RootObject& root = Shipped();
    ASSERT_FALSE(root.HandGun.empty());
    using GameData::TotalUpgradeCount;
    using GameData::UpgradeQuantities;
    // Each total sums the upgrades of the first entry in one table, so a balance change that makes
    // a weapon finish in 3 steps or need 11 fails here.
    for (int total : {TotalUpgradeCount(UpgradeQuantities(root.HandGun[0])),
                      TotalUpgradeCount(UpgradeQuantities(root.MachineGun[0])),
                      TotalUpgradeCount(UpgradeQuantities(root.ShotGun[0])),
                      TotalUpgradeCount(UpgradeQuantities(root.GaussGun[0])),
                      TotalUpgradeCount(UpgradeQuantities(root.MissileRain[0])),
                      TotalUpgradeCount(UpgradeQuantities(root.FreezeCircle[0]))}) {
        EXPECT_GE(total, 4);
        EXPECT_LE(total, 10);
    }
    // The index counts from zero, so this asks for index 99, the same country the army test treats
    // as first.
    EXPECT_EQ(root.Hero[0].CURRENT_COUNTRY_INDEX + 1, 100) << "a new hero starts with the first battle";
    EXPECT_EQ(root.HandGun[0].BUY_PRICE, 0) << "the hand gun is owned from the start";
    // Strict comparisons: two weapons at the same price would fail.
    EXPECT_LT(root.MachineGun[0].BUY_PRICE, root.ShotGun[0].BUY_PRICE);
    EXPECT_LT(root.ShotGun[0].BUY_PRICE, root.GaussGun[0].BUY_PRICE);
}

}  // namespace
