/*
 * Flies a rocket down to the ground below its starting point and puts a freeze area where it
 * lands. Start launches the flight routine, which finds the landing point, moves the rocket a step
 * each frame and, on arrival, calls CreateFreezeArea. That passes Bullet_Data to the area, so the
 * data must be filled in before the landing.
 */
#include "weapons/IceRocket.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/RND.h"
#include "hero/HeroHooks.h"
#include "weapons/IceRocketFreezeArea.h"

namespace GameWeapons {

using engine::Vec3;

void IceRocket::Awake() { layerGround = GetEngine().GetLayers().GetMask({"Ground"}); }

void IceRocket::Start() { CreateRocket(); }

void IceRocket::CreateRocket() {
    engine::Engine& engine = GetEngine();
    const Vec3 at = GetTransform().Position() + createHeight * engine::VEC3_UP;
    if (iceRocketTemplate) {
        rocket = &engine.Instantiate(*iceRocketTemplate, at, engine::QUAT_IDENTITY, &GetTransform());
    } else {
        // Without a template an empty object flies instead, so the landing and the freeze still
        // happen.
        rocket = &engine.CreateObject("Ice Rocket", &GetTransform());
        rocket->GetTransform().SetPosition(at);
    }
    StartRoutine(Flight());
}

engine::Routine IceRocket::Flight() {
    engine::Transform& t = rocket->GetTransform();
    // Stays the target if the ray below finds no ground.
    landingPoint = Vec3(0.0f);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(t.Position(), -engine::VEC3_UP, hit, GROUND_RAY_LENGTH, layerGround,
                                 engine::QueryTriggerInteraction::IGNORE)) {
        landingPoint = hit.point;
    }
    // Back along world forward so that it comes in at 45 degrees.
    t.SetPosition(t.Position() + 10.0f * engine::VEC3_FORWARD);
    // Must follow the shift above, as the tilt depends on the final start. Over ground at height
    // 0, a start 10 up and 10 back lies about 14.1 from the landing point, 1.4 seconds at speed
    // 10.
    const Vec3 away = engine::NormalizedOrZero(t.Position() - landingPoint);
    if (glm::length2(away) > 0.0f) {
        Vec3 axis = glm::cross(engine::VEC3_UP, away);
        float angle = engine::Angle(engine::VEC3_UP, away);
        // Turns the rocket's up axis to point back along its path. When the two are already
        // parallel the cross product is zero and gives no axis, so the turn is skipped.
        if (glm::length2(axis) > 1e-12f) t.SetRotation(engine::AngleAxis(angle, axis));
    }
    for (;;) {
        Vec3 p = t.Position();
        if (glm::length2(p - landingPoint) < 1e-10f) {
            GetEngine().Destroy(rocket, ROCKET_REMOVE_TIME);
            CreateFreezeArea(landingPoint);
            co_return;
        }
        Vec3 d = landingPoint - p;
        float step = speedRocket * GetTime().deltaTime;
        // The last step snaps to the target: at speed 10 and a 0.02 second frame the step is 0.2,
        // so with 0.15 left the rocket lands exactly. The test at the top of the loop sees it on
        // the next pass.
        t.SetPosition(glm::length(d) <= step ? landingPoint : p + engine::NormalizedOrZero(d) * step);
        co_await engine::WaitNextFrame();
    }
}

void IceRocket::CreateFreezeArea(Vec3 targetPos) {
    isLanded = true;
    HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::ICE_AREA, 1.0f, 1.8f);
    engine::Engine& engine = GetEngine();
    const engine::Quat turn = engine::AngleAxis(static_cast<float>(RND::GetInt(0, 360)), engine::VEC3_UP);
    engine::Object* area = nullptr;
    if (freezeAreaTemplate) {
        area = &engine.Instantiate(*freezeAreaTemplate, targetPos, turn, &GetTransform());
    } else {
        engine::Engine::ConstructionScope scope(engine);
        area = &engine.CreateObject("Freeze Area", &GetTransform());
        area->GetTransform().SetPositionAndRotation(targetPos, turn);
        area->AddComponent<IceRocketFreezeArea>();
    }
    if (auto* freeze = area->GetComponent<IceRocketFreezeArea>()) freeze->SetFreezeArea(Bullet_Data);
}

}  // namespace GameWeapons
