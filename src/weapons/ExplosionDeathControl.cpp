#include "weapons/ExplosionDeathControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "weapons/IDeath.h"

namespace GameWeapons {

using engine::Vec3;

namespace {
IDeath* DeathOf(const engine::Collider* c) {
    return c != nullptr ? c->GetGameObject().GetComponentInParent<IDeath>() : nullptr;
}

void AddOnce(std::vector<IDeath*>& struck, IDeath* death) {
    if (death != nullptr && std::find(struck.begin(), struck.end(), death) == struck.end()) struck.push_back(death);
}
}  // namespace

std::vector<IDeath*> ExplosionDeathControl::Burst(const Vec3& from, float reach, int count) const {
    std::vector<IDeath*> struck;
    if (count <= 0 || reach <= 0.0f) return struck;
    // A soldier standing in the blast point is struck whatever way the particles fly.
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(from, ENGULF_RADIUS, layerMask, engine::QueryTriggerInteraction::IGNORE))
        AddOnce(struck, DeathOf(c));
    // Evenly round the blast from a drawn start, each a little off its place, so
    // that no gap between neighbours is wide enough to miss a soldier within reach.
    engine::Random rng(engine::SharedRandom().NextU32());
    const float spacing = 360.0f / static_cast<float>(count);
    const uint32_t solid = layerMask | shelterMask;
    for (float band : ELEVATIONS) {
        const float start = rng.Range(0.0f, spacing);
        const float elevation = glm::radians(band);
        for (int i = 0; i < count; ++i) {
            const float azimuth =
                glm::radians(start + spacing * static_cast<float>(i) + rng.Range(-0.15f, 0.15f) * spacing);
            const Vec3 direction(std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                                 std::cos(elevation) * std::cos(azimuth));
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(from, direction, hit, reach, solid, engine::QueryTriggerInteraction::IGNORE))
                continue;
            // The first solid thing takes the particle; only a soldier is harmed by it.
            if (hit.collider == nullptr || (layerMask & (1u << hit.collider->GetGameObject().Layer())) == 0) continue;
            AddOnce(struck, DeathOf(hit.collider));
        }
    }
    return struck;
}

void ExplosionDeathControl::Start() {
    const Vec3 from = GetTransform().Position() + Vec3(0.0f, PARTICLE_HEIGHT, 0.0f);
    // Both bursts are traced before anyone falls, as they leave together.
    const std::vector<IDeath*> fire = Burst(from, blastRadius, FIRE_PARTICLES);
    const std::vector<IDeath*> core = Burst(from, std::min(CoreRadius(), blastRadius), CORE_PARTICLES);
    for (IDeath* death : fire) death->Death(Constants::BulletTypes::NONE);
    for (IDeath* death : core) death->Death(Constants::BulletTypes::NONE);
}

}  // namespace GameWeapons
