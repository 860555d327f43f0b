// The home menu's gift screens played through taps on their buttons: the daily
// gift wheel, the play-in-a-row reward and the rate-us request, with their
// doublings by advertisement and the return from the store page.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "data/DataEvents.h"
#include "data/GameClock.h"
#include "data/SaveLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"
#include "menu/GiftRewards.h"
#include "menu/PanelDailyGifts.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelPlayInARow.h"
#include "menu/PanelRateUs.h"
#include "MenuFixture.h"
#include "support/PlayerInput.h"

namespace {

using Constants::GameConstants;
using Constants::MenuHomeStartScreen;
using GameData::DateTime;
using GameData::DefaultDataControl;

// Noon on 10 March 2024, and the days around it.
GameData::GameClock::TimePoint Noon(int dayOffset) {
    using namespace std::chrono;
    return sys_days{year{2024} / March / 10} + hours{12} + days{dayOffset};
}

class GiftPanels : public menu_test::MenuTest {
protected:
    void SetUp() override {
        clock_ = std::make_unique<GameData::ScopedGameClock>([this] { return Noon(today_); });
        Boot();
        hand_ = std::make_unique<test_support::PlayerInput>(Engine());
        menu_test::ReadyProfile(70);
        auto& events = GameData::DataEvents::Current();
        events.PlayedInARowResult = [this](int days) { streakReports.push_back(days); };
        events.Rate = [this](bool pressed) { rateReports.push_back(pressed); };
    }
    void TearDown() override {
        GameData::DataEvents::Reset();
        MenuTest::TearDown();
        clock_.reset();
    }

    // The advertisements on a provider the test drives, one rewarded advertisement loaded.
    ads_test::ScriptedAd& AdsWithRewardedLoaded() {
        if (provider_ == nullptr) {
            provider_ = std::make_unique<ads_test::ScriptedProvider>(Engine().GetTime());
            ADS::AdsControl::CreateObject(Engine(), ADS::AdsSettings{}, provider_.get());
            Frames(1);
        }
        ads_test::ScriptedAd* ad = provider_->Last(ADS::AdKind::REWARDED);
        EXPECT_NE(ad, nullptr);
        if (!ad->isLoaded) ad->Loaded();
        return *ad;
    }
    static void Watch(ads_test::ScriptedAd& ad, bool toTheEnd) {
        ad.Opens();
        if (toTheEnd) ad.notifications.earned({1.0, "gold"});
        ad.notifications.closed();
    }

    int Gold() { return GameData::HeroDataControl::Instance().HERO_DATA.GOLD; }
    DefaultDataControl& Profile() { return DefaultDataControl::Instance(); }
    static DateTime Day(int offset) {
        DateTime d;
        d.Year = 2024, d.Month = 3, d.Day = 10 + offset, d.Hour = 9;
        return d;
    }
    // A streak of `count` war days ending on `lastDay`.
    void Streak(int count, int lastDay) {
        Profile().PlayedInARowDates.clear();
        for (int i = count - 1; i >= 0; --i)
            Profile().PlayedInARowDates.push_back(Day(lastDay - i));
        Profile().SetLastPlayedDate(Profile().LastPlayedDate);  // saved
    }
    // The daily gift is due: the last one was yesterday.
    void GiftDue() { Profile().SetLastPlayedDate(Day(-1)); }

    Menu::PanelDailyGifts& Wheel() { return *Menu::PanelDailyGifts::Instance(); }
    Menu::PanelPlayInARow& Row() { return *Menu::PanelPlayInARow::Instance(); }
    Menu::PanelRateUs& RateUs() { return *Menu::PanelRateUs::Instance(); }
    test_support::PlayerInput& Hand() { return *hand_; }
    // Lets a slide-in finish, so the buttons sit where they are drawn.
    void Settle() { Frames(30); }

    // The prize label drawn nearest the pointer.
    int LabelUnderPointer() {
        const engine::Vec2 tip = Wheel().Pointer()->ScreenPosition();
        int best = -1;
        float nearest = 1e9f;
        for (int i = 0; i < Menu::GiftRewards::PRIZE_COUNT; ++i) {
            const float d = glm::length(Wheel().TMPDailyGolds[static_cast<size_t>(i)]->ScreenPosition() - tip);
            if (d < nearest) nearest = d, best = i;
        }
        return std::stoi(Wheel().TMPDailyGolds[static_cast<size_t>(best)]->text);
    }
    // Spins from `start` degrees and waits for the prize.
    void Spin(float start) {
        Wheel().spinStartDegrees = start;
        Hand().DoubleTapAt(engine::Vec2(Wheel().buttonSpin->ScreenRect().Center()));
        Hand().RunUntil([this] { return Wheel().IsPaid(); }, 400, "the wheel to stop");
        Frames(20);
    }

    std::vector<int> streakReports;
    std::vector<bool> rateReports;
    int today_ = 0;

private:
    std::unique_ptr<GameData::ScopedGameClock> clock_;
    std::unique_ptr<test_support::PlayerInput> hand_;
    std::unique_ptr<ads_test::ScriptedProvider> provider_;
};

TEST_F(GiftPanels, TheWheelPaysThePrizeDrawnUnderThePointerOnceAndRecordsTheDayWithIt) {
    // How far one spin turns the wheel, so that the starts below stop it on the seams.
    GiftDue();
    OpenMenu();
    Settle();
    Spin(0.0f);
    const float turn = Wheel().WheelDegrees();
    const std::vector<float> starts = {0.0f,           123.4f,          360.0f - turn,  360.0f - turn + 0.5f,
                                       360.0f - turn - 0.5f, 45.0f - turn + 0.5f, 315.0f - turn + 0.5f,
                                       -720.0f - turn, 1e6f};
    for (float start : starts) {
        SCOPED_TRACE("start " + std::to_string(start));
        GiftDue();
        OpenMenu();
        Settle();
        ASSERT_TRUE(Wheel().IsShown());
        const int gold = Gold();
        Spin(start);
        const float z = Wheel().WheelDegrees();
        EXPECT_GE(z, 0.0f);
        EXPECT_LT(z, 360.0f);
        EXPECT_EQ(Wheel().dailyGiftGoldAmount, Menu::GiftRewards::WheelPrize(z));
        EXPECT_EQ(Wheel().dailyGiftGoldAmount, LabelUnderPointer()) << "paid what the player sees, at " << z;
        EXPECT_EQ(Gold(), gold + Wheel().dailyGiftGoldAmount) << "a double tap spins once";
        EXPECT_EQ(Wheel().TMPResultGolds->text, "+" + std::to_string(Wheel().dailyGiftGoldAmount));
        EXPECT_EQ(DateTime::CalendarDaysBetween(Profile().LastPlayedDate, Day(0)), 0) << "today, with the gold";
        // One spin per showing.
        Hand().Tap(*Wheel().buttonSpin);
        Frames(200);
        EXPECT_EQ(Gold(), gold + Wheel().dailyGiftGoldAmount);
    }
    // The seams themselves.
    EXPECT_EQ(Menu::GiftRewards::WheelPrize(0.25f), 50);
    EXPECT_EQ(Menu::GiftRewards::WheelPrize(359.75f), 25);
}

TEST_F(GiftPanels, AWheelClosedUnspunPaysNothingAndComesBack) {
    GiftDue();
    OpenMenu();
    Settle();
    const int gold = Gold();
    ASSERT_TRUE(Wheel().IsShown());
    Hand().Tap(*Wheel().buttonClose);
    Frames(30);
    EXPECT_FALSE(Wheel().IsShown());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(DateTime::CalendarDaysBetween(Profile().LastPlayedDate, Day(-1)), 0) << "still owed";
    OpenMenu();
    EXPECT_TRUE(Wheel().IsShown()) << "offered again on the next visit";
    // The close is off while the wheel turns.
    Hand().Tap(*Wheel().buttonSpin);
    Hand().Tap(*Wheel().buttonClose);
    EXPECT_TRUE(Wheel().IsShown());
    EXPECT_TRUE(Wheel().IsSpinning());
}

TEST_F(GiftPanels, TheWheelsDoubleShowsOnlyWithAnAdvertisementAndPaysOnce) {
    // No advertisement: no button.
    GiftDue();
    OpenMenu();
    Settle();
    Spin(10.0f);
    EXPECT_FALSE(Wheel().buttonDoubleGolds->ActiveInHierarchy());

    struct Case {
        const char* what;
        bool watched;
        bool closeFirst;
        int extra;  // prizes paid beyond the first
    };
    const Case cases[] = {
        {"watched to the end", true, false, 1},
        {"closed early", false, false, 0},
        {"watched while the panel was closed", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads_test::ScriptedAd& ad = AdsWithRewardedLoaded();
        GiftDue();
        OpenMenu();
        Settle();
        const int gold = Gold();
        Spin(200.0f);
        const int prize = Wheel().dailyGiftGoldAmount;
        ASSERT_TRUE(Wheel().buttonDoubleGolds->ActiveInHierarchy());
        EXPECT_TRUE(Wheel().buttonDoubleGolds->interactable);
        Hand().DoubleTapAt(Wheel().buttonDoubleGolds->ScreenRect().Center());
        EXPECT_EQ(ad.shows, 1) << "a double tap asks once";
        if (c.closeFirst) {
            Hand().Tap(*Wheel().buttonClose);
            Frames(30);
        }
        Watch(ad, c.watched);
        Frames(2);
        EXPECT_EQ(Gold(), gold + prize * (1 + c.extra));
        if (c.watched) {
            EXPECT_FALSE(Wheel().buttonDoubleGolds->interactable) << "doubled once";
            EXPECT_EQ(Wheel().TMPResultGolds->text, "+" + std::to_string(2 * prize));
        } else {
            EXPECT_TRUE(Wheel().buttonDoubleGolds->interactable) << "the offer stays";
        }
    }
}

TEST_F(GiftPanels, TheLampsShowTheStreakUpToFiveAndABrokenStreakIsClearedOnce) {
    struct Case {
        const char* what;
        int count;
        int lastWarDay;  // relative to today; the previous gift was yesterday
        int lit;
        std::vector<int> reports;
    };
    const Case cases[] = {
        {"no war yet", 0, -1, 0, {}},
        {"three days", 3, -1, 3, {}},
        {"four days", 4, -1, 4, {}},
        {"more days than lamps", 7, -1, 5, {}},
        {"the streak stopped before the last gift", 3, -3, 0, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        streakReports.clear();
        GiftDue();
        Streak(c.count, c.lastWarDay);
        // Five or more days would open the play-in-a-row reward after the wheel: not here.
        OpenMenu();
        Settle();
        ASSERT_TRUE(Wheel().IsShown());
        int lit = 0;
        for (engine::Image* lamp : Wheel().daysInARowLights)
            lit += lamp->color.y > 0.7f ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(streakReports, c.reports);
        if (!c.reports.empty()) {
            EXPECT_TRUE(Profile().PlayedInARowDates.empty());
        }
        Hand().Tap(*Wheel().buttonClose);
        Frames(30);
    }
}

TEST_F(GiftPanels, PlayInARowPaysAsItOpensAndEveryDoublingPaysOnceWhenEverItArrives) {
    struct Case {
        const char* what;
        bool ad;
        bool watched;
        int when;  // 0: before the close, 1: after the close, 2: after the menu has gone
        int paid;
    };
    const Case cases[] = {
        {"no advertisement", false, false, 0, 500},
        {"doubled, then closed", true, true, 0, 1000},
        {"closed, then the doubling arrives", true, true, 1, 1000},
        {"the menu gone before the doubling arrives", true, true, 2, 1000},
        {"advertisement closed early", true, false, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads_test::ScriptedAd* ad = c.ad ? &AdsWithRewardedLoaded() : nullptr;
        streakReports.clear();
        Streak(5, -1);
        const int gold = Gold();
        OpenMenu();
        Settle();
        ASSERT_TRUE(Row().IsShown());
        EXPECT_EQ(Gold(), gold + 500) << "paid as the streak is cleared";
        EXPECT_TRUE(Profile().PlayedInARowDates.empty());
        EXPECT_EQ(Row().TMPGolds->text, "+500 GOLD");
        EXPECT_EQ(Row().buttonDoubleGolds->ActiveInHierarchy(), c.ad) << "hidden without an advertisement";
        if (ad != nullptr) {
            Hand().DoubleTapAt(Row().buttonDoubleGolds->ScreenRect().Center());
            EXPECT_EQ(ad->shows, 1);
            if (c.when >= 1) {
                Hand().Tap(*Row().buttonClose);
                Frames(30);
                EXPECT_FALSE(Row().IsShown());
            }
            if (c.when == 2) {
                Engine().LoadScene(Constants::SceneIndex::MENU);
                Frames(2);
            }
            Watch(*ad, c.watched);
            Frames(40);
            if (c.when == 0 && c.watched) {
                EXPECT_EQ(Row().TMPGolds->text, "+1000 GOLD");
            }
        }
        if (c.when == 0) {
            Hand().Tap(*Row().buttonClose);
            Frames(30);
        }
        EXPECT_EQ(Gold(), gold + c.paid);
        EXPECT_EQ(streakReports, std::vector<int>{5}) << "one report of the streak";
        // Nothing more on later visits.
        OpenMenu();
        EXPECT_FALSE(Row().IsShown());
        EXPECT_EQ(Gold(), gold + c.paid);
    }
}

TEST_F(GiftPanels, RateUsPaysOnceWhenThePlayerComesBackFromTheStorePage) {
    auto& profile = Profile();
    menu_test::ReadyProfile(96);
    profile.IsRateUsComplete = false;
    profile.SetRateUsShowCountryIndex(0);
    const int gold = Gold();
    OpenMenu();
    Settle();
    ASSERT_TRUE(RateUs().IsShown());
    EXPECT_EQ(RateUs().TMPRateGolds->text, "+100");
    EXPECT_EQ(RateUs().TMPMarketButtonText->text, "GO TO PLAY STORE");
    // Coming back without having gone pays nothing.
    Engine().SetApplicationFocus(false);
    Engine().SetApplicationFocus(true);
    Frames(2);
    EXPECT_EQ(Gold(), gold);
    auto& urls = Engine().GetApplication().openedUrls;
    urls.clear();
    Hand().DoubleTapAt(RateUs().buttonMarket->ScreenRect().Center());
    EXPECT_EQ(urls, std::vector<std::string>{Constants::AppURL::ANDROID}) << "opened once";
    EXPECT_EQ(Gold(), gold) << "not before the player is back";
    // Back from the store: focus and the end of a pause both say so, in one frame.
    Engine().SetApplicationFocus(false);
    Engine().SetApplicationPaused(true);
    Frames(1);
    Engine().SetApplicationPaused(false);
    Engine().SetApplicationFocus(true);
    Frames(30);
    EXPECT_EQ(Gold(), gold + GameConstants::GOLDS_FOR_RATE_THE_GAME);
    EXPECT_TRUE(profile.IsRateUsComplete);
    EXPECT_FALSE(RateUs().IsShown());
    EXPECT_EQ(rateReports, std::vector<bool>{true});
    EXPECT_TRUE(Control().IsSet()) << "the chain went on to the home menu";
    // Never again.
    Engine().SetApplicationFocus(false);
    Engine().SetApplicationFocus(true);
    OpenMenu();
    EXPECT_FALSE(RateUs().IsShown());
    EXPECT_EQ(Gold(), gold + GameConstants::GOLDS_FOR_RATE_THE_GAME);
    Start();
    EXPECT_EQ(Gold(), gold + GameConstants::GOLDS_FOR_RATE_THE_GAME);
    EXPECT_TRUE(DefaultDataControl::Instance().IsRateUsComplete);
}

TEST_F(GiftPanels, RateUsClosedWithoutAVisitMovesOnThroughItsCountriesAndEnds) {
    struct Case {
        int current;
        int offer;  // index into the schedule
        int next;   // country of the next request, -1: the request ends
    };
    const Case cases[] = {{96, 0, 88}, {90, 0, 88}, {88, 1, 75}, {75, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        rateReports.clear();
        menu_test::ReadyProfile(c.current);
        Profile().IsRateUsComplete = false;
        Profile().SetRateUsShowCountryIndex(c.offer);
        const int gold = Gold();
        OpenMenu();
        Settle();
        ASSERT_TRUE(RateUs().IsShown());
        Hand().DoubleTapAt(RateUs().buttonClose->ScreenRect().Center());
        Frames(30);
        EXPECT_FALSE(RateUs().IsShown());
        EXPECT_EQ(rateReports, std::vector<bool>{false}) << "reported once";
        EXPECT_EQ(Gold(), gold);
        if (c.next < 0) {
            EXPECT_TRUE(Profile().IsRateUsComplete);
        } else {
            EXPECT_FALSE(Profile().IsRateUsComplete);
            EXPECT_EQ(Profile().RateUsScreenShowCountryIndex, c.next);
        }
    }
}

TEST_F(GiftPanels, TheStorePageIsTheStoredLinkOnlyWhenItIsAWebLink) {
    struct Case {
        std::string stored;
        bool used;
    };
    const Case cases[] = {
        {"https://store.example.org/karvelon", true},
        {"http://store.example.org/k?id=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://store.example.org/a b", false},
        {"https://store.example.org/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Vossil::SaveLoad::Instance()->SetGeneral(Menu::PanelRateUs::STORE_LINK_KEY, c.stored);
        EXPECT_EQ(Menu::PanelRateUs::StoreLink(), c.used ? c.stored : std::string(Constants::AppURL::ANDROID));
    }
}

TEST_F(GiftPanels, AllDueGiftsComeOneAtATimeThenTheHomeMenu) {
    menu_test::ReadyProfile(96);
    GiftDue();
    Streak(5, -1);
    Profile().IsRateUsComplete = false;
    Profile().SetRateUsShowCountryIndex(0);
    OpenMenu();
    auto shown = [this] {
        return std::vector<bool>{Wheel().IsShown(), Row().IsShown(), RateUs().IsShown()};
    };
    Settle();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Control().IsSet());
    Spin(100.0f);
    Hand().Tap(*Wheel().buttonClose);
    Settle();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    Hand().Tap(*Row().buttonClose);
    Settle();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    Hand().Tap(*RateUs().buttonClose);
    Settle();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Control().IsSet());
    EXPECT_EQ(Menu::PanelMenuHome::Instance()->shownStartScreens,
              (std::vector<MenuHomeStartScreen>{MenuHomeStartScreen::DAILY_GIFT,
                                                MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT,
                                                MenuHomeStartScreen::RATE_US, MenuHomeStartScreen::MENU_HOME}));
}

}  // namespace
