#include "battle/PanelFirstBattleComplete.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "battle/VictoryEffect.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace Game {

using engine::Vec2;

void PanelFirstBattleComplete::CreateWidgets(engine::Widget& parent) {
    background = &PanelWidgets::Background(parent, "Panel First Battle Complete");
    PanelWidgets::Sheet(*background, "Sheet", Vec2(0.0f, 40.0f), Vec2(820.0f, 540.0f));
    PanelWidgets::Label(*background, "Title", Vec2(0.0f, 200.0f), 64.0f, "FIRST BATTLE WON!").color =
        PanelWidgets::TITLE_COLOUR;
    // Behind the sheet, round the title.
    victoryEffect = &GetGameObject().AddComponent<VictoryEffect>().CreateWidgets(*background, Vec2(0.0f, 200.0f));
    homeButton = &PanelWidgets::PushButton(*background, "Home", Vec2(0.0f, -120.0f), "HOME");
    homeButton->onClick.AddListener([this] { MenuHome(); });
}

void PanelFirstBattleComplete::ShowPanelFirstBattleComplete() {
    if (background != nullptr) background->SetActive(true);
    // Switched on after its parent, so the effect begins inside a sheet that is already active.
    if (victoryEffect != nullptr) victoryEffect->SetActive(true);
}

void PanelFirstBattleComplete::MenuHome() {
    BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    BattleHooks::PlayMusic(Constants::MusicIndex::MENU);
    GetEngine().LoadScene(Constants::SceneIndex::MENU);
}

}  // namespace Game
