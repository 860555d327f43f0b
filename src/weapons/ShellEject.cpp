/*
 * Throws out a spent shell with a random push and spin, leaves it for its lifetime, then fades it
 * and destroys it. SetShell starts the whole sequence.
 */
#include "weapons/ShellEject.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Random.h"
#include "foundation/RND.h"

namespace GameWeapons {

using engine::Vec3;

void ShellEject::SetShell(Vec3 ejectDirection) {
    // One random value scales both push and spin, so a harder throw also tends to spin more.
    float force = RND::GetFloat(forceMin, forceMax);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddForce(engine::NormalizedOrZero(ejectDirection) * force, engine::ForceMode::IMPULSE);
        Vec3 axis = engine::SharedRandom().InsideUnitSphere();
        body->AddTorque(axis * force, engine::ForceMode::IMPULSE);
    }
    StartRoutine(FadeRoutine());
}

engine::Routine ShellEject::FadeRoutine() {
    co_await engine::WaitSeconds(lifeTime);
    auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
    // Each frame blends from this saved colour, not from the last result, so the fade is linear:
    // halfway, every channel including alpha is half its start value.
    engine::Color from = renderer != nullptr ? renderer->GetMaterial().color : engine::Color(1.0f);
    float elapsed = 0.0f;
    while (elapsed < fadeTime) {
        elapsed += GetTime().deltaTime;
        float t = fadeTime > 0.0f ? engine::Clamp01(elapsed / fadeTime) : 1.0f;
        if (renderer != nullptr) renderer->GetMaterial().color = from + (engine::Color(0.0f) - from) * t;
        co_await engine::WaitNextFrame();
    }
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace GameWeapons
