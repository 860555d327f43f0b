#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/PartTint.h"
#include "enemies/Features.h"
#include "foundation/AIConstants.h"
#include "foundation/Enums.h"
#include "weapons/IDeath.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine
namespace HeroControl {
class Hero;
}
namespace Game {
class AreaControl;
}
namespace AStar {
class Grid;
}

namespace EnemyControl {

class ActionCancel;
class ActionControl;
class ActionFinish;
class DecideImplementation;
class EnemyActions;
class EnemyAnimation;
class EnemyMovement;
class ThreadControl;
class WeaponControl;

// Root of one enemy soldier: its kind's values, the look at the hero, the
// think -> decide -> act cycle of its frame update, hits (injury and death),
// freezing and visibility. Every kind behaves through `enemyType`; the kind
// classes only exist so that a template names what it is.
class BaseEnemy : public engine::Component, public GameWeapons::IDeath {
public:
    static constexpr float INJURED_ICON_HIDE_TIME = 0.15f;
    static constexpr float BODY_REMOVE_DELAY = 2.0f;
    static constexpr float BODY_SINK_DEPTH = 2.0f;
    static constexpr float BODY_SINK_SPEED = 2.5f;

    Features F;
    Constants::EnemyTypes enemyType = Constants::EnemyTypes::ROOKIE;
    uint32_t layerObstacle = 0;
    float CONTROL_DURATION = Constants::AIConstants::ENEMY_CONTROL_DURATION;
    Constants::BonusTypes Bonus = Constants::BonusTypes::NONE;
    engine::Object* injuredIcon = nullptr;
    // The hit target of the hero's bullets; switched off at death.
    engine::Collider* bodyCollider = nullptr;
    engine::Color freezeColor{0.0f, 185.0f / 255.0f, 1.0f, 1.0f};
    bool IsPause = false;
    bool IsDeath = false;
    bool IsShowInvisibleEnabled = false;

    HeroControl::Hero* hero = nullptr;
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;

    // The cooperating components of this enemy, found on wake.
    DecideImplementation* decideImplementation = nullptr;
    ActionControl* actionControl = nullptr;
    ActionCancel* actionCancel = nullptr;
    ActionFinish* actionFinish = nullptr;
    EnemyActions* enemyActions = nullptr;
    ThreadControl* threadControl = nullptr;
    EnemyMovement* enemyMovement = nullptr;
    WeaponControl* weaponControl = nullptr;
    EnemyAnimation* enemyAnimation = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The kind-, difficulty- and country-dependent values.
    void LoadData();
    // Starts a decision: the request goes to the AI through the action queue.
    void Think();

    void Death(Constants::BulletTypes bulletType) override;
    void HealEnemy();
    void FreezeEnemy(float freezeDuration);
    void UnFreezeEnemy();
    void SetVisiblity(bool isVisible);
    void SetInjured(bool isInjured, bool isForceHide);
    // One look at the hero: sight, memory and the ghost's visibility. Runs every
    // CONTROL_DURATION from the first frame until death, injured or not.
    void HeroWatch();
    void FinishRemember();

    bool IsInjured() const { return isInjured_; }
    bool IsVisibleStatus() const { return visibleStatus_; }
    // The eye point of every sight test.
    engine::Vec3 PhysicControlPoint() const;
    bool IsTargetInFOW(const engine::Vec3& target) const;

private:
    void Die();
    void DropBonus();
    void UpdateInjuredIcon();
    void UpdateBodyRemoval();
    void LoseSight();
    // Turns at once to face the hero, upright.
    void LookToHero();
    void ApplyGhostVisibility();

    // Each part's paint, for the thaw; parts come and go (a grenade in the hand).
    engine::PartTint paint_;
    bool isInjured_ = false;
    bool visibleStatus_ = true;
    bool isVisible_ = true;
    engine::Ref<engine::Object> heroObject_;
    float iconHideElapsed_ = -1.0f;  // < 0: the icon is not shrinking
    bool isSinking_ = false;
    engine::Vec3 sinkTarget_{0.0f};
};

}  // namespace EnemyControl
