// Pictures of the shop screens and their popups as the desktop backend draws
// them, offscreen, on a wide and a tall screen, played through taps and drags
// (one picture with the finger still dragging a weapon). They are for looking
// at: the test runs only with KARVELON_SHOTS_DIR set and writes the PNGs there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenStart.h"
#include "ads/AdsSettings.h"
#include "scenes/AdsObject.h"
#include "data/DataTestSupport.h"
#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "engine/core/Log.h"
#include "engine/platform/StandardModules.h"
#include "foundation/GameConstants.h"
#include "menu/BonusesPanel.h"
#include "menu/HeroUpgradePanel.h"
#include "menu/WeaponsUpgradePanel.h"
#include "scenes/ShopScenes.h"
#include "support/PlayerInput.h"
#include "support/ScreenPictures.h"

extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using Constants::SceneIndex;
using Constants::WeaponTypesHero;
using GameData::ShopControl;

class ShopLooks : public data_test::DataTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        if (!test_support::ScreenPictures::Enabled()) GTEST_SKIP() << "KARVELON_SHOTS_DIR not set";
        const auto [w, h] = GetParam();
        Start();
        std::string error;
        backend_ = std::make_unique<engine::SdlBackend>();
        ASSERT_TRUE(sdl_test::StartOffscreen(*backend_, run_->Engine(), w, h, error)) << error;
        engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
        // A rewarded advertisement ready, so that the +100 button shows.
        ADS::AdsSettings ads;
        ads.local.mode = ADS::LocalAdMode::INSTANT;
        Scenes::CreateAdsObject(run_->Engine(), ads);
        Scenes::RegisterShopScenes(run_->Engine());
        run_->Engine().RegisterScene(SceneIndex::MENU, "Menu", [](engine::Scene&) {});
        player_ = std::make_unique<test_support::PlayerInput>(run_->Engine());
        player_->frame = [this] { backend_->RunFrame(); };
        pictures_ = std::make_unique<test_support::ScreenPictures>(
            *backend_, "_" + std::to_string(w) + "x" + std::to_string(h));
    }
    void TearDown() override {
        Scenes::UnbindAds();
        pictures_.reset();
        player_.reset();
        backend_.reset();
    }
    void Open(int scene) {
        run_->Engine().LoadScene(scene);
        player_->Frames(4);
    }
    void Gold(int gold) {
        auto& hero = GameData::HeroDataControl::Instance();
        hero.HERO_DATA.GOLD = gold;
        hero.SaveHeroData();
    }
    void Shot(const std::string& name) { pictures_->Take("shop_" + name); }
    void Close() {
        player_->Tap("Popup Close");
        player_->Frames(2);
    }

    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<test_support::PlayerInput> player_;
    std::unique_ptr<test_support::ScreenPictures> pictures_;
};

TEST_P(ShopLooks, EveryScreenAndPopup) {
    auto& p = *player_;
    // Hero: the screen, an upgrade confirm, short gold, a locked skin and its unlock, the rename.
    Gold(2000);
    Open(SceneIndex::HERO_UPGRADE);
    Shot("hero");
    p.Tap(*p.W(Menu::HeroUpgradePanel::RowName(Constants::HeroUpgradeType::LIFE)).Find("Upgrade"));
    Shot("hero_upgrade_confirm");
    Close();
    p.Tap("Skin Right");
    p.Frames(20);
    Shot("hero_skin_locked");
    p.Tap("Unlock Skin");
    Shot("hero_unlock_confirm");
    Close();
    p.Tap("Change Name");
    p.Tap("Name Field");
    p.Type("Karvel");
    Shot("hero_rename");
    p.Tap("Rename Close");
    Gold(10);
    Open(SceneIndex::HERO_UPGRADE);
    p.Tap(*p.W(Menu::HeroUpgradePanel::RowName(Constants::HeroUpgradeType::SPEED)).Find("Upgrade"));
    Shot("not_enough_gold");
    Close();

    // Weapons: the screen, buy, upgrade and slot confirms, a drag in progress.
    Gold(20000);
    Open(SceneIndex::WEAPONS_UPGRADE);
    Shot("weapons");
    p.Tap(*p.W(Menu::WeaponsUpgradePanel::RowName(WeaponTypesHero::MACHINE_GUN)).Find("Action"));
    Shot("weapons_buy_confirm");
    p.Tap("Popup Confirm");
    p.Tap(*p.W(Menu::WeaponsUpgradePanel::RowName(WeaponTypesHero::HAND_GUN)).Find("Action"));
    Shot("weapons_upgrade_confirm");
    Close();
    p.Tap("Open Slot");
    Shot("weapons_slot_confirm");
    Close();
    engine::Widget& icon = *p.W(Menu::WeaponsUpgradePanel::RowName(WeaponTypesHero::MACHINE_GUN)).Find("Icon");
    const engine::Vec2 from = p.Centre(icon);
    const engine::Vec2 to = p.Centre(p.W(Menu::WeaponsUpgradePanel::SlotName(1)));
    p.Press(from);
    p.MoveTo(from, from + (to - from) * 0.6f);
    Shot("weapons_drag");
    p.MoveTo(from + (to - from) * 0.6f, to, 3);
    p.Release(to);
    p.Frames(2);
    Shot("weapons_after_drop");

    // The guided first visit, step by step.
    GameData::HeroDataControl::Instance().HERO_DATA.IS_MACHINE_GUN_OPEN = false;
    GameData::HeroDataControl::Instance().SetWeaponSlotGunsToGameStartDefault();
    Gold(*ShopControl::WeaponBuyPrice(WeaponTypesHero::MACHINE_GUN));
    Open(SceneIndex::WEAPONS_UPGRADE_HELP);
    p.Frames(120);
    Shot("help_welcome");
    p.Tap("Help Ok");
    p.Frames(4);
    Shot("help_buy");
    p.Tap(*p.W(Menu::WeaponsUpgradePanel::RowName(WeaponTypesHero::MACHINE_GUN)).Find("Action"));
    p.Tap("Popup Confirm");
    p.Frames(50);
    Shot("help_drag_finger");
    const engine::Vec2 gun = p.Centre(*p.W(Menu::WeaponsUpgradePanel::RowName(WeaponTypesHero::MACHINE_GUN)).Find("Icon"));
    p.DragTo(gun, p.Centre(p.W(Menu::WeaponsUpgradePanel::SlotName(1))));
    p.Frames(90);
    Shot("help_done");

    // Bonuses: the screen and a buy confirm.
    Gold(3000);
    Open(SceneIndex::BONUSSES);
    Shot("bonuses");
    p.Tap(*p.W(Menu::BonusesPanel::RowName(Constants::BonusTypes::SHIELD)).Find("Buy"));
    Shot("bonuses_buy_confirm");
    p.Tap("Popup Confirm");
    p.Frames(2);
    Shot("bonuses_after_buy");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLooks, ::testing::Values(std::pair{1280, 720}, std::pair{540, 960}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
