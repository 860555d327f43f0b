#include "battle/GameControl.h"

#include "area/AreaControl.h"
#include "area/EnvironmentControl.h"
#include "battle/AttackControl.h"
#include "battle/BattleHeroLink.h"
#include "battle/BattleHooks.h"
#include "battle/BonusControl.h"
#include "battle/CameraControl.h"
#include "battle/IHeroUser.h"
#include "battle/PanelFirstBattleComplete.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelVictory.h"
#include "data/RecordChange.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Constants.h"
#include "navigation/Grid.h"

namespace Game {

using Constants::GameConstants;

void GameControl::Awake() {
    engine::Engine& e = GetEngine();
    // Area and grid come from the same tagged object. Without it both stay null, which is why
    // later steps test areaControl before using it.
    if (engine::Object* area = e.FindWithTag("Area Control")) {
        areaControl = area->GetComponent<AreaControl>();
        grid = area->GetComponent<AStar::Grid>();
    }
    if (engine::Object* env = e.FindWithTag("Environment Control")) {
        environmentControl = env->GetComponent<EnvironmentControl>();
    }
}

void GameControl::Start() {
    if (BattleHooks::Get().showInterstitial) BattleHooks::Get().showInterstitial();
    // Raised after the interstitial hook has run, so the hook still finds the value from before
    // this battle.
    GameData::DefaultDataControl::Instance().IsFirstPlayCompleteForInterstitial = true;
    if (CameraControl* cam = CameraControl::Instance()) cam->SetCameraOrthographicSize();
    // The obstacles must stand before the area's grid looks for them.
    if (environmentControl != nullptr) environmentControl->SetEnvironment();
    // Without a load hook the online setting has no effect and the battle is built at once.
    if (!isLoadOnline || !BattleHooks::Get().loadOnlineData) {
        CreateGame();
        return;
    }
    // A failed load builds the battle all the same.
    BattleHooks::Get().loadOnlineData([ref = engine::Ref<GameControl>(this)](bool) {
        // The answer may come when this controller is gone, so the Ref is asked again here. The
        // isGameCreated test keeps a second answer from building a second hero.
        if (GameControl* control = ref.Get(); control != nullptr && !control->isGameCreated)
            control->CreateGame();
    });
}

// The order counts: the area must exist before it is asked for the hero's position, and the skin
// needs the hero.
void GameControl::CreateGame() {
    if (areaControl != nullptr) areaControl->CreateArea();
    CreateHero();
    SetHeroSkin();
    if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->SetStartValues();
    if (AttackControl* attack = AttackControl::Instance()) attack->CalculateSoldierData(this);
    // Reads the grenade counts of the attack plan.
    if (BonusControl* bonus = BonusControl::Instance()) bonus->SetBonusses();
    // Set before the start screen, because ShowStartScreen may go straight on to WarStart.
    isGameCreated = true;
    // The test itself opens the help screen it reports, so on true one is already up and the start
    // screen is not opened here.
    if (!IsHelpScreenShow()) ShowStartScreen();
}

// Without a template no hero is made and the hero Ref stays empty; SetHeroSkin and WarOver allow
// for that.
void GameControl::CreateHero() {
    if (!heroTemplate) return;
    engine::Vec3 at = areaControl != nullptr ? areaControl->HeroCreatePos() : engine::Vec3(0.0f);
    engine::Object& h = GetEngine().Instantiate(*heroTemplate, at, engine::QUAT_IDENTITY);
    hero = &h;
    if (areaControl != nullptr) areaControl->SetHero(h);
    BattleHeroLink::BindHeroHooks();
    BattleHeroLink::ArmHero(h);
    // Told after ArmHero has run and the area knows the hero, so these parts can rely on both
    // steps.
    for (IHeroUser* user : GetEngine().FindObjectsOfType<IHeroUser>()) user->OnHeroCreated(h);
    if (BattleHooks::Get().heroCreated) BattleHooks::Get().heroCreated(h);
}

void GameControl::SetHeroSkin() {
    engine::Object* h = hero.Get();
    if (h == nullptr) return;
    // A negative SKIN becomes a huge size_t, so the single test against size() turns away both
    // ends: with 3 materials, -1 and 3 both leave the template's look.
    const size_t skin = static_cast<size_t>(GameData::HeroDataControl::Instance().HERO_DATA.SKIN);
    if (skin >= skinMaterials.size() || !skinMaterials[skin]) return;
    for (engine::MeshRenderer* mesh : h->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const std::string& part = mesh->GetGameObject().Name();
        // Parts are matched by object name, so renaming Body or Head in the hero template would
        // lose the skin.
        if (part == "Body" || part == "Head") mesh->SetSharedMaterial(skinMaterials[skin]);
    }
}

bool GameControl::IsHelpScreenShow() {
    if (isDisableHelpScreens) return false;
    const int i = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    const auto& profile = GameData::DefaultDataControl::Instance();
    PanelHelp* help = PanelHelp::Instance();
    if (help == nullptr) return false;
    // Each help screen belongs to one country index and comes up while its profile flag is unset.
    // The flags are read here, not set.
    if (i == GameConstants::GAME_STATUS_BAR_HELP_SCREEN_SHOW_COUNTRY_INDEX &&
        !profile.IsGameStatusBarHelpScreenShowed) {
        help->ShowHelpScreen(Constants::GameHelpScreens::STATUS_BAR);
        return true;
    }
    if (i == GameConstants::GAME_WEAPON_SWITCH_HELP_SCREEN_SHOW_COUNTRY_INDEX &&
        !profile.IsGameWeaponSwitchHelpScreenShowed) {
        help->ShowHelpScreen(Constants::GameHelpScreens::WEAPON_SWITCH);
        return true;
    }
    return false;
}

void GameControl::ShowStartScreen() {
    PanelGameStart* start = PanelGameStart::Instance();
    if (Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableShowPanelGameStart || start == nullptr) {
        // The panel may exist while the developer setting skips it, so it is hidden before the war
        // starts without it.
        if (start != nullptr) start->Hide();
        WarStart();
        return;
    }
    start->ShowStartScreen();
}

void GameControl::WarStart() {
    if (isDisableEnemyAttack) return;
    auto& profile = GameData::DefaultDataControl::Instance();
    if (profile.IsFirstBattleCompleted) {
        // The play-in-a-row date and the war count are saved as one step.
        GameData::RecordChange warStart;
        profile.AddPlayedInARowDate();
        profile.WarStart();
    }
    isWarStarted = true;
    if (AttackControl* attack = AttackControl::Instance()) attack->Attack();
    if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->SetTimer(true);
}

void GameControl::WarOver() {
    // A second call would show the panel and save the win again.
    if (isWarOver) return;
    isWarOver = true;
    if (engine::Object* h = hero.Get(); h != nullptr && BattleHooks::Get().heroWarOver)
        BattleHooks::Get().heroWarOver(*h);
    if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->SetTimer(false);
    // Both indices are read before anything is saved, so the comparisons below use the state from
    // before this win.
    const int selected = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    const int current = GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX;
    if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        if (PanelFirstBattleComplete* panel = PanelFirstBattleComplete::Instance())
            panel->ShowPanelFirstBattleComplete();
        SaveFirstBattleComplete();
        return;
    }
    // An index above the current one is a country already passed. With current 40, winning 41 is a
    // replay and winning 40 is progress.
    if (PanelVictory* panel = PanelVictory::Instance()) panel->ShowPanelVictory(selected > current);
    // A replay of a passed country saves nothing locally.
    if (selected <= current) SaveGameProgress(selected);
}

void GameControl::SaveFirstBattleComplete() {
    // The first battle is reported under this constant, whatever country index is selected.
    if (BattleHooks::Get().reportConquered)
        BattleHooks::Get().reportConquered(GameConstants::TOTAL_TARGET_COUNTRY);
    GameData::CountriesDataControl::Instance().FirstBattleWon();
}

void GameControl::SaveGameProgress(int selectedCountryIndex) {
    if (BattleHooks::Get().reportConquered) BattleHooks::Get().reportConquered(selectedCountryIndex);
    const PanelStatusBar* bar = PanelStatusBar::Instance();
    // Without a status bar the win is still recorded, with no bonus gold and a time of 0.
    const int bonusGold = bar != nullptr ? bar->BonusGold : 0;
    const int time = bar != nullptr ? bar->GameTime : 0;
    GameData::CountriesDataControl::Instance().WarWon(selectedCountryIndex, time, bonusGold);
}

// Searches the scene on each call and keeps nothing, so no pointer outlives a scene change.
// Callers must expect null.
GameControl* GameControl::Find() {
    return engine::Engine::Current().FindObjectOfType<GameControl>();
}

}  // namespace Game
