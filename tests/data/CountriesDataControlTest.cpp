// Country lists, campaign rules, battle parameters and the online holders.
#include "DataTestSupport.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/HeroDataControl.h"
#include "data/JSonList.h"
#include "engine/core/Log.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::CountryStatus;
using Constants::EnemyTypes;
using nlohmann::json;

// One-letter names let a list of statuses read as a row, as in {C, L, L}.
constexpr CountryStatus L = CountryStatus::LOCKED;
constexpr CountryStatus U = CountryStatus::UNCONQUERED;
constexpr CountryStatus C = CountryStatus::CURRENT;
constexpr CountryStatus X = CountryStatus::CONQUERED;

// Each test begins with the data controls started on the default setup. A test that needs another
// document or other settings calls Stop() first and then Start() with its own.
class CountriesTest : public DataTest {
protected:
    void SetUp() override { Start(); }
    // Asks for the instance on every call, so nothing is held over when a test stops and starts
    // the controls.
    CountriesDataControl& Countries() { return CountriesDataControl::Instance(); }
    // Statuses from index 99 downwards; the rest stay LOCKED.
    void SetStatusesFrom99(const std::vector<CountryStatus>& statuses) {
        // This is the control's own list, not a copy, so writing to it sets the state directly,
        // past the campaign rules. With {C, U}, index 99 becomes CURRENT and 98 UNCONQUERED.
        auto& all = Countries().CountryStatuses();
        std::fill(all.begin(), all.end(), L);
        for (size_t k = 0; k < statuses.size(); ++k)
            all[99 - k] = statuses[k];
        // Brings the stored file in line with the edited list, so a later check of the file does
        // not see the previous case.
        Countries().SaveCountriesData();
    }
    // Reads in the same order as SetStatusesFrom99 writes, so the result compares directly with a
    // row of the table.
    std::vector<CountryStatus> StatusesFrom99(size_t count) {
        std::vector<CountryStatus> out;
        for (size_t k = 0; k < count; ++k)
            out.push_back(Countries().GetCountryStatus(static_cast<int>(99 - k)));
        return out;
    }
    // Goes to the file rather than the control, which shows whether a change was really saved.
    json StoredCountries() const { return ReadJson(folder_.File(FileNames::COUNTRIES_DATA_SAVE_FILE_NAME)); }
};

TEST_F(CountriesTest, AWonWarMovesTheCampaignAsItsStatusSays) {
    struct Case {
        const char* what;
        std::vector<CountryStatus> before;  // from index 99 down
        int won;
        std::vector<CountryStatus> after;
        int heroCurrent;  // -1: unchanged
    };
    // Winning the current country passes CURRENT to the next lower index that is not yet
    // conquered. In the second row 98 is already won, so 97 gets it. Winning a country that is not
    // current leaves CURRENT where it is, and a locked country cannot be won at all.
    const Case cases[] = {
        {"the current country: the next one becomes current", {C, L, L}, 99, {X, C, L}, 98},
        {"the next one was won out of turn: it is skipped", {C, X, L, L}, 99, {X, X, C, L}, 97},
        {"the next one was unlocked out of turn: it becomes current", {C, U, L}, 99, {X, C, L}, 98},
        {"an unlocked country: nothing else moves", {X, C, U, L}, 97, {X, C, X, L}, -1},
        {"a conquered country again: nothing else moves", {X, C, L}, 99, {X, C, L}, -1},
        {"a locked country: nothing at all", {C, L, L}, 98, {C, L, L}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStatusesFrom99(c.before);
        // 50 is an index no row expects, so a hero who was not moved can be told from one who was.
        HeroDataControl::Instance().SetCurrentCountry(50);
        Countries().WarWon(c.won, 60, 0);
        EXPECT_EQ(StatusesFrom99(c.after.size()), c.after);
        EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX,
                  c.heroCurrent == -1 ? 50 : c.heroCurrent);
        // The test does not save after WarWon, so a changed status can be in the file only if
        // WarWon stored it.
        EXPECT_EQ(StoredCountries()["COUNTRY_STATUSES"][c.won],
                  static_cast<int>(Countries().GetCountryStatus(c.won)));
    }
}

TEST_F(CountriesTest, WinningTheLastCountryLeavesNoneCurrent) {
    auto& all = Countries().CountryStatuses();
    std::fill(all.begin(), all.end(), X);
    // Index 0 is the end of the campaign: there is no lower index to pass CURRENT to.
    all[0] = C;
    Countries().WarWon(0, 300, 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), C), 0);
    // All 100 targets are conquered, the one just won included.
    EXPECT_EQ(std::count(all.begin(), all.end(), X), 100);
}

TEST_F(CountriesTest, TheBestTimeIsKeptAndTheGoldPaid) {
    const int gold = Countries().GetCountryGolds(99);
    // The second argument is the time of the win, the third is gold on top of the country's own.
    Countries().WarWon(99, 90, 7);
    EXPECT_EQ(Countries().ConqueredTimes()[99], 90);
    // The hero starts this test with no gold, so the balance is exactly one payment plus the extra
    // 7.
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, gold + 7);
    Countries().WarWon(99, 120, 0);
    EXPECT_EQ(Countries().ConqueredTimes()[99], 90) << "a slower win keeps the best time";
    Countries().WarWon(99, 45, 0);
    EXPECT_EQ(Countries().ConqueredTimes()[99], 45);
    EXPECT_EQ(StoredCountries()["CONQUERED_TIMES"][99], 45);
    // Gold is paid for every win, repeats and slower ones too: three payments, and the 7 from the
    // first.
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 3 * gold + 7);
    // A status change without a time leaves the time alone.
    Countries().SetCountryStatus(99, X);
    EXPECT_EQ(Countries().ConqueredTimes()[99], 45);
}

TEST_F(CountriesTest, FirstBattleAndUnlockingOutOfTurn) {
    // Winning the first battle pays a fixed sum, points the hero at index 99 and sets the
    // completed flag, all in one call.
    Countries().FirstBattleWon();
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, Constants::GameConstants::FIRST_BATTLE_GOLDS);
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX, 99);
    EXPECT_TRUE(DefaultDataControl::Instance().IsFirstBattleCompleted);
    Countries().UnlockCountry(60);
    EXPECT_EQ(Countries().GetCountryStatus(60), U);
    // -1 stands for no win yet: unlocking opens a country without giving it a time.
    EXPECT_EQ(Countries().ConqueredTimes()[60], -1);
    // A restart drops what is held in memory, so the two checks after it pass only on what was
    // stored.
    Stop();
    Start();
    EXPECT_EQ(CountriesDataControl::Instance().GetCountryStatus(60), U);
    EXPECT_TRUE(DefaultDataControl::Instance().IsFirstBattleCompleted);
}

TEST_F(CountriesTest, NameListsOfADocumentWith120Countries) {
    json doc = ShippedDocument();
    // Keeps indexes 0 to 119: the 100 targets and 20 countries past them.
    doc["Countries"].erase(doc["Countries"].begin() + 120, doc["Countries"].end());
    Stop();
    Start(WithDocument(doc));
    CountriesDataControl& countries = Countries();
    EXPECT_EQ(countries.AllCountryCount, 120);
    // The sizes are asserted because entries are read by index further down. The first 100 names
    // go to BY_POWER in document order, the other 20 to POWER_OFF, and ALPHABETICAL holds both.
    ASSERT_EQ(countries.BY_POWER.size(), 100u);
    ASSERT_EQ(countries.POWER_OFF.size(), 20u);
    ASSERT_EQ(countries.ALPHABETICAL.size(), 120u);
    EXPECT_TRUE(std::is_sorted(countries.ALPHABETICAL.begin(), countries.ALPHABETICAL.end()));
    EXPECT_EQ(countries.BY_POWER[0], doc["Countries"][0]["NAME"]);
    EXPECT_EQ(countries.POWER_OFF[0], doc["Countries"][100]["NAME"]);
    // The list keeps a slot for each country of the document, but slots from 100 on stay blank, so
    // its size does not tell how many can be fought.
    EXPECT_EQ(GameDataControl::Instance().COUNTRIES.size(), 120u);
    EXPECT_TRUE(GameDataControl::Instance().COUNTRIES[110].NAME.empty())
        << "only the targets are kept for battle";

    // The flag picks the list an index belongs to: false is BY_POWER, true is ALPHABETICAL. A
    // country past the targets is therefore found only with true, and an index from one list must
    // not be used with the other.
    const std::string offTarget = countries.POWER_OFF[3];
    EXPECT_EQ(countries.GetCountryIndexFromName(offTarget, false), -1);
    // The position depends on the other names, so it is checked by turning it back into the name.
    const int alphabetical = countries.GetCountryIndexFromName(offTarget, true);
    ASSERT_GE(alphabetical, 0);
    EXPECT_EQ(countries.GetCountryNameFromIndex(alphabetical, true), offTarget);
    EXPECT_EQ(countries.GetCountryIndexFromName(countries.BY_POWER[42], false), 42);
    // Out of range gives an empty name and an unknown name gives -1, with no exception. 100 is the
    // first index past BY_POWER.
    EXPECT_EQ(countries.GetCountryNameFromIndex(-1, true), "");
    EXPECT_EQ(countries.GetCountryNameFromIndex(100, false), "");
    EXPECT_EQ(countries.GetCountryIndexFromName("Atlantis", true), -1);
}

TEST_F(CountriesTest, BattleParametersComeFromTheCountrysEntry) {
    using Constants::BonusTypes;
    using Constants::BulletTypes;
    // A reference to the live entry: the getters below read the values set here, and the document
    // is not involved.
    Country& c = GameDataControl::Instance().COUNTRIES[10];
    // Every kind gets a different number, so a getter that reads the wrong field returns a wrong
    // value instead of passing by chance.
    c.ROOKIE = 1, c.NORMAL = 2, c.LOCKER = 3, c.FLASHBANG = 4, c.FREEZER = 5, c.EXPERT = 6;
    c.SMOKER = 7, c.EXPERT_HEAL = 8, c.SNIPER = 9, c.GHOST = 10, c.BOSS = 11;
    // The sum of 1 to 11, to match the counts above.
    c.TOTAL_SOLDIER = 66;
    c.GHOST_SPEED = 375;
    c.REMEMBER_TIME = 250;
    c.SNIPER_REMEMBER_TIME = 640;
    c.HAND_GUN_BULLET = 4, c.MACHINE_GUN_BULLET = 17, c.SNIPER_BULLET = 3;
    c.LOCKER_GUN_BULLET_SPEED = 11.5f;
    c.FLASHBAG_GUN_BULLET_SPEED = 12.5f;
    c.BONUS_STRONG_BULLET = 2;
    CountriesDataControl& countries = Countries();

    const auto counts = countries.GetSoldierCountList(10);
    // The fields were numbered in the order of EnemyTypes, from ROOKIE with 1 to BOSS with 11, so
    // position k has to hold k + 1.
    for (int kind = 0; kind < 11; ++kind)
        EXPECT_EQ(counts[static_cast<size_t>(kind)], kind + 1) << "by EnemyTypes";
    EXPECT_EQ(countries.GetTotalEnemyCount(10), 66);
    // Speeds are kept as whole hundredths: 375 becomes 3.75.
    EXPECT_FLOAT_EQ(countries.GetCurrentEnemyMoveSpeed(EnemyTypes::GHOST, 10), 3.75f);
    // 11 is one past the last kind; a value outside the enum gives zero speed.
    EXPECT_EQ(countries.GetCurrentEnemyMoveSpeed(static_cast<EnemyTypes>(11), 10), 0.0f);
    // Remember times are hundredths too. NORMAL uses the shared field, 250 to 2.5, and SNIPER its
    // own, 640 to 6.4. The boss gets 10 seconds, which neither field holds.
    EXPECT_FLOAT_EQ(countries.GetCurrentRememberTime(EnemyTypes::NORMAL, 10), 2.5f);
    EXPECT_FLOAT_EQ(countries.GetCurrentRememberTime(EnemyTypes::SNIPER, 10), 6.4f);
    EXPECT_FLOAT_EQ(countries.GetCurrentRememberTime(EnemyTypes::BOSS, 10), 10.0f);
    // The sniper has its own magazine. For the expert the flag chooses between the machine gun
    // with 17 bullets and the hand gun with 4.
    EXPECT_EQ(countries.GetBulletCapacity(EnemyTypes::SNIPER, true, 10), 3);
    EXPECT_EQ(countries.GetBulletCapacity(EnemyTypes::EXPERT, true, 10), 17);
    EXPECT_EQ(countries.GetBulletCapacity(EnemyTypes::EXPERT, false, 10), 4);
    EXPECT_FLOAT_EQ(countries.GetCurrentBulletSpeed(10, BulletTypes::LOCKER), 11.5f);
    EXPECT_FLOAT_EQ(countries.GetCurrentBulletSpeed(10, BulletTypes::FLASHBANG), 12.5f);
    // A bullet type that has no speed in the country's entry gives zero.
    EXPECT_EQ(countries.GetCurrentBulletSpeed(10, BulletTypes::GAUSS_GUN), 0.0f);
    EXPECT_EQ(countries.GetBonus(10, BonusTypes::STRONG_BULLET), 2);
    EXPECT_EQ(countries.GetBonus(10, BonusTypes::GRENADE), 0);
    EXPECT_EQ(countries.GetGroundType(10), static_cast<Constants::GroundTypes>(c.GROUND_TYPE));
}

TEST_F(CountriesTest, TheDeveloperEnemyCountReplacesRookiesAndTheTotal) {
    Stop();
    DataSetup setup;
    DeveloperSettings dev;
    // The override has to be in the setup before Start(), so the controls already started by
    // SetUp() are stopped first.
    dev.TestTotalEnemyCountInGame = 2;
    setup.developer = dev;
    Start(setup);
    EXPECT_EQ(Countries().GetTotalEnemyCount(0), 2);
    // Only the rookie count at position 0 is replaced. The other kinds keep the document's
    // numbers, so under this setting the total is not the sum of the list.
    EXPECT_EQ(Countries().GetSoldierCountList(0)[0], 2);
    EXPECT_EQ(Countries().GetSoldierCountList(0)[static_cast<size_t>(EnemyTypes::BOSS)],
              GameDataControl::Instance().COUNTRIES[0].BOSS);
}

class OnlineTest : public CountriesTest {
protected:
    // An entry held by a hero of the home country `home` (a name), or nobody.
    OnlineEntry Entry(int country, int time, const std::string& home, const std::string& device = "other") {
        // The home country is stored as an alphabetical index, while the conquered country is an
        // index by power. An empty home becomes -1, the mark for nobody.
        ConqueredData data{country, time, home.empty() ? -1 : Countries().GetCountryIndexFromName(home, true),
                           "HERO_000" + std::to_string(country), device};
        // An online entry is a pair of the country's name and the record as JSON text.
        return {Countries().GetCountryNameFromIndex(country, false), RecordToJson(data).dump()};
    }
};

TEST_F(OnlineTest, LeadershipNeedsAClearFirstPlace) {
    struct Case {
        std::vector<std::pair<std::string, int>> holders;  // home country, countries held
        std::string leader;
        int count;
    };
    // The third row puts the larger holder second, which shows that the count decides and not the
    // order. In the last row both hold 3, so nobody leads.
    const Case cases[] = {
        {{{"Brazil", 3}, {"Japan", 2}}, "Brazil", 3},
        {{{"Japan", 1}}, "Japan", 1},
        {{{"Japan", 2}, {"Brazil", 3}}, "Brazil", 3},
        {{{"Chile", 3}, {"Japan", 3}}, "", 0},
    };
    for (const Case& c : cases) {
        // A tie keeps the leader from before, so without this reset the last row would still see
        // Brazil from the row above.
        Countries().LeaderCountryOnline.clear();
        Countries().LeaderCountryConqueredCount = 0;
        std::vector<OnlineEntry> entries;
        // Runs on across the holders so that no country is held twice: in the first row Brazil
        // gets 0 to 2 and Japan 3 and 4.
        int country = 0;
        for (const auto& [home, held] : c.holders)
            for (int k = 0; k < held; ++k)
                entries.push_back(Entry(country++, 30 + k, home));
        Countries().LoadConqueredDataOnline(entries);
        EXPECT_EQ(Countries().LeaderCountryOnline, c.leader);
        EXPECT_EQ(Countries().LeaderCountryConqueredCount, c.count);
        // With no leader the index has no meaning, so it is compared only when there is a name.
        if (!c.leader.empty()) {
            EXPECT_EQ(Countries().LeaderCountryIndexOnline,
                      Countries().GetCountryIndexFromName(c.leader, true));
        }
    }
}

TEST_F(OnlineTest, ATieKeepsThePreviousLeader) {
    Countries().LoadConqueredDataOnline({Entry(0, 50, "Chile")});
    ASSERT_EQ(Countries().LeaderCountryOnline, "Chile");
    // Japan and Chile now hold one country each, and Chile stays because it led before this load.
    Countries().LoadConqueredDataOnline({Entry(0, 50, "Japan"), Entry(1, 50, "Chile")});
    EXPECT_EQ(Countries().LeaderCountryOnline, "Chile");
    // Equal counts stay in the order of the entries, so the front of the sorted list need not be
    // the leader.
    EXPECT_EQ(Countries().ConqueredCountriesCountsOnlineSorted.front().first, "Japan")
        << "first counted first";
}

TEST_F(OnlineTest, TheOnlineListIsKeptStoredAndSearched) {
    // The device identifier, not the hero's name, marks which entries belong to this player.
    const std::string me = run_->SaveLoad().DeviceUniqueIdentifier();
    // Has to exist before the load, or the message about the unreadable entry would be missed.
    engine::LogCapture log;
    // Five entries: two from this device, one held by nobody, one with JSON that breaks off, and
    // one from another device.
    Countries().LoadConqueredDataOnline({
        Entry(0, 50, "Japan", me),
        Entry(1, -1, ""),
        {"Broken", "{\"COUNTRY_INDEX\": "},
        Entry(2, 70, "Japan"),
        Entry(3, 20, "Chile", me),
    });
    const auto& online = Countries().CONQUERED_DATA_ONLINE;
    ASSERT_EQ(online.size(), 4u) << "an unreadable entry is skipped";
    EXPECT_TRUE(log.Contains("\"Broken\""));
    EXPECT_EQ(Countries().ConqueredCountriesCountsOnline,
              (std::vector<std::pair<std::string, int>>{{"Japan", 2}, {"Chile", 1}}))
        << "an entry nobody holds counts for no home country";
    // Countries 0, 2 and 3 have a holder; country 1 is in the online list but not in this map.
    EXPECT_EQ(Countries().ConqueredCountriesByConquerorOnline.size(), 3u);
    // The map goes from the conquered country's name to the name of its holder's home country.
    EXPECT_EQ(Countries().ConqueredCountriesByConquerorOnline.at(Countries().BY_POWER[3]), "Chile");

    ASSERT_NE(Countries().GetConqueredDataOnline(2), nullptr);
    EXPECT_EQ(Countries().GetConqueredDataOnline(2)->CONQUERED_TIME, 70);
    // A country without an entry gives a null pointer, so callers have to check before they read.
    EXPECT_EQ(Countries().GetConqueredDataOnline(50), nullptr);
    std::vector<ConqueredData> mine = Countries().CheckHeroNameAtConqueredCountries();
    // Countries 0 and 3 carry this device's identifier, and they come back in list order.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].COUNTRY_INDEX, 0);
    EXPECT_EQ(mine[1].COUNTRY_INDEX, 3);

    EXPECT_EQ(Countries().CONQUERED_DATA_SAVED, online);
    // Reads the saved text back and parses it, so the comparison below covers the whole round trip
    // and not just the copy in memory.
    auto stored = JSonList<ConqueredData>::FromJsonText(
        run_->SaveLoad().GetGeneral(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->list, online);
    // The next start keeps the online state rather than building a new list.
    Stop();
    Start();
    EXPECT_EQ(CountriesDataControl::Instance().CONQUERED_DATA_SAVED.size(), 4u);
}

}  // namespace
