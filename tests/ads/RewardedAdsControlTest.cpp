// Rewarded requests: one outcome each, pay once, nothing loaded answers at
// once, a screen that is gone gets nothing (or is paid through its fallback),
// and the loads are tried again with growing delays.
#include "AdsFixture.h"
#include "ads/LoadRetry.h"
#include "engine/core/Object.h"

using ads_test::AdsTest;
using ads_test::ScriptedAd;
using ADS::AdKind;
using Constants::RewardType;

namespace {

ScriptedAd& LoadedRewarded(ads_test::ScriptedProvider& provider) {
    ScriptedAd* ad = provider.Last(AdKind::REWARDED);
    EXPECT_NE(ad, nullptr);
    ad->Loaded();
    return *ad;
}

// A screen that asks for rewards.
class RewardScreen : public engine::Component {};

}  // namespace

TEST_F(AdsTest, WatchedToTheEndPaysOnceEvenWhenThePoviderSaysEarnedTwice) {
    Scripted();
    ScriptedAd& ad = LoadedRewarded(*scripted_);
    Interstitial().adCounter = 30;
    Outcomes outcomes;
    ASSERT_TRUE(ads_->ShowRewardedVideo(Request(outcomes)));
    EXPECT_EQ(ad.shows, 1);
    ad.Opens();
    EXPECT_EQ(E().GetTime().timeScale, 0.0f) << "the game stands still under the advertisement";
    ad.notifications.earned({1.0, "gold"});
    ad.notifications.earned({1.0, "gold"});
    ad.notifications.closed();
    EXPECT_EQ(outcomes.got, std::vector<bool>{true});
    EXPECT_EQ(Interstitial().adCounter, 0) << "no interstitial right after a rewarded one";
    EXPECT_EQ(E().GetTime().timeScale, 1.0f);
    ad.notifications.earned({1.0, "gold"});
    EXPECT_EQ(outcomes.got, std::vector<bool>{true}) << "a late report pays nothing either";
    Frames(1);
    EXPECT_EQ(scripted_->rewardedLoads.size(), 2u) << "the next one loads";
}

TEST_F(AdsTest, EveryWayARewardedRequestEndsGivesItExactlyOneOutcome) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAd&)> play;
        bool earned;
    };
    const std::vector<Case> cases = {
        {"closed early", [](ScriptedAd& ad) { ad.Opens(); ad.notifications.closed(); }, false},
        {"could not show", [](ScriptedAd& ad) { ad.notifications.failedToShow("expired"); }, false},
        {"earned after it closed",
         [](ScriptedAd& ad) {
             ad.Opens();
             ad.notifications.closed();
             ad.notifications.earned({1.0, "gold"});
         },
         false},
        {"earned, then closed",
         [](ScriptedAd& ad) {
             ad.Opens();
             ad.notifications.earned({1.0, "gold"});
             ad.notifications.closed();
         },
         true},
    };
    Scripted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAd& ad = LoadedRewarded(*scripted_);
        Outcomes outcomes;
        ASSERT_TRUE(ads_->ShowRewardedVideo(Request(outcomes)));
        c.play(ad);
        EXPECT_EQ(outcomes.got, std::vector<bool>{c.earned});
        EXPECT_EQ(E().GetTime().timeScale, 1.0f);
        Frames(1);
    }
}

TEST_F(AdsTest, TimeStaysStoppedUnderAnAdvertisementWhateverTheGameAsksAndComesBackAsLastAsked) {
    Scripted();
    ScriptedAd& ad = LoadedRewarded(*scripted_);
    Outcomes outcomes;
    E().GetTime().timeScale = 0.5f;
    ASSERT_TRUE(ads_->ShowRewardedVideo(Request(outcomes)));
    ad.Opens();
    EXPECT_EQ(E().GetTime().timeScale, 0.0f);
    // A panel underneath lets the time run again (a restart, a closed pause sheet).
    E().GetTime().timeScale = 1.0f;
    Frames(1);
    EXPECT_EQ(E().GetTime().timeScale, 0.0f);
    ad.notifications.closed();
    EXPECT_EQ(E().GetTime().timeScale, 1.0f) << "what the game asked for last";
}

TEST_F(AdsTest, NothingLoadedAnswersFalseAtOnceAfterReportingTheRequest) {
    Scripted();
    Outcomes outcomes;
    EXPECT_FALSE(ads_->ShowRewardedVideo(Request(outcomes, RewardType::HERO_UP_BONUS)));
    EXPECT_EQ(outcomes.got, std::vector<bool>{false});
    EXPECT_EQ(events_, (std::vector<std::string>{"c_rewarded_show", "c_rewarded_show_HERO_UP_BONUS"}));
    EXPECT_EQ(ads_->rewardType, RewardType::HERO_UP_BONUS);
    EXPECT_EQ(scripted_->Last(AdKind::REWARDED)->shows, 0);
}

TEST_F(AdsTest, ASecondRequestWhileOneIsUpIsRefusedAndTheFirstKeepsItsOutcome) {
    Scripted();
    ScriptedAd& ad = LoadedRewarded(*scripted_);
    Outcomes first;
    Outcomes second;
    ASSERT_TRUE(ads_->ShowRewardedVideo(Request(first)));
    ad.Opens();
    EXPECT_FALSE(ads_->IsRewardedLoaded());
    EXPECT_FALSE(ads_->ShowRewardedVideo(Request(second, RewardType::BONUS_SCREEN_BONUS)));
    EXPECT_EQ(second.got, std::vector<bool>{false});
    ad.notifications.earned({1.0, "gold"});
    ad.notifications.closed();
    EXPECT_EQ(first.got, std::vector<bool>{true});
    EXPECT_EQ(second.got, std::vector<bool>{false});
}

TEST_F(AdsTest, ARewardWhoseScreenClosedMeanwhileNeverReachesIt) {
    struct Case {
        bool earned;
        bool hasFallback;
        int paid;
    };
    Scripted();
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::string(c.earned ? "earned" : "closed early") + (c.hasFallback ? ", fallback" : ""));
        engine::Object& screenObject = E().CreateObject("Hero Upgrade Screen");
        RewardScreen& screen = screenObject.AddComponent<RewardScreen>();
        ScriptedAd& ad = LoadedRewarded(*scripted_);
        Outcomes outcomes;
        int paid = 0;
        std::function<void()> fallback;
        if (c.hasFallback) fallback = [&paid] { ++paid; };
        ASSERT_TRUE(ads_->ShowRewardedVideo(
            ADS::RewardRequest::ForScreen(screen, RewardType::HERO_UP_BONUS, outcomes.Callback(), fallback)));
        ad.Opens();
        E().Destroy(&screenObject);
        Frames(1);
        if (c.earned) {
            ad.notifications.earned({1.0, "gold"});
            ad.notifications.earned({1.0, "gold"});
        }
        ad.notifications.closed();
        EXPECT_TRUE(outcomes.got.empty()) << "the screen is gone";
        EXPECT_EQ(paid, c.paid);
        Frames(1);
    }
}

TEST_F(AdsTest, ARewardForAScreenThatIsStillThereReachesIt) {
    Scripted();
    RewardScreen& screen = E().CreateObject("Bonus Screen").AddComponent<RewardScreen>();
    ScriptedAd& ad = LoadedRewarded(*scripted_);
    Outcomes outcomes;
    int paid = 0;
    ASSERT_TRUE(ads_->ShowRewardedVideo(ADS::RewardRequest::ForScreen(
        screen, RewardType::BONUS_SCREEN_BONUS, outcomes.Callback(), [&paid] { ++paid; })));
    ad.Opens();
    ad.notifications.earned({1.0, "gold"});
    EXPECT_EQ(outcomes.got, std::vector<bool>{true});
    EXPECT_EQ(paid, 0) << "the screen pays, not the fallback";
}

TEST(LoadRetry, DelaysDoubleFromTwoSecondsUpToSixtyFour) {
    const std::pair<int, float> table[] = {{1, 2.0f},  {2, 4.0f},  {3, 8.0f},  {4, 16.0f},
                                           {5, 32.0f}, {6, 64.0f}, {7, 64.0f}, {40, 64.0f}};
    for (const auto& [attempt, seconds] : table) EXPECT_EQ(ADS::LoadRetry::DelaySeconds(attempt), seconds) << attempt;
}

TEST_F(AdsTest, FailedLoadsOfBothKindsAreTriedAgainAfterGrowingDelaysAndASuccessStartsOver) {
    Scripted();
    for (AdKind kind : {AdKind::INTERSTITIAL, AdKind::REWARDED}) {
        SCOPED_TRACE(kind == AdKind::REWARDED ? "rewarded" : "interstitial");
        const std::vector<double>& loads =
            kind == AdKind::REWARDED ? scripted_->rewardedLoads : scripted_->interstitialLoads;
        size_t answered = 0;
        std::vector<double> failedAt;
        // Every load fails, answered in the frame it is asked for.
        auto failFor = [&](float seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 4.0f); ++i) {
                if (loads.size() > answered) {
                    answered = loads.size();
                    failedAt.push_back(E().GetTime().unscaledTime);
                    scripted_->Last(kind)->Failed();
                }
                Frames(1, 0.25f);
            }
        };
        ASSERT_EQ(loads.size(), 1u) << "the first load is asked for at the start";
        failFor(200.0f);
        std::vector<double> gaps;
        for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(loads[i] - failedAt[i - 1]);
        ASSERT_GE(gaps.size(), 7u);
        const double expected[] = {2, 4, 8, 16, 32, 64, 64};
        for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.26) << "gap " << i;

        // A load that succeeds: the next failure waits 2 s again.
        Frames(300, 0.25f);
        ASSERT_GT(loads.size(), answered);
        ScriptedAd& ad = *scripted_->Last(kind);
        ad.Loaded();
        Outcomes outcomes;
        if (kind == AdKind::REWARDED) {
            ASSERT_TRUE(ads_->ShowRewardedVideo(Request(outcomes)));
        } else {
            Interstitial().adCounter = 40;
            BattleOf(10, true);
            ASSERT_TRUE(ads_->ShowInterstitial());
        }
        ad.Opens();
        ad.notifications.closed();
        Frames(1, 0.25f);
        const size_t afterClose = loads.size();
        scripted_->Last(kind)->Failed();
        const double lastFailure = E().GetTime().unscaledTime;
        Frames(12, 0.25f);
        ASSERT_EQ(loads.size(), afterClose + 1);
        EXPECT_NEAR(loads.back() - lastFailure, 2.0, 0.26);
        scripted_->Last(kind)->Loaded();
    }
}
