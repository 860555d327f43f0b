#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "hero/BulletData.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace GameWeapons {

// The ice disc where an ice rocket lands: freezes the enemies inside it once.
class IceRocketFreezeArea : public engine::Component {
public:
    static constexpr float FADE_IN_TIME = 0.1f;

    engine::Object* iceGround = nullptr;
    engine::ParticleSystem* psIceParts = nullptr;
    engine::ParticleSystem* psSmokeLoop = nullptr;
    uint32_t layerEnemy = 0;
    float effectRadius = 6.0f;
    float effectDuration = 5.0f;
    // The disc's alpha cutoff as it shows and melts.
    float cutoff = 0.0f;

    void Awake() override;
    void SetFreezeArea(const HeroControl::BulletData& bulletData);
    void SetParticleSystems();

private:
    engine::Routine IceGround();
    void Freeze();
};

}  // namespace GameWeapons
