/*
 * Turns hero actions into animator parameters, state plays and layer weights, and tells the input
 * component when a shot is over. A shot runs as a routine that starts the weapon's animation,
 * waits, then clears the shooting flags that hold the hero in place. A weapon change records the
 * weapon for the next shot and can fade the animator to another layer in a second routine.
 * Restarting either routine stops the previous run first, so two shots or two fades do not
 * compete. Run speed is derived from the hero's stored speed, which Start must load before the
 * fast walk or freeze scaling means anything.
 */
#include "hero/AnimationControl.h"

#include "data/HeroDataControl.h"
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "foundation/Constants.h"
#include "foundation/RND.h"
#include "hero/BaseInputControl.h"

namespace HeroControl {

using Constants::GamePlayConstants;
using Constants::HeroAnimationLayers;
using Constants::WeaponTypesHero;

// Without an assigned body the hero's own transform stands in, which ResetBody recognises and
// leaves alone.
void AnimationControl::Awake() {
    animator_ = GetGameObject().GetComponentInChildren<engine::Animator>(true);
    if (heroBody == nullptr) heroBody = &GetTransform();
}

// Waits for Start because the input schemes switch themselves on or off in their Awake. If several
// are still enabled, the last one in the list is used.
void AnimationControl::Start() {
    for (BaseInputControl* c : GetGameObject().GetComponents<BaseInputControl>()) {
        if (c->Enabled()) inputControl_ = c;
    }
    SetMoveSpeedDefault();
}

void AnimationControl::SetMoveSpeedDefault() {
    // The stored speed is cast to float before the division, so the fraction is kept.
    moveSpeedDefault = static_cast<float>(GameData::HeroDataControl::Instance().HERO_DATA.SPEED_CURRENT) /
                       Constants::GameConstants::I2F;
    SetAnimationRunMultipler(moveSpeedDefault);
}

void AnimationControl::SetAnimationRunMultipler(float speed) {
    if (animator_ != nullptr) {
        animator_->SetFloat("RunMultipler", speed / GamePlayConstants::ANIM_RUN_MULTIPLIER_FACTOR);
    }
}

// Scales from moveSpeedDefault and not from the current value, so repeated calls do not stack: a
// default of 5 gives 10 however often it is enabled.
void AnimationControl::SetFastWalk(bool isFastWalk) {
    SetAnimationRunMultipler(isFastWalk ? 2.0f * moveSpeedDefault : moveSpeedDefault);
}

// Writes the same animator value as SetFastWalk, so the later call of the two wins. Ending a
// freeze sets the plain default speed, even if a fast walk was showing.
void AnimationControl::SetFreezeHero(bool isFreeze, float freezeMultipler) {
    SetAnimationRunMultipler(isFreeze ? freezeMultipler * moveSpeedDefault : moveSpeedDefault);
}

void AnimationControl::Move(bool isMove) {
    if (animator_ != nullptr) animator_->SetBool("IsRun", isMove);
}

// Skips the case where the body is the hero's own transform, since zeroing that would move the
// hero itself and not just its visible model.
void AnimationControl::ResetBody() {
    if (heroBody != nullptr && heroBody != &GetTransform()) heroBody->SetLocalPosition(engine::Vec3(0.0f));
}

// Stopping the earlier run keeps its delayed cleanup from clearing the shooting flags in the
// middle of the new shot.
void AnimationControl::Shot() {
    StopRoutine(shotRoutine_);
    shotRoutine_ = StartRoutine(ShotRoutine());
}

// Each path must end by clearing IsShooting, because BaseInputControl sets it before the shot and
// the hero is not moveable while it stands.
engine::Routine AnimationControl::ShotRoutine() {
    ResetBody();
    float wait = GamePlayConstants::HERO_SHOT_WAIT_TIME;
    auto play = [this](const char* state, HeroAnimationLayers layer) {
        if (animator_ == nullptr) return;
        animator_->SetBool("IsShot", true);
        int index = static_cast<int>(layer);
        // A state missing from the layer is skipped, yet IsShot stays set and the routine still
        // waits and cleans up. The 0.0f restarts the state from its beginning, so quick shots
        // replay it.
        if (animator_->HasState(index, state)) animator_->Play(state, index, 0.0f);
    };
    switch (activeWeaponType) {
        case WeaponTypesHero::KNIFE:
            if (animator_ != nullptr) {
                animator_->SetFloat("KnifeAttackRandom", static_cast<float>(RND::GetInt(0, 1, true)));
            }
            play("Knife Attack", HeroAnimationLayers::KNIFE);
            wait = GamePlayConstants::HERO_KNIFE_ATTACK_WAIT_TIME;
            break;
        case WeaponTypesHero::HAND_GUN:
            play("Hand Gun Shot", HeroAnimationLayers::HAND_GUN);
            break;
        case WeaponTypesHero::MACHINE_GUN:
            play("Machine Gun Shot", HeroAnimationLayers::MACHINE_GUN);
            break;
        case WeaponTypesHero::SHOT_GUN:
            play("Shot Gun Shot", HeroAnimationLayers::SHOT_GUN);
            break;
        case WeaponTypesHero::GAUSS_GUN:
            play("Gauss Gun Shot", HeroAnimationLayers::GAUSS_GUN);
            break;
        case WeaponTypesHero::GRENADE:
            if (isGrenadeReady) {
                if (animator_ != nullptr) {
                    // Clears a throw trigger that may still be pending from before, so that one
                    // throw is requested.
                    animator_->ResetTrigger("IsGrenadeThrow");
                    animator_->SetTrigger("IsGrenadeThrow");
                }
                // The next grenade tap has to take one in hand again. IsGrenadeThrow blocks
                // further shots and movement until the release time has passed.
                isGrenadeReady = false;
                if (inputControl_ != nullptr) inputControl_->IsGrenadeThrow = true;
                wait = GamePlayConstants::THROW_GRENADE_RELEASE_TIME;
            } else {
                // The first tap only takes the grenade in hand.
                isGrenadeReady = true;
                // Nothing was thrown, so the hero is freed at once and the shared wait and cleanup
                // below are skipped.
                if (inputControl_ != nullptr) inputControl_->IsShooting = false;
                co_return;
            }
            break;
        case WeaponTypesHero::MINE:
            // A zero wait skips the suspension below, so laying a mine goes straight to the
            // cleanup.
            wait = 0.0f;
            break;
        // Other weapons play no state here but still hold the hero for the normal shot wait.
        default:
            break;
    }
    if (wait > 0.0f) co_await engine::WaitSeconds(wait);
    if (inputControl_ != nullptr) inputControl_->IsGrenadeThrow = false;
    if (animator_ != nullptr) animator_->SetBool("IsShot", false);
    ResetBody();
    if (inputControl_ != nullptr) inputControl_->IsShooting = false;
}

// The weapon is recorded even without animation; in that case the layer weights and any fade in
// progress are left as they are.
void AnimationControl::ChangeWeapon(HeroAnimationLayers targetLayer, WeaponTypesHero activeWeapon,
                                    bool isWithoutAnimate) {
    activeWeaponType = activeWeapon;
    if (isWithoutAnimate) return;
    StopRoutine(blendRoutine_);
    blendRoutine_ = StartRoutine(BlendRoutine(static_cast<int>(targetLayer)));
}

// Fades the target layer in while the others fade out, starting from zero on each call. With a
// frame time of 0.025 s, w grows by 10 * 0.025 = 0.25 per step, so the fade takes four steps,
// about 0.1 s.
engine::Routine AnimationControl::BlendRoutine(int targetLayer) {
    float w = 0.0f;
    while (w < 1.0f) {
        // The cap makes the last step land on exactly 1, which leaves the other layers at exactly
        // 0.
        w = std::min(1.0f, w + LAYER_BLEND_SPEED * GetTime().deltaTime);
        if (animator_ != nullptr) {
            // Starts at 1, so the weight of layer 0 is not changed by a fade.
            for (int layer = 1; layer < animator_->LayerCount(); ++layer) {
                if (layer == targetLayer) {
                    animator_->SetLayerWeight(layer, w);
                } else if (animator_->GetLayerWeight(layer) > 0.0f) {
                    // Only layers that are still visible are faded, so one at zero is not raised
                    // by the 1 - w of the early steps.
                    animator_->SetLayerWeight(layer, 1.0f - w);
                }
            }
        }
        if (w < 1.0f) co_await engine::WaitNextFrame();
    }
}

void AnimationControl::HeroDeath() {
    // Passes the current weapon back in, so only the layer changes and activeWeaponType keeps its
    // value.
    ChangeWeapon(HeroAnimationLayers::DEATH, activeWeaponType, false);
    if (animator_ != nullptr) {
        animator_->SetFloat("DeathRandom", static_cast<float>(RND::GetInt(0, 1, true)));
        animator_->SetBool("IsDeath", true);
    }
}

// Puts a readied grenade away, so the next grenade shot starts again with taking it in hand.
void AnimationControl::GrenadeReset() {
    isGrenadeReady = false;
    if (inputControl_ != nullptr) inputControl_->IsShooting = false;
}

}  // namespace HeroControl
