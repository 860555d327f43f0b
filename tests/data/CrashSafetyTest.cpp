// A game killed at any point while saving leaves every record either as it
// was or as it was being written: never half-written, never lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <random>

#include "DataTestSupport.h"
#include "data/FileNames.h"
#include "data/RecordStore.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::CountryStatus;

// Records whose every field says which generation wrote it, so a record mixed
// from two writes is recognised.
HeroData HeroOf(int g) {
    HeroData h;
    h.HERO_NAME = "HERO_" + std::to_string(g);
    h.GOLD = g;
    h.LIFE_CURRENT = g;
    h.SPEED_CURRENT = g;
    h.WEAPON_SLOT_OPENED_MAX = 5;
    h.WEAPON_SLOT_GUNS.assign(5, static_cast<Constants::WeaponTypesHero>(g % 10));
    h.IS_SKIN_OPENED.assign(9, g % 2 == 0);
    return h;
}
int GenerationOf(const HeroData& h) {
    const int g = h.GOLD;
    bool same = h == HeroOf(g);
    return same ? g : -1;
}

CountriesData CountriesOf(int g) {
    CountriesData c;
    c.COUNTRY_STATUSES.assign(100, static_cast<CountryStatus>(g % 4));
    c.CONQUERED_TIMES.assign(100, g);
    return c;
}
int GenerationOf(const CountriesData& c) {
    const int g = c.CONQUERED_TIMES.empty() ? -1 : c.CONQUERED_TIMES[0];
    return c == CountriesOf(g) ? g : -1;
}

DefaultData ProfileOf(int g) {
    DefaultData d;
    d.TOTAL_WAR_COUNT = g;
    d.GAME_SEASON = "SEASON " + std::to_string(g);
    d.VERSION = g;
    return d;
}
int GenerationOf(const DefaultData& d) {
    return d == ProfileOf(d.TOTAL_WAR_COUNT) ? d.TOTAL_WAR_COUNT : -1;
}

std::vector<ConqueredData> ConquerorsOf(int g) {
    std::vector<ConqueredData> list;
    for (int i = 0; i < 20; ++i)
        list.push_back({i, g, g % 197, "HERO_" + std::to_string(g), "device"});
    return list;
}

const std::string LIST_KEY(FileNames::CONQUERED_DATAS_DESCRIPTION);

// Saves generation g of every record, in a fixed order.
void SaveGeneration(RecordStore& store, int g) {
    store.SaveData(HeroOf(g), FileNames::HERO_DATA_SAVE_FILE_NAME);
    store.SaveData(CountriesOf(g), FileNames::COUNTRIES_DATA_SAVE_FILE_NAME);
    store.SaveData(ProfileOf(g), FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    store.SaveList(LIST_KEY, ConquerorsOf(g));
}

// Builds the texts of a generation without saving them.
void WarmUp(int g) {
    volatile size_t size = RecordToJson(HeroOf(g)).dump(2).size() +
                           RecordToJson(CountriesOf(g)).dump(2).size() +
                           RecordToJson(ProfileOf(g)).dump(2).size() +
                           JSonList<ConqueredData>{ConquerorsOf(g)}.ToJsonText().size();
    (void)size;
}

// The generation of each record as a fresh start reads it, in saving order;
// -1 for a record that is missing, unreadable or mixed.
std::vector<int> LoadGenerations(const fs::path& folder) {
    RecordStore store{engine::DataFolder(folder)};
    std::vector<int> gens;
    auto hero = store.LoadData<HeroData>(FileNames::HERO_DATA_SAVE_FILE_NAME);
    gens.push_back(hero ? GenerationOf(*hero) : -1);
    auto countries = store.LoadData<CountriesData>(FileNames::COUNTRIES_DATA_SAVE_FILE_NAME);
    gens.push_back(countries ? GenerationOf(*countries) : -1);
    auto profile = store.LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    gens.push_back(profile ? GenerationOf(*profile) : -1);
    auto list = store.LoadList<ConqueredData>(LIST_KEY);
    const int listGen = list && !list->empty() ? list->front().CONQUERED_TIME : -1;
    gens.push_back(list && *list == ConquerorsOf(listGen) ? listGen : -1);
    return gens;
}

TEST(CrashSafety, RecordsAreOldOrNewAfterKillsAtRandomPointsOfSaving) {
    TempFolder folder;
    {
        RecordStore store{engine::DataFolder(folder.Path())};
        SaveGeneration(store, 0);
    }
    std::vector<int> known = LoadGenerations(folder.Path());
    ASSERT_EQ(known, std::vector<int>(4, 0));

    std::mt19937 random(20240310);  // the same delays every run
    // Delays spread evenly over their logarithm, 0.1 ms to 40 ms: kills inside the
    // first write as well as several records later.
    std::uniform_real_distribution<double> logDelay(std::log(100.0), std::log(40000.0));
    const int kills = 200;
    int next = 1;
    int roundsWithProgress = 0;
    int roundsCutBetweenRecords = 0;
    for (int round = 0; round < kills; ++round) {
        const int first = next;
        const bool saveBeforeReady = round % 4 == 0;
        // Made before the fork so that the child starts saving at once.
        RecordStore store{engine::DataFolder(folder.Path())};
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);

        pid_t child = ForkQuickly();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // A fresh child is slow until it has touched its memory; build the
            // records once so that the kill meets it saving at full speed. Then
            // newer and newer generations until killed (with a way out if never killed).
            // Every fourth child saves a whole generation before the kill may come,
            // so the records keep moving on however slow the disk is.
            WarmUp(first);
            int g = first;
            if (saveBeforeReady) SaveGeneration(store, g++);
            char go = 1;
            (void)!write(ready[1], &go, 1);
            for (; g < first + 100000; ++g)
                SaveGeneration(store, g);
            _exit(0);
        }
        close(ready[1]);
        char go = 0;
        (void)!read(ready[0], &go, 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(std::exp(logDelay(random))));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        std::vector<int> gens = LoadGenerations(folder.Path());
        SCOPED_TRACE("round " + std::to_string(round));
        for (size_t i = 0; i < gens.size(); ++i) {
            ASSERT_NE(gens[i], -1) << "record " << i << " is missing or half-written";
            ASSERT_GE(gens[i], known[i]) << "record " << i << " went back to an older version";
        }
        // Saving order: each record is at the generation of the one before it or one behind.
        for (size_t i = 1; i < gens.size(); ++i) {
            ASSERT_TRUE(gens[i] == gens[i - 1] || gens[i] == gens[i - 1] - 1)
                << "record " << i << " at " << gens[i] << " after " << gens[i - 1];
        }
        if (gens != known) ++roundsWithProgress;
        if (gens.front() != gens.back()) ++roundsCutBetweenRecords;
        known = gens;
        // The next child goes on from the oldest record, so the saving order stays checkable.
        next = *std::min_element(gens.begin(), gens.end()) + 1;
    }
    // Where the other kills fell depends on timing, so it is reported, and only
    // required to include some that cut a generation short.
    EXPECT_GE(roundsWithProgress, kills / 4);
    const size_t abandoned = FilesStartingWith(folder.Path(), ".").size();
    EXPECT_GT(roundsCutBetweenRecords + static_cast<int>(abandoned), 0);
    RecordProperty("kills", kills);
    RecordProperty("roundsWithProgress", roundsWithProgress);
    RecordProperty("roundsCutBetweenRecords", roundsCutBetweenRecords);
    RecordProperty("abandonedTemporaryFiles", static_cast<int>(abandoned));
    std::cout << "kills " << kills << ", saved something " << roundsWithProgress
              << ", cut between two records " << roundsCutBetweenRecords
              << ", cut inside a write (temporary file left) " << abandoned << std::endl;
    EXPECT_TRUE(FilesStartingWith(folder.Path(), "hrdt.broken").empty()) << "nothing was ever unusable";
}

}  // namespace
