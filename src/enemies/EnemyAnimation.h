#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/Enums.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace EnemyControl {

// Drives the enemy's animator through a handful of named parameters, plays the
// shot and throw motions and cross-fades the weapon layers.
class EnemyAnimation : public engine::Component {
public:
    // A layer fade takes 1 / this many seconds.
    static constexpr float LAYER_FADE_SPEED = 10.0f;
    static constexpr float FADE_ROUNDING = 1e-5f;

    void Awake() override;

    void SetAnimationRunMultipler(float speed);
    void SetMultishot(bool isMultishot);
    void Move(bool isRun);
    void Shot();
    void ThrowGrenade();
    void ChangeWeapon(Constants::EnemyAnimationLayers targetLayer, Constants::WeaponTypesEnemy activeWeapon,
                      bool isWithoutAnimate);
    void SetInjured(bool isInjured);
    void Death();
    void FreezeEnemy(bool isFrozen);

    // The model, put back in place around every shot motion.
    engine::Transform* enemyBody = nullptr;
    engine::Animator* anim = nullptr;
    Constants::WeaponTypesEnemy activeWeaponType = Constants::WeaponTypesEnemy::HAND_GUN;
    engine::RoutineHandle corShotAnimate;
    engine::RoutineHandle corChangeAnimationLayer;

private:
    void StartShotMotion(Constants::WeaponTypesEnemy weaponType);
    engine::Routine ShotAnimate(Constants::WeaponTypesEnemy weaponType);
    engine::Routine ChangeAnimationLayer(int targetLayer);
    void ResetBody();
};

}  // namespace EnemyControl
