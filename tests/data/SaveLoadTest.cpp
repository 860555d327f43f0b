// Start-up of the data: first start, later starts, version change, repairs,
// broken files, reset, developer settings and the test preset.
#include <regex>

#include "DataTestSupport.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/GameDataControl.h"
#include "data/HeroDataControl.h"
#include "data/JSonList.h"
#include "data/JsonDateTime.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Log.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::CountryStatus;
using Constants::WeaponTypesHero;
using nlohmann::json;

// Gives the start-up tests two views of what was saved. Stored reads a record file straight from
// disk, so it shows what was really written and not what the controls hold in memory. The
// conqueror list lives in the preferences instead of a record file and is fetched through the
// running SaveLoad, so ConquerorList needs a Start before it and no Stop in between.
class SaveLoadTest : public DataTest {
protected:
    json Stored(std::string_view file) const { return ReadJson(folder_.File(file)); }
    std::optional<std::vector<ConqueredData>> ConquerorList() {
        return run_->SaveLoad().LoadList<ConqueredData>(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION));
    }
};

TEST_F(SaveLoadTest, FirstStartCreatesEveryRecordWithItsNewValues) {
    Start();
    for (std::string_view file : FileNames::ALL_RECORD_FILES)
        EXPECT_TRUE(fs::is_regular_file(folder_.File(file))) << file;

    // These are the values of a new game, not the defaults of the bare structs: a fresh
    // DefaultData has VERSION -1, TOTAL_WAR_COUNT -1 and the dynamic joystick, while the stored
    // profile must show 1, 0 and the fixed one.
    json profile = Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    EXPECT_EQ(profile["VERSION"], 1);
    EXPECT_EQ(profile["IS_MENU_HOME_FIRST_OPEN"], true);
    EXPECT_EQ(profile["IS_TUTORIAL_COMPLETED"], false);
    EXPECT_EQ(profile["RATE_US_SCREEN_SHOW_COUNTRY_INDEX"], 96);
    EXPECT_EQ(profile["CONTROL_TYPE"], static_cast<int>(Constants::ControlTypes::JOYSTICK_FIXED));
    EXPECT_EQ(profile["QUALITY"], static_cast<int>(Constants::Qualities::MEDIUM));
    EXPECT_EQ(profile["GAME_SEASON"], "SEASON 2022");
    EXPECT_EQ(profile["TOTAL_WAR_COUNT"], 0);
    EXPECT_EQ(profile["GAME_DIFFICULTY"], static_cast<int>(Constants::DifficultyTypes::EASY));
    EXPECT_EQ(profile["INTERSTITIAL_ADS_DURATION"], 40);
    EXPECT_EQ(profile["LAST_COUNTRY_READY_INDEX"], 0);

    json countries = Stored(FileNames::COUNTRIES_DATA_SAVE_FILE_NAME);
    ASSERT_EQ(countries["COUNTRY_STATUSES"].size(), 100u);
    // The campaign runs from index 99 downwards, so a new game has its one CURRENT country at the
    // end of the list and 0 to 98 locked. A time of -1 goes with a country that is not conquered.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(countries["COUNTRY_STATUSES"][i],
                  static_cast<int>(i == 99 ? CountryStatus::CURRENT : CountryStatus::LOCKED));
        EXPECT_EQ(countries["CONQUERED_TIMES"][i], -1);
    }

    const HeroData& hero = HeroDataControl::Instance().HERO_DATA;
    const Hero& balance = GameDataControl::Instance().HERO;
    EXPECT_TRUE(std::regex_match(hero.HERO_NAME, std::regex("HERO_[0-9]{6}"))) << hero.HERO_NAME;
    // 100 is one past the last list index, 99, although country 99 is already CURRENT. Code that
    // uses this value as an index into the country lists has to check it first.
    EXPECT_EQ(hero.CURRENT_COUNTRY_INDEX, 100);
    EXPECT_EQ(HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 100);
    // Start values are compared with the loaded balance, not with literals, so a change to the
    // balance document alone does not break these checks.
    EXPECT_EQ(hero.LIFE_CURRENT, balance.LIFE_START);
    EXPECT_EQ(hero.SPEED_CURRENT, balance.SPEED_START);
    EXPECT_EQ(hero.GRENADE_CAPACITY_CURRENT, balance.GRENADE_CAPACITY_START);
    EXPECT_EQ(hero.PLAYER_FLAG_INDEX, -1);
    EXPECT_EQ(hero.GOLD, 0);
    EXPECT_TRUE(hero.IS_HAND_GUN_OPEN);
    EXPECT_FALSE(hero.IS_MACHINE_GUN_OPEN || hero.IS_GRENADE_OPEN || hero.IS_MINE_OPEN);
    // The size must be asserted before slot 0 is read, since an empty list would make that access
    // undefined. The list has an entry for each slot that can ever be opened, and closed slots
    // hold NONE.
    ASSERT_EQ(hero.WEAPON_SLOT_GUNS.size(), static_cast<size_t>(hero.WEAPON_SLOT_OPENED_MAX));
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[0], WeaponTypesHero::HAND_GUN);
    EXPECT_EQ(std::count(hero.WEAPON_SLOT_GUNS.begin(), hero.WEAPON_SLOT_GUNS.end(), WeaponTypesHero::NONE),
              hero.WEAPON_SLOT_OPENED_MAX - 1);
    EXPECT_EQ(hero.WEAPON_SLOT_LEVEL, 1);
    EXPECT_EQ(hero.IS_SKIN_OPENED,
              (std::vector<bool>{true, false, false, false, false, false, false, false, false}));

    const HandGunUpgradeData& gun = WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA;
    const HandGun& gunBalance = GameDataControl::Instance().HAND_GUN;
    EXPECT_EQ(gun.BULLET_SPEED_CURRENT, gunBalance.BULLET_SPEED_START);
    EXPECT_EQ(gun.RELOAD_TIME_CURRENT, gunBalance.RELOAD_TIME_START);
    EXPECT_EQ(gun.UPGRADE_LEVEL, 0);
    EXPECT_EQ(gun.TOTAL_UPGRADE_COUNT, 6) << "capacity 8 to 14 in steps of 1 is the longest";
    EXPECT_EQ(WeaponsControlData::Instance().GAUSS_GUN_UPGRADE_DATA.DAMAGE,
              GameDataControl::Instance().GAUSS_GUN.DAMAGE);

    json daily = Stored(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME);
    // The date is a string that itself contains JSON, so it takes a second parse after the record
    // has been read.
    auto lastPlayed = JsonDateTime::FromJsonText(daily["LAST_PLAYED_DATE"].get<std::string>());
    ASSERT_TRUE(lastPlayed);
    EXPECT_EQ(lastPlayed->ToDate(), (DateTime{2024, 3, 10, 12, 0, 0, 0})) << "now, from the game clock";
    EXPECT_TRUE(daily["PLAYED_IN_A_ROW_DATES"].empty());

    auto list = ConquerorList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 100u);
    // The position in the list and COUNTRY_INDEX agree, so an entry can be reached by its country
    // index, as the version test does with list[5].
    for (int i = 0; i < 100; ++i) {
        const ConqueredData& entry = (*list)[static_cast<size_t>(i)];
        EXPECT_EQ(entry.COUNTRY_INDEX, i);
        EXPECT_EQ(entry.CONQUERED_TIME, -1);
        EXPECT_EQ(entry.HERO_FLAG_INDEX, -1);
        EXPECT_EQ(entry.HERO_NAME, "");
        EXPECT_EQ(entry.DEVICE_ID, run_->SaveLoad().DeviceUniqueIdentifier());
    }
    EXPECT_EQ(CountriesDataControl::Instance().CONQUERED_DATA_SAVED.size(), 100u);
    // The quality level is not only stored in the profile but also handed to the engine during
    // start-up.
    EXPECT_EQ(run_->Engine().GetApplication().qualityLevel, static_cast<int>(Constants::Qualities::MEDIUM));
}

TEST_F(SaveLoadTest, ALaterStartKeepsWhatThePlayerHas) {
    Start();
    HeroDataControl::Instance().SetHeroDataGold(750);
    HeroDataControl::Instance().ChangeHeroName("Ada");
    CountriesDataControl::Instance().SetCountryStatus(99, CountryStatus::CONQUERED, 80);
    // A consistent campaign: the next start has nothing to repair.
    CountriesDataControl::Instance().SetCountryStatus(98, CountryStatus::CURRENT);
    HeroDataControl::Instance().SetCurrentCountry(98);
    DefaultDataControl::Instance().SetFirstBattleComplete(true);
    DefaultDataControl::Instance().SetTutorialComplete(true);
    HeroDataControl::Instance().HERO_DATA.IS_MACHINE_GUN_OPEN = true;
    HeroDataControl::Instance().SetHeroDataGold(WeaponsControlData::Instance().UpgradePrice(WeaponTypesHero::MACHINE_GUN));
    ASSERT_EQ(WeaponsControlData::Instance().UpgradeWeapon(WeaponTypesHero::MACHINE_GUN), GameData::ShopResult::DONE);
    const std::string device = run_->SaveLoad().DeviceUniqueIdentifier();
    std::vector<std::string> before;
    for (std::string_view file : FileNames::ALL_RECORD_FILES)
        before.push_back(ReadText(folder_.File(file)));
    Stop();

    Start();
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 750);
    EXPECT_EQ(HeroDataControl::Instance().GetHeroName(), "Ada");
    EXPECT_EQ(CountriesDataControl::Instance().GetCountryStatus(99), CountryStatus::CONQUERED);
    EXPECT_EQ(CountriesDataControl::Instance().ConqueredTimes()[99], 80);
    EXPECT_TRUE(DefaultDataControl::Instance().IsTutorialCompleted);
    EXPECT_EQ(WeaponsControlData::Instance().MACHINE_GUN_UPGRADE_DATA.UPGRADE_LEVEL, 1);
    EXPECT_EQ(run_->SaveLoad().DeviceUniqueIdentifier(), device);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadText(folder_.File(FileNames::ALL_RECORD_FILES[i])), before[i])
            << FileNames::ALL_RECORD_FILES[i];
}

TEST_F(SaveLoadTest, ASmallerStoredVersionRebuildsEverything) {
    Start();
    HeroDataControl::Instance().SetHeroDataGold(500);
    CountriesDataControl::Instance().SetCountryStatus(99, CountryStatus::CONQUERED, 80);
    DefaultDataControl::Instance().SetTutorialComplete(true);
    // The list is kept outside the record files, so it gets a change of its own: entry 5 must
    // return from 33 to -1 for the reset to have reached the preferences too.
    auto list = *ConquerorList();
    list[5].CONQUERED_TIME = 33;
    run_->SaveLoad().SaveList(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION), list);
    const std::string oldName = HeroDataControl::Instance().GetHeroName();
    Stop();

    DataSetup setup;
    // The first start stored version 1, so 2 makes the stored one smaller and triggers the
    // rebuild. The rebuild stores 2, which is why the third start, with the same setup, finds
    // nothing to do.
    setup.settings.VERSION = 2;
    Start(setup);
    EXPECT_TRUE(run_->SaveLoad().isReset);
    EXPECT_EQ(Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)["VERSION"], 2);
    EXPECT_FALSE(DefaultDataControl::Instance().IsTutorialCompleted);
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 0);
    EXPECT_NE(HeroDataControl::Instance().GetHeroName(), oldName);
    EXPECT_EQ(CountriesDataControl::Instance().GetCountryStatus(99), CountryStatus::CURRENT);
    EXPECT_EQ(ConquerorList()->at(5).CONQUERED_TIME, -1);
    Stop();

    // The same version again: nothing more is reset.
    Start(setup);
    EXPECT_FALSE(run_->SaveLoad().isReset);
}

TEST_F(SaveLoadTest, AStoredProfileIsRepairedFieldByField) {
    Start();
    json profile = Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    // Blank, -1 and absent fields are the ones to be repaired, while the tutorial flag and control
    // type are valid and must stay. An absent TOTAL_WAR_COUNT reads as its default of -1 and ends
    // up as 0.
    profile["GAME_SEASON"] = "";
    profile["INTERSTITIAL_ADS_DURATION"] = -1;
    profile["IS_TUTORIAL_COMPLETED"] = true;
    profile["CONTROL_TYPE"] = static_cast<int>(Constants::ControlTypes::SWIPE);
    profile.erase("TOTAL_WAR_COUNT");
    profile.erase("RATE_US_SCREEN_SHOW_COUNTRY_INDEX");
    // The edit is made before Stop, so the test depends on Stop not writing the profile again;
    // otherwise the damage would be gone before the next start.
    WriteJson(folder_.File(FileNames::DEFAULT_DATA_SAVE_FILE_NAME), profile);
    Stop();

    DataSetup setup;
    // Another year than the 2022 of the first start shows that the repaired season text is built
    // from the settings of the current run.
    setup.settings.SEASON_YEAR = 2031;
    Start(setup);
    json repaired = Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    EXPECT_EQ(repaired["GAME_SEASON"], "SEASON 2031");
    EXPECT_EQ(repaired["INTERSTITIAL_ADS_DURATION"], 40);
    EXPECT_EQ(repaired["TOTAL_WAR_COUNT"], 0);
    EXPECT_EQ(repaired["RATE_US_SCREEN_SHOW_COUNTRY_INDEX"], 96);
    EXPECT_EQ(repaired["IS_TUTORIAL_COMPLETED"], true);
    EXPECT_EQ(repaired["CONTROL_TYPE"], static_cast<int>(Constants::ControlTypes::SWIPE));
}

TEST_F(SaveLoadTest, StoredCampaignListsThatAreMissingAreMadeWhole) {
    Start();
    // An empty object is a valid record whose lists are absent, so this goes through the repairs
    // and not through the handling of broken files.
    WriteJson(folder_.File(FileNames::COUNTRIES_DATA_SAVE_FILE_NAME), json::object());
    json daily = Stored(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME);
    daily["LAST_PLAYED_DATE"] = "";
    daily.erase("PLAYED_IN_A_ROW_DATES");
    daily["IS_DAILY_GIFT_FIRST_TIME_SHOWED"] = true;
    WriteJson(folder_.File(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME), daily);
    Stop();

    // The clock is moved between the runs, so a repaired date of 1 April cannot be confused with
    // the one the first start had stored.
    now_ = LocalTime(2024, 4, 1, 9, 30);
    Start();
    EXPECT_EQ(CountriesDataControl::Instance().CountryStatuses().size(), 100u);
    EXPECT_EQ(CountriesDataControl::Instance().GetCountryStatus(99), CountryStatus::CURRENT);
    EXPECT_EQ(CountriesDataControl::Instance().ConqueredTimes(), std::vector<int>(100, -1));
    const DefaultDataControl& profile = DefaultDataControl::Instance();
    EXPECT_EQ(profile.LastPlayedDate, (DateTime{2024, 4, 1, 9, 30, 0, 0}));
    EXPECT_TRUE(profile.PlayedInARowDates.empty());
    EXPECT_TRUE(profile.IsDailyGiftFirstTimeShowed);
}

struct BrokenFileCase {
    std::string_view file;
    std::string bytes;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BrokenFileCase. Failure output then names the file instead of dumping the bytes of the
// struct.
void PrintTo(const BrokenFileCase& c, std::ostream* out) {
    *out << c.file;
}

class BrokenRecordFile : public SaveLoadTest, public ::testing::WithParamInterface<BrokenFileCase> {};

// Runs once for each entry of BROKEN_FILES. The gold is set before the damage is done, so a record
// that was not hit can be checked for having kept its value.
TEST_P(BrokenRecordFile, IsMovedAsideReportedAndBuiltNew) {
    Start();
    HeroDataControl::Instance().SetHeroDataGold(300);
    Stop();
    const fs::path path = folder_.File(GetParam().file);
    // The file is damaged after Stop, so nothing of the first run can overwrite it.
    WriteText(path, GetParam().bytes);

    // The capture has to exist before Start, because the messages about the broken file are
    // written during start-up.
    engine::LogCapture log;
    Start();
    const std::string name = path.filename().string();
    // The ending after ".broken-" is not fixed, so the copy is searched by its prefix. Exactly one
    // match also means the file was not moved aside twice.
    std::vector<std::string> aside = FilesStartingWith(folder_.Path(), name + ".broken-");
    ASSERT_EQ(aside.size(), 1u) << "the broken file is kept for a look";
    EXPECT_EQ(ReadText(folder_.Path() / aside[0]), GetParam().bytes);
    EXPECT_TRUE(log.Contains(path.string())) << "the log names the file";
    EXPECT_TRUE(log.Contains("Load Error"));
    // A usable record took its place; the others kept their values.
    json rebuilt = ReadJson(path);
    EXPECT_TRUE(rebuilt.is_object());
    if (GetParam().file != FileNames::HERO_DATA_SAVE_FILE_NAME) {
        EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 300);
    }
}

// The contents fail in different ways: cut-off or empty text, bytes that are no JSON, a top level
// that is no object, and fields of the wrong type. 1e400 is beyond the range of a double, which
// ends near 1.8e308. A null field is allowed inside a record, but null as the whole record is not.
const BrokenFileCase BROKEN_FILES[] = {
    {FileNames::DEFAULT_DATA_SAVE_FILE_NAME, "{\"VERSION\": 1, \"IS_SOUND_ON\": tru"},
    {FileNames::COUNTRIES_DATA_SAVE_FILE_NAME, "{\"COUNTRY_STATUSES\": \"all conquered\"}"},
    {FileNames::HERO_DATA_SAVE_FILE_NAME, "\x01\x02 binary junk"},
    {FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME, "[1, 2, 3]"},
    {FileNames::MACHINE_GUN_UPGRADE_DATA_SAVE_FILE_NAME, "{\"UPGRADE_LEVEL\": \"two\"}"},
    {FileNames::SHOT_GUN_UPGRADE_DATA_SAVE_FILE_NAME, ""},
    {FileNames::GAUSS_GUN_UPGRADE_DATA_SAVE_FILE_NAME, "{\"DAMAGE\": 1e400}"},
    {FileNames::MISSILE_RAIN_UPGRADE_DATA_SAVE_FILE_NAME, "null"},
    {FileNames::FREEZE_CIRCLE_UPGRADE_DATA_SAVE_FILE_NAME, "{\"EFFECT_TIME_MAX\": true}"},
    {FileNames::BONUS_DATA_SAVE_FILE_NAME, "{\"IS_GOLD_PURCHASED\": 1}"},
    {FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME, "{\"PLAYED_IN_A_ROW_DATES\": {}}"},
};

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, so what is left of each file name after its first character must meet both rules.
INSTANTIATE_TEST_SUITE_P(EveryRecord, BrokenRecordFile, ::testing::ValuesIn(BROKEN_FILES),
                         [](const auto& info) { return std::string(info.param.file.substr(1)); });

TEST_F(SaveLoadTest, UnusableDatesInTheDailyGiftRecordFallBackWithoutStopping) {
    Start();
    json daily = Stored(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME);
    daily["LAST_PLAYED_DATE"] = "yesterday";
    // Both entries are strings, so the record itself loads and the trouble only shows when the
    // texts are read as dates. The good entry stays and "soon" is dropped with a log message,
    // which leaves one date.
    daily["PLAYED_IN_A_ROW_DATES"] = {JsonDateTime::FromDate({2024, 3, 9, 8, 0, 0, 0}).ToJsonText(), "soon"};
    WriteJson(folder_.File(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME), daily);
    Stop();
    engine::LogCapture log;
    Start();
    EXPECT_EQ(DefaultDataControl::Instance().LastPlayedDate, (DateTime{2024, 3, 10, 12, 0, 0, 0}));
    ASSERT_EQ(DefaultDataControl::Instance().PlayedInARowDates.size(), 1u);
    EXPECT_TRUE(log.Contains("\"soon\""));
}

TEST_F(SaveLoadTest, BrokenPreferencesGiveANewConquerorList) {
    Start();
    Stop();
    WriteText(folder_.File("prefs.json"), "{\"conqueredDatasDescription\": ");
    engine::LogCapture log;
    Start();
    EXPECT_EQ(FilesStartingWith(folder_.Path(), "prefs.json.broken-").size(), 1u);
    EXPECT_EQ(ConquerorList()->size(), 100u);

    // A list text that is not a list is rebuilt too.
    run_->SaveLoad().SetGeneral(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION), "{\"list\": \"none\"}");
    Stop();
    Start();
    EXPECT_EQ(ConquerorList()->size(), 100u);
    EXPECT_TRUE(log.Contains("conqueredDatasDescription"));
}

TEST_F(SaveLoadTest, AnInvalidBalanceDocumentStopsTheStartWithTheProblem) {
    json doc = ShippedDocument();
    // The error must lead to the exact spot in the document: the list with its index, the
    // country's name and the field.
    doc["Countries"][12]["TOTAL_SOLDIER"] = 1;
    {
        engine::LogCapture log;
        DataRun run(folder_.Path(), WithDocument(doc));
        ASSERT_FALSE(run.Result().Ok());
        EXPECT_NE(run.Result().error.find("Countries[12] (South Korea).TOTAL_SOLDIER"), std::string::npos)
            << run.Result().error;
        EXPECT_FALSE(run.SaveLoad().IsDataReady());
        for (std::string_view file : FileNames::ALL_RECORD_FILES)
            EXPECT_FALSE(fs::exists(folder_.File(file)))
                << "nothing is prepared from a bad document: " << file;
        EXPECT_TRUE(log.Contains("Countries[12] (South Korea).TOTAL_SOLDIER"));
    }
    // The inner block has ended, so the first run is destroyed before this one begins. It uses a
    // folder of its own.
    DataSetup missing;
    missing.gameStartValues = folder_.Path() / "no_such_document.json";
    DataRun again(folder_.Path() / "other", missing);
    EXPECT_NE(again.Result().error.find("no_such_document.json"), std::string::npos) << again.Result().error;
}

TEST_F(SaveLoadTest, PreferencesKeepBoolsAsOneOrZero) {
    Start();
    Vossil::SaveLoad& saveLoad = run_->SaveLoad();
    // A bool is stored as an int, so SetBool and GetInt share one entry. Only 1 reads as true:
    // with 2 under the same key GetBool returns false.
    saveLoad.SetBool("TrackStatusChanged", true);
    EXPECT_EQ(saveLoad.GetInt("TrackStatusChanged"), 1);
    EXPECT_TRUE(saveLoad.GetBool("TrackStatusChanged"));
    saveLoad.SetBool("TrackStatusChanged", false);
    EXPECT_EQ(saveLoad.GetInt("TrackStatusChanged"), 0);
    saveLoad.SetInt("TrackStatusChanged", 2);
    EXPECT_FALSE(saveLoad.GetBool("TrackStatusChanged"));
    saveLoad.SetFloat("volume", 0.25f);
    saveLoad.SetGeneral("name", "x");
    EXPECT_EQ(saveLoad.GetFloat("volume"), 0.25f);
    EXPECT_EQ(saveLoad.GetGeneral("name"), "x");
    // The conqueror list sits in the same store, so clearing the preferences removes it as well.
    saveLoad.CLearPlayerPrefs();
    EXPECT_FALSE(saveLoad.HasKey("name"));
    EXPECT_FALSE(saveLoad.HasKey(std::string(FileNames::CONQUERED_DATAS_DESCRIPTION)));
}

TEST_F(SaveLoadTest, ResetGameRebuildsRecordsAndTheConquerorList) {
    Start();
    HeroDataControl::Instance().SetHeroDataGold(900);
    DefaultDataControl::Instance().SetBonusPurchased(Constants::BonusTypes::SHIELD);
    run_->SaveLoad().SetInt("something", 5);
    // The reset works on the running game without a restart, so the values in memory, the record
    // files and the preferences are each checked. The preferences are emptied first and foremost
    // of foreign keys such as "something", but the conqueror list is there again afterwards.
    run_->SaveLoad().ResetGame();
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.GOLD, 0);
    EXPECT_FALSE(DefaultDataControl::Instance().IsShieldPurchased);
    EXPECT_EQ(Stored(FileNames::HERO_DATA_SAVE_FILE_NAME)["GOLD"], 0);
    EXPECT_FALSE(run_->SaveLoad().HasKey("something"));
    EXPECT_EQ(ConquerorList()->size(), 100u);
}

TEST_F(SaveLoadTest, ChangedBalanceNumbersAreTakenOverAtStartUpKeepingProgress) {
    Start();
    HeroDataControl::Instance().SetHeroDataUpgrade(Constants::HeroUpgradeType::LIFE);
    HeroDataControl::Instance().SetHeroDataUpgrade(Constants::HeroUpgradeType::LIFE);
    for (int i = 0; i < 3; ++i) {
        HeroDataControl::Instance().SetHeroDataGold(
            WeaponsControlData::Instance().UpgradePrice(WeaponTypesHero::HAND_GUN));
        ASSERT_EQ(WeaponsControlData::Instance().UpgradeWeapon(WeaponTypesHero::HAND_GUN), GameData::ShopResult::DONE);
    }
    Stop();

    json doc = ShippedDocument();
    doc["Hero"][0]["LIFE_START"] = 4;  // was 3, bought 2
    doc["HandGun"][0]["BULLET_SPEED_SINGLE_UPGRADE_VALUE"] = 100;
    engine::LogCapture log;
    Start(WithDocument(doc));
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.LIFE_START, 4);
    EXPECT_EQ(HeroDataControl::Instance().HERO_DATA.LIFE_CURRENT, 6);
    const HandGunUpgradeData& gun = WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA;
    EXPECT_EQ(gun.UPGRADE_LEVEL, 3);
    EXPECT_EQ(gun.BULLET_SPEED_CURRENT, 2500 + 3 * 100);
    EXPECT_EQ(Stored(FileNames::HAND_GUN_UPGRADE_DATA_SAVE_FILE_NAME)["BULLET_SPEED_CURRENT"], 2800);
    EXPECT_TRUE(log.Contains("Data Changed!"));
}

TEST_F(SaveLoadTest, DeveloperSettingsComeFromTheDataFolderAndAreOffOtherwise) {
    Start();
    EXPECT_FALSE(run_->SaveLoad().Developer.IsDisableOnline);
    EXPECT_FALSE(run_->SaveLoad().Developer.CurrentTestDate.isEnable);
    EXPECT_EQ(run_->SaveLoad().Developer.TestTotalEnemyCountInGame, -1);
    Stop();

    // Each setting is judged alone: the text in IsDisableAds and the unknown IsFastMode are
    // logged, while the other values in the same file still apply.
    WriteText(folder_.File(DeveloperSettings::FILE_NAME), R"({
        "IsDisableOnline": true, "TestTotalEnemyCountInGame": 4, "IsDisableAds": "yes", "IsFastMode": true,
        "CurrentTestDate": {"isEnable": true, "Year": 2024, "Month": 2, "Day": 29, "Hour": 23, "Min": 59}})");
    engine::LogCapture log;
    Start();
    const DeveloperSettings& dev = run_->SaveLoad().Developer;
    EXPECT_TRUE(dev.IsDisableOnline);
    EXPECT_EQ(dev.TestTotalEnemyCountInGame, 4);
    EXPECT_FALSE(dev.IsDisableAds) << "a value of the wrong type is ignored";
    EXPECT_TRUE(log.Contains("\"IsDisableAds\""));
    EXPECT_TRUE(log.Contains("\"IsFastMode\" is not a developer setting"));
    EXPECT_EQ(DefaultDataControl::Today(), (DateTime{2024, 2, 29, 23, 59, 0, 0}));
    Stop();

    // A file that does not parse counts as having no settings at all, so the test date is off too
    // and Today returns to the game clock.
    WriteText(folder_.File(DeveloperSettings::FILE_NAME), "{\"IsDisableOnline\": tr");
    Start();
    EXPECT_FALSE(run_->SaveLoad().Developer.IsDisableOnline);
    EXPECT_EQ(DefaultDataControl::Today(), (DateTime{2024, 3, 10, 12, 0, 0, 0}));
}

TEST_F(SaveLoadTest, TheTestPresetSetsUpACampaignInProgress) {
    DataSetup setup;
    DeveloperSettings dev;
    dev.isTest = true;
    // The gold is the amount before the slots are paid for. Going from one open slot to three
    // costs two slot prices, so the hero ends with less than 5000.
    dev.gold = 5000;
    dev.currentCountryIndex = 90;
    dev.selectedCountryIndex = 91;
    dev.heroFlagIndex = 129;
    dev.heroLife = 6;
    dev.isMusicOn = false;
    dev.controlType = Constants::ControlTypes::SWIPE;
    dev.grenadeCapacity = 4;
    dev.mineCapacity = 2;
    dev.openedWeaponSlot = 3;
    // Four weapons meet three open slots, so the first three are placed in order and GRENADE gets
    // no slot.
    dev.weapons = {WeaponTypesHero::HAND_GUN, WeaponTypesHero::SHOT_GUN, WeaponTypesHero::MINE,
                   WeaponTypesHero::GRENADE};
    dev.bonusses = {false, true, false, false, false, false, true, true};
    setup.developer = dev;
    Start(setup);

    const HeroData& hero = HeroDataControl::Instance().HERO_DATA;
    const int slotPrice = GameDataControl::Instance().HERO.WEAPON_SLOT_UPGRADE_PRICE;
    EXPECT_EQ(hero.GOLD, 5000 - 2 * slotPrice) << "two slots opened, each at its price";
    EXPECT_EQ(hero.CURRENT_COUNTRY_INDEX, 90);
    EXPECT_EQ(hero.PLAYER_FLAG_INDEX, 129);
    EXPECT_EQ(hero.LIFE_CURRENT, 6);
    EXPECT_EQ(hero.WEAPON_SLOT_LEVEL, 3);
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[1], WeaponTypesHero::SHOT_GUN);
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[2], WeaponTypesHero::MINE);
    EXPECT_EQ(hero.WEAPON_SLOT_GUNS[3], WeaponTypesHero::NONE) << "only the open slots are filled";
    EXPECT_EQ(hero.GRENADE_CAPACITY_CURRENT, 4);
    EXPECT_EQ(hero.MINE_CAPACITY_CURRENT, 2);
    EXPECT_EQ(HeroDataControl::Instance().SELECTED_COUNTRY_INDEX, 91);
    const CountriesDataControl& countries = CountriesDataControl::Instance();
    // With 90 as the current country, 99 down to 91 count as conquered and 89 is still locked.
    for (int i = 99; i > 90; --i)
        EXPECT_EQ(countries.GetCountryStatus(i), CountryStatus::CONQUERED) << i;
    EXPECT_EQ(countries.GetCountryStatus(90), CountryStatus::CURRENT);
    EXPECT_EQ(countries.GetCountryStatus(89), CountryStatus::LOCKED);
    // The preset sets the status without a time, so a CONQUERED country may still have -1 as its
    // conquered time.
    EXPECT_EQ(countries.COUNTRIES_DATA.CONQUERED_TIMES[95], -1);
    const DefaultDataControl& profile = DefaultDataControl::Instance();
    EXPECT_FALSE(profile.IsMusicOn);
    EXPECT_EQ(profile.ControlType, Constants::ControlTypes::SWIPE);
    EXPECT_TRUE(profile.IsShieldPurchased);
    EXPECT_TRUE(profile.IsGoldPurchased);
    EXPECT_FALSE(profile.IsFastWalkPurchased);
    // Everything the preset changed is on disk.
    EXPECT_EQ(Stored(FileNames::HERO_DATA_SAVE_FILE_NAME)["WEAPON_SLOT_LEVEL"], 3);
    EXPECT_EQ(Stored(FileNames::COUNTRIES_DATA_SAVE_FILE_NAME)["COUNTRY_STATUSES"][90],
              static_cast<int>(CountryStatus::CURRENT));
}

TEST_F(SaveLoadTest, TheObjectSurvivesSceneLoadsAndASecondOneStandsDown) {
    DataRun& run = Start();
    // The new scene is built empty, so a SaveLoad that is still there after the load must have
    // outlived the old scene.
    run.Engine().RegisterScene(2, "menu", [](engine::Scene&) {});
    run.Engine().LoadScene(2);
    ASSERT_NE(Vossil::SaveLoad::Instance(), nullptr);
    EXPECT_EQ(Vossil::SaveLoad::Instance(), &run.SaveLoad());
    // A second preparation hands back the object that already exists and reports success.
    PrepareResult again = PrepareData(run.Engine(), {});
    EXPECT_EQ(again.saveLoad, &run.SaveLoad());
    EXPECT_TRUE(again.Ok());
}

TEST_F(SaveLoadTest, TheSoundSwitchesAreHandedOnWhenTheSceneStarts) {
    Start();
    DefaultDataControl::Instance().SetMusicOnOff(false);
    Stop();
    // The audio layer sets its hook before the first scene starts.
    std::optional<std::pair<bool, bool>> applied;
    DataEvents::Current().ApplySoundSettings = [&](bool sound, bool music) { applied = {sound, music}; };
    Start();
    EXPECT_FALSE(applied) << "not before the scene starts";
    // The first tick starts the scene, and only then are the switches loaded from the profile
    // handed to the hook: sound still on, music off as saved by the first run.
    run_->Engine().Tick(1.0f / 60.0f);
    ASSERT_TRUE(applied);
    EXPECT_TRUE(applied->first);
    EXPECT_FALSE(applied->second);
}

}  // namespace
