#include "tutorial/PanelTutorial.h"

#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/PanelWeaponSelect.h"
#include "battle/PanelWidgets.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowHideAnimator.h"
#include "engine/ui/Text.h"
#include "foundation/Constants.h"
#include "foundation/Texts.h"
#include "online/OnlineEvents.h"
#include "tutorial/PanelSkip.h"
#include "tutorial/TBoxControl.h"
#include "tutorial/TutorialControl.h"

namespace Tutorial {

using Constants::MessagePosition;
using Constants::TutorialMessages;
using engine::Vec2;
namespace Widgets = Game::PanelWidgets;

namespace {

constexpr size_t MACHINE_GUN_SLOT = 1;
constexpr size_t GRENADE_SLOT = 2;

engine::Text& MessageText(engine::Widget& box, const std::string& name, Vec2 at, Vec2 size, float fontSize,
                          const engine::Color& colour) {
    auto& t = box.AddChild<engine::Text>(name, "", fontSize);
    t.Place(Vec2(0.5f), at, size);
    t.color = colour;
    return t;
}

void SetShown(engine::Widget* w, bool isShow) {
    if (w == nullptr) return;
    if (engine::ShowHideAnimator* a = w->Animator()) {
        a->SetBool(engine::ShowHideAnimator::IS_SHOW, isShow);
    } else {
        w->SetActive(isShow);
    }
}

}  // namespace

void PanelTutorial::Awake() {
    SceneSingleton<PanelTutorial>::Awake();
    if (IsDuplicate()) return;
    if (tutorialControl == nullptr) tutorialControl = GetEngine().FindObjectOfType<TutorialControl>();
    if (tBoxControl == nullptr) tBoxControl = GetEngine().FindObjectOfType<TBoxControl>();
}

void PanelTutorial::CreateWidgets(engine::Widget& parent) {
    fingerLayer = &parent.AddChild<engine::Widget>("Finger Layer");
    fingerLayer->Stretch();

    // The top box: a slim card under the status bar, the lesson of the moment.
    // Kept low so that the far end of the field stays in sight above the middle.
    auto& top = Widgets::Sheet(parent, "Messages Top", Vec2(0.0f), Vec2(880.0f, 150.0f));
    top.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -180.0f), Vec2(880.0f, 150.0f));
    TMPMessageHeaderTop = &MessageText(top, "Header", Vec2(0.0f, 30.0f), Vec2(840.0f, 60.0f), 48.0f,
                                       Widgets::TITLE_COLOUR);
    TMPMessageDescriptionTop = &MessageText(top, "Description", Vec2(0.0f, -34.0f), Vec2(840.0f, 76.0f), 28.0f,
                                            engine::Color(0.93f, 0.95f, 0.97f, 1.0f));
    engine::ShowHideSettings slideDown;
    slideDown.hiddenOffset = Vec2(0.0f, 80.0f);
    top.AddAnimator(slideDown);
    top.SetActive(false);
    top.Animator()->SetShownImmediately(false);
    messagesTop = &top;

    // The full-screen tap button: under the centre box, so that the box's text reads
    // over it, and under the skip button, which stays pressable.
    buttonTap = &parent.AddChild<engine::Button>("Button Tap", engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    buttonTap->Stretch();
    buttonTap->raycastTarget = true;
    buttonTap->pressedTint = engine::Color(1.0f);
    buttonTap->onClick.AddListener([this] { ButtonTapClick(); });
    buttonTap->SetActive(false);

    // Clear of the weapon list, which opens upwards at the right.
    auto& centre = Widgets::Sheet(parent, "Messages Center", Vec2(0.0f, 60.0f), Vec2(720.0f, 400.0f));
    TMPMessageHeaderCenter = &MessageText(centre, "Header", Vec2(0.0f, 60.0f), Vec2(680.0f, 200.0f), 60.0f,
                                          Widgets::TITLE_COLOUR);
    TMPMessageDescriptionCenter = &MessageText(centre, "Description", Vec2(0.0f, -120.0f), Vec2(680.0f, 70.0f),
                                               38.0f, engine::Color(0.93f, 0.95f, 0.97f, 1.0f));
    engine::ShowHideSettings pop;
    pop.hiddenScale = Vec2(0.85f);
    centre.AddAnimator(pop);
    centre.SetActive(false);
    centre.Animator()->SetShownImmediately(false);
    messagesCenter = &centre;

    buttonSkip = &Widgets::PushButton(parent, "Button Skip", Vec2(0.0f), "SKIP");
    // Where the battle's pause button stands, clear of the status bar.
    buttonSkip->Place(Vec2(1.0f, 1.0f), Vec2(-72.0f, -72.0f), Vec2(116.0f, 96.0f));
    buttonSkip->color = engine::Color(0.12f, 0.14f, 0.17f, 0.82f);
    if (engine::Text* label = Widgets::ButtonText(*buttonSkip)) {
        label->color = engine::Color(1.0f);
        label->fontSize = 30.0f;
    }
    buttonSkip->onClick.AddListener([this] { ButtonSkipClick(); });
    buttonSkip->SetActive(false);

    buttonContinue = &Widgets::PushButton(parent, "Button Continue", Vec2(0.0f), "CONTINUE");
    buttonContinue->Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 260.0f), Vec2(460.0f, 110.0f));
    buttonContinue->onClick.AddListener([this] { ButtonContinueClick(); });
    engine::ShowHideSettings rise;
    rise.hiddenOffset = Vec2(0.0f, -60.0f);
    buttonContinue->AddAnimator(rise);
    buttonContinue->SetActive(false);
    buttonContinue->Animator()->SetShownImmediately(false);

    auto arrow = [&](const char* name) {
        auto& a = parent.AddChild<engine::Image>(name, Widgets::BUTTON_COLOUR);
        a.spriteId = arrowSprite;
        a.Place(Vec2(0.5f), Vec2(0.0f), Vec2(120.0f, 120.0f));
        a.raycastTarget = false;
        a.SetActive(false);
        return &a;
    };
    arrowIconButtonWeaponSelected = arrow("Arrow Weapon Selected");
    arrowIconMachineGun = arrow("Arrow Machine Gun");
    arrowIconGrenade = arrow("Arrow Grenade");
}

void PanelTutorial::StartTutorial() {
    BindWeaponButtons();
    StartRoutine(Opening());
}

void PanelTutorial::BindWeaponButtons() {
    Game::PanelWeaponSelect* select = Game::PanelWeaponSelect::Instance();
    if (select == nullptr || isWeaponButtonsBound_) return;
    isWeaponButtonsBound_ = true;
    buttonWeaponSelected = select->bigButton;
    allWeapons = select->buttonAllWeapons;
    // The battle's own handlers run first: the list opens, the weapon changes.
    if (buttonWeaponSelected != nullptr) buttonWeaponSelected->onClick.AddListener([this] { ButtonWeaponSelected(); });
    if (MACHINE_GUN_SLOT < allWeapons.size())
        allWeapons[MACHINE_GUN_SLOT]->onClick.AddListener([this] { ButtonMachineGunSelect(); });
    if (GRENADE_SLOT < allWeapons.size())
        allWeapons[GRENADE_SLOT]->onClick.AddListener([this] { ButtonGrenadeSelect(); });
    // Nothing to change until the script asks; then only the weapon it teaches.
    SetWeaponSelectInteractable(false);
    for (size_t i = 0; i < allWeapons.size(); ++i) SetWeaponButtonInteractable(i, i == MACHINE_GUN_SLOT);
}

engine::Routine PanelTutorial::Opening() {
    co_await engine::WaitSeconds(0.5f);
    ShowMessage(MessagePosition::CENTER, 0);
    co_await engine::WaitSeconds(0.5f);
    ShowTapButton();
}

void PanelTutorial::ShowTapButton() {
    if (buttonTap != nullptr) buttonTap->SetActive(true);
}

void PanelTutorial::ShowMessage(MessagePosition messagePosition, int messageIndex) {
    if (messagePosition == MessagePosition::TOP) {
        if (messageIndex < 0 || static_cast<size_t>(messageIndex) >= TutorialMessages::TOP_MESSAGE_COUNT) return;
        const auto i = static_cast<size_t>(messageIndex);
        if (TMPMessageHeaderTop != nullptr) TMPMessageHeaderTop->text = std::string(TutorialMessages::HEADER_TOP[i]);
        if (TMPMessageDescriptionTop != nullptr)
            TMPMessageDescriptionTop->text = std::string(TutorialMessages::DESCRIPTION_TOP[i]);
        SetShown(messagesTop, true);
        shownTopMessage = messageIndex;
        return;
    }
    if (messageIndex < 0 || static_cast<size_t>(messageIndex) >= TutorialMessages::CENTER_MESSAGE_COUNT) return;
    const auto i = static_cast<size_t>(messageIndex);
    if (TMPMessageHeaderCenter != nullptr)
        TMPMessageHeaderCenter->text = std::string(TutorialMessages::HEADER_CENTER[i]);
    if (TMPMessageDescriptionCenter != nullptr)
        TMPMessageDescriptionCenter->text = std::string(TutorialMessages::DESCRIPTION_CENTER[i]);
    SetShown(messagesCenter, true);
    shownCenterMessage = messageIndex;
}

void PanelTutorial::HideMessage(MessagePosition messagePosition) {
    if (messagePosition == MessagePosition::TOP) {
        SetShown(messagesTop, false);
        shownTopMessage = -1;
    } else {
        SetShown(messagesCenter, false);
        shownCenterMessage = -1;
    }
}

void PanelTutorial::ButtonTapClick() {
    if (buttonTap != nullptr) buttonTap->SetActive(false);
    TutorialControl* control = tutorialControl;
    switch (buttonTapIndex) {
        case 0:
            HideMessage(MessagePosition::CENTER);
            if (buttonSkip != nullptr) buttonSkip->SetActive(true);
            if (control != nullptr) control->ShowDestination(0);
            Invoke("FirstLesson", 0.5f, [this] {
                if (tutorialControl != nullptr) tutorialControl->CreateFingerAnimate(0);
                ShowMessage(MessagePosition::TOP, 0);
            });
            Invoke("ShowTapButton", 2.2f, [this] { ShowTapButton(); });
            break;
        case 1:
        case 3:
        case 5:
            if (control != nullptr) {
                control->DestroyFingerAnimate();
                control->SetInputControl(false);
            }
            break;
        case 2:
            HideMessage(MessagePosition::CENTER);
            if (control != nullptr) control->CreateFingerAnimate(1);
            ShowMessage(MessagePosition::TOP, 1);
            Invoke("ShowTapButton", 2.2f, [this] { ShowTapButton(); });
            break;
        case 4:
            HideMessage(MessagePosition::CENTER);
            ShowMessage(MessagePosition::TOP, 3);
            Invoke("TwoFingerTargets", 0.5f, [this] {
                if (tBoxControl != nullptr) tBoxControl->TargetActivate(1);
                if (tutorialControl != nullptr) tutorialControl->CreateFingerAnimate(2);
            });
            Invoke("ShowTapButton", 3.0f, [this] { ShowTapButton(); });
            break;
        default:
            break;
    }
    ++buttonTapIndex;
}

void PanelTutorial::TriggerAction(int triggerIndex) {
    TutorialControl* control = tutorialControl;
    switch (triggerIndex) {
        case 0:
            if (control != nullptr) control->HideDestination();
            ShowMessage(MessagePosition::CENTER, 1);
            HideMessage(MessagePosition::TOP);
            Invoke("ShotLesson", 0.5f, [this] {
                ShowTapButton();
                if (tutorialControl != nullptr) tutorialControl->SetInputControl(true);
            });
            break;
        case 1:
            if (control != nullptr) {
                control->HideDestination();
                control->SetInputControl(true);
            }
            HideMessage(MessagePosition::TOP);
            ShowMessage(MessagePosition::CENTER, 2);
            Invoke("ShowTapButton", 2.0f, [this] { ShowTapButton(); });
            break;
        case 2:
            if (control != nullptr) {
                control->HideDestination();
                control->SetInputControl(true);
            }
            HideMessage(MessagePosition::TOP);
            ShowMessage(MessagePosition::CENTER, 3);
            Invoke("WeaponLesson", 1.0f, [this] {
                SetWeaponSelectInteractable(true);
                if (arrowIconButtonWeaponSelected != nullptr) arrowIconButtonWeaponSelected->SetActive(true);
            });
            break;
        default:
            break;
    }
}

void PanelTutorial::TargetDeath() {
    if (static_cast<size_t>(targetCountIndex) >= targetCounts.size()) return;
    ++deathTargetCount;
    if (deathTargetCount < targetCounts[static_cast<size_t>(targetCountIndex)]) return;
    TutorialControl* control = tutorialControl;
    switch (targetCountIndex) {
        case 0:
            HideMessage(MessagePosition::TOP);
            ShowMessage(MessagePosition::TOP, 2);
            if (tBoxControl != nullptr) tBoxControl->TBoxActivate(2);
            if (control != nullptr) control->ShowDestination(1);
            break;
        case 1:
            HideMessage(MessagePosition::TOP);
            ShowMessage(MessagePosition::TOP, 4);
            if (tBoxControl != nullptr) tBoxControl->TBoxActivate(4);
            if (control != nullptr) control->ShowDestination(2);
            break;
        case 2:
            HideMessage(MessagePosition::TOP);
            ShowMessage(MessagePosition::CENTER, 5);
            if (control != nullptr) control->SetInputControl(true);
            if (arrowIconButtonWeaponSelected != nullptr) arrowIconButtonWeaponSelected->SetActive(true);
            SetWeaponSelectInteractable(true);
            break;
        case 3:
            if (control != nullptr) control->SetInputControl(true);
            HideMessage(MessagePosition::TOP);
            ShowMessage(MessagePosition::CENTER, 7);
            Invoke("TutorialComplete", 0.5f, [this] { TutorialComplete(); });
            break;
        default:
            break;
    }
    ++targetCountIndex;
    deathTargetCount = 0;
}

void PanelTutorial::ButtonWeaponSelected() {
    if (buttonWeaponSelectedClickIndex == 0) {
        if (arrowIconButtonWeaponSelected != nullptr) arrowIconButtonWeaponSelected->SetActive(false);
        if (arrowIconMachineGun != nullptr) arrowIconMachineGun->SetActive(true);
        ShowMessage(MessagePosition::CENTER, 4);
    } else if (buttonWeaponSelectedClickIndex == 1) {
        if (arrowIconButtonWeaponSelected != nullptr) arrowIconButtonWeaponSelected->SetActive(false);
        if (arrowIconGrenade != nullptr) arrowIconGrenade->SetActive(true);
        SetWeaponButtonInteractable(MACHINE_GUN_SLOT, false);
        SetWeaponButtonInteractable(GRENADE_SLOT, true);
        ShowMessage(MessagePosition::CENTER, 6);
    }
    ++buttonWeaponSelectedClickIndex;
}

void PanelTutorial::ButtonMachineGunSelect() {
    if (arrowIconMachineGun != nullptr) arrowIconMachineGun->SetActive(false);
    SetWeaponSelectInteractable(false);
    HideMessage(MessagePosition::CENTER);
    ShowMessage(MessagePosition::TOP, 5);
    if (tBoxControl != nullptr) tBoxControl->TargetActivate(2);
    if (tutorialControl != nullptr) tutorialControl->SetInputControl(false);
}

void PanelTutorial::ButtonGrenadeSelect() {
    if (arrowIconGrenade != nullptr) arrowIconGrenade->SetActive(false);
    SetWeaponSelectInteractable(false);
    HideMessage(MessagePosition::CENTER);
    ShowMessage(MessagePosition::TOP, 6);
    if (tBoxControl != nullptr) tBoxControl->TargetActivate(3);
    if (tutorialControl != nullptr) tutorialControl->SetInputControl(false);
}

void PanelTutorial::TutorialComplete() {
    if (buttonSkip != nullptr) buttonSkip->SetActive(false);
    SetShown(buttonContinue, true);
}

void PanelTutorial::ButtonContinueClick() {
    Online::OnlineEvents::Instance().SetTutorialComplete(true);
    GameData::HeroDataControl::Instance().ResetTutorialData();
    FirstBattle();
}

void PanelTutorial::FirstBattle() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    GameData::DefaultDataControl::Instance().SetTutorialComplete(true);
    engine::Engine& e = GetEngine();
    // A profile that has the first battle behind it (its training flag was lost)
    // would be sent into a battle for no country: it goes to the menu.
    if (GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        engine::Log::Info("Training over; the first battle is already won: to the menu");
        e.LoadScene(Constants::SceneIndex::MENU);
        return;
    }
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(Constants::GameConstants::TOTAL_TARGET_COUNTRY);
    Game::BattleHooks::PlayMusic(Constants::MusicIndex::GAME);
    e.LoadScene(Constants::SceneIndex::GAME);
}

void PanelTutorial::ButtonSkipClick() {
    if (PanelSkip* skip = PanelSkip::Instance()) skip->ShowSkipMenu(true);
}

void PanelTutorial::SetWeaponSelectInteractable(bool isInteractable) {
    if (buttonWeaponSelected != nullptr) buttonWeaponSelected->interactable = isInteractable;
}

void PanelTutorial::SetWeaponButtonInteractable(size_t slot, bool isInteractable) {
    if (slot < allWeapons.size() && allWeapons[slot] != nullptr) allWeapons[slot]->interactable = isInteractable;
}

// An arrow bobs beside the button it points at, on its left, pointing right.
void PanelTutorial::PlaceArrow(engine::Image* arrow, const engine::Widget* at, float elapsed) {
    if (arrow == nullptr || !arrow->ActiveSelf() || at == nullptr) return;
    const engine::UIRect r = at->ScreenRect();
    const float scale = arrow->CanvasScale();
    const float bob = 18.0f * std::sin(elapsed * 6.0f) * scale;
    const float half = 0.5f * arrow->sizeDelta.x * scale;
    arrow->SetScreenPosition(Vec2(r.x - half - 16.0f * scale - bob, r.Center().y));
    // Hidden while the button it points at is not on screen (the list is closed).
    arrow->enabled = at->ActiveInHierarchy();
}

void PanelTutorial::Update() {
    arrowTime_ += GetTime().unscaledDeltaTime;
    PlaceArrow(arrowIconButtonWeaponSelected, buttonWeaponSelected, arrowTime_);
    PlaceArrow(arrowIconMachineGun, MACHINE_GUN_SLOT < allWeapons.size() ? allWeapons[MACHINE_GUN_SLOT] : nullptr,
               arrowTime_);
    PlaceArrow(arrowIconGrenade, GRENADE_SLOT < allWeapons.size() ? allWeapons[GRENADE_SLOT] : nullptr, arrowTime_);
}

}  // namespace Tutorial
