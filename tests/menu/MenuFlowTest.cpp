// The home menu's start screens, the country info, the go/back controls and the lists.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/ConquerorItem.h"
#include "menu/PanelCountriesList.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelOnlineList.h"
#include "menu/PanelSelectTarget.h"
#include "menu/StartScreenChooser.h"
#include "MenuFixture.h"

namespace {

using Constants::MenuHomeStartScreen;
using menu_test::MenuTest;
using Menu::StartScreenState;

struct ChooserCase {
    const char* what;
    StartScreenState state;
    std::set<MenuHomeStartScreen> offered;
    MenuHomeStartScreen expected;
};

StartScreenState Seen(int current) {
    StartScreenState s;
    s.currentCountryIndex = current;
    s.isMachineGunOpen = true;
    s.isMenuHomeButtonHelpShowed = true;
    s.isDailyGiftFirstTimeShowed = true;
    return s;
}

template <class F>
StartScreenState With(int current, F edit) {
    StartScreenState s = Seen(current);
    edit(s);
    return s;
}

TEST(StartScreenChooser, TheFirstMatchingRuleWinsAndAScreenComesOncePerVisit) {
    const ChooserCase cases[] = {
        {"everything seen", Seen(50), {}, MenuHomeStartScreen::MENU_HOME},
        {"at 99 without a machine gun", With(99, [](auto& s) { s.isMachineGunOpen = false; s.isMenuHomeButtonHelpShowed = false; }), {},
         MenuHomeStartScreen::WEAPON_UPGRADE_HELP},
        {"the weapon help skipped: the button help next",
         With(99, [](auto& s) { s.isMachineGunOpen = false; s.isMenuHomeButtonHelpShowed = false; }),
         {MenuHomeStartScreen::WEAPON_UPGRADE_HELP}, MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP},
        {"button help before the daily gift",
         With(60, [](auto& s) { s.isMenuHomeButtonHelpShowed = false; s.isDailyGiftFirstTimeShowed = false; }), {},
         MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP},
        {"after the button help the never-shown gift",
         With(60, [](auto& s) { s.isDailyGiftFirstTimeShowed = false; }), {MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP},
         MenuHomeStartScreen::DAILY_GIFT},
        {"a new day", With(60, [](auto& s) { s.daysSinceLastPlayed = 1; s.playedInARowCount = 5; }), {},
         MenuHomeStartScreen::DAILY_GIFT},
        {"a new day at 99 gives no gift", With(99, [](auto& s) { s.daysSinceLastPlayed = 3; }), {},
         MenuHomeStartScreen::MENU_HOME},
        {"a clock set back gives no gift", With(60, [](auto& s) { s.daysSinceLastPlayed = -2; }), {},
         MenuHomeStartScreen::MENU_HOME},
        {"five days in a row", With(60, [](auto& s) { s.playedInARowCount = 5; }), {},
         MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT},
        {"more than five days in a row", With(60, [](auto& s) { s.playedInARowCount = 7; }), {},
         MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT},
        {"four days", With(60, [](auto& s) { s.playedInARowCount = 4; }), {}, MenuHomeStartScreen::MENU_HOME},
        {"rate us at its country", With(96, [](auto& s) { s.rateUsScreenShowCountryIndex = 96; }), {},
         MenuHomeStartScreen::RATE_US},
        {"rate us once its country is passed", With(93, [](auto& s) { s.rateUsScreenShowCountryIndex = 96; }), {},
         MenuHomeStartScreen::RATE_US},
        {"rate us not yet", With(97, [](auto& s) { s.rateUsScreenShowCountryIndex = 96; }), {},
         MenuHomeStartScreen::MENU_HOME},
        {"rate us done", With(90, [](auto& s) { s.rateUsScreenShowCountryIndex = 96; s.isRateUsComplete = true; }), {},
         MenuHomeStartScreen::MENU_HOME},
        {"every screen offered", With(60, [](auto& s) { s.daysSinceLastPlayed = 1; s.playedInARowCount = 5; s.rateUsScreenShowCountryIndex = 70; }),
         {MenuHomeStartScreen::DAILY_GIFT, MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT, MenuHomeStartScreen::RATE_US},
         MenuHomeStartScreen::MENU_HOME},
        {"before the first battle is won", With(100, [](auto& s) { s.daysSinceLastPlayed = 1; s.playedInARowCount = 6; }), {},
         MenuHomeStartScreen::MENU_HOME},
    };
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Menu::StartScreenChooser::Choose(c.state, c.offered), c.expected);
    }
}

TEST(ConquerorItem, HeldTimesReadAsHoursMinutesAndSecondsPastADay) {
    EXPECT_EQ(Menu::ConquerorItem::TimeText(3725), "(01:02:05)");
    EXPECT_EQ(Menu::ConquerorItem::TimeText(59), "(00:00:59)");
    EXPECT_EQ(Menu::ConquerorItem::TimeText(90061), "(25:01:01)");
    EXPECT_EQ(Menu::ConquerorItem::TimeText(-4), "(00:00:00)");
}

TEST(PanelCountriesList, TheListOpensWithTheCurrentCountryInTheMiddleAndStaysInRange) {
    using Menu::PanelCountriesList;
    EXPECT_NEAR(PanelCountriesList::ScrollPositionFor(50, 5.7f), 1.0f - (50.0f - 2.85f) / 94.3f, 1e-5f);
    EXPECT_FLOAT_EQ(PanelCountriesList::ScrollPositionFor(0, 5.7f), 1.0f);
    EXPECT_FLOAT_EQ(PanelCountriesList::ScrollPositionFor(99, 5.7f), 0.0f);
    EXPECT_FLOAT_EQ(PanelCountriesList::ScrollPositionFor(100, 5.7f), 0.0f) << "before the first battle: the weakest";
}

class MenuFlow : public MenuTest {
protected:
    void Open(int current, bool machineGun = true) {
        Boot();
        menu_test::ReadyProfile(current, machineGun);
        OpenMenu();
    }
    Menu::PanelMenuHome& Home() { return *Menu::PanelMenuHome::Instance(); }
    Menu::PanelCountryInfo& Info() { return *Menu::PanelCountryInfo::Instance(); }
    Menu::PanelSelectTarget& Select() { return *Menu::PanelSelectTarget::Instance(); }
    const GameData::CountriesDataControl& Cdc() { return GameData::CountriesDataControl::Instance(); }
    std::string PlayerNation() {
        return Cdc().GetCountryNameFromIndex(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, true);
    }
};

TEST_F(MenuFlow, AConqueredCountryShowsThePlayersNationOverItsOldName) {
    Open(70);
    Camera().ShowTarget(80);
    EXPECT_EQ(Info().TMPCountryNameCurrent->text, PlayerNation());
    EXPECT_EQ(Info().TMPCountryNameOld->text, "( OLD: " + Cdc().GetCountryNameFromIndex(80, false) + " )");
    EXPECT_FALSE(Info().conquerorName->ActiveSelf());
    EXPECT_EQ(Info().TMPRank->text, "Rank: 81");
    EXPECT_EQ(Info().TMPTotalPower->text, "Power: " + std::to_string(Cdc().GetCountryData(80).TOTAL_SOLDIER));
    // Kinds the country does not field have no icon.
    const auto counts = Cdc().GetSoldierCountList(80);
    for (int k = 0; k < Menu::PanelCountryInfo::KINDS; ++k)
        EXPECT_EQ(Info().imageSoldierIcons[static_cast<size_t>(k)]->ActiveSelf(), counts[static_cast<size_t>(k)] > 0) << k;
    Camera().ShowTarget(60);
    EXPECT_EQ(Info().TMPCountryNameCurrent->text, Cdc().GetCountryNameFromIndex(60, false));
    EXPECT_EQ(Info().TMPCountryNameOld->text, "");
}

TEST_F(MenuFlow, OnlineAnUnheldCountryKeepsItsNameAndAHeldOneNamesItsHolder) {
    Boot();
    menu_test::ReadyProfile(70);
    auto& cdc = GameData::CountriesDataControl::Instance();
    const std::string held = cdc.GetCountryNameFromIndex(20, false);
    cdc.LoadConqueredDataOnline(
        {{held, R"({"COUNTRY_INDEX":20,"CONQUERED_TIME":3725,"HERO_FLAG_INDEX":33,"HERO_NAME":"Ayla","DEVICE_ID":"d"})"}});
    Game::BattleHooks::Get().isOnlineDataLoaded = [] { return true; };
    OpenMenu();
    Camera().ShowTarget(21);
    EXPECT_EQ(Info().TMPCountryNameCurrent->text, cdc.GetCountryNameFromIndex(21, false));
    EXPECT_EQ(Info().TMPCountryNameOld->text, "");
    EXPECT_FALSE(Info().conquerorName->ActiveSelf());
    Camera().ShowTarget(20);
    EXPECT_EQ(Info().TMPCountryNameCurrent->text, cdc.GetCountryNameFromIndex(33, true));
    EXPECT_EQ(Info().TMPCountryNameOld->text, "( OLD: " + held + " )");
    EXPECT_TRUE(Info().conquerorName->ActiveSelf());
    EXPECT_EQ(Info().TMPConquerorName->text, "Ayla");
    // The arena list has that nation's block.
    Home().ShowPanelOnlineList(true);
    const auto& list = *Menu::PanelOnlineList::Instance();
    ASSERT_EQ(list.onlineListDatas.size(), 1u);
    EXPECT_EQ(list.onlineListDatas[0].CONQUEROR_COUNTRY, cdc.GetCountryNameFromIndex(33, true));
    EXPECT_EQ(list.items[0].TMPConquerorCountryName->text, cdc.GetCountryNameFromIndex(33, true) + " (1)");
}

TEST_F(MenuFlow, WithNoOnlineDataTheArenaListOpensEmpty) {
    Open(70);
    Home().ShowPanelOnlineList(true);
    const auto& list = *Menu::PanelOnlineList::Instance();
    EXPECT_TRUE(list.background->ActiveSelf());
    EXPECT_TRUE(list.onlineListDatas.empty());
    EXPECT_EQ(list.itemListParent->ChildCount(), 0);
    EXPECT_TRUE(list.emptyText->ActiveSelf());
}

TEST_F(MenuFlow, NextTargetAlwaysFliesToTheCampaignsCurrentCountry) {
    Open(70);
    Camera().ShowTarget(12);
    Select().buttonNextTarget->Click();
    EXPECT_EQ(Control().selectedCountryName, Cdc().GetCountryNameFromIndex(70, false));
    EXPECT_EQ(Selected(), 70);
    EXPECT_TRUE(Camera().IsFlying());
    EXPECT_EQ(Menu::PanelSelectTarget::Instance()->TMPButtonGoText->text, "GO!");
}

TEST_F(MenuFlow, TheCountriesListOpensAtTheCurrentCountryAndARowFliesThere) {
    Open(50);
    auto& list = *Menu::PanelCountriesList::Instance();
    Home().ShowPanelCountriesList(true);
    EXPECT_TRUE(list.IsShown());
    EXPECT_FALSE(Home().panel->ActiveSelf()) << "the home panel steps aside";
    EXPECT_NEAR(list.VerticalNormalizedPosition(), Menu::PanelCountriesList::ScrollPositionFor(50, 5.7f), 1e-3f);
    EXPECT_EQ(list.countriesListItems[50].imageBackgorund->color, list.countriesListItems[50].colorCurrentCountry);
    EXPECT_EQ(list.countriesListItems[60].imageBackgorund->color, list.countriesListItems[60].colorConqueredCountry);
    list.countriesListItems[42].button->Click();
    EXPECT_FALSE(list.IsShown());
    EXPECT_TRUE(Home().panel->ActiveSelf());
    EXPECT_EQ(Selected(), 42);
    EXPECT_TRUE(Control().isCountrySelected);
}

TEST_F(MenuFlow, BeforeTheFirstBattleIsWonTheMenuOffersOnlyTheFirstBattle) {
    Boot();
    auto& profile = GameData::DefaultDataControl::Instance();
    profile.SetMenuHomeButtonsHelpShowed(true);
    profile.SetDailyGiftFirstTimeShowed(true);
    GameData::HeroDataControl::Instance().SetSelectedFlagIndex(3);
    ASSERT_FALSE(profile.IsFirstBattleCompleted);
    bool battle = false;
    Engine().RegisterScene(Constants::SceneIndex::GAME, "battle", [&battle](engine::Scene&) { battle = true; });
    OpenMenu();
    ASSERT_TRUE(Control().IsSet());
    EXPECT_EQ(Select().TMPButtonGoText->text, "GO!") << "not shown yet";
    Home().ShowPanelCountriesList(true);
    Menu::PanelCountriesList::Instance()->countriesListItems[30].button->Click();
    EXPECT_EQ(Select().TMPButtonGoText->text, "FIRST BATTLE");
    Select().buttonGo->Click();
    Frames(1);
    EXPECT_TRUE(battle);
    EXPECT_EQ(Selected(), 100);
}

TEST_F(MenuFlow, ALockedCountryIsUnlockedByTheAdvertisementItWasAskedFor) {
    Open(70);
    std::function<void(bool)> answer;
    Game::BattleHooks::Get().showRewarded = [&answer](Constants::RewardType type, std::function<void(bool)> done) {
        EXPECT_EQ(type, Constants::RewardType::UNLOCK_COUNTRY);
        answer = std::move(done);
    };
    ASSERT_EQ(Cdc().GetCountryStatus(30), Constants::CountryStatus::LOCKED);
    Camera().ShowTarget(30);
    EXPECT_EQ(Select().TMPButtonGoText->text, "UNLOCK!");
    EXPECT_TRUE(Select().buttonGoWatchAdsIcon->ActiveSelf());
    Select().buttonGo->Click();
    ASSERT_TRUE(answer);
    // The player looks at another locked country before the advertisement ends.
    Camera().ShowTarget(31);
    answer(true);
    EXPECT_EQ(Cdc().GetCountryStatus(30), Constants::CountryStatus::UNCONQUERED);
    EXPECT_EQ(Cdc().GetCountryStatus(31), Constants::CountryStatus::LOCKED);
    EXPECT_EQ(Select().TMPButtonGoText->text, "UNLOCK!") << "the country now selected is still locked";
    Camera().ShowTarget(30);
    EXPECT_EQ(Select().TMPButtonGoText->text, "GO!");
    // A declined advertisement leaves the country locked.
    Camera().ShowTarget(31);
    Select().buttonGo->Click();
    answer(false);
    EXPECT_EQ(Cdc().GetCountryStatus(31), Constants::CountryStatus::LOCKED);
}

TEST_F(MenuFlow, AtCountry99WithoutAMachineGunTheWeaponHelpComesFirstAndCanBeSkipped) {
    Open(99, false);
    auto& help = *Menu::PanelMenuHomeHelp::Instance();
    EXPECT_TRUE(help.IsWeaponHelpShown());
    EXPECT_FALSE(Control().IsSet()) << "the globe waits for the home menu";
    EXPECT_NE(help.TMPYourGolds->text.find("You have 100 golds"), std::string::npos);
    help.buttonSkip->Click();
    EXPECT_FALSE(help.IsWeaponHelpShown());
    EXPECT_TRUE(Control().IsSet());
    // Not forced again in this run.
    OpenMenu();
    EXPECT_FALSE(Menu::PanelMenuHomeHelp::Instance()->IsWeaponHelpShown());
    EXPECT_TRUE(Control().IsSet());
}

TEST_F(MenuFlow, TheFirstVisitShowsTheButtonHelpThenTheGiftThenTheHome) {
    Boot();
    menu_test::ReadyProfile(70);
    auto& profile = GameData::DefaultDataControl::Instance();
    profile.SetMenuHomeButtonsHelpShowed(false);
    profile.SetDailyGiftFirstTimeShowed(false);
    std::vector<MenuHomeStartScreen> opened;
    std::function<void()> closeGift;
    Menu::PanelMenuHome::StartScreens() = [&](MenuHomeStartScreen s, std::function<void()> closed) {
        opened.push_back(s);
        closeGift = std::move(closed);
        return true;
    };
    OpenMenu();
    Frames(40);
    auto& help = *Menu::PanelMenuHomeHelp::Instance();
    EXPECT_TRUE(help.backgroundMenuHomeButtons->ActiveSelf());
    EXPECT_TRUE(help.buttons[1]->IsChildOf(*help.backgroundMenuHomeButtons));
    EXPECT_TRUE(Menu::TouchControl::Instance()->IsDisableTouch);
    help.buttonOk->Click();
    EXPECT_FALSE(help.buttons[1]->IsChildOf(*help.backgroundMenuHomeButtons));
    ASSERT_EQ(opened, std::vector<MenuHomeStartScreen>{MenuHomeStartScreen::DAILY_GIFT});
    EXPECT_FALSE(Control().IsSet());
    closeGift();
    EXPECT_TRUE(Control().IsSet());
    EXPECT_EQ(Home().shownStartScreens,
              (std::vector<MenuHomeStartScreen>{MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP, MenuHomeStartScreen::DAILY_GIFT,
                                                MenuHomeStartScreen::MENU_HOME}));
    Frames(20);
    EXPECT_FALSE(Menu::TouchControl::Instance()->IsDisableTouch);
    Menu::PanelMenuHome::StartScreens() = nullptr;
}

TEST_F(MenuFlow, ButtonsToScenesThisBuildLacksAreDimmedAndLoadNothing) {
    Open(70);
    ASSERT_FALSE(Engine().HasScene(Constants::SceneIndex::HERO_UPGRADE));
    EXPECT_FALSE(Home().buttonHeroUpgrade->interactable);
    Home().HeroUpgrade();
    Home().WeaponUpgrade();
    Home().BonussesScene();
    Frames(2);
    EXPECT_NE(Menu::PanelMenuHome::Instance(), nullptr) << "still on the menu";
}

}  // namespace
