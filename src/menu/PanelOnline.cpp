#include "menu/PanelOnline.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/OtherEnums.h"
#include "menu/PanelBackground.h"
#include "menu/PanelHeader.h"
#include "menu/PanelMenuHome.h"
#include "menu/TouchControl.h"

namespace Menu {

using engine::Vec2;
namespace W = Game::PanelWidgets;

void PanelOnline::CreateWidgets(engine::Widget& parent) {
    loadingScreen = &W::Background(parent, "Loading Screen");
    auto& sheet = W::Sheet(*loadingScreen, "Loading Sheet", Vec2(0.0f), Vec2(560.0f, 200.0f));
    W::Label(sheet, "Text", Vec2(0.0f), 40.0f, "CONNECTING TO THE ARENA...");
    loadFailScreen = &W::Background(parent, "Load Fail Screen");
    auto& fail = W::Sheet(*loadFailScreen, "Load Fail Sheet", Vec2(0.0f), Vec2(720.0f, 380.0f));
    W::Label(fail, "Title", Vec2(0.0f, 110.0f), 46.0f, "ARENA UNREACHABLE").color = W::TITLE_COLOUR;
    W::Label(fail, "Text", Vec2(0.0f, 30.0f), 28.0f, "The world arena could not be loaded.");
    buttonTryAgain = &W::PushButton(fail, "Button Try Again", Vec2(0.0f, -100.0f), "TRY AGAIN");
    buttonTryAgain->onClick.AddListener([this] { TryAgain(); });
}

void PanelOnline::LoadOnline() {
    auto& hooks = Game::BattleHooks::Get();
    if (!hooks.loadOnlineData) {
        // No online client in this build: the load fails at once.
        LoadResult(false);
        return;
    }
    isLoading_ = true;
    if (loadingScreen != nullptr) loadingScreen->SetActive(true);
    engine::Ref<PanelOnline> self(this);
    hooks.loadOnlineData([self](bool isLoaded) {
        if (PanelOnline* p = self.Get()) p->LoadResult(isLoaded);
    });
}

void PanelOnline::LoadResult(bool isLoaded) {
    isLoading_ = false;
    if (loadingScreen != nullptr) loadingScreen->SetActive(false);
    if (isLoaded) {
        if (auto* home = PanelMenuHome::Instance()) {
            home->ShowGlobeOnline();
            // A successful retry also ends the failure's hold on the list button.
            home->SetButtonCountriesEnable(true);
        }
        if (auto* header = PanelHeader::Instance()) header->SetHeader(true);
        if (auto* background = PanelBackground::Instance()) background->ChangeBackground(Constants::BackgroundType::RED);
        ShowLoadFailScreen(false);
        return;
    }
    if (isShowFailScreenWhenLoadComplete) {
        isShowFailScreenWhenLoadComplete = false;
        ShowLoadFailScreen(true);
    }
}

void PanelOnline::ShowLoadFailScreen(bool isShow) {
    if (loadFailScreen != nullptr) loadFailScreen->SetActive(isShow);
    if (auto* touch = TouchControl::Instance()) touch->IsDisableTouch = isShow;
}

void PanelOnline::TryAgain() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    isShowFailScreenWhenLoadComplete = true;
    ShowLoadFailScreen(false);
    LoadOnline();
}

}  // namespace Menu
