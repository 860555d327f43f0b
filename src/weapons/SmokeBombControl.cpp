/*
 * Marks the hero as standing in smoke from Start until a timed DestroySmokeBomb clears the mark,
 * detaches the smoke effect and destroys the bomb.
 */
#include "weapons/SmokeBombControl.h"

#include "engine/core/Engine.h"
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
        // The cloud fades out on its own after the effect has ended.
        smokeEffect->GetTransform().SetParent(nullptr, true);
        // Detached from the bomb by now, the effect gets its own delayed destruction after 6
        // seconds, while the bomb's object goes at once.
        engine.Destroy(smokeEffect, SMOKE_FADE_TIME);
        smokeEffect = nullptr;
    }
    engine.Destroy(&GetGameObject());
}

}  // namespace GameWeapons
