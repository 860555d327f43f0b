#include "battle/BattleHeroLink.h"

#include "battle/AttackControl.h"
#include "battle/BattleHooks.h"
#include "battle/CameraControl.h"
#include "battle/CameraShake.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelFlashbang.h"
#include "battle/PanelGhostVisible.h"
#include "battle/PanelHeroHitEffect.h"
#include "battle/PanelJoystick.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWeaponSelect.h"
#include "data/HeroDataControl.h"
#include "engine/core/Object.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "hero/JoystickControl.h"
#include "hero/WeaponControl.h"

namespace Game {

using HeroControl::HeroHooks;

void BattleHeroLink::BindHeroHooks() {
    HeroHooks& hooks = HeroHooks::Get();
    hooks.cameraHeroDeath = [](HeroControl::Hero& hero) {
        CameraControl* cam = CameraControl::Instance();
        if (cam == nullptr) return;
        engine::Transform& body = hero.bodyCenter != nullptr ? *hero.bodyCenter : hero.GetTransform();
        cam->HeroDeath(body);
    };
    hooks.cameraShake = [](float power, float duration, bool isResetPosition) {
        if (CameraShake* shake = CameraShake::Instance()) shake->CreateShake(power, duration, isResetPosition);
    };
    hooks.heroDefeat = [] {
        if (AttackControl* attack = AttackControl::Instance()) attack->SetHeroDefeat(true);
    };
    hooks.showPanelDefeat = [] {
        if (PanelDefeat* panel = PanelDefeat::Instance()) panel->ShowPanelDefeat();
    };
    hooks.showHitEffect = [] {
        if (PanelHeroHitEffect* panel = PanelHeroHitEffect::Instance()) panel->ShowHitEffect();
    };
    hooks.enableFlashbang = [] {
        if (PanelFlashbang* panel = PanelFlashbang::Instance()) panel->EnableFlashbang();
    };
    hooks.showGhostButton = [] {
        if (PanelGhostVisible* panel = PanelGhostVisible::Instance()) panel->ShowButtonGhost();
    };
    // A won war is over for the hero too: no more input, no more hits.
    BattleHooks::Get().heroWarOver = [](engine::Object& hero) {
        if (auto* h = hero.GetComponent<HeroControl::Hero>()) h->WarOver();
    };
    if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->ConnectHeroHooks();
    if (PanelWeaponSelect* select = PanelWeaponSelect::Instance()) select->ConnectHeroHooks();
}

void BattleHeroLink::ArmHero(engine::Object& hero) {
    auto* joystick = hero.GetComponent<HeroControl::JoystickControl>();
    if (PanelJoystick* panel = PanelJoystick::Instance(); panel != nullptr && joystick != nullptr)
        panel->Connect(*joystick);
    auto* weapons = hero.GetComponent<HeroControl::WeaponControl>();
    if (weapons == nullptr) return;
    // The weapon control registered itself while it woke, before the doors were set.
    if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->WeaponControlHero = weapons;
    auto* heroControl = hero.GetComponent<HeroControl::Hero>();
    if (PanelWeaponSelect* select = PanelWeaponSelect::Instance(); select != nullptr && heroControl != nullptr) {
        // LoadValues takes over the arming here, so the return keeps the fallback below from
        // loading the magazines and choosing a weapon a second time.
        select->LoadValues(*heroControl);
        return;
    }
    weapons->LoadBulletsData();
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    // The slot index itself is passed on as the weapon index: with the slots NONE, NONE, gun the
    // loop activates 2 and stops. When all slots are NONE, nothing is made active here.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == Constants::WeaponTypesHero::NONE) continue;
        weapons->SetActiveWeapon(static_cast<int>(i));
        return;
    }
}

}  // namespace Game
