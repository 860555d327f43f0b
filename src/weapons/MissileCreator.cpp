/*
 * Drops a series of rockets around a target point at random intervals, then destroys its own
 * object. CreateMissiles starts the Drop routine, which asks GetMissileTarget for a point per
 * rocket, creates the rocket high above it and sends it down through Bullet's velocity.
 */
#include "weapons/MissileCreator.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/DebugC.h"
#include "foundation/RND.h"
#include "foundation/WeaponConstants.h"
#include "hero/HeroHooks.h"
#include "navigation/AreaData.h"
#include "weapons/Bullet.h"

namespace GameWeapons {

using engine::Vec3;

void MissileCreator::Awake() {
    missileSpeed = Constants::WeaponConstants::MISSILE_SPEED;
    targetCreateRadius = Constants::WeaponConstants::MISSILE_RANDOM_CREATE_RADIUS;
}

void MissileCreator::CreateMissiles(Vec3 targetPos, int count) {
    // Drop reads this field on every pass and destroys the object at the end, so an instance
    // serves one call.
    missileCount = count;
    StartRoutine(Drop(targetPos));
}

engine::Routine MissileCreator::Drop(Vec3 targetPos) {
    engine::Engine& engine = GetEngine();
    for (int i = 0; i < missileCount; ++i) {
        // A new wait for each rocket, the first included: 10 rockets take at most about 5 seconds
        // of waiting.
        co_await engine::WaitSeconds(RND::GetFloat(0.0f, MAX_INTERVAL));
        HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::MISSILE, 1.0f, 1.8f);
        Vec3 p = GetMissileTarget(targetPos);
        if (!rocketTemplate) continue;
        engine::Object& rocket = engine.Instantiate(*rocketTemplate, p + missileCreateHeight * engine::VEC3_UP,
                                                    engine::QUAT_IDENTITY);
        if (auto* bullet = rocket.GetComponent<Bullet>()) {
            bullet->BulletType = Constants::BulletTypes::NONE;
            bullet->SetBullet(-missileSpeed * engine::VEC3_UP);
        }
    }
    engine.Destroy(&GetGameObject());
}

Vec3 MissileCreator::GetMissileTarget(Vec3 targetPos) const {
    // Infinite limits let every candidate through when there is no area or its size is not set.
    engine::Vec2 half(std::numeric_limits<float>::infinity());
    if (AStar::AreaData* area = AStar::AreaData::Instance(); area != nullptr && area->AreaDimension.x > 0.0f) {
        // The area is taken as centred on the world origin: a width of 40 allows x from -20 to 20.
        half = area->AreaDimension * 0.5f;
    }
    for (int tries = 0; tries < TARGET_TRIES; ++tries) {
        Vec3 r = engine::SharedRandom().InsideUnitSphere();
        // Only the horizontal part of the random offset is used, and the height is set to 0.
        Vec3 candidate(targetPos.x + r.x * targetCreateRadius, 0.0f, targetPos.z + r.z * targetCreateRadius);
        if (std::abs(candidate.x) > half.x || std::abs(candidate.z) > half.y) continue;
        // The tapped point decides: open ground spreads the rockets, an obstacle's top takes them all.
        engine::RaycastHit hit;
        // Starts 10 above the target and reaches 30 down, so it finds surfaces as far as 20 below
        // it.
        if (engine::Physics::Raycast(targetPos + Vec3(0.0f, 10.0f, 0.0f), -engine::VEC3_UP, hit, 30.0f, engine::Layers::ALL,
                                     engine::QueryTriggerInteraction::IGNORE)) {
            Vossil::DebugC::Log("Missile", hit.gameObject != nullptr ? hit.gameObject->Name() : std::string());
            if (hit.gameObject != nullptr && hit.gameObject->CompareTag("Ground")) return candidate;
        }
    }
    // Reached when no try gave a point inside the area with ground under the target.
    return targetPos;
}

}  // namespace GameWeapons
