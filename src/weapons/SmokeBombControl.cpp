#include "weapons/SmokeBombControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/WeaponConstants.h"
#include "hero/Hero.h"

namespace GameWeapons {

void SmokeBombControl::Start() {
    if (hero == nullptr) {
        if (engine::Object* o = GetEngine().FindWithTag("Hero")) hero = o->GetComponent<HeroControl::Hero>();
    }
    if (hero != nullptr) hero->IsAreaInSmoke = true;
    Invoke("DestroySmokeBomb", Constants::WeaponConstants::SMOKE_BOMB_DURATION, [this] { DestroySmokeBomb(); });
}

void SmokeBombControl::DestroySmokeBomb() {
    if (hero != nullptr) hero->IsAreaInSmoke = false;
    engine::Engine& engine = GetEngine();
    if (smokeEffect != nullptr) {
        // No new puffs: those in the air thin out over the rest of their life, so the
        // cloud fades instead of vanishing, and goes once the last has faded.
        smokeEffect->GetTransform().SetParent(nullptr, true);
        float fade = 0.0f;
        for (engine::ParticleSystem* puffs : smokeEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            puffs->Stop(false);
            fade = std::max(fade, puffs->startLifetime.max);
        }
        engine.Destroy(smokeEffect, std::min(fade > 0.0f ? fade : SMOKE_FADE_TIME, SMOKE_FADE_TIME));
        smokeEffect = nullptr;
    }
    engine.Destroy(&GetGameObject());
}

}  // namespace GameWeapons
