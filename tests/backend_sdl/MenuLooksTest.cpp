// The menu as the desktop backend draws it, offscreen, on a wide, a tall and a very
// wide screen: the globe fills the middle with its borders and flags, the views
// change its colours, and the panels sit inside the screen.
// KARVELON_LOOKS_DIR=DIR keeps every picture taken.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "OffscreenStart.h"
#include "ads/AdsControl.h"
#include "ads/AdsSettings.h"
#include "data/GameClock.h"
#include "backend/sdl/PngFile.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "menu/ButtonChangeGlobeStatus.h"
#include "menu/GiftRewards.h"
#include "menu/PanelDailyGifts.h"
#include "menu/PanelPlayInARow.h"
#include "menu/PanelRateUs.h"
#include "support/PlayerInput.h"
#include "menu/MenuFixture.h"
#include "menu/PanelCountriesList.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelOnlineList.h"

extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using engine::Vec2;

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

class MenuLooks : public menu_test::MenuTest {
protected:
    void Open(int w, int h, bool online = false, bool buttonHelp = false,
              const std::function<void()>& prepare = {}) {
        Start();
        std::string error;
        backend_ = std::make_unique<engine::SdlBackend>();
        ASSERT_TRUE(sdl_test::StartOffscreen(*backend_, Engine(), w, h, error)) << error;
        engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
        Scenes::RegisterMenuScene(Engine());
        Menu::PanelMenuHomeHelp::WeaponHelpSkipped() = false;
        menu_test::ReadyProfile(70);
        if (buttonHelp) GameData::DefaultDataControl::Instance().SetMenuHomeButtonsHelpShowed(false);
        if (prepare) prepare();
        if (online) {
            auto& cdc = GameData::CountriesDataControl::Instance();
            std::vector<GameData::OnlineEntry> entries;
            const int holders[] = {33, 33, 33, 60, 60, 128, 12};
            for (int i = 0; i < 30; ++i) {
                const int c = (i * 7) % 100;
                entries.push_back({cdc.GetCountryNameFromIndex(c, false),
                                   R"({"COUNTRY_INDEX":)" + std::to_string(c) + R"(,"CONQUERED_TIME":)" +
                                       std::to_string(400 + i * 97) + R"(,"HERO_FLAG_INDEX":)" +
                                       std::to_string(holders[i % 7]) + R"(,"HERO_NAME":"Hero)" + std::to_string(i) +
                                       R"(","DEVICE_ID":"d"})"});
            }
            cdc.LoadConqueredDataOnline(entries);
            Game::BattleHooks::Get().isOnlineDataLoaded = [] { return true; };
        }
        width_ = w;
        height_ = h;
        Engine().LoadScene(Constants::SceneIndex::MENU);
        Run(3);
    }
    void TearDown() override {
        backend_.reset();
        MenuTest::TearDown();
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) backend_->RunFrame();
    }
    engine::PngImage Shot(const std::string& name) {
        engine::PngImage img;
        EXPECT_TRUE(backend_->ReadPixels(img));
        if (const char* dir = std::getenv("KARVELON_LOOKS_DIR"); dir != nullptr && *dir != '\0') {
            std::filesystem::create_directories(dir);
            std::string error;
            const std::string file = std::string(dir) + "/menu_" + name + "_" + std::to_string(width_) + "x" +
                                     std::to_string(height_) + ".png";
            EXPECT_TRUE(engine::WritePng(file, img, error)) << error;
        }
        return img;
    }
    static Rgb At(const engine::PngImage& img, int x, int y) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Distinct colours along a line through the globe's middle: land, sea, borders, flags.
    static int ColoursAcross(const engine::PngImage& img) {
        std::vector<Rgb> seen;
        const int y = img.height / 2;
        for (int x = img.width / 4; x < img.width * 3 / 4; x += 2) {
            Rgb c = At(img, x, y);
            bool known = false;
            for (const Rgb& s : seen) known = known || s.Distance(c) < 24;
            if (!known) seen.push_back(c);
        }
        return static_cast<int>(seen.size());
    }
    // Pixels that differ clearly between two pictures of the same size.
    static int PixelsApart(const engine::PngImage& a, const engine::PngImage& b) {
        int n = 0;
        for (int y = 0; y < a.height; y += 2)
            for (int x = 0; x < a.width; x += 2) n += At(a, x, y).Distance(At(b, x, y)) > 60 ? 4 : 0;
        return n;
    }
    std::unique_ptr<engine::SdlBackend> backend_;
    int width_ = 0;
    int height_ = 0;
};

class MenuLooksOn : public MenuLooks, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuLooksOn, TheGlobeFillsTheMiddleInEveryViewAndThePanelsShow) {
    {
        const auto [w, h] = GetParam();
        Open(w, h, true);
        auto& button = *Menu::ButtonChangeGlobeStatus::Instance();
        const engine::PngImage online = Shot("globe_online");
        const Rgb corner = At(online, 3, 3);
        EXPECT_GT(At(online, w / 2, h / 2).Distance(corner), 60) << "the globe, not the sky, in the middle";
        EXPECT_GT(ColoursAcross(online), 6) << "land, sea, borders and flags";
        button.ChangeGlobeStatus();
        Run(2);
        const engine::PngImage all = Shot("globe_hero_all");
        button.ChangeGlobeStatus();
        Run(2);
        const engine::PngImage mine = Shot("globe_hero_conquered");
        EXPECT_GT(PixelsApart(all, mine), w * h / 200) << "the player's own view hides most flags";
        button.ChangeGlobeStatus();
        Run(2);
        Menu::GlobeCamera::Instance()->ShowTarget(70);
        // Where the flight ends.
        Menu::GlobeCamera::Instance()->SetViewAt(
            Menu::GlobeControl::Instance()->dummyCamPosObjects[70]->GetTransform().Position());
        Run(2);
        Shot("selected");
        Menu::PanelMenuHome::Instance()->ShowPanelCountriesList(true);
        Run(2);
        Shot("countries_list");
        Menu::PanelMenuHome::Instance()->ShowPanelCountriesList(false);
        Menu::PanelMenuHome::Instance()->ShowPanelOnlineList(true);
        Run(2);
        Shot("online_list");
        EXPECT_FALSE(Menu::PanelOnlineList::Instance()->onlineListDatas.empty());
        Menu::PanelMenuHome::Instance()->ShowPanelOnlineList(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLooksOn,
                         ::testing::Values(std::pair{1280, 720}, std::pair{540, 960}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(MenuLooks, TheButtonHelpLiftsTheFourButtons) {
    Open(1280, 720, false, true);
    // The help lifts the buttons half a second in.
    Run(32);
    Shot("button_help");
    auto* help = Menu::PanelMenuHomeHelp::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->backgroundMenuHomeButtons->ActiveSelf());
    EXPECT_TRUE(help->buttons[0]->IsChildOf(*help->backgroundMenuHomeButtons));
}

class GiftLooksOn : public MenuLooks, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The wheel is drawn as it pays: under the pointer lies the colour of the sector
// whose prize was paid, and the panels sit inside the screen.
TEST_P(GiftLooksOn, TheWheelShowsThePaidSectorUnderItsPointerAndThePanelsFit) {
    const auto [w, h] = GetParam();
    // Noon on 10 March 2024; the last gift and three war days up to yesterday.
    GameData::ScopedGameClock clock([] {
        using namespace std::chrono;
        return sys_days{year{2024} / March / 10} + hours{12};
    });
    Open(w, h, false, false, [this] {
        // Advertisements ready at once, so the double-gold buttons show.
        ADS::AdsSettings ads;
        ads.local.mode = ADS::LocalAdMode::INSTANT;
        ads.local.loadDelaySeconds = 0.0f;
        ADS::AdsControl::CreateObject(Engine(), ads);
        auto& profile = GameData::DefaultDataControl::Instance();
        profile.PlayedInARowDates.clear();
        for (int d = 7; d <= 9; ++d) profile.PlayedInARowDates.push_back(GameData::DateTime{2024, 3, d, 18});
        profile.SetLastPlayedDate(GameData::DateTime{2024, 3, 9, 10});
    });
    auto& wheel = *Menu::PanelDailyGifts::Instance();
    test_support::PlayerInput hand(Engine());
    // Frames between pictures are played, not drawn; each picture draws the state it shows.
    backend_->SetDrawing(false);
    hand.Frames(30);
    ASSERT_TRUE(wheel.IsShown());
    auto& profile = GameData::DefaultDataControl::Instance();
    const engine::UIRect screen{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    auto inside = [&screen](engine::Widget& widget) {
        const engine::UIRect r = widget.ScreenRect();
        return r.x >= screen.x - 1 && r.y >= screen.y - 1 && r.x + r.width <= screen.width + 1 &&
               r.y + r.height <= screen.height + 1;
    };
    EXPECT_TRUE(inside(*wheel.panel->Find("Card")));
    Shot("daily_gift");
    wheel.spinStartDegrees = 100.0f;
    hand.Tap(*wheel.buttonSpin);
    hand.Frames(40);
    ASSERT_TRUE(wheel.IsSpinning());
    Shot("daily_gift_spin");
    hand.RunUntil([&wheel] { return wheel.IsPaid(); }, 300, "the prize");
    hand.Frames(70);
    EXPECT_TRUE(wheel.buttonDoubleGolds->ActiveInHierarchy());
    const engine::PngImage paid = Shot("daily_gift_paid");
    // Halfway out from the hub towards the pointer.
    const float scale = wheel.spinWheelBackground->CanvasScale();
    const engine::Vec2 hub = wheel.spinWheelBackground->ScreenPosition();
    const Rgb under = At(paid, static_cast<int>(hub.x), static_cast<int>(hub.y + 120.0f * scale));
    const int index = Menu::GiftRewards::WheelPrizeIndex(wheel.WheelDegrees());
    SCOPED_TRACE("stopped at " + std::to_string(wheel.WheelDegrees()) + ", prize " + std::to_string(index));
    if (index % 2 == 0) {
        EXPECT_GT(under.r, under.b + 60) << "a red sector";
    } else {
        EXPECT_GT(under.b, under.r + 60) << "a blue sector";
    }
    hand.Tap(*wheel.buttonClose);
    hand.Frames(30);
    EXPECT_FALSE(wheel.IsShown());

    // The other two, opened as the home menu opens them.
    auto& row = *Menu::PanelPlayInARow::Instance();
    for (int d = 5; d <= 9; ++d) profile.PlayedInARowDates.push_back(GameData::DateTime{2024, 3, d, 18});
    row.ShowPanelPlayInARow(true);
    hand.Frames(30);
    EXPECT_TRUE(inside(*row.panel->Find("Card")));
    EXPECT_EQ(row.totalGiftGolds, 500);
    EXPECT_TRUE(row.buttonDoubleGolds->ActiveInHierarchy());
    Shot("play_in_a_row");
    row.ClosePanel();
    auto& rate = *Menu::PanelRateUs::Instance();
    rate.ShowPanelRateUs(true);
    hand.Frames(30);
    EXPECT_TRUE(inside(*rate.panel->Find("Card")));
    Shot("rate_us");
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftLooksOn, ::testing::Values(std::pair{1280, 720}, std::pair{540, 960}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
