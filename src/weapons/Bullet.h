#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "foundation/Enums.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace GameWeapons {

// A bullet: flies straight at constant speed in the physics step, kills what it
// hits through IDeath, leaves impact effects and disappears.
class Bullet : public engine::Component {
public:
    static constexpr float LIFE_TIME = 10.0f;
    static constexpr float OBSTACLE_EFFECT_TIME = 3.5f;
    static constexpr float ENEMY_EFFECT_TIME = 1.0f;
    static constexpr float SMOKE_TIME = 5.0f;
    static constexpr float EFFECT_NORMAL_OFFSET = 0.1f;

    engine::TemplateRef obstacleHitTemplate;
    engine::TemplateRef enemyHitTemplate;
    engine::TemplateRef destroyLightTemplate;
    engine::ParticleSystem* psBulletSmoke = nullptr;
    float cameraShakePower = 0.0f;
    engine::Vec3 explosionEffectCreateOffset{0.0f};
    engine::Color colorBulletFreezer{0.0f, 0.7f, 1.0f, 1.0f};
    Constants::WarSoundIndex explosionSound = Constants::WarSoundIndex::EXPLOSION_MEDIUM;
    engine::Vec3 velocity{0.0f};
    engine::Vec3 startPosition{0.0f};
    float range = 0.0f;

    Constants::BulletTypes BulletType = Constants::BulletTypes::NONE;
    bool IsStrongBullet = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    void SetBullet(engine::Collider* characterCollider, engine::Vec3 newVelocity, float newRange);
    // Changes the velocity alone: range keeps its current value, 0 by default, and no collider is
    // handed over.
    void SetBullet(engine::Vec3 newVelocity) { velocity = newVelocity; }

    // Raised exactly once per bullet: at its first hit, or when it ends without
    // one (out of range, out of time, destroyed with the battle).
    int AddFireAvailable(std::function<void()> callback);
    void RemoveFireAvailable(int id);

    bool IsFinished() const { return isFinished_; }

private:
    void RaiseFireAvailable();

    engine::Rigidbody* body_ = nullptr;
    engine::Collider* collider_ = nullptr;
    std::vector<std::pair<int, std::function<void()>>> fireAvailable_;
    int nextListenerId_ = 1;
    bool isFinished_ = false;
    bool isFireAvailableRaised_ = false;
};

}  // namespace GameWeapons
