#pragma once
#include <functional>
#include <vector>

#include "engine/core/Template.h"
#include "weapons/BaseGrenade.h"

namespace engine {
class Widget;
struct Collision;
}  // namespace engine

namespace HeroControl {
class WeaponControl;
}

namespace GameWeapons {

// A grenade: its fuse runs from the moment it is taken in hand; it explodes
// wherever it is then, even in the hand.
class GrenadeControl : public BaseGrenade {
public:
    static constexpr float IN_HAND_EXPLOSION_DROP = 2.5f;
    static constexpr float EFFECT_TIME = 3.0f;
    static constexpr float GROUND_DRAG = 5.0f;

    engine::TemplateRef impactEffectTemplate;
    uint32_t layerEnemy = 0;
    uint32_t layerObstacle = 0;
    float explodeTime = 4.0f;
    float impactRadius = 3.0f;
    // Fuse display: 0 at the start, 1 at the explosion.
    float counterFill = 0.0f;
    bool isGrounded = false;
    // The hero's armoury when the hero holds it: an explosion in hand costs a grenade.
    HeroControl::WeaponControl* weaponControlHero = nullptr;
    // Run once if the grenade explodes in the hand.
    std::vector<std::function<void()>> grenadeReset;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Explode();

    bool IsExploded() const { return isExploded_; }

private:
    void WarnEnemies();

    float elapsed_ = 0.0f;
    bool isWarned_ = false;
    bool isExploded_ = false;
};

}  // namespace GameWeapons
