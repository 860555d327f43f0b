#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "area/AreaControl.h"
#include "battle/CameraControl.h"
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
