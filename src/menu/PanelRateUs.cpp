#include "menu/PanelRateUs.h"

#include <string>

#include "battle/PanelWidgets.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "foundation/OnlineConstants.h"
#include "menu/GiftPanelParts.h"
#include "menu/GiftRewards.h"

namespace Menu {

using Constants::GameConstants;
using engine::Color;
using engine::Vec2;
namespace P = GiftPanelParts;
namespace W = Game::PanelWidgets;

namespace {
constexpr size_t LONGEST_LINK = 2048;
}

void PanelRateUs::CreateWidgets(engine::Widget& root) {
    engine::Image& card = P::Frame(root, "Panel Rate Us", Vec2(860.0f, 640.0f), "ENJOYING THE WAR?", panel);
    auto& ask = W::Label(card, "Ask", Vec2(0.0f, 140.0f), 32.0f, "Rate us on the store and get");
    ask.sizeDelta = Vec2(780.0f, 60.0f);
    ask.color = Color(0.85f, 0.9f, 0.95f, 1.0f);
    TMPRateGolds = &W::Label(card, "TMP Rate Golds", Vec2(0.0f, 40.0f), 84.0f);
    TMPRateGolds->color = W::TITLE_COLOUR;
    buttonMarket = &P::Button(card, "Button Market", "", Vec2(0.0f, -95.0f), Vec2(560.0f, 100.0f),
                              buttonActivatorMarket);
    buttonMarket->color = Color(0.45f, 0.85f, 0.35f, 1.0f);
    TMPMarketButtonText = W::ButtonText(*buttonMarket);
    buttonMarket->onClick.AddListener([this] { GoToMarket(); });
    buttonClose = &P::Button(card, "Button Close", "LATER", Vec2(0.0f, -225.0f), Vec2(300.0f, 84.0f),
                             buttonActivatorClose);
    buttonClose->color = Color(0.8f, 0.84f, 0.9f, 1.0f);
    buttonClose->onClick.AddListener([this] {
        P::Click();
        CloseRateUs();
    });
}

bool PanelRateUs::IsShown() const {
    return P::IsShown(panel);
}

void PanelRateUs::ShowPanelRateUs(bool isShow) {
    P::Show(panel, isShow);
    if (!isShow) {
        if (onClosed) onClosed();
        return;
    }
    isClosing_ = false;
    isGoToMarketButtonPressed = false;
    if (TMPRateGolds != nullptr) TMPRateGolds->text = "+" + std::to_string(GameConstants::GOLDS_FOR_RATE_THE_GAME);
    if (TMPMarketButtonText != nullptr) TMPMarketButtonText->text = "GO TO PLAY STORE";
    buttonActivatorMarket.SetButton(true, true);
    buttonActivatorClose.SetButton(true, true);
}

bool PanelRateUs::IsWebLink(const std::string& link) {
    const bool web = link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
    if (!web || link.size() > LONGEST_LINK) return false;
    for (unsigned char c : link) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

std::string PanelRateUs::StoreLink() {
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    if (saveLoad != nullptr && saveLoad->HasKey(STORE_LINK_KEY)) {
        std::string stored = saveLoad->GetGeneral(STORE_LINK_KEY);
        if (IsWebLink(stored)) return stored;
        engine::Log::Warning(std::string("The setting ") + STORE_LINK_KEY +
                             " is not an http(s) link; the built-in store page is opened instead");
    }
    return Constants::AppURL::ANDROID;
}

void PanelRateUs::GoToMarket() {
    // Once per showing: a double tap opens one page.
    if (isClosing_ || isGoToMarketButtonPressed || !IsShown()) return;
    P::Click();
    isGoToMarketButtonPressed = true;
    GetEngine().GetApplication().OpenURL(StoreLink());
}

void PanelRateUs::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) BackInForeground();
}

void PanelRateUs::OnApplicationPause(bool isPaused) {
    if (!isPaused) BackInForeground();
}

void PanelRateUs::BackInForeground() {
    // Focus and pause may both report one return: the gold goes once.
    if (!IsShown() || isClosing_ || !isGoToMarketButtonPressed || isGoldGived) return;
    isGoldGived = true;
    GiftRewards::PayRateUs();
    P::RefreshGold();
    CloseRateUs();
}

void PanelRateUs::CloseRateUs() {
    if (isClosing_ || !IsShown()) return;
    isClosing_ = true;
    buttonActivatorClose.SetButton(false, true);
    buttonActivatorMarket.SetButton(false, true);
    if (auto& report = GameData::DataEvents::Current().Rate) report(isGoToMarketButtonPressed);
    auto& profile = GameData::DefaultDataControl::Instance();
    if (!profile.IsRateUsComplete) {
        const auto& schedule = GameConstants::RATE_US_SHOW_COUNTRY_INDEX;
        const int at = profile.RateUsScreenShowCountryIndex;
        int next = -1;
        for (size_t i = 0; i + 1 < schedule.size(); ++i) {
            if (schedule[i] == at) next = static_cast<int>(i + 1);
        }
        // The last country of the schedule, or an index it does not hold: the request ends.
        if (next < 0) {
            profile.SetRateUsComplete();
        } else {
            profile.SetRateUsShowCountryIndex(next);
        }
    }
    ShowPanelRateUs(false);
}

}  // namespace Menu
