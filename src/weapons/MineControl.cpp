/*
 * Blinks a laid mine until a collider enters its trigger or other code calls Explode. The
 * explosion plays a sound, raises the mine and camera hooks, leaves an effect and removes the
 * mine.
 */
#include "weapons/MineControl.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/HeroHooks.h"

namespace GameWeapons {

using HeroControl::HeroHooks;

void MineControl::Start() {
    HeroHooks::PlayWarSound(Constants::WarSoundIndex::MINE_DROP);
    StartRoutine(Blink());
}

engine::Routine MineControl::Blink() {
    auto* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
    // Saved before the first blink, because the loop overwrites the material's emission colour. As
    // isLightOn starts true, the first pass turns the light off.
    const engine::Color on = renderer != nullptr ? renderer->GetMaterial().emissionColor : engine::Color(1.0f);
    for (;;) {
        isLightOn = !isLightOn;
        if (renderer != nullptr) renderer->GetMaterial().emissionColor = isLightOn ? on : engine::Color(0, 0, 0, 1);
        co_await engine::WaitSeconds(BLINK_TIME);
    }
}

void MineControl::OnTriggerEnter(engine::Collider&) { Explode(); }

void MineControl::Explode() {
    // Several colliders may enter the trigger; only the first sets off the sound, hooks and
    // effect.
    if (isExploded_) return;
    isExploded_ = true;
    HeroHooks::PlayWarSound(Constants::WarSoundIndex::EXPLOSION_MEDIUM);
    HeroHooks::Call(HeroHooks::Get().mineExplode);
    HeroHooks::Call(HeroHooks::Get().cameraShake, 0.2f, 0.1f, true);
    engine::Engine& engine = GetEngine();
    if (explosionTemplate) {
        engine.Destroy(&engine.Instantiate(*explosionTemplate, GetTransform().Position(), engine::QUAT_IDENTITY),
                       EFFECT_TIME);
    }
    engine.Destroy(&GetGameObject());
}

}  // namespace GameWeapons
