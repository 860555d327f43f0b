// When an interstitial shows at a battle start: never in the first battle of a
// run, never for the first countries, only once adShowDuration game seconds have
// been counted since the last one closed, and only when one is loaded.
#include "AdsFixture.h"

using ads_test::AdsTest;
using ADS::AdKind;

TEST_F(AdsTest, InterstitialOnlyAfterTheFirstBattleOfTheRunAndFromCountry97Down) {
    Scripted();
    struct Case {
        int country;
        bool isLaterBattle;
        bool shows;
    };
    const Case cases[] = {
        {97, true, true},   {50, true, true},   {0, true, true},    {98, true, false},
        {99, true, false},  {100, true, false}, {97, false, false}, {0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country) + (c.isLaterBattle ? ", later battle" : ", first battle"));
        ads_test::ScriptedAd* ad = scripted_->Last(AdKind::INTERSTITIAL);
        ASSERT_NE(ad, nullptr);
        if (!ad->isLoaded) ad->Loaded();
        Interstitial().adCounter = 40;
        BattleOf(c.country, c.isLaterBattle);
        EXPECT_EQ(ADS::AdsControl::Instance()->ShowInterstitial(), c.shows);
        EXPECT_EQ(ad->shows, c.shows ? 1 : 0);
        if (c.shows) {
            ad->Opens();
            ad->notifications.closed();
            EXPECT_EQ(Interstitial().adCounter, 0);
            Frames(1);
            EXPECT_NE(scripted_->Last(AdKind::INTERSTITIAL), ad) << "the next one is loading";
        }
    }
}

TEST_F(AdsTest, ThirtyNineCountedSecondsShowNoneAndFortyShowOne) {
    Local(ADS::LocalAdMode::INSTANT);
    BattleOf(50, true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "since the start" : "since the last one closed");
        Seconds(39.0f);
        EXPECT_EQ(Interstitial().adCounter, 39);
        EXPECT_FALSE(ads_->ShowInterstitial());
        Seconds(1.0f);
        EXPECT_EQ(Interstitial().adCounter, 40);
        ASSERT_TRUE(Interstitial().IsLoaded());
        EXPECT_TRUE(ads_->ShowInterstitial());
        EXPECT_FALSE(ads_->ShowInterstitial()) << "one at a time";
        Frames(1);
        EXPECT_EQ(Interstitial().adCounter, 0) << "closed: the wait starts again";
        EXPECT_EQ(E().GetTime().timeScale, 1.0f);
    }
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "c_interstitial_show"), 2);
}

TEST_F(AdsTest, TheCounterStandsStillWhileTheGameIsPausedAndNothingIsQueued) {
    Local(ADS::LocalAdMode::INSTANT);
    BattleOf(50, true);
    Seconds(10.0f);
    E().GetTime().timeScale = 0.0f;
    Seconds(60.0f);
    EXPECT_EQ(Interstitial().adCounter, 10);
    E().GetTime().timeScale = 1.0f;
    EXPECT_FALSE(ads_->ShowInterstitial());
    Seconds(30.0f);
    EXPECT_EQ(Interstitial().adCounter, 40);
    EXPECT_TRUE(events_.empty()) << "the refused show waits for nothing";
}

TEST_F(AdsTest, TheIntervalComesFromTheProfileAndFollowsItsChanges) {
    GameData::DefaultDataControl::Instance().InterstitialAdsDuration = 60;
    Local(ADS::LocalAdMode::INSTANT);
    Frames(1);
    EXPECT_EQ(Interstitial().adShowDuration, 60);
    ads_->SetInterstitialAdsDuration(-1);
    EXPECT_EQ(Interstitial().adShowDuration, 40) << "a profile without a value has the default";
    ads_->SetInterstitialAdsDuration(20);
    BattleOf(10, true);
    Seconds(20.0f);
    EXPECT_TRUE(ads_->ShowInterstitial()) << "a new interval holds at once";
}
