// The run's advertisements as the app binds them: the battle's and the data
// owners' doors, and what the desktop draws on a landscape and a portrait
// screen: an interstitial at a battle start, a rewarded one over the victory
// panel, and the panel after the gold doubled. With KARVELON_PICTURE_DIR set
// the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OffscreenStart.h"
#include "ads/AdsControl.h"
#include "ads/HouseAdScreen.h"
#include "ads/InterstitialAdsControl.h"
#include "ads/LocalAdProvider.h"
#include "app/AdsLaunch.h"
#include "app/BattleLaunch.h"
#include "scenes/AdsObject.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "battle/GameControl.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelVictory.h"
#include "data/DataTestSupport.h"
#include "battle/BattleHooks.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "engine/platform/StandardModules.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Constants.h"

namespace {

struct Screen {
    int width;
    int height;
    // A country not won yet on the profile the earlier screens left.
    int country;
};

// The share of a picture's pixels that are near black.
float DarkShare(const engine::PngImage& image) {
    size_t dark = 0;
    const size_t count = static_cast<size_t>(image.width) * image.height;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &image.rgba[i * 4];
        if (p[0] < 24 && p[1] < 24 && p[2] < 30) ++dark;
    }
    return static_cast<float>(dark) / static_cast<float>(count);
}

// Runs the frames undrawn but the last, which a screenshot then shows.
void Frames(engine::SdlBackend& backend, int frames) {
    backend.SetDrawing(false);
    if (frames > 1) backend.Run(frames - 1);
    backend.SetDrawing(true);
    backend.Run(1);
}

class AdPictures : public data_test::DataTest {
protected:
    void TearDown() override { Scenes::UnbindAds(); }

    std::string Folder() {
        if (const char* dir = std::getenv("KARVELON_PICTURE_DIR"); dir != nullptr && *dir != '\0') return dir;
        return folder_.Path().string();
    }
    engine::PngImage Shoot(engine::SdlBackend& backend, const std::string& name, const Screen& s) {
        const std::string path =
            Folder() + "/" + name + "-" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png";
        std::string error;
        EXPECT_TRUE(backend.Screenshot(path, error)) << error;
        engine::PngImage image;
        EXPECT_TRUE(engine::ReadPng(path, image, error)) << error;
        return image;
    }
};

}  // namespace

TEST_F(AdPictures, TheBattlesAndTheProfilesDoorsReachTheAdvertisements) {
    Start();
    engine::Engine& e = run_->Engine();
    engine::AddStandardModules(e);
    ADS::AdsControl& ads = karvelon::LaunchAds(e, "", true);
    Game::BattleHooks& hooks = Game::BattleHooks::Get();
    ASSERT_TRUE(hooks.showInterstitial && hooks.showRewarded && hooks.isRewardedReady);
    EXPECT_FALSE(hooks.isRewardedReady()) << "nothing loaded before the first frame";
    std::vector<bool> outcomes;
    hooks.showRewarded(Constants::RewardType::DOUBLE_GOLDS_VICTORY, [&](bool earned) { outcomes.push_back(earned); });
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "answered at once";
    e.Tick(1.0f / 60.0f);
    ASSERT_TRUE(hooks.isRewardedReady()) << "headless runs watch advertisements at once";
    hooks.showRewarded(Constants::RewardType::DOUBLE_GOLDS_VICTORY, [&](bool earned) { outcomes.push_back(earned); });
    e.Tick(1.0f / 60.0f);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    GameData::DataEvents::Current().InterstitialIntervalChanged(75);
    EXPECT_EQ(ads.interstitialAdsControl->adShowDuration, 75) << "a remote interval holds at once";
    EXPECT_FALSE(ads.LocalProvider()->houseAds.empty());
}

TEST_F(AdPictures, AnInterstitialAndARewardedOneOverTheVictoryPanelOnBothScreenShapes) {
    for (const Screen& s : {Screen{1280, 720, 40}, Screen{540, 960, 30}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Start();
        data_test::WriteText(folder_.File("ads_settings.json"),
                             R"({"local": {"loadDelaySeconds": 0.05, "interstitialCountdownSeconds": 0.5,
                                           "rewardedCountdownSeconds": 0.75}})");
        engine::Engine& e = run_->Engine();
        engine::SdlBackend backend;
        std::string error;
        ASSERT_TRUE(sdl_test::StartOffscreen(backend, e, s.width, s.height, error)) << error;
        karvelon::RegisterGameScenes(e);
        ADS::AdsControl& ads = karvelon::LaunchAds(e, "screen", false);
        ASSERT_TRUE(karvelon::PrepareBattle(s.country, error)) << error;
        Frames(backend, 8);
        ASSERT_TRUE(ads.IsRewardedLoaded());

        // A later battle of the run, long after the last interstitial.
        GameData::DefaultDataControl::Instance().IsFirstPlayCompleteForInterstitial = true;
        ads.interstitialAdsControl->adCounter = 40;
        e.LoadScene(Constants::SceneIndex::GAME);
        Frames(backend, 10);
        ADS::HouseAdScreen* screen = ads.LocalProvider()->Screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsOpen());
        const engine::PngImage interstitial = Shoot(backend, "ad-interstitial", s);
        EXPECT_GT(DarkShare(interstitial), 0.3f) << "the advertisement covers the battle";
        Frames(backend, 32);
        ASSERT_TRUE(screen->closeButton->ActiveInHierarchy());
        screen->closeButton->Click();
        Frames(backend, 2);
        EXPECT_EQ(e.GetTime().timeScale, 1.0f);

        // The war starts and is won (in a minute and a half, say).
        Game::PanelGameStart* start = Game::PanelGameStart::Instance();
        ASSERT_NE(start, nullptr);
        start->startButton->Click();
        Frames(backend, 30);
        Game::GameControl* control = Game::GameControl::Find();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isWarStarted);
        Game::PanelStatusBar::Instance()->GameTime = 95;
        control->WarOver();
        Frames(backend, 15);
        Game::PanelVictory* victory = Game::PanelVictory::Instance();
        ASSERT_NE(victory, nullptr);
        ASSERT_TRUE(victory->doubleGoldButton->ActiveInHierarchy()) << "a rewarded one is loaded";
        const int total = victory->totalGolds;
        victory->doubleGoldButton->Click();
        Frames(backend, 12);
        ASSERT_TRUE(screen->IsOpen());
        const engine::PngImage rewarded = Shoot(backend, "ad-rewarded-over-victory", s);
        EXPECT_GT(DarkShare(rewarded), 0.3f);
        Frames(backend, 40);
        ASSERT_TRUE(screen->IsCountdownDone());
        screen->closeButton->Click();
        Frames(backend, 12);
        EXPECT_EQ(victory->totalGoldText->text, std::to_string(2 * total));
        EXPECT_FALSE(victory->doubleGoldButton->interactable);
        const engine::PngImage doubled = Shoot(backend, "victory-doubled", s);
        EXPECT_LT(DarkShare(doubled), DarkShare(rewarded)) << "the advertisement is gone";
        Scenes::UnbindAds();
    }
}
