/*
 * Does its whole job once, at start: gathers the colliders inside a sphere around the object,
 * finds the IDeath that owns each, and kills each owner one time.
 */
#include "weapons/ExplosionDeathControl.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "weapons/IDeath.h"

namespace GameWeapons {

void ExplosionDeathControl::Start() {
    std::vector<IDeath*> killed;
    for (engine::Collider* c : engine::Physics::OverlapSphere(GetTransform().Position(), blastRadius, layerMask,
                                                              engine::QueryTriggerInteraction::IGNORE)) {
        // Colliders on different child objects can lead up to the same IDeath, hence the search by
        // pointer below.
        IDeath* death = c->GetGameObject().GetComponentInParent<IDeath>();
        // One death per soldier, however many colliders it has.
        if (death == nullptr || std::find(killed.begin(), killed.end(), death) != killed.end()) continue;
        killed.push_back(death);
        death->Death(Constants::BulletTypes::NONE);
    }
}

}  // namespace GameWeapons
