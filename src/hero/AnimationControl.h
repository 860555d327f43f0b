#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/Enums.h"

namespace engine {
class Animator;
class Transform;
}

namespace HeroControl {

class BaseInputControl;

// Drives the hero's animator: running, the shot of the weapon in hand, the blend
// between the per-weapon layers and death.
class AnimationControl : public engine::Component {
public:
    static constexpr float LAYER_BLEND_SPEED = 10.0f;

    // The visible body; its local position is reset around every shot. Null: this object.
    engine::Transform* heroBody = nullptr;
    Constants::WeaponTypesHero activeWeaponType = Constants::WeaponTypesHero::KNIFE;
    bool isGrenadeReady = false;
    float moveSpeedDefault = 0.0f;

    void Awake() override;
    void Start() override;

    void Move(bool isMove);
    void Shot();
    void ChangeWeapon(Constants::HeroAnimationLayers targetLayer, Constants::WeaponTypesHero activeWeapon,
                      bool isWithoutAnimate);
    void HeroDeath();
    void GrenadeReset();
    void SetMoveSpeedDefault();
    void SetAnimationRunMultipler(float speed);
    void SetFastWalk(bool isFastWalk);
    void SetFreezeHero(bool isFreeze, float freezeMultipler);

    engine::Animator* GetAnimator() const { return animator_; }
    bool IsShotRunning() const { return IsRunning(shotRoutine_); }

private:
    engine::Routine ShotRoutine();
    engine::Routine BlendRoutine(int targetLayer);
    void ResetBody();

    engine::Animator* animator_ = nullptr;
    BaseInputControl* inputControl_ = nullptr;
    engine::RoutineHandle shotRoutine_;
    engine::RoutineHandle blendRoutine_;
};

}  // namespace HeroControl
