#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "hero/BulletData.h"

namespace engine {
class Object;
}

namespace GameWeapons {

// One freeze-circle use: a rocket comes in at 45 degrees onto the tapped point and
// leaves a freeze area where it lands.
class IceRocket : public engine::Component {
public:
    static constexpr float ROCKET_REMOVE_TIME = 3.0f;
    static constexpr float GROUND_RAY_LENGTH = 100.0f;

    engine::TemplateRef iceRocketTemplate;
    engine::TemplateRef freezeAreaTemplate;
    float createHeight = 10.0f;
    float speedRocket = 10.0f;
    uint32_t layerGround = 0;
    engine::Object* rocket = nullptr;
    HeroControl::BulletData Bullet_Data;
    engine::Vec3 landingPoint{0.0f};
    bool isLanded = false;

    void Awake() override;
    void Start() override;
    void CreateRocket();
    void LaunchRocket() { CreateRocket(); }
    void CreateFreezeArea(engine::Vec3 targetPos);

private:
    engine::Routine Flight();
};

}  // namespace GameWeapons
