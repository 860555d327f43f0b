#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace GameWeapons {

// One missile rain: drops its rockets one by one around the tapped point, then goes.
class MissileCreator : public engine::Component {
public:
    static constexpr int TARGET_TRIES = 30;
    static constexpr float MAX_INTERVAL = 0.5f;

    engine::TemplateRef rocketTemplate;
    int missileCount = 0;
    float missileCreateHeight = 30.0f;
    float missileSpeed = 60.0f;
    float targetCreateRadius = 6.0f;

    void Awake() override;
    void CreateMissiles(engine::Vec3 targetPos, int count);
    engine::Vec3 GetMissileTarget(engine::Vec3 targetPos) const;

private:
    engine::Routine Drop(engine::Vec3 targetPos);
};

}  // namespace GameWeapons
