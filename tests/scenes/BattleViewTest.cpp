#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "area/AreaControl.h"
#include "battle/CameraControl.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelPause.h"
#include "battle/PanelStatusBar.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "navigation/AreaData.h"
#include "scenes/BattleFixture.h"

using battle_test::BattleTest;
using engine::Vec3;

namespace {

struct ScreenSize {
    int w, h;
};

// The corners of the field: feet on the inner faces of the low walls, heads above them.
std::vector<Vec3> FieldCorners(const Game::CameraControl& control) {
    const auto& b = Game::AreaControl::Instance()->borderPositions;
    std::vector<Vec3> out;
    for (float x : {b.LEFT.x + 0.5f, b.RIGHT.x - 0.5f}) {
        for (float z : {b.BOTTOM.z + 0.5f, b.TOP.z - 0.5f}) {
            out.emplace_back(x, 0.0f, z);
            out.emplace_back(x, control.soldierTop, z);
        }
    }
    return out;
}

// Every corner is on screen and under no widget of the interface.
void ExpectFieldInView(const Game::CameraControl& control, int w, int h, const std::string& what) {
    const engine::Camera& cam = *control.cam;
    ASSERT_FALSE(control.interfaceWidgets.empty());
    for (const Vec3& p : FieldCorners(control)) {
        Vec3 v = cam.WorldToViewportPoint(p);
        const engine::Vec2 px(v.x * static_cast<float>(w), v.y * static_cast<float>(h));
        EXPECT_GE(px.x, 0.0f) << what << " corner " << p.x << "," << p.y << "," << p.z;
        EXPECT_LE(px.x, static_cast<float>(w)) << what << " corner " << p.x << "," << p.y << "," << p.z;
        EXPECT_GE(px.y, 0.0f) << what << " corner " << p.x << "," << p.y << "," << p.z;
        EXPECT_LE(px.y, static_cast<float>(h)) << what << " corner " << p.x << "," << p.y << "," << p.z;
        for (const engine::Widget* widget : control.interfaceWidgets) {
            ASSERT_NE(widget, nullptr);
            const engine::UIRect r = widget->ScreenRect();
            const bool inside = px.x > r.x && px.x < r.x + r.width && px.y > r.y && px.y < r.y + r.height;
            EXPECT_FALSE(inside) << what << ": a soldier at " << p.x << "," << p.y << "," << p.z
                                 << " stands under " << widget->Name();
        }
    }
    // The whole field between the widgets: its middle line too.
    const auto& b = Game::AreaControl::Instance()->borderPositions;
    for (float x = b.LEFT.x + 0.5f; x <= b.RIGHT.x - 0.5f; x += 0.5f) {
        Vec3 v = cam.WorldToViewportPoint(Vec3(x, control.soldierTop, b.TOP.z - 0.5f));
        const engine::Vec2 px(v.x * static_cast<float>(w), v.y * static_cast<float>(h));
        for (const engine::Widget* widget : control.interfaceWidgets) {
            const engine::UIRect r = widget->ScreenRect();
            EXPECT_FALSE(px.x > r.x && px.x < r.x + r.width && px.y > r.y && px.y < r.y + r.height)
                << what << ": a head on the top wall at x " << x << " is under " << widget->Name();
        }
    }
}

}  // namespace

class BattleView : public BattleTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(BattleView, TheWholeFieldIsInViewAndClearOfTheInterfaceOnEveryShapeAndAfterAResize) {
    Boot();
    const ScreenSize s = GetParam();
    Screen(s.w, s.h);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 100;
    LoadBattle();
    auto* control = Game::CameraControl::Instance();
    ASSERT_NE(control, nullptr);
    // The area keeps the size it is fitted to: the same ground on every shape.
    const auto* area = AStar::AreaData::Instance();
    EXPECT_NEAR(area->AreaDimension.x * area->AreaDimension.y, 314.367f, 0.01f);
    const float nominal = 0.5f * std::sqrt(314.367f * static_cast<float>(s.h) / static_cast<float>(s.w) *
                                           std::cos(30.0f * engine::DEG2RAD));
    EXPECT_NEAR(control->AreaOrthographicSize(), nominal, 1e-3f);
    EXPECT_GE(control->cam->orthographicSize, nominal) << "the view never shows less than the area";
    ExpectFieldInView(*control, s.w, s.h, std::to_string(s.w) + "x" + std::to_string(s.h));

    // Turned on its side in mid-battle: the same field, refitted.
    const float areaWidth = area->AreaDimension.x;
    Screen(s.h, s.w);
    Frames(2);
    EXPECT_FLOAT_EQ(area->AreaDimension.x, areaWidth) << "the area is not rebuilt";
    ExpectFieldInView(*control, s.h, s.w, "resized to " + std::to_string(s.h) + "x" + std::to_string(s.w));
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleView,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1280, 720}, ScreenSize{540, 960},
                                           ScreenSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// A new player's first look at the panels: a long name is not under its flag, the start
// panel has no pause button that does nothing, and a greyed EXIT says why.
TEST_F(BattleTest, TheStartPanelKeepsLongNamesClearOfTheFlagAndShowsNoDeadPauseButton) {
    Boot();
    Screen(1280, 720);
    auto& countries = GameData::CountriesDataControl::Instance();
    countries.FirstBattleWon();
    int uae = -1;
    for (int i = 0; i < 100; ++i)
        if (countries.GetCountryNameFromIndex(i, false) == "United Arab Emirates") uae = i;
    ASSERT_GE(uae, 0);
    countries.SetCountryStatus(uae, Constants::CountryStatus::CURRENT);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = uae;
    LoadBattle();
    auto* start = Game::PanelGameStart::Instance();
    ASSERT_TRUE(start->background->ActiveSelf());
    ASSERT_EQ(start->countryNameText->text, "United Arab Emirates");
    const engine::UIRect flag = start->countryFlag->ScreenRect();
    const engine::UIRect name = start->countryNameText->ScreenRect();
    EXPECT_EQ(start->countryNameText->alignment, engine::TextAlign::LEFT);
    EXPECT_GE(name.x, flag.x + flag.width) << "the name starts right of the flag";
    // And the name, at its font size, stays on the sheet.
    const float guessedWidth = 0.62f * start->countryNameText->fontSize * 20.0f * start->countryNameText->CanvasScale();
    const engine::UIRect sheet = start->background->Find("Sheet")->ScreenRect();
    EXPECT_LE(name.x + guessedWidth, sheet.x + sheet.width + 1.0f);

    auto* pause = Game::PanelPause::Instance();
    EXPECT_FALSE(pause->pauseButton->ActiveInHierarchy()) << "no pause before the war starts";
    start->startButton->Click();
    EXPECT_TRUE(pause->pauseButton->ActiveInHierarchy()) << "the war has begun: it can be paused";
    pause->pauseButton->Click();
    Frames(10);
    EXPECT_TRUE(pause->exitButton->interactable);
    EXPECT_FALSE(pause->exitReasonText->ActiveInHierarchy()) << "a usable EXIT needs no excuse";
}

TEST_F(BattleTest, TheFirstBattleShowsNoStuckClockAndItsGreyedExitGivesTheReason) {
    Boot();
    Screen(540, 960);
    GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = 100;
    LoadBattle();
    auto* help = Game::PanelHelp::Instance();
    ASSERT_TRUE(help->background->ActiveSelf());
    auto* helpText = dynamic_cast<engine::Text*>(help->statusBarHelpScreen);
    ASSERT_NE(helpText, nullptr);
    EXPECT_EQ(helpText->text.find("TIME,"), std::string::npos)
        << "the help promises no clock the battle does not show";
    help->CloseHelpScreen();
    auto* bar = Game::PanelStatusBar::Instance();
    EXPECT_FALSE(bar->heroTimeText->ActiveInHierarchy()) << "no clock frozen at 00:00:00";
    EXPECT_FALSE(bar->clockIcon->ActiveInHierarchy());
    auto* pause = Game::PanelPause::Instance();
    EXPECT_FALSE(pause->pauseButton->ActiveInHierarchy());
    Game::PanelGameStart::Instance()->startButton->Click();
    pause->pauseButton->Click();
    Frames(10);
    EXPECT_FALSE(pause->exitButton->interactable);
    ASSERT_TRUE(pause->exitReasonText->ActiveInHierarchy()) << "the greyed EXIT says why";
    EXPECT_FALSE(pause->exitReasonText->text.empty());
}
