#include <gtest/gtest.h>

#include "battle/BattleHooks.h"
#include "battle/GameControl.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelVictory.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using Constants::CountryStatus;

// The end of a won or lost war, on the shipped data, without a whole scene.
class WarEnd : public data_test::DataTest {
protected:
    // The status bar, both end panels and the game control share one engine, which is how WarOver
    // gets at the time and bonus on the bar without being given them.
    void SetUp() override {
        Start();
        engine::Engine& e = run_->Engine();
        engine::Engine::ConstructionScope scope(e);
        auto& canvas = e.CreateObject("Canvas").AddComponent<engine::Canvas>();
        bar_ = &canvas.GetGameObject().AddComponent<Game::PanelStatusBar>();
        bar_->CreateWidgets(canvas.Root());
        victory_ = &canvas.GetGameObject().AddComponent<Game::PanelVictory>();
        victory_->CreateWidgets(canvas.Root());
        defeat_ = &canvas.GetGameObject().AddComponent<Game::PanelDefeat>();
        defeat_->CreateWidgets(canvas.Root());
        control_ = &e.CreateObject("Game Control").AddComponent<Game::GameControl>();
        countries().FirstBattleWon();
    }
    // The tests' hooks capture their local variables by reference, so they must not outlive the
    // test.
    void TearDown() override { Game::BattleHooks::Reset(); }
    GameData::CountriesDataControl& countries() { return GameData::CountriesDataControl::Instance(); }
    GameData::HeroDataControl& hero() { return GameData::HeroDataControl::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            run_->Engine().Tick(1.0f / 60.0f);
    }

    Game::PanelStatusBar* bar_ = nullptr;
    Game::PanelVictory* victory_ = nullptr;
    Game::PanelDefeat* defeat_ = nullptr;
    Game::GameControl* control_ = nullptr;
};

// 80 is above the current 50, so this war is a replay. The time of 200 would beat the saved 300
// and the bonus is 40, yet neither may count.
TEST_F(WarEnd, ReplayOfAPassedCountryShowsNoGoldAndSavesNothing) {
    hero().SetCurrentCountry(50);
    hero().SELECTED_COUNTRY_INDEX = 80;
    countries().SetCountryStatus(80, CountryStatus::CONQUERED, 300);
    bar_->GameTime = 200;
    bar_->BonusGold = 40;
    const int gold = hero().HERO_DATA.GOLD;
    control_->WarOver();
    ASSERT_TRUE(victory_->background->ActiveSelf());
    EXPECT_EQ(victory_->countryGoldText->text, "0");
    EXPECT_EQ(victory_->bonusGoldText->text, "0");
    EXPECT_EQ(victory_->totalGoldText->text, "0");
    EXPECT_FALSE(victory_->doubleGoldButton->interactable);
    Frames(30);
    EXPECT_FALSE(victory_->isVictoryEffectShown);
    EXPECT_EQ(hero().HERO_DATA.GOLD, gold);
    EXPECT_EQ(countries().ConqueredTimes()[80], 300) << "the better time is not saved locally either";
}

// 70 is below the current 90 and not conquered yet. Winning it pays and saves the time, but only a
// win in the current country could move the player on, so the index stays at 90.
TEST_F(WarEnd, UnconqueredCountryBelowTheCurrentOneIsConqueredWithoutMovingOn) {
    hero().SetCurrentCountry(90);
    countries().SetCountryStatus(90, CountryStatus::CURRENT);
    countries().SetCountryStatus(70, CountryStatus::UNCONQUERED);
    hero().SELECTED_COUNTRY_INDEX = 70;
    bar_->GameTime = 95;
    bar_->BonusGold = 12;
    const int gold = hero().HERO_DATA.GOLD;
    control_->WarOver();
    EXPECT_EQ(hero().HERO_DATA.GOLD, gold + countries().GetCountryGolds(70) + 12);
    EXPECT_EQ(countries().GetCountryStatus(70), CountryStatus::CONQUERED);
    EXPECT_EQ(countries().ConqueredTimes()[70], 95);
    EXPECT_EQ(hero().HERO_DATA.CURRENT_COUNTRY_INDEX, 90);
    EXPECT_EQ(victory_->totalGoldText->text, std::to_string(countries().GetCountryGolds(70) + 12));
    // 95 s are one minute and 35 s.
    EXPECT_EQ(victory_->timeText->text, "Time: 00:01:35");
    // 11 frames are about 0.18 s and 13 are about 0.22 s, one on each side of the 0.2 s delay.
    Frames(11);
    EXPECT_FALSE(victory_->isVictoryEffectShown);
    Frames(2);
    EXPECT_TRUE(victory_->isVictoryEffectShown) << "0.2 s after the panel";
}

TEST_F(WarEnd, DoubleGoldOnceForARewardedAdvertisement) {
    hero().SetCurrentCountry(99);
    hero().SELECTED_COUNTRY_INDEX = 99;
    // The bonus fills the country's own gold up to 120, so the sums below hold whatever the data
    // pays for country 99.
    bar_->BonusGold = 120 - countries().GetCountryGolds(99);
    bool earned = false;
    int asked = 0;
    // The advertisement answers at once, inside the click, with the value that earned has at that
    // moment. Changing the variable between clicks changes the outcome.
    Game::BattleHooks::Get().showRewarded = [&](Constants::RewardType type, std::function<void(bool)> done) {
        EXPECT_EQ(type, Constants::RewardType::DOUBLE_GOLDS_VICTORY);
        ++asked;
        done(earned);
    };
    control_->WarOver();
    // Taken after WarOver, so the war's own 120 is already in it and only the doubling shows up as
    // a difference.
    const int afterWar = hero().HERO_DATA.GOLD;
    ASSERT_EQ(victory_->totalGolds, 120);
    victory_->doubleGoldButton->Click();
    EXPECT_EQ(hero().HERO_DATA.GOLD, afterWar) << "an advertisement closed early gives nothing";
    EXPECT_TRUE(victory_->doubleGoldButton->interactable);
    earned = true;
    victory_->doubleGoldButton->Click();
    EXPECT_EQ(hero().HERO_DATA.GOLD, afterWar + 120);
    EXPECT_EQ(victory_->totalGoldText->text, "240");
    EXPECT_FALSE(victory_->doubleGoldButton->interactable);
    // A third click must not even ask for an advertisement: the count stays at 2, one for the
    // refused and one for the earned reward.
    victory_->doubleGoldButton->Click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(hero().HERO_DATA.GOLD, afterWar + 120);
}

TEST_F(WarEnd, DoubleGoldShowsOnlyWhileARewardedAdvertisementCanBeHadAndPaysOnce) {
    hero().SetCurrentCountry(99);
    hero().SELECTED_COUNTRY_INDEX = 99;
    bar_->BonusGold = 120 - countries().GetCountryGolds(99);
    control_->WarOver();
    EXPECT_FALSE(victory_->doubleGoldButton->ActiveSelf()) << "no advertisement service: no offer";
    EXPECT_EQ(victory_->homeButton->anchoredPosition.x, 0.0f) << "HOME alone sits in the middle";

    bool ready = false;
    Game::BattleHooks::Get().isRewardedReady = [&ready] { return ready; };
    // A service that reports the reward twice.
    Game::BattleHooks::Get().showRewarded = [](Constants::RewardType, std::function<void(bool)> done) {
        done(true);
        done(true);
    };
    Frames(1);
    EXPECT_FALSE(victory_->doubleGoldButton->ActiveSelf()) << "nothing loaded yet";
    ready = true;
    Frames(1);
    ASSERT_TRUE(victory_->doubleGoldButton->ActiveSelf());
    const int afterWar = hero().HERO_DATA.GOLD;
    victory_->doubleGoldButton->Click();
    EXPECT_EQ(hero().HERO_DATA.GOLD, afterWar + 120);
    EXPECT_EQ(victory_->totalGoldText->text, "240");
    ready = false;
    Frames(1);
    EXPECT_TRUE(victory_->doubleGoldButton->ActiveSelf()) << "stays, greyed, once taken";
    EXPECT_FALSE(victory_->doubleGoldButton->interactable);
    victory_->GiveRevard(true);
    EXPECT_EQ(hero().HERO_DATA.GOLD, afterWar + 120);
}

// A defeat is sent when the selected country is the current one. With 60 current, 75 is a passed
// country and stays silent.
TEST_F(WarEnd, DefeatReportsOnlyOnTheMainPath) {
    std::vector<int> reported;
    Game::BattleHooks::Get().reportDefeat = [&](int c) { reported.push_back(c); };
    hero().SetCurrentCountry(60);
    hero().SELECTED_COUNTRY_INDEX = 75;
    defeat_->ShowPanelDefeat();
    EXPECT_TRUE(reported.empty()) << "a replay of a passed country sends no defeat";
    hero().SELECTED_COUNTRY_INDEX = 60;
    defeat_->ShowPanelDefeat();
    EXPECT_EQ(reported, std::vector<int>{60});
    EXPECT_TRUE(defeat_->background->ActiveSelf());
}

TEST_F(WarEnd, BattleClockCountsGameSecondsAndStopsAtWarOver) {
    hero().SetCurrentCountry(99);
    hero().SELECTED_COUNTRY_INDEX = 99;
    bar_->SetTimer(true);
    // 150 frames are 2.5 s, and the clock shows whole seconds only, so it reads 2.
    Frames(150);
    EXPECT_EQ(bar_->GameTime, 2);
    EXPECT_EQ(bar_->heroTimeText->text, "00:00:02");
    run_->Engine().GetTime().timeScale = 0.0f;
    Frames(120);
    EXPECT_EQ(bar_->GameTime, 2) << "pausing stops the clock";
    run_->Engine().GetTime().timeScale = 1.0f;
    control_->WarOver();
    // Two more seconds at normal speed: the clock would reach 4 if the end of the war had not
    // stopped it.
    Frames(120);
    EXPECT_EQ(bar_->GameTime, 2);
    EXPECT_EQ(countries().ConqueredTimes()[99], 2);
    EXPECT_EQ(Game::PanelStatusBar::TimeText(65), "00:01:05");
}

// 45 is below the current 50, so gold is paid on every win even though the country is conquered.
// The time is replaced only by a shorter one: 80 beats 100, then 120 does not beat 80.
TEST_F(WarEnd, WinningAConqueredCountryAgainAddsGoldAndKeepsTheBetterTime) {
    hero().SetCurrentCountry(50);
    hero().SELECTED_COUNTRY_INDEX = 45;
    countries().SetCountryStatus(45, CountryStatus::CONQUERED, 100);
    const int gold = hero().HERO_DATA.GOLD;
    const int countryGold = countries().GetCountryGolds(45);
    bar_->GameTime = 80;
    control_->WarOver();
    EXPECT_EQ(countries().ConqueredTimes()[45], 80);
    EXPECT_EQ(hero().HERO_DATA.GOLD, gold + countryGold);
    EXPECT_EQ(victory_->totalGoldText->text, std::to_string(countryGold))
        << "below the current one: gold is shown";

    // The flag is cleared so that the same game control can end a second war.
    control_->isWarOver = false;
    bar_->GameTime = 120;
    control_->WarOver();
    EXPECT_EQ(countries().ConqueredTimes()[45], 80);
    EXPECT_EQ(hero().HERO_DATA.GOLD, gold + 2 * countryGold);
    EXPECT_EQ(hero().HERO_DATA.CURRENT_COUNTRY_INDEX, 50);
}
