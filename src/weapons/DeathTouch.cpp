/*
 * Kills through IDeath whatever enters the blade's trigger, while the colliders in the ignore list
 * are excluded twice: by the physics pairs set at start and by a check on entry.
 */
#include "weapons/DeathTouch.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "weapons/IDeath.h"

namespace GameWeapons {

void DeathTouch::Start() {
    if (colliderKnife == nullptr) colliderKnife = GetComponent<engine::Collider>();
    if (colliderKnife == nullptr) return;
    for (engine::Collider* c : collidersIgnore) {
        if (c != nullptr) engine::Physics::IgnoreCollision(*colliderKnife, *c);
    }
}

void DeathTouch::OnTriggerEnter(engine::Collider& other) {
    if (std::find(collidersIgnore.begin(), collidersIgnore.end(), &other) != collidersIgnore.end()) return;
    // Searches upwards from the collider's object, so touching a limb reaches an IDeath held by
    // its parent.
    if (IDeath* death = other.GetGameObject().GetComponentInParent<IDeath>()) death->Death(Constants::BulletTypes::NONE);
}

}  // namespace GameWeapons
