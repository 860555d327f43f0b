// The decision trees as tables: enemy state, the percent draws p in order, the
// places the grid queries report, and the decision that must come out, with
// the queries asked on the way. The queries are a stand-in here; their real
// answers are tested on the grid elsewhere.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AIFixture.h"

namespace {

using ai_test::EnemyTypes;
using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;
using Constants::EnumName;
using engine::Vec2i;
using engine::Vec3;

// Answers the queries from a script and records each call: H/h hide-or-clear
// without/with sight, C/c same distance with/without sight, S shot positions,
// L look-around, I the sniper's ring cell.
class StubQueries : public AI::AIControl {
public:
    int hide = 0, spot = 0, clear = 0, look = 0;
    bool shot = false;
    // One letter is appended per call, so the string checks the order and number of the queries as
    // well as their kind. "HS" means the hide query came first and the shot positions second; an
    // empty string means the tree decided without asking the grid.
    std::string calls;

    int AvailableCheckAround(EnemyControl::BaseEnemy&) override {
        calls += 'L';
        return look;
    }
    int AvailableHideOrClearGrids(EnemyControl::BaseEnemy&, bool mustSeeHero) override {
        calls += mustSeeHero ? 'h' : 'H';
        return hide;
    }
    int AvailableSameDistanceFromHeroGrids(EnemyControl::BaseEnemy&, bool mustSeeHero) override {
        calls += mustSeeHero ? 'C' : 'c';
        return clear;
    }
    int AvailableChangeSeeHeroPositions(EnemyControl::BaseEnemy&) override {
        calls += 'S';
        return spot;
    }
    bool IsSniperTargetGridAvailableForShot(EnemyControl::BaseEnemy&) override {
        calls += 'I';
        return shot;
    }
};

// One row: state, draws and places go in, the decision and the query letters must come out. Words
// left out of state take the defaults from Run: an enemy 5 units away that sees the hero, with one
// bullet, fire available and no grenade. For {"sees close", {91}, "hide", ...} the tree draws 91,
// asks for hiding places once, gets 4 and must answer MOVE SHORT_TO_HIDDEN_AREA.
struct TreeCase {
    // Words: sees/blind, close/normal/far, nobullets, nofire, locked, crowd, grenades,
    // unaware, smoker, smoke, and the flags escapebullet, escapegrenade, changeshot, test;
    // for snipers outside, justoutside, snipershot.
    const char* state;
    std::vector<int> p;
    // Words: hide, spot, clear, look (8 directions), look3, look2, shot.
    const char* places;
    // "ROOT KIND": SHOT GUN, WAIT LOOK_HERO, MOVE SHORT, ...; "NONE" for no decision.
    const char* decision;
    const char* queries;
};

// Lets PrintToString show a row by its inputs in the failure trace; without this operator gtest
// would print the struct as raw bytes. The expected values are left out because the failing
// EXPECT_EQ prints them.
std::ostream& operator<<(std::ostream& os, const TreeCase& c) {
    os << "[" << c.state << "] p {";
    for (int p : c.p)
        os << " " << p;
    return os << " } places [" << c.places << "]";
}

// Compares whole words split at blanks, not substrings: a plain find would see "look" in "look3"
// and "outside" in "justoutside".
bool Has(const std::string& words, const std::string& word) {
    std::istringstream in(words);
    std::string w;
    while (in >> w)
        if (w == word) return true;
    return false;
}

// Builds the text the tables use: the root, then each of wait, move and shot that is not NONE.
// Root MOVE with move SHORT gives "MOVE SHORT", and a root of NONE with nothing else gives "NONE".
// A decision that set two kinds at once would print both and fail the comparison.
std::string Describe(const AI::DecideReturn& d) {
    std::string out(EnumName(d.Root));
    if (d.Wait != DecideWaits::NONE) out += " " + std::string(EnumName(d.Wait));
    if (d.Move != DecideMoves::NONE) out += " " + std::string(EnumName(d.Move));
    if (d.Shot != DecideShots::NONE) out += " " + std::string(EnumName(d.Shot));
    return out;
}

// Builds one enemy and the AI object with stubbed queries once per test, then reuses them for all
// rows of that test. Run therefore has to set the enemy's features, the hero's fields and the
// stub's answers anew for every row.
class DecideTree : public ai_test::AITest {
protected:
    void SetUp() override {
        AITest::SetUp();
        queries = &BuildAI<StubQueries>();
        HeroAt(Vec2i(18, 15));
        enemy = &Spawn(EnemyTypes::NORMAL, Vec2i(18, 15));
    }

    // Runs one case through `manager` and checks decision, queries and draws.
    void Run(AI::BaseDecideManager& manager, const TreeCase& c, bool isSniper) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const std::string s = c.state;
        EnemyControl::Features& f = enemy->F;
        // A fresh Features keeps flags of the previous row from leaking in, and clears the
        // decision record, which lives in it too. f is a reference, so this changes the enemy
        // itself and has to come before the assignments below.
        f = EnemyControl::Features();
        // Bullets, available fire, sight of the hero, knowledge of the hero's place and a sniper
        // being inside are on unless a word turns them off; the other flags are off until named.
        // Words such as "sees" and "close" are not looked up anywhere: they tell the reader that
        // the default applies. An unknown word is ignored without an error.
        f.BULLET_COUNT = Has(s, "nobullets") ? 0 : 1;
        f.GRENADE_COUNT = Has(s, "grenades") ? 1 : 0;
        f.IS_FIRE_AVAILABLE = !Has(s, "nofire");
        f.IS_HERO_LOCKED = Has(s, "locked");
        f.IS_SEE_HERO = !Has(s, "blind");
        f.IS_HERO_LOCATION_KNOW = !Has(s, "unaware");
        f.IS_NEXT_TIME_ESCAPE_FROM_BULLET = Has(s, "escapebullet");
        f.IS_NEXT_TIME_ESCAPE_FROM_GRENADE = Has(s, "escapegrenade");
        f.IS_NEXT_TIME_CHANGE_SHOT_POSITION = Has(s, "changeshot");
        f.IS_TEST_ENABLE = Has(s, "test");
        f.IS_SNIPER_IS_INSIDE = !Has(s, "outside");
        f.IS_SNIPER_JUST_OUTSIDE = Has(s, "justoutside");
        f.IS_SNIPER_SHOT = Has(s, "snipershot");
        // The sniper flag wins over the smoker word. Just the type field changes; the object stays
        // the one spawned from the NORMAL template.
        enemy->enemyType =
            isSniper ? EnemyTypes::SNIPER : (Has(s, "smoker") ? EnemyTypes::SMOKER : EnemyTypes::NORMAL);
        // Written for the default case too, because the rows share the hero, who would otherwise
        // keep a crowd or smoke from the row before.
        hero->SeeEnemyCount = Has(s, "crowd") ? 2 : 1;
        hero->IsAreaInSmoke = Has(s, "smoke");
        // The area's diagonal is about 28.3 units: a third is 9.4, two thirds 18.8.
        const float away = Has(s, "far") ? 20.0f : (Has(s, "normal") ? 12.0f : 5.0f);
        // The offset is along z alone, so the distance is the chosen number itself: 5 is below
        // 9.4, 12 lies between 9.4 and 18.8, and 20 is above 18.8.
        enemy->GetTransform().SetPosition(hero->GetTransform().Position() + Vec3(0.0f, 0.0f, away));

        const std::string places = c.places;
        // Hide, spot and clear answer with different counts, 4, 3 and 5, so a stored count tells
        // which query it came from. FallbacksRecordTheLatestCount relies on the 3.
        queries->hide = Has(places, "hide") ? 4 : 0;
        queries->spot = Has(places, "spot") ? 3 : 0;
        queries->clear = Has(places, "clear") ? 5 : 0;
        // look3 and look2 sit on both sides of the limit for looking around: 3 free directions
        // lead to CHECK_AROUND, 2 make the tree fall back to a move.
        queries->look = Has(places, "look") ? 8 : (Has(places, "look3") ? 3 : (Has(places, "look2") ? 2 : 0));
        queries->shot = Has(places, "shot");
        queries->calls.clear();

        size_t next = 0;
        // Replaces the manager's percent draw with the row's numbers. The lambda refers to next
        // and c, which end with this call, so percentDraw has to be emptied again after the
        // decision.
        manager.percentDraw = [&] {
            if (next >= c.p.size()) {
                ADD_FAILURE() << "more percent draws than expected";
                // ADD_FAILURE does not leave the lambda, so a value must follow; 0 lets the tree
                // finish and the checks below still report. A fatal ASSERT would not compile in a
                // function that returns a value.
                return 0;
            }
            return c.p[next++];
        };
        manager.SetDecideValues(*enemy, hero);
        manager.ResetDecide();
        manager.SetDecide();
        manager.percentDraw = nullptr;

        EXPECT_EQ(Describe(f.DECIDE), c.decision);
        EXPECT_EQ(queries->calls, c.queries);
        // Catches a tree that draws too few; drawing too many has already failed inside the
        // lambda. Together they pin the exact number of draws.
        EXPECT_EQ(next, c.p.size()) << "percent draws used";
        // back() on an empty vector is undefined, and a row without draws has no p to compare.
        // With {0, 61} the kept value must be 61, not the first draw.
        if (!c.p.empty()) {
            EXPECT_EQ(manager.decidePercent, c.p.back()) << "the latest p is kept";
        }
    }

    StubQueries* queries = nullptr;
    EnemyControl::BaseEnemy* enemy = nullptr;
};

// clang-format off
const std::vector<TreeCase> NORMAL_SEES_HERO = {
    // Close.
    {"sees close locked nofire", {95}, "", "SHOT GUN", ""},
    {"sees close", {90}, "hide", "SHOT GUN", ""},
    {"sees close", {91}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees close", {91}, "spot", "MOVE SHORT", "H"},
    {"sees close nofire", {50}, "spot", "MOVE SHORT", ""},
    {"sees close nofire", {51}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees close nofire", {51}, "hide", "MOVE SAFETY_SHORT", "S"},
    {"sees close nobullets locked", {0}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees close nobullets locked", {99}, "", "MOVE SHORT", "S"},
    {"sees close nobullets", {40}, "hide", "MOVE ESCAPE_FROM_HERO", ""},
    {"sees close nobullets", {41}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees close nobullets", {90}, "", "MOVE SHORT", "H"},
    {"sees close nobullets", {91}, "hide", "WAIT LOOK_HERO", ""},
    // Normal distance.
    {"sees normal locked nofire", {99}, "", "SHOT GUN", ""},
    {"sees normal", {75}, "", "SHOT GUN", ""},
    {"sees normal", {76}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees normal", {90}, "spot", "MOVE SHORT", "H"},
    {"sees normal", {91}, "hide", "MOVE RANDOM", ""},
    {"sees normal crowd", {85}, "", "SHOT GUN", ""},
    {"sees normal crowd", {86}, "hide", "MOVE SHORT", ""},
    {"sees normal nofire", {35}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees normal nofire", {35}, "hide", "MOVE SHORT", "S"},
    {"sees normal nofire", {36}, "hide spot", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees normal nofire", {36}, "spot", "MOVE CHANGE_SHOOT_POSITION", "HS"},
    {"sees normal nofire", {99}, "", "MOVE SAFETY_SHORT", "HS"},
    {"sees normal nofire crowd", {55}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees normal nofire crowd", {55}, "hide", "MOVE SHORT", "S"},
    {"sees normal nofire crowd", {56}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees normal nofire crowd", {75}, "spot", "MOVE SAFETY_SHORT", "H"},
    {"sees normal nofire crowd", {76}, "hide spot", "MOVE SAFETY_SHORT", ""},
    {"sees normal nobullets locked", {75}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees normal nobullets locked", {75}, "", "MOVE TO_SEE_HERO", "S"},
    {"sees normal nobullets locked", {76}, "spot", "MOVE CLOSE_TO_HERO", ""},
    {"sees normal nobullets", {45}, "hide", "MOVE ESCAPE_FROM_HERO", ""},
    {"sees normal nobullets", {46}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees normal nobullets", {90}, "", "MOVE ESCAPE_FROM_HERO", "H"},
    {"sees normal nobullets", {91}, "hide", "MOVE RANDOM", ""},
    // A grenade redraws p; the new p decides the rest.
    {"sees normal nobullets crowd grenades", {0, 29}, "", "SHOT GRENADE", ""},
    {"sees normal nobullets crowd grenades", {0, 60}, "hide", "MOVE ESCAPE_FROM_HERO", ""},
    {"sees normal nobullets crowd grenades", {0, 61}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees normal nobullets crowd grenades", {99, 61}, "", "MOVE ESCAPE_FROM_HERO", "H"},
    {"sees normal nobullets crowd", {20}, "", "WAIT LOOK_HERO", ""},
    {"sees normal nobullets crowd", {21}, "hide", "MOVE ESCAPE_FROM_HERO", ""},
    {"sees normal nobullets crowd", {61}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    // Far away.
    {"sees far locked", {70}, "", "SHOT GUN", ""},
    {"sees far locked", {71}, "", "MOVE CLOSE_TO_HERO", ""},
    {"sees far", {75}, "", "SHOT GUN", ""},
    {"sees far", {76}, "hide", "MOVE SHORT_TO_HIDDEN_AREA", "H"},
    {"sees far", {90}, "", "MOVE SHORT", "H"},
    {"sees far", {91}, "hide", "MOVE RANDOM", ""},
    {"sees far crowd grenades", {0, 29}, "", "SHOT GRENADE", ""},
    {"sees far crowd grenades", {99, 30}, "", "SHOT GUN", ""},
    {"sees far crowd grenades", {0, 80}, "", "SHOT GUN", ""},
    {"sees far crowd grenades", {0, 85}, "spot", "MOVE SHORT", ""},
    {"sees far crowd grenades", {0, 90}, "spot", "MOVE SHORT", ""},
    {"sees far crowd grenades", {0, 95}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees far crowd grenades", {0, 95}, "", "MOVE SHORT", "S"},
    {"sees far crowd", {29}, "", "SHOT GUN", ""},
    {"sees far crowd", {81}, "spot", "MOVE SHORT", ""},
    {"sees far crowd", {91}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees far nofire locked", {75}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees far nofire locked", {75}, "", "MOVE TO_SEE_HERO", "S"},
    {"sees far nofire locked", {76}, "spot", "MOVE CLOSE_TO_HERO", ""},
    {"sees far nofire", {65}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"sees far nofire", {66}, "spot", "MOVE SAFETY_SHORT", ""},
    {"sees far nofire crowd", {80}, "", "MOVE SHORT", "S"},
    {"sees far nofire crowd", {81}, "spot", "MOVE SAFETY_SHORT", ""},
    {"sees far nobullets locked", {75}, "", "MOVE TO_SEE_HERO", "S"},
    {"sees far nobullets locked", {76}, "spot", "MOVE CLOSE_TO_HERO", ""},
    {"sees far nobullets crowd grenades", {50, 29}, "", "SHOT GRENADE", ""},
    {"sees far nobullets crowd grenades", {0, 30}, "", "MOVE SHORT", ""},
    {"sees far nobullets crowd grenades", {0, 85}, "", "MOVE SHORT", ""},
    {"sees far nobullets crowd grenades", {0, 86}, "", "MOVE RANDOM", ""},
    {"sees far nobullets crowd", {15}, "", "WAIT LOOK_HERO", ""},
    {"sees far nobullets crowd", {16}, "", "MOVE SHORT", ""},
    {"sees far nobullets crowd", {86}, "", "MOVE RANDOM", ""},
    {"sees far nobullets grenades", {99, 39}, "", "SHOT GRENADE", ""},
    {"sees far nobullets grenades", {0, 40}, "", "MOVE SAFETY_SHORT", ""},
    {"sees far nobullets grenades", {0, 81}, "", "MOVE RANDOM", ""},
    {"sees far nobullets", {5}, "", "WAIT LOOK_HERO", ""},
    {"sees far nobullets", {6}, "", "MOVE SAFETY_SHORT", ""},
    {"sees far nobullets", {80}, "", "MOVE SAFETY_SHORT", ""},
    {"sees far nobullets", {81}, "", "MOVE RANDOM", ""},
    // A smoker blinds a hero not yet in smoke whatever p is; grenades alone change nothing for others.
    {"sees close smoker grenades", {0}, "", "SHOT GRENADE", ""},
    {"sees far smoker grenades locked", {99}, "", "SHOT GRENADE", ""},
    {"sees normal smoker grenades nobullets", {50}, "", "SHOT GRENADE", ""},
    {"sees close smoker grenades smoke", {0}, "", "SHOT GUN", ""},
    {"sees close smoker", {95}, "", "MOVE SHORT", "H"},
    {"sees close grenades", {0}, "", "SHOT GUN", ""},
};

// Many rows stand in pairs around a limit: in "blind close" a draw of 20 still escapes and 21
// moves short, so turning a <= into a < fails a row. With grenades the first of two draws does not
// choose the action, the second does: at normal distance 29 throws and 30 does not, while far away
// 39 throws and 40 does not.
const std::vector<TreeCase> NORMAL_DOES_NOT_SEE_HERO = {
    {"blind close locked", {75}, "", "MOVE TO_SEE_HERO", ""},
    {"blind far locked grenades", {76}, "", "MOVE CLOSE_TO_HERO", ""},
    {"blind locked unaware nobullets", {0}, "look", "MOVE TO_SEE_HERO", ""},
    {"blind close nobullets", {50}, "", "MOVE ESCAPE_FROM_HERO", ""},
    {"blind close nobullets", {51}, "", "MOVE SAFETY_SHORT", ""},
    {"blind close nobullets", {70}, "", "MOVE SAFETY_SHORT", ""},
    {"blind close nobullets", {71}, "", "WAIT LOOK_HERO", ""},
    {"blind close", {20}, "", "MOVE ESCAPE_FROM_HERO", ""},
    {"blind close", {21}, "", "MOVE SHORT", ""},
    {"blind close", {45}, "clear", "MOVE SHORT", ""},
    {"blind close", {46}, "clear", "MOVE SHORT_TO_CLEAR_AREA", "C"},
    {"blind close", {70}, "spot", "MOVE TO_SEE_HERO", "C"},
    {"blind close", {71}, "clear", "WAIT LOOK_HERO", ""},
    {"blind close grenades", {0}, "", "MOVE ESCAPE_FROM_HERO", ""},
    {"blind normal grenades", {99, 29}, "", "SHOT GRENADE", ""},
    {"blind normal grenades", {0, 41}, "", "MOVE SHORT", ""},
    {"blind normal grenades nobullets", {0, 30}, "", "WAIT LOOK_HERO", ""},
    {"blind normal nobullets", {55}, "", "WAIT LOOK_HERO", ""},
    {"blind normal nobullets", {56}, "", "MOVE ESCAPE_FROM_HERO", ""},
    {"blind normal nobullets", {75}, "", "MOVE ESCAPE_FROM_HERO", ""},
    {"blind normal nobullets", {76}, "", "MOVE SAFETY_SHORT", ""},
    {"blind normal", {15}, "clear", "MOVE CLOSE_TO_HERO", ""},
    {"blind normal", {16}, "clear", "MOVE SHORT_TO_CLEAR_AREA", "C"},
    {"blind normal", {40}, "", "MOVE TO_SEE_HERO", "C"},
    {"blind normal", {41}, "", "MOVE SHORT", ""},
    {"blind normal", {65}, "", "MOVE SHORT", ""},
    {"blind normal", {66}, "", "WAIT LOOK_HERO", ""},
    {"blind far grenades", {99, 39}, "", "SHOT GRENADE", ""},
    {"blind far grenades", {0, 40}, "clear", "MOVE SHORT_TO_CLEAR_AREA", "C"},
    {"blind far nobullets", {20}, "", "MOVE CLOSE_TO_HERO", ""},
    {"blind far nobullets", {21}, "", "WAIT LOOK_HERO", ""},
    {"blind far nobullets", {50}, "", "WAIT LOOK_HERO", ""},
    {"blind far nobullets", {51}, "", "MOVE SAFETY_SHORT", ""},
    {"blind far", {20}, "", "MOVE CLOSE_TO_HERO", ""},
    {"blind far", {21}, "clear", "MOVE SHORT_TO_CLEAR_AREA", "C"},
    {"blind far", {50}, "", "MOVE TO_SEE_HERO", "C"},
    {"blind far", {51}, "", "MOVE SHORT", ""},
    {"blind far", {70}, "", "MOVE SHORT", ""},
    {"blind far", {71}, "", "WAIT LOOK_HERO", ""},
    // Never known where the hero is: no grenade, and a look-around needs three free directions.
    {"blind far unaware grenades nobullets", {0}, "look", "WAIT CHECK_AROUND", "L"},
    {"blind unaware nobullets", {70}, "look3", "WAIT CHECK_AROUND", "L"},
    {"blind unaware nobullets", {70}, "look2", "MOVE SAFETY_SHORT", "L"},
    {"blind unaware nobullets", {71}, "look", "MOVE SAFETY_SHORT", ""},
    {"blind unaware grenades", {50}, "look", "MOVE RANDOM", ""},
    {"blind unaware", {51}, "look", "MOVE SHORT", ""},
    {"blind unaware", {75}, "look", "MOVE SHORT", ""},
    {"blind unaware grenades", {76}, "look", "WAIT CHECK_AROUND", "L"},
    {"blind unaware", {99}, "look2", "MOVE RANDOM", "L"},
};

// Intentions carried from the last action come before any draw.
const std::vector<TreeCase> NORMAL_INTENTIONS = {
    {"sees escapebullet", {}, "spot", "MOVE ESCAPE_FROM_BULLET", "S"},
    {"blind unaware escapebullet", {}, "hide", "MOVE SHORT", "S"},
    {"sees escapegrenade changeshot", {}, "spot", "MOVE ESCAPE_FROM_GRENADE", ""},
    {"sees changeshot", {}, "spot", "MOVE CHANGE_SHOOT_POSITION", "S"},
    {"blind changeshot", {}, "", "MOVE SHORT", "S"},
    {"sees test escapebullet", {}, "spot", "NONE", ""},
    {"blind test", {}, "look", "NONE", ""},
};

const std::vector<TreeCase> SNIPER = {
    {"test", {}, "look shot", "NONE", ""},
    {"nobullets", {0}, "", "MOVE SNIPER_TO_OUTSIDE", ""},
    {"sees crowd", {99}, "", "SHOT GUN", ""},
    {"sees snipershot", {50}, "", "SHOT GUN", ""},
    {"sees snipershot", {51}, "", "MOVE SNIPER_TO_OUTSIDE", ""},
    {"sees snipershot crowd", {75}, "", "SHOT GUN", ""},
    {"sees snipershot crowd", {76}, "", "MOVE SNIPER_TO_OUTSIDE", ""},
    {"blind", {50}, "", "WAIT LOOK_HERO", ""},
    {"blind", {51}, "", "SHOT GUN", ""},
    {"blind", {90}, "", "SHOT GUN", ""},
    {"blind", {91}, "", "MOVE SNIPER_TO_OUTSIDE", ""},
    {"blind crowd", {50}, "", "WAIT LOOK_HERO", ""},
    {"blind crowd", {51}, "", "SHOT GUN", ""},
    {"blind snipershot", {45}, "", "WAIT LOOK_HERO", ""},
    {"blind snipershot", {46}, "", "SHOT GUN", ""},
    {"blind snipershot", {80}, "", "SHOT GUN", ""},
    {"blind snipershot", {81}, "", "MOVE SNIPER_TO_OUTSIDE", ""},
    {"blind snipershot crowd", {65}, "", "WAIT LOOK_HERO", ""},
    {"blind snipershot crowd", {66}, "", "SHOT GUN", ""},
    {"blind unaware", {30}, "look", "MOVE SNIPER_SHORT_AT_INSIDE", ""},
    {"blind unaware", {31}, "look3", "WAIT CHECK_AROUND", "L"},
    {"blind unaware", {85}, "look2", "MOVE SNIPER_TO_OUTSIDE", "L"},
    {"blind unaware", {86}, "look", "MOVE SNIPER_TO_OUTSIDE", ""},
    {"sees escapebullet", {0}, "", "MOVE SNIPER_ESCAPE_FROM_BULLET", ""},
    {"nobullets escapegrenade", {0}, "", "MOVE SNIPER_ESCAPE_FROM_BULLET", ""},
    // Outside the area.
    {"outside nobullets justoutside", {0}, "shot", "WAIT LOOK_HERO", ""},
    {"outside justoutside", {75}, "", "MOVE SNIPER_SHORT_AT_OUTSIDE", ""},
    {"outside justoutside", {76}, "", "MOVE SNIPER_NORMAL_AT_OUTSIDE", ""},
    {"outside justoutside unaware", {10}, "", "MOVE SNIPER_TO_INSIDE", ""},
    {"outside justoutside unaware", {11}, "", "MOVE SNIPER_SHORT_AT_OUTSIDE", ""},
    {"outside justoutside unaware", {85}, "", "MOVE SNIPER_SHORT_AT_OUTSIDE", ""},
    {"outside justoutside unaware", {86}, "", "MOVE SNIPER_NORMAL_AT_OUTSIDE", ""},
    {"outside blind unaware", {99}, "", "MOVE SNIPER_TO_INSIDE", ""},
    {"outside blind", {0}, "shot", "MOVE SNIPER_TO_INSIDE", "I"},
    {"outside blind", {0}, "", "MOVE SNIPER_SHORT_AT_OUTSIDE", "I"},
    {"outside escapebullet", {0}, "shot", "MOVE SNIPER_TO_INSIDE", "I"},
};
// clang-format on

TEST_F(DecideTree, NormalSeeingTheHero) {
    for (const TreeCase& c : NORMAL_SEES_HERO)
        Run(*ai->decideNormal, c, false);
}

TEST_F(DecideTree, NormalNotSeeingTheHero) {
    for (const TreeCase& c : NORMAL_DOES_NOT_SEE_HERO)
        Run(*ai->decideNormal, c, false);
}

// Besides the table, this follows the flags after a decision. Bullet comes before grenade and
// grenade before the change of shot position; one decision uses up one intention and leaves the
// others set.
TEST_F(DecideTree, NormalIntentionsComeFirstAndAreUsedUp) {
    for (const TreeCase& c : NORMAL_INTENTIONS)
        Run(*ai->decideNormal, c, false);

    // All three flags are on and no shot position can be found: the bullet flag goes first, query
    // S answers 0 and the move falls back to SHORT. The flag is used up although the escape itself
    // was not possible.
    Run(*ai->decideNormal, {"sees escapebullet escapegrenade changeshot", {}, "", "MOVE SHORT", "S"}, false);
    EXPECT_FALSE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    EXPECT_TRUE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_GRENADE) << "left for the next decision";
    EXPECT_TRUE(enemy->F.IS_NEXT_TIME_CHANGE_SHOT_POSITION);
    EXPECT_TRUE(WasLogged("Enemy Will Escape From Bullet.."));

    // The table has already run a grenade escape, whose log line could satisfy the check below.
    // From here the manager is driven by hand, because Run would replace the whole Features and
    // with it the flags left by the last decision.
    log.Clear();
    enemy->F.IS_NEXT_TIME_CHANGE_SHOT_POSITION = false;
    enemy->F.IS_NEXT_TIME_ESCAPE_FROM_GRENADE = true;
    ai->decideNormal->SetDecideValues(*enemy, hero);
    ai->decideNormal->ResetDecide();
    ai->decideNormal->SetDecide();
    EXPECT_EQ(enemy->F.DECIDE.Move, DecideMoves::ESCAPE_FROM_GRENADE);
    EXPECT_FALSE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_GRENADE);
    EXPECT_TRUE(WasLogged("Enemy Will Escape From Grenade.."));
}

TEST_F(DecideTree, Sniper) {
    for (const TreeCase& c : SNIPER)
        Run(*ai->decideSniper, c, true);
}

// Inside, a single escape clears both flags at once. Outside, the sniper does not act on them, so
// both must still be set after the decision.
TEST_F(DecideTree, SniperEscapeClearsBothFlagsOnlyInside) {
    // The draw of 40 has to be listed although the flags settle the move: unlike the normal tree,
    // the sniper's draws a percent even then.
    Run(*ai->decideSniper, {"escapebullet escapegrenade", {40}, "", "MOVE SNIPER_ESCAPE_FROM_BULLET", ""},
        true);
    EXPECT_FALSE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    EXPECT_FALSE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_GRENADE);

    Run(*ai->decideSniper,
        {"outside unaware escapebullet escapegrenade", {40}, "", "MOVE SNIPER_TO_INSIDE", ""}, true);
    EXPECT_TRUE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_BULLET);
    EXPECT_TRUE(enemy->F.IS_NEXT_TIME_ESCAPE_FROM_GRENADE);
}

// The query fallbacks keep the count they were given.
TEST_F(DecideTree, FallbacksRecordTheLatestCount) {
    // The hide query answers 0 first and the spot query 3 after it, so 3 shows that the later
    // count replaced the earlier one.
    Run(*ai->decideNormal, {"sees normal nofire", {36}, "spot", "MOVE CHANGE_SHOOT_POSITION", "HS"}, false);
    EXPECT_EQ(ai->decideNormal->availableAreaCount, 3);
    // Two free directions are too few to look around and the decision falls back to a move, yet
    // the count of 2 is kept.
    Run(*ai->decideNormal, {"blind unaware nobullets", {0}, "look2", "MOVE SAFETY_SHORT", "L"}, false);
    EXPECT_EQ(ai->decideNormal->availableAreaCount, 2);
    // No query is asked in this row; it is there for its distance of 20 units, beyond two thirds
    // of the diagonal.
    Run(*ai->decideNormal, {"sees far", {0}, "", "SHOT GUN", ""}, false);
    EXPECT_EQ(ai->decideNormal->distanceType, Constants::DistanceType::FAR_AWAY);
}

TEST_F(DecideTree, DistanceClassesSplitTheDiagonalInThirds) {
    AI::DecideNormal& m = *ai->decideNormal;
    m.SetDecideValues(*enemy, hero);
    const Vec3 h = hero->GetTransform().Position();
    // Taken from the area instead of a fixed number, so the limits follow its size. A diagonal of
    // about 28.3 puts the rows near 9.42 and 9.44, then near 18.86 and 18.88.
    const float third = area->AreaDiagonalDistance / 3.0f;
    struct Row {
        float away;
        Constants::DistanceType expected;
    };
    // Each limit is tested 0.01 to either side, and zero stands for an enemy on the hero's own
    // spot. The exact limits are left out, as float rounding could put them in either class.
    for (const Row& r :
         {Row{0.0f, Constants::DistanceType::CLOSE}, Row{third - 0.01f, Constants::DistanceType::CLOSE},
          Row{third + 0.01f, Constants::DistanceType::NORMAL},
          Row{2.0f * third - 0.01f, Constants::DistanceType::NORMAL},
          Row{2.0f * third + 0.01f, Constants::DistanceType::FAR_AWAY}}) {
        // Straight 3-D distance: height counts as much as ground distance.
        enemy->GetTransform().SetPosition(h + Vec3(0.0f, r.away, 0.0f));
        EXPECT_EQ(m.DistanceFromHero(*hero), r.expected) << r.away;
    }
    EXPECT_FLOAT_EQ(m.areaDiagonalDistance, area->AreaDiagonalDistance);
}

// Without a script, p comes from the seeded generator: 0 ... 99, one draw per decision.
TEST_F(DecideTree, PercentComesFromTheSeededGenerator) {
    // Sets by hand what Run would set for "sees". There is no grenade and no carried intention,
    // because the tables show that these can change the number of draws, and the comparison below
    // needs exactly one per decision.
    enemy->F = EnemyControl::Features();
    enemy->F.IS_SEE_HERO = true;
    enemy->F.BULLET_COUNT = 1;
    enemy->F.IS_FIRE_AVAILABLE = true;
    engine::SharedRandom().InitState(77);
    // A copy, not a reference, so it advances apart from the shared generator. It has to be taken
    // after InitState and before the first decision, or the two sequences would be shifted against
    // each other.
    engine::Random oracle = engine::SharedRandom();
    AI::DecideNormal& m = *ai->decideNormal;
    m.SetDecideValues(*enemy, hero);
    // Repeating the decision also shows that it takes nothing else from the shared generator: one
    // extra draw would shift the comparisons that follow.
    for (int i = 0; i < 50; ++i) {
        m.ResetDecide();
        m.SetDecide();
        EXPECT_EQ(m.decidePercent, oracle.Range(0, 100));
    }
}

}  // namespace
