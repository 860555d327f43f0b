/*
 * Freezes the enemies around a landing point once and shows an ice disc that appears quickly and
 * melts over the effect's duration. SetFreezeArea drives it all: it takes the radius and duration
 * from the bullet data, sizes the particles, starts the disc's fade, freezes, and schedules the
 * removal. Enemies that walk in later are not affected.
 */
#include "weapons/IceRocketFreezeArea.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/HeroHooks.h"

namespace GameWeapons {

using engine::Vec3;

void IceRocketFreezeArea::Awake() { layerEnemy = GetEngine().GetLayers().GetMask({"Enemy"}); }

void IceRocketFreezeArea::SetFreezeArea(const HeroControl::BulletData& bulletData) {
    // Both values must be set before the calls below, which read them.
    effectRadius = bulletData.RANGE;
    effectDuration = bulletData.EFFECT_TIME;
    SetParticleSystems();
    StartRoutine(IceGround());
    Freeze();
    // The fade takes FADE_IN_TIME plus the duration, so the extra second lets it finish: for 5
    // seconds, 5.1 against 6.
    GetEngine().Destroy(&GetGameObject(), effectDuration + 1.0f);
}

void IceRocketFreezeArea::SetParticleSystems() {
    for (engine::ParticleSystem* ps : {psIceParts, psSmokeLoop}) {
        if (ps == nullptr) continue;
        ps->radius = effectRadius;
        ps->startLifetime = engine::MinMaxFloat(effectDuration);
    }
}

engine::Routine IceRocketFreezeArea::IceGround() {
    engine::Material* material = nullptr;
    if (iceGround != nullptr) {
        // The scale is a diameter: a radius of 6 gives 12.
        iceGround->GetTransform().SetLocalScale(Vec3(2.0f * effectRadius));
        if (auto* r = iceGround->GetComponent<engine::MeshRenderer>()) material = &r->GetMaterial();
    }
    // Read before the first write, since set(0) overwrites the material's own cutoff, which is the
    // peak of the fade.
    float goal = material != nullptr ? material->GetFloat("_Cutoff") : 1.0f;
    if (goal <= 0.0f) goal = 1.0f;
    auto set = [&](float value) {
        cutoff = value;
        if (material != nullptr) material->SetFloat("_Cutoff", value);
    };
    set(0.0f);
    for (float t = 0.0f; t < FADE_IN_TIME;) {
        co_await engine::WaitNextFrame();
        t += GetTime().deltaTime;
        set(goal * engine::Clamp01(t / FADE_IN_TIME));
    }
    // With a peak of 0.5 and a duration of 5, the cutoff is 0.25 after 2.5 seconds. A duration of
    // zero skips the loop, and with it the division.
    for (float t = 0.0f; t < effectDuration;) {
        co_await engine::WaitNextFrame();
        t += GetTime().deltaTime;
        set(goal * (1.0f - engine::Clamp01(t / effectDuration)));
    }
}

void IceRocketFreezeArea::Freeze() {
    auto hits = engine::Physics::SphereCastAll(GetTransform().Position(), effectRadius, engine::VEC3_UP, effectRadius,
                                               layerEnemy, engine::QueryTriggerInteraction::IGNORE);
    auto& freeze = HeroControl::HeroHooks::Get().freezeEnemy;
    if (!freeze) return;
    std::vector<engine::Object*> frozen;
    for (const engine::RaycastHit& hit : hits) {
        // Prefers the object with the rigidbody, so an enemy with several colliders on one body is
        // frozen once.
        engine::Object* enemy = hit.rigidbody != nullptr ? &hit.rigidbody->GetGameObject() : hit.gameObject;
        if (enemy == nullptr || std::find(frozen.begin(), frozen.end(), enemy) != frozen.end()) continue;
        frozen.push_back(enemy);
        freeze(*enemy, effectDuration);
    }
}

}  // namespace GameWeapons
