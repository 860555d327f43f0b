/*
 * Runs a grenade from fuse to explosion. Update counts the time and calls Explode when it is up,
 * whether or not the grenade was thrown. The first contact with the ground warns enemies through a
 * hero hook, and isGrounded later decides how the explosion effect looks.
 */
#include "weapons/GrenadeControl.h"

#include <string>

#include "data/WeaponsControlData.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/DebugC.h"
#include "foundation/GameConstants.h"
#include "hero/HeroHooks.h"
#include "hero/WeaponControl.h"

namespace GameWeapons {

using engine::Vec3;
using HeroControl::HeroHooks;

void GrenadeControl::Awake() {
    BaseGrenade::Awake();
    explodeTime = Constants::GamePlayConstants::HERO_THROW_GRENADE_EXPLODE_TIME;
    auto& layers = GetEngine().GetLayers();
    layerEnemy = layers.GetMask({"Enemy"});
    layerObstacle = layers.GetMask({"Obstacle"});
    int radius = GameData::WeaponsControlData::Instance().GRENADE.IMPACT_RADIUS;
    // The data holds the radius as a scaled integer, so it is divided by I2F; zero or less keeps
    // the radius already set.
    if (radius > 0) impactRadius = static_cast<float>(radius) / Constants::GameConstants::I2F;
}

void GrenadeControl::Update() {
    if (isExploded_) return;
    elapsed_ += GetTime().deltaTime;
    // With a 4 second fuse, 1 second gives 0.25. A fuse of zero or less shows as full instead of
    // dividing by zero.
    counterFill = explodeTime > 0.0f ? engine::Clamp01(elapsed_ / explodeTime) : 1.0f;
    // The small tolerance keeps rounding in the summed frame times from delaying the explosion by
    // a frame.
    if (elapsed_ + 1e-6f >= explodeTime) Explode();
}

void GrenadeControl::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag("Ground")) return;
    if (body_ != nullptr) body_->drag = GROUND_DRAG;
    isGrounded = true;
    if (!isWarned_) {
        isWarned_ = true;
        WarnEnemies();
    }
}

void GrenadeControl::WarnEnemies() {
    const Vec3 here = GetTransform().Position();
    // The sphere is swept upwards by its own radius: with 3, it covers from 3 below the grenade to
    // 6 above it.
    auto hits = engine::Physics::SphereCastAll(here, impactRadius, engine::VEC3_UP, impactRadius, layerEnemy);
    auto& warn = HeroHooks::Get().warnEnemyGrenade;
    for (const engine::RaycastHit& hit : hits) {
        if (hit.gameObject == nullptr) continue;
        Vec3 toEnemy = hit.gameObject->GetTransform().Position() + Vec3(0.0f, 1.0f, 0.0f) - here;
        bool isBlocked = engine::Physics::Raycast(here, engine::NormalizedOrZero(toEnemy), impactRadius, layerObstacle);
        // The enemy decides with its field of view whether it saw the grenade.
        bool isWarned = !isBlocked && warn && warn(*hit.gameObject, here + Vec3(0.0f, 1.0f, 0.0f));
        Vossil::DebugC::Log("Grenade", std::string("Escape Control: ") + (isWarned ? "true" : "false"));
    }
}

void GrenadeControl::Explode() {
    if (isExploded_) return;
    isExploded_ = true;
    engine::Engine& engine = GetEngine();
    if (!IsThrowed) {
        // Exploded in the hand: below the hand, counted as used.
        GetTransform().SetPosition(GetTransform().Position() - Vec3(0.0f, IN_HAND_EXPLOSION_DROP, 0.0f));
        // The callbacks are moved to a local list first, so one that changes grenadeReset cannot
        // disturb this loop.
        auto resets = std::move(grenadeReset);
        grenadeReset.clear();
        for (auto& fn : resets) {
            if (fn) fn();
        }
        if (weaponControlHero != nullptr) weaponControlHero->SetBulletCount();
    }
    HeroHooks::PlayWarSound(Constants::WarSoundIndex::EXPLOSION_MEDIUM, 1.0f, 1.0f);
    HeroHooks::Call(HeroHooks::Get().cameraShake, 0.2f, 0.1f, true);
    if (impactEffectTemplate) {
        engine::Object& effect = engine.Instantiate(*impactEffectTemplate, GetTransform().Position(), engine::QUAT_IDENTITY);
        // A grenade that never touched the ground leaves no hole, so that part of the effect is
        // hidden.
        if (!isGrounded) {
            if (engine::Transform* hole = effect.GetTransform().FindDeep("Hole")) hole->GetGameObject().SetActive(false);
        }
        // The effect is created without the grenade as parent, so it can outlast the grenade
        // destroyed below.
        engine.Destroy(&effect, EFFECT_TIME);
    }
    engine.Destroy(&GetGameObject());
}

}  // namespace GameWeapons
