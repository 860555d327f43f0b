#include "battle/PanelPause.h"

#include <glm/gtx/norm.hpp>

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace Game {

using engine::Vec2;

void PanelPause::CreateWidgets(engine::Widget& parent) {
    pauseButton = &PanelWidgets::PushButton(parent, "Pause Button", Vec2(0.0f), "II");
    pauseButton->Place(Vec2(1.0f, 1.0f), Vec2(-72.0f, -72.0f), Vec2(104.0f, 104.0f));
    // A dark, quiet button in the corner: it should not pull the eye during the fight.
    pauseButton->color = engine::Color(0.12f, 0.14f, 0.17f, 0.78f);
    if (engine::Text* label = PanelWidgets::ButtonText(*pauseButton)) {
        label->color = engine::Color(1.0f);
        label->fontSize = 44.0f;
    }
    pauseButton->onClick.AddListener([this] { ShowPanelPause(true); });
    background = &PanelWidgets::Background(parent, "Panel Pause");
    auto& sheet = background->AddChild<engine::Image>("Pause Screen", PanelWidgets::SHEET_COLOUR);
    sheet.spriteId = PanelWidgets::SHEET_SPRITE;
    pauseScreen = &sheet;
    pauseScreen->Place(Vec2(0.5f), Vec2(0.0f), Vec2(620.0f, 620.0f));
    PanelWidgets::Label(*pauseScreen, "Title", Vec2(0.0f, 200.0f), 56.0f, "PAUSED").color = PanelWidgets::TITLE_COLOUR;
    resumeButton = &PanelWidgets::PushButton(*pauseScreen, "Resume", Vec2(0.0f, 70.0f), "RESUME");
    resumeButton->onClick.AddListener([this] { ShowPanelPause(false); });
    restartButton = &PanelWidgets::PushButton(*pauseScreen, "Restart", Vec2(0.0f, -50.0f), "RESTART");
    restartButton->onClick.AddListener([this] { Restart(); });
    exitButton = &PanelWidgets::PushButton(*pauseScreen, "Exit", Vec2(0.0f, -170.0f), "EXIT");
    exitButton->onClick.AddListener([this] { Exit(); });
    exitReasonText = &PanelWidgets::Label(*pauseScreen, "Exit Reason", Vec2(0.0f, -250.0f), 28.0f,
                                          "WIN YOUR FIRST BATTLE TO LEAVE IT");
    exitReasonText->color = engine::Color(0.8f, 0.82f, 0.85f, 1.0f);
    exitReasonText->sizeDelta.x = 580.0f;
    exitReasonText->SetActive(false);
}

void PanelPause::ShowPanelPause(bool isShow) {
    if (isShow && isWarOver_) return;
    BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    // A greyed EXIT says why.
    if (exitReasonText != nullptr && exitButton != nullptr) exitReasonText->SetActive(!exitButton->interactable);
    StopRoutine(unfold_);
    unfold_ = StartRoutine(Unfold(isShow));
}

engine::Routine PanelPause::Unfold(bool isShow) {
    auto& time = GetEngine().GetTime();
    const Vec2 open(1.0f, 1.0f);
    const Vec2 folded(1.0f, 0.0f);
    Vec2 target = isShow ? open : folded;
    // Each run starts from the opposite end, even if the last one was cut short halfway. Folded
    // means full width and zero height.
    if (pauseScreen != nullptr) pauseScreen->scale = isShow ? folded : open;
    if (isShow) {
        if (background != nullptr) background->SetActive(true);
        time.timeScale = 0.0f;
    }
    // Real time: the game clock is stopped while the sheet moves.
    while (pauseScreen != nullptr && glm::length2(pauseScreen->scale - target) >= 1e-10f) {
        co_await engine::WaitNextFrame();
        Vec2 s = pauseScreen->scale;
        // Ten scale units a second: the full way from 0 to 1 takes about 0.1 s, or some six frames
        // at 60 frames a second.
        float step = 10.0f * time.unscaledDeltaTime;
        Vec2 d = target - s;
        float len = glm::length(d);
        // Landing exactly on the target when the rest fits in one step prevents overshooting and
        // ends the loop.
        pauseScreen->scale = len <= step ? target : s + d / len * step;
    }
    // The battle goes on only once the sheet has folded away.
    if (!isShow) {
        if (background != nullptr) background->SetActive(false);
        time.timeScale = 1.0f;
    }
}

void PanelPause::WarOver() {
    isWarOver_ = true;
    if (pauseButton == nullptr) return;
    pauseButton->interactable = false;
    pauseButton->SetActive(false);
}

void PanelPause::Restart() {
    BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    // Leaving this way skips Unfold(false), so the clock stopped by the pause is set going here.
    GetEngine().GetTime().timeScale = 1.0f;
    GetEngine().LoadScene(Constants::SceneIndex::GAME);
}

void PanelPause::Exit() {
    BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    GetEngine().GetTime().timeScale = 1.0f;
    BattleHooks::PlayMusic(Constants::MusicIndex::MENU);
    GetEngine().LoadScene(Constants::SceneIndex::MENU);
}

}  // namespace Game
