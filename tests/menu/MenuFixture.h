#pragma once
// A prepared data folder with the menu scene, and a profile past the first battle
// whose start screens are all seen, so the menu opens on the globe.
#include <string>

#include "battle/BattleHooks.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobeSurface.h"
#include "foundation/Constants.h"
#include "menu/GlobeAtlas.h"
#include "menu/GlobeCamera.h"
#include "menu/GlobeControl.h"
#include "menu/PanelMenuHomeHelp.h"
#include "menu/TouchControl.h"
#include "scenes/MenuScene.h"

namespace menu_test {

// A profile that has won the first battle and is at `current`; the help, daily
// gift and rate-us screens are already behind it.
inline void ReadyProfile(int current, bool machineGun = true) {
    auto& countries = GameData::CountriesDataControl::Instance();
    auto& hero = GameData::HeroDataControl::Instance();
    auto& profile = GameData::DefaultDataControl::Instance();
    if (!profile.IsFirstBattleCompleted) countries.FirstBattleWon();
    for (int i = 99; i > current; --i) countries.SetCountryStatus(i, Constants::CountryStatus::CONQUERED, 100 + i);
    if (current >= 0 && current < 100) {
        countries.SetCountryStatus(current, Constants::CountryStatus::CURRENT);
        hero.SetCurrentCountry(current);
    }
    if (hero.HERO_DATA.PLAYER_FLAG_INDEX < 0) hero.SetSelectedFlagIndex(128);
    hero.HERO_DATA.IS_MACHINE_GUN_OPEN = machineGun;
    hero.SaveHeroData();
    profile.SetMenuHomeButtonsHelpShowed(true);
    profile.SetDailyGiftFirstTimeShowed(true);
    profile.SetLastPlayedDate(GameData::DefaultDataControl::Today());
    profile.SetRateUsComplete();
}

// The point of a country's flag on the globe as it turns now.
inline engine::Vec3 CountryPoint(const Menu::AtlasCountry& c) {
    const auto* globe = Menu::GlobeControl::Instance();
    const engine::Transform& t = globe->globe->GetGameObject().GetTransform();
    return engine::Vec3(t.LocalToWorldMatrix() *
                        engine::Vec4(engine::DirectionFromLatLon(c.latitude, c.longitude) * globe->globe->radius, 1.0f));
}

class MenuTest : public data_test::DataTest {
protected:
    void Boot(int width = 1280, int height = 720) {
        Start();
        engine::AddStandardModules(Engine());
        Engine().SetScreenSize(width, height);
        Scenes::RegisterMenuScene(Engine());
        Menu::PanelMenuHomeHelp::WeaponHelpSkipped() = false;
    }
    void TearDown() override {
        Game::BattleHooks::Reset();
        Stop();
    }
    void OpenMenu() {
        Engine().LoadScene(Constants::SceneIndex::MENU);
        Frames(2);
    }
    engine::Engine& Engine() { return run_->Engine(); }
    engine::Input& In() { return *engine::Input::Of(Engine()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine().Tick(1.0f / 60.0f);
    }
    Menu::GlobeControl& Control() { return *Menu::GlobeControl::Instance(); }
    Menu::GlobeCamera& Camera() { return *Menu::GlobeCamera::Instance(); }
    engine::Camera& Cam() { return *Camera().cam; }
    engine::Vec2 ScreenOf(const engine::Vec3& world) { return engine::Vec2(Cam().WorldToScreenPoint(world)); }
    void Tap(engine::Vec2 p) {
        In().FingerDown(0, p);
        Frames(1);
        In().FingerUp(0, p);
        Frames(2);
    }
    // Down, a straight drag in `steps` moves, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        In().FingerDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            In().FingerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        In().FingerUp(0, to);
        Frames(2);
    }
    int Selected() const { return GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX; }
};

}  // namespace menu_test
