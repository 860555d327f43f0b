#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/PartTint.h"
#include "foundation/Enums.h"
#include "weapons/IDeath.h"

namespace engine {
class Material;
class MeshRenderer;
class Object;
class Transform;
}  // namespace engine

namespace HeroControl {

class AnimationControl;
class BaseInputControl;
class Movement;
class WeaponControl;

// The player's soldier: lives, the reaction to every kind of hit, bonuses and death.
class Hero : public engine::Component, public GameWeapons::IDeath {
public:
    // Movement::SetFreezeHero multiplies the default walking speed by such a factor: a speed of 4
    // becomes 2 with 0.5 and 1.4 with 0.35.
    static constexpr float FIRST_FREEZE_MULTIPLER = 0.5f;
    static constexpr float NEXT_FREEZE_MULTIPLER = 0.35f;

    engine::Object* skinBody = nullptr;
    engine::Object* skinHead = nullptr;
    engine::Object* fastWalkEffect = nullptr;
    engine::Object* shieldEffect = nullptr;
    engine::Object* freezeEffect = nullptr;
    engine::Transform* bodyCenter = nullptr;
    int SeeEnemyCount = 0;
    BaseInputControl* inputControl = nullptr;
    Movement* movement = nullptr;
    AnimationControl* animationControl = nullptr;
    WeaponControl* weaponControl = nullptr;
    // The body parts tinted by a freeze, held weakly: parts come and go.
    engine::PartTint paint;
    // Channels run from 0 to 1, so the green value 185 is divided by 255 and becomes about 0.725.
    engine::Color freezeColor{0.0f, 185.0f / 255.0f, 1.0f, 1.0f};
    int lifeCount = 0;
    bool isShieldActive = false;
    // The neutral value 1 leaves the walking speed unscaled.
    float freezeMultipler = 1.0f;
    bool isFastWalkEnable = false;
    bool isWarOver = false;
    bool IsDeath = false;
    bool IsTutorial = false;
    bool IsAreaInSmoke = false;
    bool IsDontAffectSpecialBullets = false;
    bool isStrongBullet = false;

    void Awake() override;
    void Start() override;

    void Death(Constants::BulletTypes bulletType) override;
    void BonusEnable(Constants::BonusTypes bonusType, int grenadeCount);
    void WarOver();

    void SetBonusFastWalk(bool isEnable);
    void DisableFastWalk() { SetBonusFastWalk(false); }
    void SetBonusShield(bool isEnable);
    void SetStrongBullet(bool isEnable);
    void DisableStrongBullet() { SetStrongBullet(false); }
    void SetFreezeAll(bool isEnable);
    void SetBonusGrenade(int grenadeCount);
    void SetFreezeHero();
    void UnfreezeHero();

    engine::MeshRenderer* GetSkinBodyMeshRenderer() const;
    engine::MeshRenderer* GetSkinHeadMeshRenderer() const;
    // The point enemy sight and aiming tests use: the position raised by 1.
    engine::Vec3 PhysicControlPoint() const;
};

}  // namespace HeroControl
