// The local provider as a player meets it: a house advertisement over
// everything that takes every touch, a countdown in real seconds while the game
// stands still, then a close button; the instant and failing modes; and the
// player's switch that turns advertisements off.
#include "AdsFixture.h"
#include "ads/HouseAdScreen.h"
#include "data/SaveLoad.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using ads_test::AdsTest;
using engine::Vec2;

namespace {

class LocalAds : public AdsTest {
protected:
    // A button on an ordinary canvas over the middle of the screen, as a panel's would be.
    engine::Button& ButtonUnderneath() {
        auto& canvas = E().CreateObject("Panel Canvas").AddComponent<engine::Canvas>();
        auto& button = canvas.Root().AddChild<engine::Button>("Under");
        button.Stretch();
        button.raycastTarget = true;
        button.onClick.AddListener([this] { ++underneathClicks_; });
        return button;
    }
    void Tap(Vec2 at) {
        engine::Input* input = engine::Input::Of(E());
        input->FingerDown(0, at);
        Frames(1);
        input->FingerUp(0, at);
        Frames(1);
    }
    Vec2 Middle() { return Vec2(E().ScreenWidth() * 0.5f, E().ScreenHeight() * 0.5f); }
    ADS::HouseAdScreen* Screen() { return ads_->LocalProvider()->Screen(); }
    bool CloseShown() {
        ADS::HouseAdScreen* s = Screen();
        return s != nullptr && s->closeButton->ActiveInHierarchy();
    }

    int underneathClicks_ = 0;
};

}  // namespace

TEST_F(LocalAds, AnInterstitialCoversEverythingCountsDownInRealTimeThenCloses) {
    Local(ADS::LocalAdMode::SCREEN, 0.5f);
    ButtonUnderneath();
    BattleOf(40, true);
    Seconds(1.0f);
    ASSERT_TRUE(Interstitial().IsLoaded()) << "loaded after its delay";
    Interstitial().adCounter = 40;
    ASSERT_TRUE(ads_->ShowInterstitial());
    Frames(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->IsOpen());
    EXPECT_EQ(E().GetTime().timeScale, 0.0f);
    const double gameTime = E().GetTime().time;
    EXPECT_EQ(Screen()->countdownText->text, "Close in 2");
    EXPECT_FALSE(CloseShown()) << "no way out before the countdown";
    EXPECT_FALSE(Screen()->titleText->text.empty());

    Tap(Middle());
    EXPECT_EQ(underneathClicks_, 0) << "the advertisement takes every touch";
    EXPECT_TRUE(engine::UISystem::Of(E())->IsPointerOverUI(Vec2(1.0f, 1.0f)));

    Seconds(2.0f);
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(E().GetTime().time, gameTime) << "no game time passed under the advertisement";
    Tap(Screen()->closeButton->ScreenPosition());
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_EQ(E().GetTime().timeScale, 1.0f);
    EXPECT_EQ(Interstitial().adCounter, 0);
    EXPECT_EQ(underneathClicks_, 0);
    Tap(Middle());
    EXPECT_EQ(underneathClicks_, 1) << "the game takes touches again";
}

TEST_F(LocalAds, ARewardedOnePaysOnlyWhenItsCountdownEndedBeforeTheClose) {
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched to the end" : "skipped");
        Stop();
        Boot();
        Local(ADS::LocalAdMode::SCREEN, 0.5f);
        Seconds(1.0f);
        ASSERT_TRUE(ads_->IsRewardedLoaded());
        Outcomes outcomes;
        ASSERT_TRUE(ads_->ShowRewardedVideo(Request(outcomes)));
        Frames(1);
        ASSERT_TRUE(Screen()->IsOpen());
        EXPECT_TRUE(CloseShown()) << "a rewarded one can be skipped";
        EXPECT_EQ(Screen()->closeButtonText->text, "SKIP (NO REWARD)");
        Seconds(1.0f);
        EXPECT_TRUE(outcomes.got.empty());
        if (watched) {
            Seconds(2.5f);
            EXPECT_EQ(Screen()->countdownText->text, "REWARD EARNED!");
            EXPECT_EQ(Screen()->closeButtonText->text, "CLOSE");
        }
        Tap(Screen()->closeButton->ScreenPosition());
        Frames(2);
        EXPECT_EQ(outcomes.got, std::vector<bool>{watched});
        EXPECT_EQ(E().GetTime().timeScale, 1.0f);
        EXPECT_FALSE(ads_->IsAdShowing());
        Seconds(1.0f);
        EXPECT_TRUE(ads_->IsRewardedLoaded()) << "the next one is there";
    }
}

TEST_F(LocalAds, TheInstantModeCompletesAtOnceWithoutDrawingOrStoppingTime) {
    Local(ADS::LocalAdMode::INSTANT, 5.0f);
    Frames(1);
    ASSERT_TRUE(ads_->IsRewardedLoaded()) << "no load delay";
    Outcomes outcomes;
    ASSERT_TRUE(ads_->ShowRewardedVideo(Request(outcomes)));
    Frames(1);
    EXPECT_EQ(outcomes.got, std::vector<bool>{true});
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(E().GetTime().timeScale, 1.0f);
}

TEST_F(LocalAds, AFailingProviderAnswersFalseAndKeepsTrying) {
    engine::LogCapture log;
    Local(ADS::LocalAdMode::FAIL);
    Seconds(7.0f);
    Outcomes outcomes;
    EXPECT_FALSE(ads_->IsRewardedLoaded());
    EXPECT_FALSE(ads_->ShowRewardedVideo(Request(outcomes)));
    EXPECT_EQ(outcomes.got, std::vector<bool>{false});
    int rewardedFailures = 0;
    int interstitialFailures = 0;
    for (const auto& line : log.Lines()) {
        rewardedFailures += line.text == "HandleRewardedAdFailedToLoad event received";
        interstitialFailures += line.text.rfind("HandleFailedToReceiveAd event received with message: ", 0) == 0;
    }
    // Loads at 0, 2 and 6 s.
    EXPECT_EQ(rewardedFailures, 3);
    EXPECT_EQ(interstitialFailures, 3);
}

TEST_F(LocalAds, ThePlayersSwitchTurnsAdvertisementsOffForThisAndLaterRuns) {
    Local(ADS::LocalAdMode::INSTANT);
    Frames(1);
    ASSERT_TRUE(ads_->IsRewardedLoaded());
    ads_->SetAdsDisabled(true);
    auto checkOff = [this] {
        EXPECT_TRUE(ads_->IsAdsDisabled());
        EXPECT_FALSE(ads_->IsRewardedLoaded()) << "rewarded buttons hide";
        Outcomes outcomes;
        EXPECT_FALSE(ads_->ShowRewardedVideo(Request(outcomes)));
        EXPECT_EQ(outcomes.got, std::vector<bool>{false});
        BattleOf(10, true);
        Interstitial().adCounter = 100;
        EXPECT_FALSE(ads_->ShowInterstitial());
    };
    checkOff();
    Stop();
    Boot();
    Local(ADS::LocalAdMode::INSTANT);
    Frames(1);
    checkOff();
    ads_->SetAdsDisabled(false);
    Frames(1);
    EXPECT_TRUE(ads_->IsRewardedLoaded());
}

TEST_F(LocalAds, TheDevelopersSwitchStartsNothing) {
    data_test::WriteText(folder_.File(GameData::DeveloperSettings::FILE_NAME), R"({"IsDisableAds": true})");
    Stop();
    Boot();
    Local(ADS::LocalAdMode::INSTANT);
    Frames(2);
    EXPECT_TRUE(ads_->IsAdsDisabled());
    EXPECT_EQ(ads_->LocalProvider()->LiveAdCount(), 0u) << "nothing is even loaded";
}
