#include "hero/Hero.h"

#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Constants.h"
#include "foundation/DebugC.h"
#include "hero/AnimationControl.h"
#include "hero/BaseInputControl.h"
#include "hero/HeroHooks.h"
#include "hero/Movement.h"
#include "hero/WeaponControl.h"

namespace HeroControl {

using Constants::BonusConstants;
using Constants::BonusTypes;
using Constants::BulletTypes;
using Constants::GamePlayConstants;
using Constants::WarSoundIndex;

namespace {
// Effects are optional, so a hero without one assigned still gets the bonus itself.
void Show(engine::Object* effect, bool isShow) {
    if (effect != nullptr) effect->SetActive(isShow);
}
}  // namespace

void Hero::Awake() {
    // An early pick, since a scheme whose Awake has not run yet may still be enabled. Start
    // chooses again and keeps this one only if it finds none enabled.
    for (BaseInputControl* c : GetGameObject().GetComponents<BaseInputControl>()) {
        if (c->Enabled()) inputControl = c;
    }
    movement = GetComponent<Movement>();
    animationControl = GetComponent<AnimationControl>();
    weaponControl = GetComponent<WeaponControl>();
}

void Hero::Start() {
    // The schemes decide in their own Awake which one stays on.
    for (BaseInputControl* c : GetGameObject().GetComponents<BaseInputControl>()) {
        if (c->Enabled()) inputControl = c;
    }
    lifeCount = GameData::HeroDataControl::Instance().GetHeroLifeCurrent();
    HeroHooks::Call(HeroHooks::Get().setLifeText, lifeCount);
}

// Handles every hit, not just the fatal one. With a life count of 2 and no shield, the first
// ordinary hit leaves 1 and the second reaches 0 and ends the war in defeat.
void Hero::Death(BulletTypes bulletType) {
    if (IsDeath || IsTutorial || isWarOver) return;
    HeroHooks& hooks = HeroHooks::Get();
    switch (bulletType) {
        case BulletTypes::FREEZER:
            if (IsDontAffectSpecialBullets) return;
            if (isFastWalkEnable) {
                // The fast walk takes the freeze.
                CancelInvoke("DisableFastWalk");
                // The pending end of the fast walk was cancelled because it ends here. The hero
                // returns to normal speed and is not frozen by this bullet.
                SetBonusFastWalk(false);
                return;
            }
            // A further freezing hit restarts the countdown, so the freeze lasts its full time
            // from the latest hit.
            CancelInvoke("UnfreezeHero");
            Invoke("UnfreezeHero", GamePlayConstants::HERO_FREEZE_TIME, [this] { UnfreezeHero(); });
            SetFreezeHero();
            return;
        case BulletTypes::FLASHBANG:
            if (IsDontAffectSpecialBullets) return;
            HeroHooks::PlayWarSound(WarSoundIndex::FALSHBANG_EFFECT, 1.0f, 1.0f);
            HeroHooks::Call(hooks.enableFlashbang);
            return;
        case BulletTypes::LOCKER:
            if (IsDontAffectSpecialBullets) return;
            HeroHooks::Call(hooks.lockWeapons);
            HeroHooks::Call(hooks.sendEnemiesHeroLocked, true);
            return;
        default:
            break;
    }
    // Reached by ordinary bullets only, so a special bullet leaves the shield up. The shield
    // absorbs one whole hit, and the life count does not change.
    if (isShieldActive) {
        isShieldActive = false;
        SetBonusShield(false);
        return;
    }
    lifeCount -= 1;
    HeroHooks::Call(hooks.setLifeText, lifeCount);
    HeroHooks::Call(hooks.showHitEffect);
    if (lifeCount <= 0) {
        HeroHooks::PlayWarSound(WarSoundIndex::DEATH);
        // Set before the calls below, so a further hit returns at the top and the defeat sequence
        // is not started twice.
        IsDeath = true;
        // Input stops before the death animation starts, because stopping also ends the steering
        // that could still set the running state.
        if (inputControl != nullptr) inputControl->WarOver();
        if (animationControl != nullptr) animationControl->HeroDeath();
        HeroHooks::Call(hooks.weaponSelectHeroDeath);
        HeroHooks::Call(hooks.cameraHeroDeath, *this);
        HeroHooks::Call(hooks.heroDefeat);
        HeroHooks::Call(hooks.showPanelDefeat);
    }
    Vossil::DebugC::Log("Hero", "Hero DEATH!");
}

void Hero::BonusEnable(BonusTypes bonusType, int grenadeCount) {
    switch (bonusType) {
        case BonusTypes::SHIELD:
            SetBonusShield(true);
            break;
        case BonusTypes::FAST_WALK:
            SetBonusFastWalk(true);
            // Picking up the bonus again while it runs replaces the old end time and does not add
            // to it.
            CancelInvoke("DisableFastWalk");
            Invoke("DisableFastWalk", BonusConstants::FAST_WALK_ACTIVE_TIME, [this] { DisableFastWalk(); });
            break;
        case BonusTypes::FREEZE_ALL:
            // No delayed call is needed here, because the duration is handed to the hook.
            SetFreezeAll(true);
            break;
        case BonusTypes::STRONG_BULLET:
            SetStrongBullet(true);
            CancelInvoke("DisableStrongBullet");
            Invoke("DisableStrongBullet", BonusConstants::HERO_STRONG_BULLET_TIME, [this] { DisableStrongBullet(); });
            break;
        case BonusTypes::GHOST_EYE:
            HeroHooks::PlayWarSound(WarSoundIndex::BONUS_GHOST_EYE, 0.7f, 1.8f);
            HeroHooks::Call(HeroHooks::Get().showGhostButton);
            break;
        case BonusTypes::GRENADE:
            SetBonusGrenade(grenadeCount);
            break;
        default:
            break;
    }
}

// Sound, effect and flag change together. The flag is what Death tests, so showing the effect
// alone would protect nothing.
void Hero::SetBonusShield(bool isEnable) {
    HeroHooks::PlayWarSound(isEnable ? WarSoundIndex::BONUS_SHIELD_ENABLE : WarSoundIndex::BONUS_SHIELD_DISABLE);
    Show(shieldEffect, isEnable);
    isShieldActive = isEnable;
}

void Hero::SetBonusFastWalk(bool isEnable) {
    if (isEnable) {
        HeroHooks::PlayWarSound(WarSoundIndex::BONUS_FASTWALK);
        // A fast walk ends a freeze.
        CancelInvoke("UnfreezeHero");
        // Must come before the fast walk is applied below: ending a freeze sets the run animation
        // to the default speed and would undo the doubling. With a default of 5, this order gives
        // 5 and then 10. It also runs when there is no freeze, where it only restores normal
        // values.
        UnfreezeHero();
    }
    isFastWalkEnable = isEnable;
    Show(fastWalkEffect, isEnable);
    if (movement != nullptr) movement->SetFastWalk(isEnable);
    if (animationControl != nullptr) animationControl->SetFastWalk(isEnable);
}

// The sound plays both when the bonus starts and when it ends. The flag is copied to the weapon
// control, so both must change through this method.
void Hero::SetStrongBullet(bool isEnable) {
    HeroHooks::PlayWarSound(WarSoundIndex::BONUS_STRONG_BULLET);
    isStrongBullet = isEnable;
    if (weaponControl != nullptr) weaponControl->IsStrongBullet = isEnable;
}

// Switching off does nothing, since only the start of this bonus is handled here.
void Hero::SetFreezeAll(bool isEnable) {
    if (!isEnable) return;
    HeroHooks::PlayWarSound(WarSoundIndex::BONUS_FREEZE_ALL);
    HeroHooks::Call(HeroHooks::Get().freezeAllEnemies, BonusConstants::FREEZE_ALL_EFFECT_DURATION);
}

void Hero::SetBonusGrenade(int grenadeCount) {
    if (weaponControl != nullptr) weaponControl->AddGrenade(grenadeCount);
}

void Hero::SetFreezeHero() {
    freezeMultipler = freezeMultipler == 1.0f ? FIRST_FREEZE_MULTIPLER : NEXT_FREEZE_MULTIPLER;
    Show(freezeEffect, true);
    if (movement != nullptr) movement->SetFreezeHero(true, freezeMultipler);
    if (animationControl != nullptr) animationControl->SetFreezeHero(true, freezeMultipler);
    paint.Tint(GetGameObject(), freezeColor);
}

void Hero::UnfreezeHero() {
    Show(freezeEffect, false);
    if (movement != nullptr) movement->SetFreezeHero(false, 1.0f);
    if (animationControl != nullptr) animationControl->SetFreezeHero(false, 1.0f);
    freezeMultipler = 1.0f;
    paint.Restore();
}

// The flag makes Death ignore later hits, so bullets still in flight cannot turn a finished war
// into a defeat.
void Hero::WarOver() {
    isWarOver = true;
    if (inputControl != nullptr) inputControl->WarOver();
    // Called directly as well, so the run animation stops even when no input scheme was found.
    if (animationControl != nullptr) animationControl->Move(false);
}

// Returns null both when no body is assigned and when the body has no renderer of its own, so
// callers must check.
engine::MeshRenderer* Hero::GetSkinBodyMeshRenderer() const {
    return skinBody != nullptr ? skinBody->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::MeshRenderer* Hero::GetSkinHeadMeshRenderer() const {
    return skinHead != nullptr ? skinHead->GetComponent<engine::MeshRenderer>() : nullptr;
}

// One unit above the hero's position: a hero at (2, 0, 3) gives (2, 1, 3). The offset is along the
// world's y axis and does not follow the hero's rotation.
engine::Vec3 Hero::PhysicControlPoint() const { return GetTransform().Position() + engine::Vec3(0.0f, 1.0f, 0.0f); }

}  // namespace HeroControl
