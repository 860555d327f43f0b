#include "tutorial/TutorialControl.h"

#include "area/AreaControl.h"
#include "area/EnvironmentControl.h"
#include "battle/BattleHeroLink.h"
#include "battle/CameraControl.h"
#include "battle/PanelStatusBar.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "hero/AnimationControl.h"
#include "hero/BaseInputControl.h"
#include "hero/Hero.h"
#include "hero/Movement.h"
#include "hero/WeaponControl.h"
#include "navigation/Grid.h"
#include "online/OnlineEvents.h"
#include "tutorial/PanelTutorial.h"

namespace Tutorial {

void TutorialControl::Awake() {
    SceneSingleton<TutorialControl>::Awake();
    if (IsDuplicate()) return;
    if (engine::Object* area = GetEngine().FindWithTag("Area Control")) {
        areaControl = area->GetComponent<Game::AreaControl>();
        grid = area->GetComponent<AStar::Grid>();
    }
}

void TutorialControl::Start() {
    // Machine gun and grenade in slots 1 and 2 for the lesson; taken back at the end.
    GameData::HeroDataControl::Instance().LoadTutorialData();
    if (Game::CameraControl* cam = Game::CameraControl::Instance()) cam->SetCameraOrthographicSize();
    // The ground is laid before the area measures itself on it.
    if (engine::Object* env = GetEngine().FindWithTag("Environment Control")) {
        if (auto* environment = env->GetComponent<Game::EnvironmentControl>()) environment->SetEnvironment();
    }
    CreateGame();
    Online::OnlineEvents::Instance().SetTutorialStart();
}

void TutorialControl::CreateGame() {
    if (areaControl != nullptr) areaControl->CreateArea();
    if (Game::CameraControl* cam = Game::CameraControl::Instance()) cam->SetCameraSafeAreaPositionFix();
    CreateHero();
    SetInputControl(true);
    if (Game::PanelStatusBar* bar = Game::PanelStatusBar::Instance()) {
        bar->SetStartValues();
        // The counter counts the targets down here.
        bar->totalEnemyCount = 0;
        for (int count : PanelTutorial::TARGET_COUNTS) bar->totalEnemyCount += count;
        bar->SetEnemyCountText();
    }
    isGameCreated = true;
    if (PanelTutorial* panel = PanelTutorial::Instance()) panel->StartTutorial();
}

void TutorialControl::CreateHero() {
    if (!heroTemplate) return;
    engine::Object& h = GetEngine().Instantiate(*heroTemplate, heroCreatePos, engine::QUAT_IDENTITY);
    hero = &h;
    if (areaControl != nullptr) areaControl->SetHero(h);
    // Nothing hurts the hero here, and no magazine runs dry.
    if (auto* heroControl = h.GetComponent<HeroControl::Hero>()) heroControl->IsTutorial = true;
    if (auto* weapons = h.GetComponent<HeroControl::WeaponControl>()) weapons->IsTutorial = true;
    // The scheme the player chose; the other one switched itself off as it woke.
    const bool isSwipe = HeroControl::BaseInputControl::IsSwipe(GameData::DefaultDataControl::Instance().ControlType);
    inputControl = nullptr;
    for (HeroControl::BaseInputControl* c : h.GetComponents<HeroControl::BaseInputControl>()) {
        if (c->Enabled() && HeroControl::BaseInputControl::IsSwipe(c->selectedControlType) == isSwipe) inputControl = c;
    }
    Game::BattleHeroLink::BindHeroHooks();
    Game::BattleHeroLink::ArmHero(h);
}

void TutorialControl::SetInputControl(bool isPause) {
    if (inputControl == nullptr) return;
    inputControl->IsPause = isPause;
    if (!isPause) return;
    inputControl->Move(false, engine::Vec3(0.0f));
    // The scheme keeps walking through the short wait after a two-finger shot: stop the legs here.
    inputControl->isMoving = false;
    if (engine::Object* h = hero.Get()) {
        if (auto* movement = h->GetComponent<HeroControl::Movement>()) movement->MoveControl(engine::Vec3(0.0f), false);
        if (auto* anim = h->GetComponent<HeroControl::AnimationControl>()) anim->Move(false);
    }
    // Fingers lifted while paused are never seen to lift: forget them all, or a
    // stale steering finger would walk the hero on after the pause.
    inputControl->touchDatas = {};
}

void TutorialControl::CreateFingerAnimate(int fingerAnimateIndex) {
    DestroyFingerAnimate();
    if (fingerAnimateIndex < 0 || fingerAnimateIndex >= FINGER_ANIMATE_COUNT) return;
    const engine::TemplateRef& t = prefabFingerAnimate[static_cast<size_t>(fingerAnimateIndex)];
    if (!t) return;
    fingerAnimate = &GetEngine().Instantiate(*t);
}

void TutorialControl::DestroyFingerAnimate() {
    if (engine::Object* f = fingerAnimate.Get()) GetEngine().Destroy(f);
    fingerAnimate = nullptr;
}

void TutorialControl::ShowDestination(int destinationIndex) {
    engine::Object* marker = tutorialDestination.Get();
    if (marker == nullptr || destinationIndex < 0 || destinationIndex >= DESTINATION_COUNT) return;
    const engine::Vec3& at = destinations[static_cast<size_t>(destinationIndex)];
    marker->GetTransform().SetPosition(engine::Vec3(at.x, marker->GetTransform().Position().y, at.z));
    marker->SetActive(true);
    shownDestination = destinationIndex;
}

void TutorialControl::HideDestination() {
    if (engine::Object* marker = tutorialDestination.Get()) marker->SetActive(false);
    shownDestination = -1;
}

}  // namespace Tutorial
