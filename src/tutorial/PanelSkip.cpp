#include "tutorial/PanelSkip.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/ShowHideAnimator.h"
#include "foundation/Constants.h"
#include "online/OnlineEvents.h"
#include "tutorial/PanelTutorial.h"

namespace Tutorial {

using engine::Vec2;
namespace Widgets = Game::PanelWidgets;

void PanelSkip::CreateWidgets(engine::Widget& parent) {
    background = &Widgets::Background(parent, "Panel Skip");
    auto& sheet = Widgets::Sheet(*background, "Skip Screen", Vec2(0.0f), Vec2(640.0f, 560.0f));
    Widgets::Label(sheet, "Title", Vec2(0.0f, 170.0f), 56.0f, "PAUSED").color = Widgets::TITLE_COLOUR;
    Widgets::Label(sheet, "Question", Vec2(0.0f, 90.0f), 30.0f, "SKIP THE TRAINING AND GO TO WAR?").color =
        engine::Color(0.85f, 0.87f, 0.9f, 1.0f);
    resumeButton = &Widgets::PushButton(sheet, "Resume", Vec2(0.0f, -30.0f), "RESUME");
    resumeButton->onClick.AddListener([this] { Resume(); });
    exitButton = &Widgets::PushButton(sheet, "Exit Tutorial", Vec2(0.0f, -160.0f), "SKIP TRAINING");
    exitButton->onClick.AddListener([this] { ExitTutorial(); });
    // The dialog unfolds on real time: the game's clock is stopped under it.
    engine::ShowHideSettings unfold;
    unfold.hiddenScale = Vec2(1.0f, 0.0f);
    unfold.hiddenAlpha = 1.0f;
    unfold.unscaledTime = true;
    unfold.duration = 0.15f;
    sheet.AddAnimator(unfold);
}

void PanelSkip::ShowSkipMenu(bool isShow) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    isShown_ = isShow;
    if (background != nullptr) background->SetActive(isShow);
    if (isShow) {
        if (engine::Widget* sheet = background != nullptr ? background->Find("Skip Screen") : nullptr;
            sheet != nullptr && sheet->Animator() != nullptr) {
            sheet->Animator()->SetShownImmediately(false);
            sheet->Animator()->Show();
        }
        GetEngine().GetTime().timeScale = 0.0f;
    }
}

void PanelSkip::Resume() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    GetEngine().GetTime().timeScale = 1.0f;
    isShown_ = false;
    if (background != nullptr) background->SetActive(false);
}

void PanelSkip::ExitTutorial() {
    Online::OnlineEvents::Instance().SetTutorialComplete(false);
    GetEngine().GetTime().timeScale = 1.0f;
    GameData::HeroDataControl::Instance().ResetTutorialData();
    if (PanelTutorial* panel = PanelTutorial::Instance()) panel->FirstBattle();
}

}  // namespace Tutorial
