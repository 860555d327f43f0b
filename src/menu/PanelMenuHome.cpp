#include "menu/PanelMenuHome.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/ButtonChangeGlobeStatus.h"
#include "menu/FlagSprites.h"
#include "menu/GlobeCamera.h"
#include "menu/GlobeControl.h"
#include "menu/PanelBackground.h"
#include "menu/PanelCountriesList.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelHeader.h"
#include "menu/PanelMenuHomeHelp.h"
#include "menu/PanelOnline.h"
#include "menu/PanelOnlineList.h"
#include "menu/PanelSelectTarget.h"
#include "menu/PanelSettings.h"
#include "menu/StartScreenChooser.h"

namespace Menu {

using Constants::MenuHomeStartScreen;
using Constants::SceneIndex;
using engine::Color;
using engine::Vec2;
namespace W = Game::PanelWidgets;

PanelMenuHome::StartScreenDoor& PanelMenuHome::StartScreens() {
    static StartScreenDoor door;
    return door;
}

bool PanelMenuHome::SceneAvailable(const engine::Engine& engine, int sceneIndex) {
    return engine.HasScene(sceneIndex);
}

engine::Button& PanelMenuHome::SideButton(engine::Widget& row, const char* name, const char* label, float x,
                                          int sceneIndex) {
    engine::Button& b = W::PushButton(row, name, Vec2(0.0f), label);
    b.Place(Vec2(0.5f), Vec2(x, 0.0f), Vec2(196.0f, 96.0f));
    if (auto* t = W::ButtonText(b)) t->fontSize = 30.0f;
    if (sceneIndex >= 0 && !SceneAvailable(GetEngine(), sceneIndex)) {
        // Not in this build yet: shown, dimmed and marked, never a load of nothing.
        ButtonActivator::Disable(b);
        auto& soon = W::Label(b, "Soon", Vec2(0.0f, -38.0f), 20.0f, "SOON");
        soon.Place(Vec2(0.5f), Vec2(0.0f, -36.0f), Vec2(180.0f, 26.0f));
    }
    return b;
}

void PanelMenuHome::CreateWidgets(engine::Widget& parent) {
    panel = &parent.AddChild<engine::Widget>("Panel Menu Home");
    panel->Stretch();
    auto& badge = W::Sheet(*panel, "Hero Badge", Vec2(0.0f), Vec2(420.0f, 150.0f));
    badge_ = &badge;
    badge.Place(Vec2(0.0f, 1.0f), Vec2(225.0f, -95.0f), Vec2(420.0f, 150.0f));
    imageHeroFlag = &W::Picture(badge, "Image Hero Flag", Vec2(-140.0f, 20.0f), Vec2(96.0f, 72.0f));
    TMPHeroName = &W::Label(badge, "TMP Hero Name", Vec2(60.0f, 30.0f), 32.0f);
    TMPHeroName->Place(Vec2(0.5f), Vec2(60.0f, 30.0f), Vec2(260.0f, 44.0f));
    TMPTotalGolds = &W::Label(badge, "TMP Total Golds", Vec2(60.0f, -20.0f), 34.0f);
    TMPTotalGolds->Place(Vec2(0.5f), Vec2(60.0f, -20.0f), Vec2(260.0f, 44.0f));
    TMPTotalGolds->color = W::TITLE_COLOUR;
    TMPSeasonName = &W::Label(badge, "TMP Season Name", Vec2(0.0f, -58.0f), 22.0f);
    TMPSeasonName->Place(Vec2(0.5f), Vec2(0.0f, -56.0f), Vec2(400.0f, 30.0f));
    TMPSeasonName->color = Color(0.8f, 0.85f, 0.9f, 1.0f);

    buttonSettings = &SideButton(*panel, "Button Settings", "SETTINGS", 0.0f, -1);
    buttonSettings->Place(Vec2(1.0f, 1.0f), Vec2(-120.0f, -70.0f), Vec2(200.0f, 80.0f));
    buttonSettings->onClick.AddListener([this] { ShowPanelSettings(true); });

    auto& row = panel->AddChild<engine::Widget>("Buttons");
    row.Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f), Vec2(1040.0f, 100.0f));
    buttonHeroUpgrade = &SideButton(row, "Button Hero Upgrade", "HERO", -412.0f, SceneIndex::HERO_UPGRADE);
    buttonHeroUpgrade->onClick.AddListener([this] { HeroUpgrade(); });
    buttonWeaponUpgrade = &SideButton(row, "Button Weapon Upgrade", "WEAPONS", -206.0f, SceneIndex::WEAPONS_UPGRADE);
    buttonWeaponUpgrade->onClick.AddListener([this] { WeaponUpgrade(); });
    buttonBonusses = &SideButton(row, "Button Bonusses", "BONUS", 0.0f, SceneIndex::BONUSSES);
    buttonBonusses->onClick.AddListener([this] { BonussesScene(); });
    buttonCountries = &SideButton(row, "Button Countries", "LIST", 206.0f, -1);
    buttonCountries->onClick.AddListener([this] { ShowPanelCountriesList(true); });
    buttonActivatorButtonCountries.button = buttonCountries;
    buttonActivatorButtonCountries.buttonImages = {buttonCountries};
    buttonChangeGlobeStatus = &SideButton(row, "Button Change Globe Status", "ALL FLAGS", 412.0f, -1);

    buttonResetGlobeCamera = &W::PushButton(parent, "Button Reset Globe Camera", Vec2(0.0f), "RESET VIEW");
    buttonResetGlobeCamera->Place(Vec2(1.0f, 0.0f), Vec2(-150.0f, 420.0f), Vec2(250.0f, 76.0f));
    if (auto* t = W::ButtonText(*buttonResetGlobeCamera)) t->fontSize = 28.0f;
    buttonResetGlobeCamera->color = Color(0.8f, 0.84f, 0.9f, 1.0f);
    buttonResetGlobeCamera->onClick.AddListener([] {
        Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
        if (auto* cam = GlobeCamera::Instance()) cam->ResetCamera();
    });
    buttonResetGlobeCamera->SetActive(false);
}

void PanelMenuHome::LateUpdate() {
    const bool portrait = GetEngine().ScreenHeight() > GetEngine().ScreenWidth();
    if (layoutDone_ && portrait == portrait_) return;
    layoutDone_ = true;
    portrait_ = portrait;
    // A tall screen has no room beside the title: the badge goes under it and the
    // country's info under the badge.
    if (badge_ != nullptr)
        badge_->Place(Vec2(0.0f, 1.0f), portrait ? Vec2(225.0f, -235.0f) : Vec2(225.0f, -95.0f), Vec2(420.0f, 150.0f));
    if (auto* info = PanelCountryInfo::Instance(); info != nullptr && info->panel != nullptr)
        info->panel->Place(Vec2(0.5f, 1.0f), Vec2(0.0f, portrait ? -470.0f : -250.0f), Vec2(760.0f, 300.0f));
    if (auto* select = PanelSelectTarget::Instance(); select != nullptr && select->buttonNextTarget != nullptr)
        select->buttonNextTarget->Place(Vec2(1.0f, 0.0f), Vec2(-180.0f, portrait ? 330.0f : 200.0f), Vec2(300.0f, 90.0f));
}

void PanelMenuHome::Start() {
    SetTotalGolds();
    SetHeroFlag();
    SetHeroName();
    ShowPanelMenuHome(true);
    SetMenuHomeStartScreen();
}

void PanelMenuHome::SetMenuHomeStartScreen() {
    const MenuHomeStartScreen screen = StartScreenChooser::Choose(StartScreenChooser::Current(), offered_);
    offered_.insert(screen);
    shownStartScreens.push_back(screen);
    ShowStartScreen(screen);
}

void PanelMenuHome::ShowStartScreen(MenuHomeStartScreen targetScreen) {
    switch (targetScreen) {
        case MenuHomeStartScreen::WEAPON_UPGRADE_HELP:
            isShowWeaponUpgradeHelpSceneWhenPressWeaponUpgradeButton = true;
            if (auto* help = PanelMenuHomeHelp::Instance()) help->ShowPanelMenuHomeHelp(Constants::MenuHomeHelpTypes::BUY_WEAPON);
            return;
        case MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP:
            if (auto* help = PanelMenuHomeHelp::Instance()) {
                help->ShowPanelMenuHomeHelp(Constants::MenuHomeHelpTypes::MENU_HOME_BUTTONS);
            } else {
                SetMenuHomeStartScreen();
            }
            return;
        case MenuHomeStartScreen::DAILY_GIFT:
        case MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT:
        case MenuHomeStartScreen::RATE_US: {
            if (targetScreen == MenuHomeStartScreen::DAILY_GIFT)
                GameData::DefaultDataControl::Instance().SetDailyGiftFirstTimeShowed(true);
            engine::Ref<PanelMenuHome> self(this);
            StartScreenDoor& door = StartScreens();
            auto closed = [self] {
                if (PanelMenuHome* p = self.Get()) p->SetMenuHomeStartScreen();
            };
            // A screen this build does not have is passed over.
            if (!door || !door(targetScreen, closed)) SetMenuHomeStartScreen();
            return;
        }
        case MenuHomeStartScreen::MENU_HOME:
            SetTotalGolds();
            SetHeroFlag();
            SetHeroName();
            SetSeasonName();
            if (globeControl != nullptr) globeControl->SetGlobe();
            LoadOnlineData();
            return;
    }
}

void PanelMenuHome::ShowPanelMenuHome(bool isShow) {
    if (panel != nullptr) panel->SetActive(isShow);
}

void PanelMenuHome::SetTotalGolds() {
    if (TMPTotalGolds != nullptr)
        TMPTotalGolds->text = std::to_string(GameData::HeroDataControl::Instance().HERO_DATA.GOLD) + " GOLD";
}

void PanelMenuHome::SetHeroFlag() {
    const int flag = GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX;
    if (imageHeroFlag != nullptr)
        imageHeroFlag->spriteId =
            FlagSprites::GetSprite(GameData::CountriesDataControl::Instance().GetCountryNameFromIndex(flag, true));
}

void PanelMenuHome::SetHeroName() {
    if (TMPHeroName != nullptr) TMPHeroName->text = GameData::HeroDataControl::Instance().GetHeroName();
}

void PanelMenuHome::SetSeasonName() {
    if (TMPSeasonName != nullptr) {
        const std::string& season = GameData::DefaultDataControl::Instance().GameSeason;
        TMPSeasonName->text = season;
    }
}

void PanelMenuHome::LoadOnlineData() {
    if (Game::BattleHooks::IsOnlineDataLoaded()) {
        ShowGlobeOnline();
        if (auto* background = PanelBackground::Instance()) background->ChangeBackground(Constants::BackgroundType::RED);
        if (auto* header = PanelHeader::Instance()) header->SetHeader(true);
        return;
    }
    if (auto* header = PanelHeader::Instance()) header->SetHeader(false);
    if (auto* online = PanelOnline::Instance()) online->LoadOnline();
}

void PanelMenuHome::ShowGlobeOnline() {
    if (globeControl == nullptr) return;
    globeControl->SetCountriesAndFlagsOnline();
    globeControl->ShowGlobeOnline();
}

void PanelMenuHome::SetButtonCountriesEnable(bool isEnable) {
    buttonActivatorButtonCountries.SetButton(isEnable, true);
}

void PanelMenuHome::LoadSideScene(int sceneIndex) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (isLoading_ || !SceneAvailable(GetEngine(), sceneIndex)) return;
    isLoading_ = true;
    GetEngine().LoadScene(sceneIndex);
}

void PanelMenuHome::HeroUpgrade() {
    LoadSideScene(SceneIndex::HERO_UPGRADE);
}

void PanelMenuHome::WeaponUpgrade() {
    if (isShowWeaponUpgradeHelpSceneWhenPressWeaponUpgradeButton &&
        SceneAvailable(GetEngine(), SceneIndex::WEAPONS_UPGRADE_HELP)) {
        GameData::HeroDataControl::Instance().SetWeaponSlotGunsToGameStartDefault();
        LoadSideScene(SceneIndex::WEAPONS_UPGRADE_HELP);
        return;
    }
    LoadSideScene(SceneIndex::WEAPONS_UPGRADE);
}

void PanelMenuHome::BonussesScene() {
    LoadSideScene(SceneIndex::BONUSSES);
}

void PanelMenuHome::ShowPanelSettings(bool isShow) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (auto* settings = PanelSettings::Instance()) settings->ShowPanelSettings(isShow);
}

void PanelMenuHome::ShowPanelOnlineList(bool isShow) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (auto* list = PanelOnlineList::Instance()) list->ShowList(isShow);
}

void PanelMenuHome::ShowPanelCountriesList(bool isShow) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    ShowPanelMenuHome(!isShow);
    if (auto* list = PanelCountriesList::Instance()) list->ShowPanelCountriesList(isShow);
}

}  // namespace Menu
