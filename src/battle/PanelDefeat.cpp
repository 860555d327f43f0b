#include "battle/PanelDefeat.h"

#include "battle/BattleHooks.h"
#include "battle/PanelPause.h"
#include "battle/PanelWidgets.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace Game {

using engine::Vec2;

void PanelDefeat::CreateWidgets(engine::Widget& parent) {
    background = &PanelWidgets::Background(parent, "Panel Defeat");
    PanelWidgets::Sheet(*background, "Sheet", Vec2(0.0f, 30.0f), Vec2(640.0f, 560.0f));
    PanelWidgets::Label(*background, "Title", Vec2(0.0f, 200.0f), 80.0f, "DEFEAT").color =
        engine::Color(0.95f, 0.3f, 0.25f, 1.0f);
    tryAgainButton = &PanelWidgets::PushButton(*background, "Try Again", Vec2(0.0f, 0.0f), "TRY AGAIN");
    tryAgainButton->onClick.AddListener([this] { TryAgain(); });
    exitButton = &PanelWidgets::PushButton(*background, "Exit", Vec2(0.0f, -120.0f), "EXIT");
    exitButton->onClick.AddListener([this] { ButtonExit(); });
}

void PanelDefeat::ShowPanelDefeat() {
    const auto& hero = GameData::HeroDataControl::Instance();
    // A replay of a passed country reports nothing.
    if (hero.SELECTED_COUNTRY_INDEX <= hero.HERO_DATA.CURRENT_COUNTRY_INDEX &&
        BattleHooks::Get().reportDefeat) {
        BattleHooks::Get().reportDefeat(hero.SELECTED_COUNTRY_INDEX);
    }
    if (background != nullptr) background->SetActive(true);
    if (PanelPause* pause = PanelPause::Instance()) pause->WarOver();
}

void PanelDefeat::TryAgain() {
    // Loading the scene anew rebuilds the whole battle. The selected country index is left alone
    // here, so the same country is fought again.
    GetEngine().LoadScene(Constants::SceneIndex::GAME);
}

void PanelDefeat::ButtonExit() {
    BattleHooks::PlayMusic(Constants::MusicIndex::MENU);
    GetEngine().LoadScene(Constants::SceneIndex::MENU);
}

}  // namespace Game
