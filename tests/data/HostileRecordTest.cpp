// Record files that are damaged or hostile: the game starts, what was valid is
// kept, the bad file is kept aside; a file that cannot be read stops the game
// with the file named instead of being replaced. Field-by-field range repairs,
// a damaged VERSION, backups before a reset, and the data folder itself.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>
#include <climits>

#include "DataTestSupport.h"
#include "data/CountriesDataControl.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/HeroDataControl.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"

namespace {

using namespace data_test;
using namespace GameData;
using nlohmann::json;

constexpr int GOLD = 12665;

class HostileRecordTest : public DataTest {
protected:
    // A campaign with something to lose: gold, a name, a conquered country, an upgrade.
    void Play() {
        Start();
        CountriesDataControl::Instance().FirstBattleWon();
        HeroDataControl::Instance().ChangeHeroName("Kara");
        HeroDataControl::Instance().SetHeroDataGold(GOLD);
        ASSERT_EQ(WeaponsControlData::Instance().UpgradeWeapon(Constants::WeaponTypesHero::HAND_GUN),
                  ShopResult::DONE);
        HeroDataControl::Instance().SetHeroDataGold(GOLD - HeroDataControl::Instance().HERO_DATA.GOLD);
        Stop();
    }
    fs::path Hero() const { return folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME); }
    size_t Aside(std::string_view file) const {
        return FilesStartingWith(folder_.Path(), std::string(file.substr(1)) + ".broken-").size();
    }
    json HeroJson() const { return ReadJson(Hero()); }
};

// What a file is turned into before the next start.
struct HostileFile {
    const char* name;
    std::string_view record;
    std::function<void(const fs::path&)> make;
    // The hero's gold survives (it is in another record, or the field survived).
    bool isGoldKept;
};

void PrintTo(const HostileFile& c, std::ostream* out) {
    *out << c.name;
}

void Replace(const fs::path& path, const std::string& bytes) {
    fs::remove(path);
    WriteText(path, bytes);
}

json Edited(const fs::path& path, const std::function<void(json&)>& edit) {
    json j = ReadJson(path);
    edit(j);
    return j;
}

const HostileFile HOSTILE_FILES[] = {
    {"empty", FileNames::HERO_DATA_SAVE_FILE_NAME, [](const fs::path& p) { Replace(p, ""); }, false},
    {"truncated", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) { Replace(p, ReadText(p).substr(0, 200)); }, false},
    {"garbage", FileNames::HERO_DATA_SAVE_FILE_NAME, [](const fs::path& p) { Replace(p, "\x7f" "ELF\x02\x01 junk"); },
     false},
    {"nul_bytes", FileNames::HERO_DATA_SAVE_FILE_NAME, [](const fs::path& p) { Replace(p, std::string(64, '\0')); },
     false},
    {"wrong_types", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) {
         WriteJson(p, Edited(p, [](json& j) {
                       j["SKIN"] = 42;
                       j["LIFE_CURRENT"] = "many";
                       j["IS_SKIN_OPENED"] = "all";
                   }));
     },
     true},
    {"huge_and_negative_numbers", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) {
         WriteJson(p, Edited(p, [](json& j) {
                       j["LIFE_UPGRADE_LEVEL"] = 1e300;
                       j["SPEED_UPGRADE_LEVEL"] = -7;
                       j["WEAPON_SLOT_OPENED_MAX"] = 2000000000;
                       j["CURRENT_COUNTRY_INDEX"] = -3;
                   }));
     },
     true},
    {"missing_fields", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) { WriteJson(p, Edited(p, [](json& j) { j.erase("SKIN"); j.erase("HERO_NAME"); })); },
     true},
    {"missing_version", FileNames::DEFAULT_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) { WriteJson(p, Edited(p, [](json& j) { j.erase("VERSION"); })); }, true},
    {"deep_nesting", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) { Replace(p, "{\"GOLD\": " + std::string(200000, '[') + std::string(200000, ']') + "}"); },
     false},
    {"too_large", FileNames::COUNTRIES_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) { Replace(p, "{\"PAD\": \"" + std::string(2 << 20, 'x') + "\"}"); }, true},
    {"fifo", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) {
         fs::remove(p);
         ASSERT_EQ(mkfifo(p.c_str(), 0644), 0);
     },
     false},
    {"link_to_dev_zero", FileNames::HERO_DATA_SAVE_FILE_NAME,
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_symlink("/dev/zero", p);
     },
     false},
};

class HostileRecordFile : public HostileRecordTest, public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileRecordFile, TheGameStartsKeepsWhatIsValidAndKeepsTheFileAside) {
    Play();
    const HostileFile& c = GetParam();
    const fs::path path = folder_.File(c.record);
    c.make(path);

    engine::LogCapture log;
    Start();
    // Nothing else was lost: the campaign, the upgrade and (unless in the file itself) the gold.
    EXPECT_TRUE(DefaultDataControl::Instance().IsFirstBattleCompleted || c.record == FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    EXPECT_EQ(WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA.UPGRADE_LEVEL, 1);
    if (c.isGoldKept) {
        EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, GOLD);
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "a usable record took its place";
    // A missing field is no damage: nothing to keep aside.
    const bool isDamaged = std::string(c.name) != "missing_fields";
    EXPECT_EQ(Aside(c.record), isDamaged ? 1u : 0u);
    EXPECT_TRUE(log.Contains(path.string()));
    // The game never echoes the content of a bad file.
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 2000u);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileRecordFile, ::testing::ValuesIn(HOSTILE_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileRecordTest, OneBadFieldIsRepairedAloneAndTheRestOfTheRecordStands) {
    Play();
    WriteJson(Hero(), Edited(Hero(), [](json& j) {
                  j["SKIN"] = 42;
                  j["GOLD"] = -5;
              }));
    Start();
    const HeroData& h = HeroDataControl::Instance().HERO_DATA;
    EXPECT_EQ(h.SKIN, Constants::SKINS::BLUE);
    EXPECT_EQ(h.GOLD, 0);
    EXPECT_EQ(h.HERO_NAME, "Kara");
    EXPECT_EQ(h.CURRENT_COUNTRY_INDEX, 99);
    EXPECT_EQ(Aside(FileNames::HERO_DATA_SAVE_FILE_NAME), 1u);
}

struct FieldCase {
    const char* field;
    json stored;
    int repaired;
};

TEST_F(HostileRecordTest, FieldsOutOfRangeTakeTheNearestValidValue) {
    Play();
    const FieldCase cases[] = {
        {"GOLD", 1e12, INT_MAX},
        {"GOLD", -40, 0},
        {"CURRENT_COUNTRY_INDEX", 250, 99},  // held at 100, then the campaign puts the hero at its country
        {"LIFE_CURRENT", 1000, 8},
        {"LIFE_UPGRADE_LEVEL", 99, 5},
        {"SPEED_UPGRADE_LEVEL", -1, 0},
        {"WEAPON_SLOT_LEVEL", 9, 5},
        {"WEAPON_SLOT_OPENED_MAX", 100000, 5},
        {"PLAYER_FLAG_INDEX", 5000, -1},
        {"GRENADE_CAPACITY_CURRENT", -2, 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        Stop();
        WriteJson(Hero(), Edited(Hero(), [&](json& j) { j[c.field] = c.stored; }));
        Start();
        EXPECT_EQ(HeroJson()[c.field], c.repaired);
        EXPECT_EQ(HeroJson()["HERO_NAME"], "Kara");
        // Back to the played values for the next case.
        Stop();
        WriteJson(Hero(), Edited(Hero(), [](json& j) {
                      j["GOLD"] = GOLD;
                      j["CURRENT_COUNTRY_INDEX"] = 99;
                  }));
    }
    const fs::path gun = folder_.File(FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME);
    WriteJson(gun, Edited(gun, [](json& j) {
                  j["UPGRADE_LEVEL"] = 1000;
                  j["BULLET_SPEED_CURRENT"] = -1;
              }));
    Start();
    const auto& hand = WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA;
    EXPECT_EQ(hand.UPGRADE_LEVEL, hand.TOTAL_UPGRADE_COUNT);
    EXPECT_EQ(hand.BULLET_SPEED_CURRENT, hand.BULLET_SPEED_START);
}

TEST_F(HostileRecordTest, ARecordThatCannotBeReadStopsTheGameAndIsNotReplaced) {
    Play();
    const std::string before = ReadText(Hero());
    const fs::path hero = Hero();
    engine::SetStorageStepHookForTest([&](engine::StorageStep step, const fs::path& path) {
        return step == engine::StorageStep::OPEN_READ && path == hero ? EACCES : 0;
    });
    DataRun run(folder_.Path());
    engine::SetStorageStepHookForTest({});
    EXPECT_FALSE(run.Result().Ok());
    EXPECT_NE(run.Result().error.find(hero.string()), std::string::npos) << run.Result().error;
    EXPECT_NE(run.Result().error.find("Permission denied"), std::string::npos) << run.Result().error;
    EXPECT_EQ(ReadText(hero), before);
    EXPECT_EQ(Aside(FileNames::HERO_DATA_SAVE_FILE_NAME), 0u);
}

TEST_F(HostileRecordTest, AVersionChangeBacksUpEveryRecordBeforeTheReset) {
    Play();
    const std::string hero = ReadText(Hero());
    GameData::DataSetup newer;
    newer.settings.VERSION = 2;
    Start(newer);
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 0) << "a real version change still resets";
    std::vector<std::string> backups = FilesStartingWith(folder_.Path(), "backup-");
    ASSERT_EQ(backups.size(), 1u);
    const fs::path backup = folder_.Path() / backups[0];
    EXPECT_EQ(ReadText(backup / "hrdt"), hero);
    for (std::string_view file : FileNames::ALL_RECORD_FILES)
        EXPECT_TRUE(fs::is_regular_file(backup / std::string(file.substr(1)))) << file;
    EXPECT_TRUE(fs::is_regular_file(backup / "prefs.json"));

    // A reset asked for by the player is backed up too, into a folder of its own.
    run_->SaveLoad().ResetGame();
    EXPECT_EQ(FilesStartingWith(folder_.Path(), "backup-").size(), 2u);
}

TEST_F(HostileRecordTest, AProfileWithoutAValidVersionIsRepairedNotTakenForAnOldOne) {
    Play();
    for (json version : {json(), json("one"), json(-4), json(1.5)}) {
        SCOPED_TRACE(version.dump());
        Stop();
        const fs::path profile = folder_.File(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
        WriteJson(profile, Edited(profile, [&](json& j) {
                      if (version.is_null()) {
                          j.erase("VERSION");
                      } else {
                          j["VERSION"] = version;
                      }
                  }));
        Start();
        EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, GOLD);
        EXPECT_EQ(ReadJson(profile)["VERSION"], 1);
        EXPECT_TRUE(FilesStartingWith(folder_.Path(), "backup-").empty());
    }
}

TEST_F(HostileRecordTest, LeftoversOfAKilledSaveAreRemovedAtStart) {
    Play();
    WriteText(folder_.File(".hrdt.tmp-AbC123"), "{\"GOLD\": 1");
    WriteText(folder_.File(".cntrs.tmp-zzzzzz"), "");
    Start();
    EXPECT_TRUE(FilesStartingWith(folder_.Path(), ".").empty());
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, GOLD);
}

TEST_F(HostileRecordTest, AGameRefusesAFolderAnotherGameHolds) {
    Play();
    std::string error;
    auto other = engine::FolderLock::Acquire(folder_.Path(), error);
    ASSERT_NE(other, nullptr) << error;
    {
        DataRun second(folder_.Path());
        EXPECT_FALSE(second.Result().Ok());
        EXPECT_NE(second.Result().error.find("in use by another running game"), std::string::npos)
            << second.Result().error;
    }
    EXPECT_EQ(HeroJson()["GOLD"], GOLD) << "the refused game touched nothing";
    other.reset();
    Start();
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, GOLD);
}

TEST(DataFolderUse, AFolderThatCannotTakeFilesIsRefusedInOneLine) {
    TempFolder temp;
    WriteText(temp.Path() / "plain", "x");
    const fs::path unusable[] = {temp.Path() / "plain", temp.Path() / "plain" / "below"};
    for (const fs::path& folder : unusable) {
        DataRun run(folder);
        EXPECT_FALSE(run.Result().Ok()) << folder;
        EXPECT_EQ(run.Result().error.find('\n'), std::string::npos);
        EXPECT_NE(run.Result().error.find(temp.Path().string()), std::string::npos) << run.Result().error;
    }
    // A read-only folder (root writes anywhere, so only checked for other users).
    if (geteuid() != 0) {
        fs::create_directory(temp.Path() / "locked");
        chmod((temp.Path() / "locked").c_str(), 0555);
        DataRun run(temp.Path() / "locked");
        EXPECT_FALSE(run.Result().Ok());
        EXPECT_NE(run.Result().error.find("cannot be written"), std::string::npos) << run.Result().error;
    }
}

}  // namespace

namespace {

using namespace data_test;
using namespace GameData;

class SaveFailureTest : public DataTest {};

TEST_F(SaveFailureTest, AFailedSaveIsShownOnceRetriedWithTheNextChangeAndRemembered) {
    Start();
    std::vector<std::string> shown;
    DataEvents::Current().SaveFailed = [&](const std::string& text) { shown.push_back(text); };
    bool isFull = true;
    engine::SetStorageStepHookForTest([&](engine::StorageStep step, const fs::path&) {
        return step == engine::StorageStep::BEFORE_WRITE && isFull ? ENOSPC : 0;
    });
    auto& hero = HeroDataControl::Instance();
    const int gold = hero.HERO_DATA.GOLD;
    hero.SetHeroDataGold(10);
    hero.SetHeroDataGold(10);
    ASSERT_EQ(shown.size(), 1u) << "shown once, not at every change";
    EXPECT_EQ(shown[0], "progress could not be saved");
    EXPECT_TRUE(run_->SaveLoad().HasSaveFailed());

    isFull = false;
    hero.ChangeHeroName("Mira");
    engine::SetStorageStepHookForTest({});
    const nlohmann::json stored = ReadJson(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME));
    EXPECT_EQ(stored["GOLD"], gold + 20) << "the failed saves went with the next change";
    EXPECT_EQ(stored["HERO_NAME"], "Mira");
    EXPECT_FALSE(run_->SaveLoad().FinishSaving()) << "the run still says a save failed";
}

TEST_F(SaveFailureTest, InTheBackgroundTheFrameThreadWritesNothingAndTheEndWaitsForTheDisk) {
    GameData::DataSetup setup;
    setup.settings.isBackgroundSaving = true;
    Start(setup);
    CountriesDataControl::Instance().FirstBattleWon();
    // The hook is set while the saving thread is idle.
    ASSERT_TRUE(run_->SaveLoad().FinishSaving());
    const std::thread::id frameThread = std::this_thread::get_id();
    std::atomic<int> onFrameThread = 0;
    std::atomic<int> writes = 0;
    engine::SetStorageStepHookForTest([&](engine::StorageStep step, const fs::path&) {
        if (step != engine::StorageStep::BEFORE_WRITE) return 0;
        ++writes;
        if (std::this_thread::get_id() == frameThread) ++onFrameThread;
        return 0;
    });
    CountriesDataControl::Instance().WarWon(99, 70, 5);
    HeroDataControl::Instance().SetHeroDataGold(WeaponsControlData::Instance().UpgradePrice(Constants::WeaponTypesHero::HAND_GUN));
    ASSERT_EQ(WeaponsControlData::Instance().UpgradeWeapon(Constants::WeaponTypesHero::HAND_GUN), ShopResult::DONE);
    EXPECT_TRUE(run_->SaveLoad().FinishSaving());
    engine::SetStorageStepHookForTest({});
    EXPECT_GT(writes.load(), 0);
    EXPECT_EQ(onFrameThread.load(), 0);
    const HeroData hero = HeroDataControl::Instance().HERO_DATA;
    Stop();
    Start();
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA, hero);
    EXPECT_EQ(CountriesDataControl::Instance().GetCountryStatus(98), Constants::CountryStatus::CURRENT);
}

TEST_F(SaveFailureTest, DeveloperSettingsOutOfRangeOrNotAFileAreRefused) {
    WriteText(folder_.File("developer_settings.json"), R"({"isTest": true, "openedWeaponSlot": 2000000000})");
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("openedWeaponSlot"));
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_LEVEL, 1);
    Stop();
    fs::remove(folder_.File("developer_settings.json"));
    ASSERT_EQ(mkfifo(folder_.File("developer_settings.json").c_str(), 0644), 0);
    Start();  // a FIFO is not waited on
    EXPECT_TRUE(log.Contains("not a regular file") || log.Contains("FIFO"));
}

}  // namespace
