#include "enemies/EnemyActions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "enemies/BaseEnemy.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Features.h"
#include "enemies/WeaponControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "foundation/DebugC.h"
#include "foundation/GameConstants.h"
#include "foundation/RND.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"
#include "weapons/BaseGrenade.h"
#include "weapons/WeaponGrenadeEnemy.h"

namespace EnemyControl {

using engine::Vec3;

namespace {

// A float as the game's logs write it: the shortest text that reads back the same.
std::string FloatText(float value) {
    // The shortest text of a float fits well within 32 characters. to_chars writes no terminator,
    // so the string is built from the range it returns.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Yaw in degrees, 0 along +z, 90 along +x, in 0 ... 360.
float YawDegrees(const engine::Transform& t) {
    // Passing x before z puts zero along +z. A forward of (-1, 0, 0) gives -90, which becomes 270.
    const Vec3 f = t.Forward();
    float yaw = std::atan2(f.x, f.z) * engine::RAD2DEG;
    if (yaw < 0.0f) yaw += 360.0f;
    // A tiny negative yaw plus 360 can round to exactly 360, so it is folded back to 0.
    return yaw >= 360.0f ? yaw - 360.0f : yaw;
}

}  // namespace

void EnemyActions::Awake() {
    enemy = GetComponent<BaseEnemy>();
    movement = GetComponent<EnemyMovement>();
    weaponControl = GetComponent<WeaponControl>();
    animationControl = GetComponent<EnemyAnimation>();
    weaponGrenadeEnemy = GetGameObject().GetComponentInChildren<GameWeapons::WeaponGrenadeEnemy>(true);
    if (layerSolid == 0) layerSolid = GetEngine().GetLayers().GetMask({"Obstacle", "Border", "Hero", "Enemy"});
}

Features& EnemyActions::F() const {
    return enemy->F;
}

void EnemyActions::FinishWait() {
    Vossil::DebugC::Log("Action", "Waiting Over");
    F().ACTION_STEP += 1;
}

void EnemyActions::FinishThink() {
    F().ACTION_STEP += 1;
}

void EnemyActions::FinishThrow() {
    F().ACTION_STEP += 1;
}

void EnemyActions::ReloadGun() {
    Vossil::DebugC::Log("Action", "Gun Reloaded");
    F().BULLET_COUNT = F().BULLET_CAPACITY;
}

void EnemyActions::InvokeFinishWait(float seconds) {
    Invoke(FINISH_WAIT, seconds, [this] { FinishWait(); });
}

void EnemyActions::InvokeFinishThink(float seconds) {
    Invoke(FINISH_THINK, seconds, [this] { FinishThink(); });
}

void EnemyActions::CalculateSingleWaitTime() {
    F().SINGLE_WAIT = RND::GetListItem(F().WAITING_TIME);
}

void EnemyActions::CalculateThinkTime() {
    F().SINGLE_THINK = RND::GetListItem(F().THINK_TIME);
}

// Plans one wait per direction, limited by the free directions: with 3 angles and a draw of 4 the
// list gets 3 entries, the short first one and two random ones. With no angles the list stays
// empty, which DecideImplement checks for.
void EnemyActions::CalculateCheckAreaWaitingTimes() {
    Features& f = F();
    const int drawn = RND::GetInt(2, 4, true);
    const int n = std::min(static_cast<int>(f.AVAILABLE_CHECK_ANGLES.size()), drawn);
    f.MULTIPLE_WAIT.clear();
    std::string text = "Calculated Waiting Times: ";
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            f.MULTIPLE_WAIT.push_back(FIRST_CHECK_WAIT);
            text += "0.1f";
        } else {
            const float wait = RND::GetListItem(f.WAITING_TIME);
            f.MULTIPLE_WAIT.push_back(wait);
            text += "_" + FloatText(wait);
        }
    }
    Vossil::DebugC::Log("Action", text);
}

// The mover turns to the hero it was given at the enemy's start.
void EnemyActions::TurnToHero(HeroControl::Hero* /*hero*/) {
    // Both kinds of turn are stopped first, otherwise two routines would rotate the enemy at once.
    StopTurnCoroutines();
    turnToHeroCoroutine = movement->StartRoutine(movement->TurnToHero(true));
}

void EnemyActions::TurnToEmptyArea() {
    StopTurnCoroutines();
    Features& f = F();
    if (f.AVAILABLE_CHECK_ANGLES.empty()) return;
    // The angle is taken off the list, so the next call turns to the following direction.
    const float angle = f.AVAILABLE_CHECK_ANGLES.front();
    f.AVAILABLE_CHECK_ANGLES.erase(f.AVAILABLE_CHECK_ANGLES.begin());
    // The difference is deliberately not wrapped: a turn from 350 to 10 takes the long count.
    const float sectors = std::nearbyint(std::abs(YawDegrees(GetTransform()) - angle) / TURN_SECTOR_DEGREES);
    // From 350 to 10 the difference is 340, or 7.56 sectors, rounded to 8 and so 3.2 seconds. A
    // difference of 20 rounds to 0 sectors and gives a duration of 0.
    float duration = TURN_TIME_PER_SECTOR * sectors;
    const auto step = static_cast<size_t>(f.ACTION_STEP);
    // Keeps the turn from outlasting the wait planned for the current step: a 3.2 second turn in a
    // 1 second wait is cut to 1 second.
    if (step < f.MULTIPLE_WAIT.size()) duration = std::min(duration, f.MULTIPLE_WAIT[step]);
    const engine::Quat target = engine::AngleAxis(angle, engine::VEC3_UP);
    turnAngleCoroutine = movement->StartRoutine(movement->TurnAngle(target, duration));
}

void EnemyActions::StopTurnCoroutines() {
    movement->StopRoutine(turnAngleCoroutine);
    movement->StopRoutine(turnToHeroCoroutine);
}

void EnemyActions::Aim(HeroControl::Hero* hero) {
    Features& f = F();
    engine::Transform* source = weaponControl->BulletSource;
    const Vec3 s = source != nullptr ? source->Position() : enemy->PhysicControlPoint();
    const Vec3 t = hero != nullptr ? hero->PhysicControlPoint() : s;
    const float d = glm::length(t - s);
    const AStar::AreaData* area = AStar::AreaData::Instance();
    const float diagonal =
        area != nullptr && area->AreaDiagonalDistance > 0.0f ? area->AreaDiagonalDistance : 1.0f;
    const float spread = d * f.AIM_DEVIATION_RADIUS / diagonal;
    const engine::Vec2 u = RND::V2();
    weaponControl->BulletTarget = t + Vec3(spread * u.x * 0.5f, 0.0f, spread * u.y * 0.5f);

    // The target point, not this ray, decides where the bullet flies: aiming never corrects a miss.
    if (d > 1e-5f) {
        auto hits = engine::Physics::RaycastAll(s, (t - s) / d, d, layerSolid, engine::QueryTriggerInteraction::IGNORE);
        std::sort(hits.begin(), hits.end(),
                  [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
        for (const engine::RaycastHit& hit : hits) {
            // The shooter's own body is no cover.
            if (hit.gameObject == nullptr || hit.gameObject->GetComponentInParent<BaseEnemy>() == enemy) continue;
            Vossil::DebugC::Log("Action", "Aim Hit: " + hit.gameObject->Name());
            if (hit.gameObject->CompareTag("Hero")) f.IS_CLEAR_SHOT_AVAILABLE = true;
            break;
        }
    }
    Vossil::DebugC::Log("Action", std::string("Aim Complete.. Is Clear Shot Available: ") +
                                      (f.IS_CLEAR_SHOT_AVAILABLE ? "True" : "False"));
    f.ACTION_STEP += 1;
}

void EnemyActions::Shot() {
    Features& f = F();
    animationControl->Shot();
    weaponControl->Shot();
    f.BULLET_COUNT -= 1;
    // Testing for exactly zero schedules the reload once, from the shot that empties the gun.
    if (f.BULLET_COUNT == 0) {
        Vossil::DebugC::Log("Action", "Gun Empty. Reloading..");
        // The reload runs on its own clock, whatever the action does meanwhile.
        Invoke(RELOAD_GUN, GUN_RELOAD_TIME, [this] { ReloadGun(); });
    }
    f.ACTION_STEP += 1;
}

void EnemyActions::ThrowGrenade(HeroControl::Hero* hero) {
    Features& f = F();
    Vossil::DebugC::Log("Action", "Grenade Throwing..");
    // One cloud at a time is enough.
    if (enemy->enemyType == Constants::EnemyTypes::SMOKER && hero != nullptr && hero->IsAreaInSmoke) {
        // The step is finished at once so the action can go on; no grenade is spent and no motion
        // plays.
        FinishThrow();
        return;
    }
    f.GRENADE_COUNT -= 1;
    animationControl->ThrowGrenade();
    if (weaponGrenadeEnemy != nullptr)
        weaponGrenadeEnemy->Shot(Constants::BulletTypes::NONE, f.DECIDE.TargetBombThrowPosition);
    // The step ends after the same release time that ShotAnimate waits for a grenade, which keeps
    // the action and the motion together.
    Invoke(FINISH_THROW, Constants::GamePlayConstants::THROW_GRENADE_RELEASE_TIME, [this] { FinishThrow(); });
}

}  // namespace EnemyControl
