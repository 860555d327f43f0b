/*
 * Translates enemy events into animator parameters, layer weights and playback speed. Shots and
 * throws share one routine, and weapon changes and death share one layer fade; starting either
 * again stops its previous run. ChangeWeapon records the active weapon, which later decides the
 * motion that Shot plays. The animator may be absent, so each use of it is guarded.
 */
#include "enemies/EnemyAnimation.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "foundation/GameConstants.h"
#include "foundation/RND.h"

namespace EnemyControl {

using Constants::GamePlayConstants;
using Constants::WeaponTypesEnemy;

// An animator assigned beforehand is kept; the search is only a fallback.
void EnemyAnimation::Awake() {
    if (anim == nullptr) anim = GetGameObject().GetComponentInChildren<engine::Animator>(true);
}

// The run clip plays at its normal rate when speed equals the factor; twice that speed gives a
// multiplier of 2.
void EnemyAnimation::SetAnimationRunMultipler(float speed) {
    if (anim != nullptr)
        anim->SetFloat("RunMultipler", speed / GamePlayConstants::ANIM_RUN_MULTIPLIER_FACTOR);
}

void EnemyAnimation::SetMultishot(bool isMultishot) {
    if (anim != nullptr) anim->SetBool("IsMultishot", isMultishot);
}

void EnemyAnimation::Move(bool isRun) {
    if (anim != nullptr) anim->SetBool("IsRun", isRun);
}

void EnemyAnimation::SetInjured(bool isInjured) {
    if (anim != nullptr) anim->SetBool("IsInjured", isInjured);
}

// Thawing sets the speed to 1, not to whatever it was before the freeze.
void EnemyAnimation::FreezeEnemy(bool isFrozen) {
    if (anim != nullptr) anim->speed = isFrozen ? 0.0f : 1.0f;
}

void EnemyAnimation::Shot() {
    StartShotMotion(activeWeaponType);
}

// The grenade is passed directly and activeWeaponType is left alone, so the next Shot still uses
// the gun's motion.
void EnemyAnimation::ThrowGrenade() {
    StartShotMotion(WeaponTypesEnemy::GRENADE);
}

void EnemyAnimation::StartShotMotion(WeaponTypesEnemy weaponType) {
    // Without this stop, the end of an earlier shot would clear IsShot in the middle of the new
    // one.
    StopRoutine(corShotAnimate);
    corShotAnimate = StartRoutine(ShotAnimate(weaponType));
}

void EnemyAnimation::ResetBody() {
    if (enemyBody != nullptr) enemyBody->SetLocalPosition(engine::Vec3(0.0f));
}

// Plays one shot or throw, waits for it to end, then lowers IsShot. The body is put back to its
// local origin at both ends, because a run stopped by a newer shot never reaches its own final
// reset.
engine::Routine EnemyAnimation::ShotAnimate(WeaponTypesEnemy weaponType) {
    ResetBody();
    float wait = GamePlayConstants::HERO_SHOT_WAIT_TIME;
    switch (weaponType) {
        case WeaponTypesEnemy::HAND_GUN:
            if (anim != nullptr) {
                anim->SetBool("IsShot", true);
                anim->Play("Hand Gun Shot", static_cast<int>(Constants::EnemyAnimationLayers::HAND_GUN),
                           0.0f);
            }
            break;
        case WeaponTypesEnemy::MACHINE_GUN:
        case WeaponTypesEnemy::SNIPER_GUN:
        case WeaponTypesEnemy::FREEZE_GUN:
        case WeaponTypesEnemy::LOCKER_GUN:
        case WeaponTypesEnemy::FLASHBANG_GUN:
            if (anim != nullptr) {
                anim->SetBool("IsShot", true);
                anim->Play("Machine Gun Shot", static_cast<int>(Constants::EnemyAnimationLayers::MACHINE_GUN),
                           0.0f);
            }
            break;
        case WeaponTypesEnemy::GRENADE:
            if (anim != nullptr) {
                // Clears a trigger left pending by an earlier throw, so that only the new one
                // counts.
                anim->ResetTrigger("IsGrenadeThrow");
                anim->SetTrigger("IsGrenadeThrow");
            }
            wait = GamePlayConstants::THROW_GRENADE_RELEASE_TIME;
            break;
        default:
            break;
    }
    co_await engine::WaitSeconds(wait);
    if (anim != nullptr) anim->SetBool("IsShot", false);
    ResetBody();
}

void EnemyAnimation::ChangeWeapon(Constants::EnemyAnimationLayers targetLayer, WeaponTypesEnemy activeWeapon,
                                  bool isWithoutAnimate) {
    // Stored before the early return, so Shot picks the right motion even when the change is made
    // without a fade.
    activeWeaponType = activeWeapon;
    if (isWithoutAnimate) return;
    StopRoutine(corChangeAnimationLayer);
    corChangeAnimationLayer = StartRoutine(ChangeAnimationLayer(static_cast<int>(targetLayer)));
}

// Fades the target layer in while the others with any weight fade out: at w = 0.25 the target has
// 0.25 and the old layer 0.75. Layers already at zero stay there, and layer 0 is never touched.
engine::Routine EnemyAnimation::ChangeAnimationLayer(int targetLayer) {
    float w = 0.0f;
    while (w < 1.0f) {
        // The cap keeps a long frame from pushing the weight past 1 and the outgoing layers below
        // 0.
        w = std::min(1.0f, w + LAYER_FADE_SPEED * GetTime().deltaTime);
        // Frame times are floats: a fade done to within rounding is done, on time.
        if (1.0f - w < FADE_ROUNDING) w = 1.0f;
        if (anim != nullptr) {
            for (int layer = 1; layer < anim->LayerCount(); ++layer) {
                if (layer == targetLayer) {
                    anim->SetLayerWeight(layer, w);
                } else if (anim->GetLayerWeight(layer) > 0.0f) {
                    anim->SetLayerWeight(layer, 1.0f - w);
                }
            }
        }
        // The last pass does not wait, so the routine ends in the same frame in which the target
        // reaches full weight.
        if (w < 1.0f) co_await engine::WaitNextFrame();
    }
}

// Passes the current weapon back in, so only the layer changes; any weapon fade still running is
// stopped and replaced by the fade to the death layer.
void EnemyAnimation::Death() {
    ChangeWeapon(Constants::EnemyAnimationLayers::DEATH, activeWeaponType, false);
    // One of two falls, drawn per enemy.
    const int fall = RND::GetInt(0, 1, true);
    if (anim == nullptr) return;
    anim->SetFloat("DeathRandom", static_cast<float>(fall));
    anim->SetBool("IsDeath", true);
}

}  // namespace EnemyControl
