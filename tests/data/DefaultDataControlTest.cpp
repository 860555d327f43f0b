// Profile, bonuses and the play-in-a-row days.
#include "DataTestSupport.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/JsonDateTime.h"
#include "engine/core/Log.h"
#include "foundation/GameConstants.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::BonusTypes;

// Drives the profile's operations under a clock held by the test, then compares the fields in
// memory, the events raised and the JSON written to disk. Time moves only when a test assigns
// `now_`, which the clock reads when asked. Stop followed by Start stands for a new start of the
// game over the same folder, so stored values seen afterwards came from the files. Ending a run
// also clears the event handlers, so they have to be set after the Start they are meant for.
class ProfileTest : public DataTest {
protected:
    void SetUp() override { Start(); }
    DefaultDataControl& Profile() { return DefaultDataControl::Instance(); }
    nlohmann::json Stored(std::string_view file) const { return ReadJson(folder_.File(file)); }
};

TEST_F(ProfileTest, EachCalendarDayWithAWarIsCountedOnce) {
    // Three wars on one day (one of them just before midnight), then one the next morning.
    for (auto when :
         {LocalTime(2024, 3, 10, 9, 0), LocalTime(2024, 3, 10, 14, 0), LocalTime(2024, 3, 10, 23, 59)}) {
        now_ = when;
        // Only the first call of the day adds a date; the later two leave the 9:00 entry as it is.
        Profile().AddPlayedInARowDate();
    }
    ASSERT_EQ(Profile().PlayedInARowDates.size(), 1u);
    EXPECT_TRUE(Profile().isTodayAddedToPlayedInARowDates);
    EXPECT_EQ(Profile().PlayedInARowDates[0], (DateTime{2024, 3, 10, 9, 0, 0, 0}))
        << "kept with its time of day";
    Stop();

    // Six minutes after the last war, but on a new date: days are told apart by the calendar, not
    // by 24 hours passing. The first day is in the list now only because the start read it back
    // from the file.
    now_ = LocalTime(2024, 3, 11, 0, 5);
    Start();
    Profile().AddPlayedInARowDate();
    ASSERT_EQ(Profile().PlayedInARowDates.size(), 2u);
    auto stored = Stored(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME)["PLAYED_IN_A_ROW_DATES"];
    ASSERT_EQ(stored.size(), 2u);
    // A stored date is a string that itself holds JSON text, so it is parsed a second time.
    EXPECT_EQ(JsonDateTime::FromJsonText(stored[1].get<std::string>())->ToDate(),
              (DateTime{2024, 3, 11, 0, 5, 0, 0}));

    // Stays empty until the event comes, so a missing report is not mistaken for 0 days. The event
    // must carry the count from before the list is emptied.
    std::optional<int> reported;
    DataEvents::Current().PlayedInARowResult = [&](int days) { reported = days; };
    Profile().ResetPlayedInARowDates();
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(Stored(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME)["PLAYED_IN_A_ROW_DATES"].empty());
}

TEST_F(ProfileTest, TheDeveloperTestDateStandsInForToday) {
    Stop();
    DataSetup setup;
    DeveloperSettings dev;
    dev.CurrentTestDate = {true, 2025, 12, 31, 22, 15};
    setup.developer = dev;
    Start(setup);
    Profile().AddPlayedInARowDate();
    now_ = LocalTime(2024, 6, 1, 10, 0);  // the clock moves on; the test date does not
    // With the flag cleared, only the date itself can tell the second call that today is already
    // listed.
    Profile().isTodayAddedToPlayedInARowDates = false;
    Profile().AddPlayedInARowDate();
    ASSERT_EQ(Profile().PlayedInARowDates.size(), 1u);
    EXPECT_EQ(Profile().PlayedInARowDates[0], (DateTime{2025, 12, 31, 22, 15, 0, 0}));
}

TEST_F(ProfileTest, ChangingQualityAppliesSavesAndReloadsTheMenuOnlyWhenItChanges) {
    // Valid only until Stop, which destroys this engine. The check after the restart therefore
    // asks `run_` for the new one.
    engine::Engine& engine = run_->Engine();
    int menuLoads = 0;
    engine.RegisterScene(Constants::SceneIndex::MENU, "menu", [&](engine::Scene&) { ++menuLoads; });
    const std::string before = ReadText(folder_.File(FileNames::DEFAULT_DATA_SAVE_FILE_NAME));
    // MEDIUM is already in force after a fresh start, so this call must neither load the menu nor
    // alter the file.
    Profile().ChangeQuality(Constants::Qualities::MEDIUM);
    EXPECT_EQ(menuLoads, 0);
    EXPECT_EQ(ReadText(folder_.File(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)), before);

    Profile().ChangeQuality(Constants::Qualities::HIGH);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(engine.GetApplication().qualityLevel, 2);
    EXPECT_EQ(Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)["QUALITY"], 2);
    Stop();
    Start();
    EXPECT_EQ(run_->Engine().GetApplication().qualityLevel, 2) << "applied again at the next start";
}

TEST_F(ProfileTest, BonusesAreBoughtByKindAndGrenadeIsNoKindToBuy) {
    engine::LogCapture log;
    // Removed so that finding the file below proves that the purchase wrote it.
    fs::remove(folder_.File(FileNames::BONUS_DATA_SAVE_FILE_NAME));
    Profile().SetBonusPurchased(BonusTypes::GRENADE);
    EXPECT_TRUE(log.Contains("Bonus Purchased: GRENADE"));
    EXPECT_TRUE(fs::exists(folder_.File(FileNames::BONUS_DATA_SAVE_FILE_NAME))) << "written all the same";
    for (BonusTypes type : {BonusTypes::NONE, BonusTypes::GRENADE, BonusTypes::SHIELD, BonusTypes::GOLD})
        EXPECT_FALSE(Profile().IsBonusPurchased(type));

    Profile().SetBonusPurchased(BonusTypes::GHOST_EYE);
    Profile().SetBonusPurchased(BonusTypes::GOLD);
    EXPECT_TRUE(Profile().IsBonusPurchased(BonusTypes::GHOST_EYE));
    EXPECT_TRUE(Profile().IsBonusPurchased(BonusTypes::GOLD));
    EXPECT_FALSE(Profile().IsBonusPurchased(BonusTypes::FAST_WALK));
    auto stored = Stored(FileNames::BONUS_DATA_SAVE_FILE_NAME);
    EXPECT_EQ(stored["IS_GHOST_EYE_PURCHASED"], true);
    EXPECT_EQ(stored["IS_GOLD_PURCHASED"], true);
    EXPECT_EQ(stored["IS_SHIELD_PURCHASED"], false);
}

TEST_F(ProfileTest, RemoteValuesAreStoredAndReachTheTimerUnlessAdsAreOff) {
    std::vector<int> intervals;
    DataEvents::Current().InterstitialIntervalChanged = [&](int seconds) { intervals.push_back(seconds); };
    Profile().ApplyRemoteConfigsChanges({Constants::DifficultyTypes::NORMAL, 75});
    EXPECT_EQ(intervals, std::vector<int>{75});
    EXPECT_EQ(Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)["INTERSTITIAL_ADS_DURATION"], 75);
    EXPECT_EQ(Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)["GAME_DIFFICULTY"], 1);
    Stop();

    DataSetup setup;
    DeveloperSettings dev;
    dev.IsDisableAds = true;
    setup.developer = dev;
    Start(setup);
    // Drops the 75 kept from the first run, so an entry found later could come only from the
    // second.
    intervals.clear();
    // The restart cleared the first handler. Without a new one the list would stay empty even if
    // the event were raised.
    DataEvents::Current().InterstitialIntervalChanged = [&](int seconds) { intervals.push_back(seconds); };
    Profile().ApplyRemoteConfigsChanges({Constants::DifficultyTypes::EASY, 90});
    EXPECT_TRUE(intervals.empty());
    EXPECT_EQ(Profile().InterstitialAdsDuration, 90);
    EXPECT_EQ(Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)["INTERSTITIAL_ADS_DURATION"], 90);
}

TEST_F(ProfileTest, SavingKeepsTheStoredReadyIndexAndCountsWars) {
    // Set in memory only. The calls below save the profile, yet the file must keep its own 0.
    Profile().LastCountryReadyIndex = 55;
    Profile().WarStart();
    Profile().WarStart();
    // The argument is not stored as it is: 2 ends up as 75 in the file.
    Profile().SetRateUsShowCountryIndex(2);
    Profile().SetGameHelpScreenShowed(Constants::GameHelpScreens::STATUS_BAR);
    auto stored = Stored(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    EXPECT_EQ(stored["LAST_COUNTRY_READY_INDEX"], 0) << "never written back from the run";
    EXPECT_EQ(stored["TOTAL_WAR_COUNT"], 2);
    EXPECT_EQ(stored["RATE_US_SCREEN_SHOW_COUNTRY_INDEX"], 75);
    EXPECT_EQ(stored["IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED"], true);
    EXPECT_EQ(stored["IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED"], false);
}

}  // namespace
