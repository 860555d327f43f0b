// The globe: picking, views, touch rules, selection and flags.
#include <gtest/gtest.h>

#include "menu/ButtonChangeGlobeStatus.h"
#include "menu/GlobeFlags.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelOnline.h"
#include "menu/TouchControl.h"
#include "MenuFixture.h"
#include "engine/ui/Button.h"

namespace {

using Constants::GlobeStatus;
using engine::Vec2;
using engine::Vec3;
using menu_test::MenuTest;

class Globe : public MenuTest {
protected:
    void Open(int width = 1280, int height = 720, int current = 70) {
        Boot(width, height);
        menu_test::ReadyProfile(current);
        OpenMenu();
        ASSERT_NE(Menu::GlobeControl::Instance(), nullptr);
        ASSERT_TRUE(Control().IsSet());
        Control().IsRotateGlobe = false;
    }
    const Menu::AtlasCountry& Target(int i) {
        const auto* c = Menu::GlobeAtlas::Default().FindByName(
            GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(i, false));
        EXPECT_NE(c, nullptr);
        return *c;
    }
    Vec2 Centre() {
        return Vec2(static_cast<float>(Engine().ScreenWidth()), static_cast<float>(Engine().ScreenHeight())) * 0.5f;
    }
};

// Every target is picked by a tap on its own point, seen from its own viewpoint,
// on a landscape and a portrait screen (the turned globe included).
TEST_F(Globe, ATapOnEachTargetsPointSelectsItOnWideAndTallScreens) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Open(w, h);
        auto& t = Control().globe->GetGameObject().GetTransform();
        t.SetLocalRotation(engine::AngleAxis(37.0f, engine::VEC3_UP));
        std::vector<std::string> missed;
        for (int i = 0; i < 100; ++i) {
            Camera().SetViewAt(Control().dummyCamPosObjects[static_cast<size_t>(i)]->GetTransform().Position());
            Frames(1);
            const Vec3 point = menu_test::CountryPoint(Target(i));
            Tap(ScreenOf(point));
            if (Selected() != i || Control().selectedCountryName != Target(i).name) missed.push_back(Target(i).name);
        }
        EXPECT_TRUE(missed.empty()) << missed.size() << " missed, first " << missed.front();
        Stop();
    }
}

TEST_F(Globe, TheSeaAndCountriesOutsideTheTargetsSelectNothing) {
    Open();
    // The middle of the Pacific, and Antarctica (no target).
    for (auto [lat, lon] : {std::pair{-20.0f, -140.0f}, std::pair{-80.0f, 40.0f}}) {
        Camera().SetViewAt(engine::DirectionFromLatLon(lat, lon) * 7.0f);
        Frames(1);
        const int before = Selected();
        Tap(Centre());
        EXPECT_EQ(Selected(), before);
        EXPECT_FALSE(Control().isCountrySelected);
    }
}

TEST_F(Globe, ADragShorterThanTwentyPixelsIsATapAndALongerOneTurnsTheGlobe) {
    Open();
    const int india = GameData::CountriesDataControl::Instance().GetCountryIndexFromName("India", false);
    Camera().SetViewAt(Control().dummyCamPosObjects[static_cast<size_t>(india)]->GetTransform().Position());
    Frames(1);
    const Vec2 p = ScreenOf(menu_test::CountryPoint(Target(india)));
    const float yaw = Camera().Yaw();
    Drag(p, p + Vec2(19.0f, 0.0f));
    EXPECT_EQ(Selected(), india) << "19 px is still a tap";
    EXPECT_FLOAT_EQ(Camera().Yaw(), yaw);

    Camera().ResetCamera();
    Camera().SetViewAt(Control().dummyCamPosObjects[static_cast<size_t>(india)]->GetTransform().Position());
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(-1);
    const float yaw2 = Camera().Yaw();
    Drag(p, p + Vec2(80.0f, 0.0f), 8);
    EXPECT_EQ(Selected(), -1) << "a drag selects nothing";
    EXPECT_GT(Camera().Yaw(), yaw2) << "dragging right turns the camera east";
    EXPECT_FALSE(Control().IsRotateGlobe);
}

TEST_F(Globe, APinchStopsShortOfBothLimitsAndSpreadingComesCloser) {
    Open();
    const Vec2 c = Centre();
    const float start = Camera().Distance();
    auto pinch = [&](float fromGap, float toGap) {
        In().FingerDown(0, c - Vec2(fromGap, 0.0f));
        In().FingerDown(1, c + Vec2(fromGap, 0.0f));
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float g = fromGap + (toGap - fromGap) * static_cast<float>(i) / 10.0f;
            In().FingerMove(0, c - Vec2(g, 0.0f));
            In().FingerMove(1, c + Vec2(g, 0.0f));
            Frames(1);
        }
        In().FingerUp(0, c);
        In().FingerUp(1, c);
        Frames(2);
    };
    pinch(50.0f, 90.0f);
    EXPECT_LT(Camera().Distance(), start) << "spreading the fingers comes closer";
    pinch(20.0f, 2000.0f);
    EXPECT_GT(Camera().Distance(), Menu::TouchControl::CAM_ZOOM_DISTANCE_MIN);
    pinch(2000.0f, 10.0f);
    EXPECT_LT(Camera().Distance(), Menu::TouchControl::CAM_ZOOM_DISTANCE_MAX);
    EXPECT_GT(Camera().Distance(), 10.0f) << "squeezing goes back out";
    // The wheel keeps inside the same limits.
    for (int i = 0; i < 40; ++i) {
        In().Scroll(1.0f);
        Frames(1);
    }
    EXPECT_GT(Camera().Distance(), Menu::TouchControl::CAM_ZOOM_DISTANCE_MIN);
    EXPECT_LT(Camera().Distance(), Menu::TouchControl::CAM_ZOOM_DISTANCE_MIN + 0.1f);
}

TEST_F(Globe, ATouchThatStartsOverAButtonNeitherTurnsNorTaps) {
    Open();
    auto* home = Menu::PanelMenuHome::Instance();
    const Vec2 onButton = home->buttonCountries->ScreenPosition();
    const float yaw = Camera().Yaw();
    const float pitch = Camera().Pitch();
    Drag(onButton, onButton + Vec2(-300.0f, 200.0f), 8);
    EXPECT_FLOAT_EQ(Camera().Yaw(), yaw);
    EXPECT_FLOAT_EQ(Camera().Pitch(), pitch);
    EXPECT_FALSE(Control().isCountrySelected);
    // The next gesture on the globe works again.
    Drag(Centre(), Centre() + Vec2(100.0f, 0.0f), 8);
    EXPECT_NE(Camera().Yaw(), yaw);
}

TEST_F(Globe, ThePitchNeverTurnsOverAPole) {
    Open();
    Drag(Centre() - Vec2(0.0f, 300.0f), Centre() + Vec2(0.0f, 300.0f), 20);
    Drag(Centre() - Vec2(0.0f, 300.0f), Centre() + Vec2(0.0f, 300.0f), 20);
    EXPECT_LE(Camera().Pitch(), Camera().pitchMax);
    Drag(Centre() + Vec2(0.0f, 300.0f), Centre() - Vec2(0.0f, 300.0f), 20);
    Drag(Centre() + Vec2(0.0f, 300.0f), Centre() - Vec2(0.0f, 300.0f), 20);
    Drag(Centre() + Vec2(0.0f, 300.0f), Centre() - Vec2(0.0f, 300.0f), 20);
    EXPECT_GE(Camera().Pitch(), Camera().pitchMin);
    // The camera's up still points north.
    EXPECT_GT(Cam().GetTransform().Up().y, 0.0f);
}

TEST_F(Globe, ASecondSelectionGivesTheFirstCountryBackItsViewColour) {
    Open(1280, 720, 70);
    const auto& cdc = GameData::CountriesDataControl::Instance();
    const std::string conquered = cdc.GetCountryNameFromIndex(80, false);
    const std::string open = cdc.GetCountryNameFromIndex(60, false);
    Camera().ShowTarget(80);
    EXPECT_EQ(Control().MaterialOf(conquered), Control().matSelectedCountry);
    Camera().ShowTarget(60);
    EXPECT_EQ(Control().MaterialOf(conquered), Control().matHeroConqueredCountries);
    EXPECT_EQ(Control().MaterialOf(open), Control().matSelectedCountry);
    Camera().ResetCamera();
    EXPECT_EQ(Control().MaterialOf(open), Control().matDefaultCountry);
    EXPECT_FALSE(Control().isCountrySelected);
    EXPECT_TRUE(Control().IsRotateGlobe);
}

TEST_F(Globe, WithoutOnlineDataTheViewsCycleThroughTheFailureOverlay) {
    Open();
    auto& button = *Menu::ButtonChangeGlobeStatus::Instance();
    auto* home = Menu::PanelMenuHome::Instance();
    auto* online = Menu::PanelOnline::Instance();
    EXPECT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::HERO_ALL);
    EXPECT_EQ(button.globeStatusCurrent(), GlobeStatus::HERO_ALL);
    EXPECT_FALSE(online->loadFailScreen->ActiveSelf()) << "a failed first load says nothing";
    button.ChangeGlobeStatus();
    EXPECT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::HERO_CONQUERED);
    button.ChangeGlobeStatus();
    EXPECT_EQ(button.globeStatusCurrent(), GlobeStatus::ONLINE);
    EXPECT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::HERO_CONQUERED) << "the globe keeps its view";
    EXPECT_TRUE(online->loadFailScreen->ActiveSelf());
    EXPECT_FALSE(home->buttonCountries->interactable);
    EXPECT_TRUE(Menu::TouchControl::Instance()->IsDisableTouch);
    button.ChangeGlobeStatus();
    EXPECT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::HERO_ALL);
    EXPECT_FALSE(online->loadFailScreen->ActiveSelf());
    EXPECT_TRUE(home->buttonCountries->interactable);
    EXPECT_FALSE(Menu::TouchControl::Instance()->IsDisableTouch);
}

TEST_F(Globe, WithOnlineDataTheMenuOpensOnTheArenaAndAnInvalidEntryIsLeftOut) {
    Boot();
    menu_test::ReadyProfile(70);
    auto& cdc = GameData::CountriesDataControl::Instance();
    const int flag = GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX;
    const int other = flag == 5 ? 6 : 5;
    auto entry = [&](int country, int holder, int time) {
        const std::string name = cdc.GetCountryNameFromIndex(country, false);
        return GameData::OnlineEntry{name, R"({"COUNTRY_INDEX":)" + std::to_string(country) + R"(,"CONQUERED_TIME":)" +
                                               std::to_string(time) + R"(,"HERO_FLAG_INDEX":)" + std::to_string(holder) +
                                               R"(,"HERO_NAME":"Ayla","DEVICE_ID":"d"})"};
    };
    cdc.LoadConqueredDataOnline({entry(10, other, 300), entry(11, other, 400), entry(12, flag, 500),
                                 entry(13, 100000, 500)});
    Game::BattleHooks::Get().isOnlineDataLoaded = [] { return true; };
    OpenMenu();
    auto& button = *Menu::ButtonChangeGlobeStatus::Instance();
    EXPECT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::ONLINE);
    EXPECT_EQ(button.globeStatusCurrent(), GlobeStatus::ONLINE);
    EXPECT_EQ(Control().MaterialOf(cdc.GetCountryNameFromIndex(10, false)), Control().matLeaderConqueredCountries);
    EXPECT_EQ(Control().MaterialOf(cdc.GetCountryNameFromIndex(12, false)), Control().matHeroConqueredCountries);
    EXPECT_EQ(Control().MaterialOf(cdc.GetCountryNameFromIndex(13, false)), Control().matDefaultCountry);
    // The holder's flag flies over the held country.
    EXPECT_EQ(Control().globeFlags->ShownSprite(cdc.GetCountryNameFromIndex(10, false)),
              "flag/" + cdc.GetCountryNameFromIndex(other, true));
    button.ChangeGlobeStatus();
    EXPECT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::HERO_ALL);
}

TEST_F(Globe, OnlyConqueredAndSelectedCountriesShowFlagsInTheConqueredView) {
    Open(1280, 720, 90);
    auto& button = *Menu::ButtonChangeGlobeStatus::Instance();
    const auto& cdc = GameData::CountriesDataControl::Instance();
    Camera().ShowTarget(40);
    button.ChangeGlobeStatus();
    ASSERT_EQ(Control().GlobeStatusCurrent(), GlobeStatus::HERO_CONQUERED);
    const auto& flags = Control().globeFlags->allFlags;
    const std::string hero = "flag/" + cdc.GetCountryNameFromIndex(
                                           GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, true);
    int shown = 0;
    for (const auto& [name, marker] : flags) {
        if (!marker->ActiveSelf()) continue;
        ++shown;
        const int i = cdc.GetCountryIndexFromName(name, false);
        const bool conquered = i > 90 && i <= 99;
        EXPECT_TRUE(conquered || i == 40) << name;
        if (conquered) {
            EXPECT_EQ(Control().globeFlags->ShownSprite(name), hero);
        }
    }
    EXPECT_EQ(shown, 10);
}

TEST_F(Globe, FlagsOnTheFarSideAreHidden) {
    Open();
    Camera().SetViewAt(engine::DirectionFromLatLon(0.0f, 20.0f) * 8.0f);
    Frames(1);
    const auto& flags = *Control().globeFlags;
    EXPECT_TRUE(flags.IsSeen("Nigeria"));
    EXPECT_FALSE(flags.IsSeen("Brazil") && flags.IsSeen("Indonesia"));
    EXPECT_FALSE(flags.IsSeen("Fiji"));
}

TEST_F(Globe, TheFieldOfViewFitsTallAndWideScreens) {
    EXPECT_NEAR(Menu::GlobeCamera::FieldOfViewFor(9.0f / 16.0f), 60.0f, 1e-3f);
    EXPECT_NEAR(Menu::GlobeCamera::FieldOfViewFor(16.0f / 9.0f), 33.75f, 1e-3f);
    EXPECT_NEAR(Menu::GlobeCamera::FieldOfViewFor(2340.0f / 1080.0f), 33.75f, 1e-3f);
}

}  // namespace
