/*
 * Turns the knife's collider on for 0.25 seconds per stroke; Awake finds the collider and starts
 * it off.
 */
#include "weapons/WeaponKnife.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "hero/HeroHooks.h"

namespace GameWeapons {

void WeaponKnife::Awake() {
    BaseWeapons::Awake();
    if (colKnife == nullptr) colKnife = GetGameObject().GetComponentInChildren<engine::Collider>(true);
    if (colKnife != nullptr) colKnife->SetEnabled(false);
}

void WeaponKnife::Shot(Constants::BulletTypes, engine::Vec3) {
    HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::WHIP, 0.5f, 1.0f);
    if (colKnife != nullptr) colKnife->SetEnabled(true);
    // Restarts the timer, so a second stroke after 0.2 seconds keeps the collider on until 0.45
    // instead of losing it at 0.25.
    CancelInvoke("DisableKnifeCollider");
    Invoke("DisableKnifeCollider", KNIFE_COLLIDER_TIME, [this] { DisableKnifeCollider(); });
}

void WeaponKnife::DisableKnifeCollider() {
    if (colKnife != nullptr) colKnife->SetEnabled(false);
}

}  // namespace GameWeapons
