/*
 * Connects the hero's side to the enemies by filling the callbacks in the shared HeroHooks when a
 * hero is created. Two of them go to the enemy creator, the other three to the one soldier that
 * was hit or warned. Dead enemies are skipped when freezing or warning.
 */
#include "scenes/EnemyHeroLink.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "enemies/ActionCancel.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyCreator.h"
#include "hero/HeroHooks.h"

namespace Scenes {

using EnemyControl::BaseEnemy;
using HeroControl::HeroHooks;

namespace {

// Hits name a collider; the enemy's root sits at or above it.
BaseEnemy* EnemyOf(engine::Object& hit) {
    // Climbs from the hit object through its parents and stops at the first BaseEnemy. Null means
    // that something else was hit, such as a wall.
    for (engine::Transform* t = &hit.GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* enemy = t->GetGameObject().GetComponent<BaseEnemy>()) return enemy;
    }
    return nullptr;
}

}  // namespace

void EnemyHeroLink::OnHeroCreated(engine::Object&) { BindEnemyHooks(); }

// Each hook is assigned, not added, so binding again for a new hero replaces the old callbacks and
// does not double them.
void EnemyHeroLink::BindEnemyHooks() {
    HeroHooks& hooks = HeroHooks::Get();
    hooks.sendEnemiesHeroLocked = [](bool isLocked) {
        if (auto* creator = EnemyControl::EnemyCreator::Instance()) creator->SendEnemiesHeroLocked(isLocked);
    };
    hooks.freezeAllEnemies = [](float duration) {
        auto* creator = EnemyControl::EnemyCreator::Instance();
        // Without a creator there is nobody to freeze.
        if (creator == nullptr) return;
        for (BaseEnemy* enemy : creator->GetActiveEnemies()) {
            if (!enemy->IsDeath) enemy->FreezeEnemy(duration);
        }
    };
    hooks.freezeEnemy = [](engine::Object& hit, float duration) {
        BaseEnemy* enemy = EnemyOf(hit);
        if (enemy != nullptr && !enemy->IsDeath) enemy->FreezeEnemy(duration);
    };
    // Only a soldier that sees the hero notices the shot.
    hooks.warnEnemyInComingBullet = [](engine::Object& hit) {
        BaseEnemy* enemy = EnemyOf(hit);
        if (enemy == nullptr || enemy->IsDeath || !enemy->F.IS_SEE_HERO) return;
        if (auto* cancel = enemy->GetGameObject().GetComponent<EnemyControl::ActionCancel>())
            cancel->ActionCancelInComingBullet();
    };
    hooks.warnEnemyGrenade = [](engine::Object& hit, engine::Vec3 grenadePoint) {
        BaseEnemy* enemy = EnemyOf(hit);
        // Sight is tested against the grenade's point, not the hero. True tells the caller that
        // this soldier was marked to escape.
        if (enemy == nullptr || enemy->IsDeath || !enemy->IsTargetInFOW(grenadePoint)) return false;
        enemy->F.IS_NEXT_TIME_ESCAPE_FROM_GRENADE = true;
        return true;
    };
}

}  // namespace Scenes
