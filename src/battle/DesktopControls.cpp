#include "battle/DesktopControls.h"

#include <algorithm>
#include <cmath>

#include "battle/GameControl.h"
#include "battle/PanelPause.h"
#include "battle/PanelWeaponSelect.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "hero/BaseInputControl.h"
#include "hero/Hero.h"
#include "hero/JoystickControl.h"

namespace Game {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {

// A finger must travel further than this (pixels) before it counts as a drag.
float DragDistance() {
    return std::sqrt(static_cast<float>(HeroControl::BaseInputControl::SWIPE_SENSITIVITY)) + 1.0f;
}

bool Held(const engine::Input& input, Key a, Key b) {
    return input.GetKey(a) || input.GetKey(b);
}

}  // namespace

Vec2 DesktopControls::HeldDirection(const engine::Input& input) {
    return Vec2(static_cast<float>(Held(input, Key::D, Key::RIGHT)) -
                    static_cast<float>(Held(input, Key::A, Key::LEFT)),
                static_cast<float>(Held(input, Key::W, Key::UP)) -
                    static_cast<float>(Held(input, Key::S, Key::DOWN)));
}

GameControl* DesktopControls::Control() {
    if (GameControl* control = control_.Get()) return control;
    control_ = GetEngine().FindObjectOfType<GameControl>();
    return control_.Get();
}

HeroControl::BaseInputControl* DesktopControls::ActiveScheme() {
    if (HeroControl::BaseInputControl* scheme = scheme_.Get(); scheme != nullptr && scheme->Enabled())
        return scheme;
    scheme_ = nullptr;
    GameControl* control = Control();
    engine::Object* hero = control != nullptr ? control->hero.Get() : nullptr;
    if (hero == nullptr) return nullptr;
    // The scheme the player chose is the one that stayed enabled.
    for (HeroControl::BaseInputControl* scheme : hero->GetComponents<HeroControl::BaseInputControl>()) {
        if (scheme->Enabled()) {
            scheme_ = scheme;
            return scheme;
        }
    }
    return nullptr;
}

bool DesktopControls::IsWarRunning() {
    GameControl* control = Control();
    if (control == nullptr || !control->isWarStarted || control->isWarOver) return false;
    engine::Object* hero = control->hero.Get();
    const HeroControl::Hero* h = hero != nullptr ? HeroOf(*hero) : nullptr;
    return h == nullptr || !h->IsDeath;
}

const HeroControl::Hero* DesktopControls::HeroOf(engine::Object& hero) {
    if (heroComponent_ == nullptr || heroSerial_ != hero.Serial()) {
        heroComponent_ = hero.GetComponent<HeroControl::Hero>();
        heroSerial_ = hero.Serial();
    }
    return heroComponent_;
}

bool DesktopControls::IsPaused() {
    const PanelPause* pause = PanelPause::Instance();
    return pause != nullptr && pause->background != nullptr && pause->background->ActiveSelf();
}

void DesktopControls::Update() {
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr) return;
    if (!IsWarRunning()) {
        Lift(*input);
        return;
    }
    if (input->GetKeyDown(Key::ESCAPE)) TogglePause();
    // While the sheet is up the finger rests where it is: it lies under the sheet,
    // where the hero's control would never see it lift.
    if (IsPaused()) return;
    for (int i = 0; i < SLOT_KEY_COUNT; ++i) {
        if (input->GetKeyDown(static_cast<Key>(static_cast<int>(Key::DIGIT_1) + i))) SelectWeapon(i);
    }
    Steer(*input, HeldDirection(*input));
}

void DesktopControls::OnDisable() {
    if (engine::Input* input = engine::Input::Of(GetEngine())) Lift(*input);
}

void DesktopControls::TogglePause() {
    PanelPause* pause = PanelPause::Instance();
    if (pause == nullptr) return;
    engine::Button* button = IsPaused() ? pause->resumeButton : pause->pauseButton;
    // Click() does nothing while the button is hidden (a help screen hides the pause button).
    if (button != nullptr) button->Click();
}

void DesktopControls::SelectWeapon(int slot) {
    PanelWeaponSelect* select = PanelWeaponSelect::Instance();
    if (select == nullptr || slot < 0 || static_cast<size_t>(slot) >= select->buttonAllWeapons.size()) return;
    // The list cannot be opened while the weapons are locked, and a slot not yet
    // opened has no button.
    if (select->isWeaponsLocked) return;
    engine::Button* button = select->buttonAllWeapons[static_cast<size_t>(slot)];
    if (button == nullptr || !button->ActiveSelf() || !button->enabled || !button->interactable) return;
    button->onClick.Invoke();
}

bool DesktopControls::IsOtherFingerDown(const engine::Input& input) const {
    for (const engine::Touch& touch : input.Touches()) {
        if (!IsOwnFinger(touch.fingerId) && !touch.IsEnding()) return true;
    }
    return false;
}

Vec2 DesktopControls::StickRestPoint() const {
    const engine::Engine& e = GetEngine();
    return Vec2(stickRest.x * static_cast<float>(e.ScreenWidth()),
                stickRest.y * static_cast<float>(e.ScreenHeight()));
}

Vec2 DesktopControls::StickTarget(const HeroControl::BaseInputControl& scheme, Vec2 direction) const {
    // To the knob's rim: the stick reads a full push, and a dynamic stick's base
    // stays where it came down.
    Vec2 reach(60.0f);
    if (const auto* joystick = dynamic_cast<const HeroControl::JoystickControl*>(&scheme))
        reach = joystick->handleSizeDelta;
    Vec2 offset = glm::normalize(direction) * reach;
    const float length = glm::length(offset);
    if (length < DragDistance()) offset *= DragDistance() / std::max(length, 1e-3f);
    return fingerStart_ + offset;
}

bool DesktopControls::SwipePoints(const HeroControl::BaseInputControl& scheme, Vec2 direction, Vec2& hero,
                                  Vec2& ahead) const {
    const engine::Camera* camera = engine::Camera::Main(GetEngine());
    if (camera == nullptr) return false;
    Vec3 ground = scheme.GetTransform().Position();
    // Taps and swipes are read on the touch-control plane: measure there.
    if (const engine::Object* plane = GetEngine().FindWithTag("Touch Control Plane"))
        ground.y = plane->GetTransform().Position().y;
    // Screen up is the area's forward, as for the stick.
    const Vec2 d = glm::normalize(direction);
    const Vec3 s0 = camera->WorldToScreenPoint(ground);
    const Vec3 s1 = camera->WorldToScreenPoint(ground + Vec3(d.x, 0.0f, d.y));
    Vec2 step(s1.x - s0.x, s1.y - s0.y);
    if (glm::length(step) < 1e-4f) step = d;
    hero = Vec2(s0.x, s0.y);
    ahead = hero + glm::normalize(step) * std::max(swipeReach, DragDistance());
    return true;
}

void DesktopControls::Steer(engine::Input& input, Vec2 direction) {
    HeroControl::BaseInputControl* scheme = ActiveScheme();
    if (glm::length2(direction) == 0.0f || scheme == nullptr || scheme->IsPause) {
        Lift(input);
        return;
    }
    const bool swipe = HeroControl::BaseInputControl::IsSwipe(scheme->selectedControlType);
    Vec2 hero(0.0f);
    Vec2 ahead(0.0f);
    if (swipe && !SwipePoints(*scheme, direction, hero, ahead)) return;
    // A swipe that turns would come back near its start, where a drag no longer
    // follows the finger: the old finger lifts and a new one comes down on the hero.
    if (fingerDown_ && swipe && direction != fingerDirection_) Lift(input);
    if (!fingerDown_) {
        if (IsOtherFingerDown(input)) return;
        const Vec2 start = swipe ? hero : StickRestPoint();
        const engine::UISystem* ui = engine::UISystem::Of(GetEngine());
        // Over a panel the hero's control drops every touch of the frame.
        if (ui != nullptr && ui->IsPointerOverUI(start)) return;
        finger_ = finger_ == STEER_FINGER ? STEER_FINGER_OTHER : STEER_FINGER;
        input.FingerDown(finger_, start);
        fingerDown_ = true;
        fingerStart_ = start;
        fingerPosition_ = start;
    }
    // Sent with the down at once: the move follows it a frame later, so a key
    // let go at once still ends a drag, never a tap that would fire.
    const Vec2 target = swipe ? ahead : StickTarget(*scheme, direction);
    if (target != fingerPosition_) {
        input.FingerMove(finger_, target);
        fingerPosition_ = target;
    }
    fingerDirection_ = direction;
}

void DesktopControls::Lift(engine::Input& input) {
    if (!fingerDown_) return;
    input.FingerUp(finger_, fingerPosition_);
    fingerDown_ = false;
    fingerDirection_ = Vec2(0.0f);
}

}  // namespace Game
