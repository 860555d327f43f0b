#include "enemies/BaseEnemy.h"

#include <algorithm>
#include <cmath>

#include "area/AreaControl.h"
#include "battle/AttackControl.h"
#include "battle/BonusControl.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "enemies/ActionCancel.h"
#include "enemies/ActionControl.h"
#include "enemies/ActionFinish.h"
#include "enemies/ConstantsLoader.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyCreator.h"
#include "enemies/EnemyMovement.h"
#include "enemies/ThreadControl.h"
#include "enemies/WeaponControl.h"
#include "foundation/DebugC.h"
#include "foundation/EnemyConstants.h"
#include "foundation/GameConstants.h"
#include "foundation/OtherEnums.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "navigation/Grid.h"

namespace EnemyControl {

using Constants::BulletTypes;
using Constants::EnemyTypes;
using engine::Vec3;

namespace {
// These names tie a timer to its CancelInvoke, so both sides must use the same constant.
constexpr const char* HEAL_ENEMY = "HealEnemy";
constexpr const char* UNFREEZE_ENEMY = "UnFreezeEnemy";
constexpr const char* START_BODY_REMOVAL = "StartBodyRemoval";
constexpr const char* HERO_WATCH = "HeroWatch";
constexpr const char* FINISH_REMEMBER = "FinishRemember";
}  // namespace

// A helper that is not on the object stays null, which is why the later uses test the pointers.
void BaseEnemy::Awake() {
    areaControl = Game::AreaControl::Instance();
    if (areaControl != nullptr) grid = areaControl->grid;
    decideImplementation = GetComponent<DecideImplementation>();
    actionControl = GetComponent<ActionControl>();
    actionCancel = GetComponent<ActionCancel>();
    actionFinish = GetComponent<ActionFinish>();
    enemyActions = GetComponent<EnemyActions>();
    threadControl = GetComponent<ThreadControl>();
    enemyMovement = GetComponent<EnemyMovement>();
    weaponControl = GetComponent<WeaponControl>();
    enemyAnimation = GetComponent<EnemyAnimation>();
}

// The order counts: the helpers get the record and the hero first, then the weapons are set, and
// LoadData reads the result.
void BaseEnemy::Start() {
    if (engine::Object* heroObject = GetEngine().FindWithTag("Hero")) {
        heroObject_ = heroObject;
        hero = heroObject->GetComponent<HeroControl::Hero>();
    }
    if (decideImplementation != nullptr) decideImplementation->SetFeatures(F, hero, enemyType);
    if (actionControl != nullptr) actionControl->SetFeatures(F, hero, enemyType);
    if (actionCancel != nullptr) actionCancel->SetFeatures(F, hero, enemyType);
    if (actionFinish != nullptr) actionFinish->SetFeatures(F);
    if (threadControl != nullptr) threadControl->SetFeatures(F, hero, enemyType);
    if (enemyMovement != nullptr) enemyMovement->SetFeatures(F, hero, enemyType);
    // The weapon roll decides IS_MULTISHOT_ENABLE, which the magazine size depends on.
    if (weaponControl != nullptr) weaponControl->SetWeapons();
    LoadData();
    // Sight is checked at this interval, not on every frame, so a sighting can be up to one
    // CONTROL_DURATION late.
    InvokeRepeating(HERO_WATCH, CONTROL_DURATION, CONTROL_DURATION, [this] { HeroWatch(); });
    F.IS_FIRE_AVAILABLE = true;
}

void BaseEnemy::HeroWatch() {
    if (IsDeath) return;
    // It runs before the new sight test, so a ghost is shown or hidden by the result of the
    // previous tick.
    ApplyGhostVisibility();
    engine::Object* heroObject = heroObject_.Get();
    if (heroObject == nullptr) return;
    const Vec3 heroPosition = heroObject->GetTransform().Position();
    // The hero's eye point, as the hero itself reports it.
    const Vec3 heroPoint = heroPosition + Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 eye = PhysicControlPoint();
    const bool isClear = !engine::Physics::Linecast(eye, heroPoint, layerObstacle);
    // A frozen enemy neither gains nor loses sight of the hero, and its memory stays as it was. A
    // ghost still tracks whether it should be drawn.
    if (F.IS_FROZEN) {
        if (enemyType == EnemyTypes::GHOST) isVisible_ = isClear;
        return;
    }
    if (!isClear) {
        isVisible_ = false;
        LoseSight();
        return;
    }
    isVisible_ = true;
    const Vec3 toHero = heroPoint - eye;
    // A vector of almost no length cannot be normalized; a hero at the eye point counts as inside
    // the view.
    if (glm::length(toHero) > 1e-5f) {
        const float cosAngle = glm::dot(glm::normalize(GetTransform().Forward()), glm::normalize(toHero));
        // VIEW_ANGLE is the full cone, so 90 allows 45 degrees to either side. The clamp keeps
        // rounding errors out of acos, which gives NaN beyond 1.
        if (glm::degrees(std::acos(std::clamp(cosAngle, -1.0f, 1.0f))) > F.VIEW_ANGLE * 0.5f) {
            LoseSight();
            return;
        }
    }
    // Runs just on the change from unseen to seen, so the hero's counter goes up once per
    // sighting.
    if (!F.IS_SEE_HERO) {
        if (hero != nullptr) hero->SeeEnemyCount += 1;
        // A forget timer from the last loss of sight would otherwise clear the known location
        // while the hero is in view.
        CancelInvoke(FINISH_REMEMBER);
        // A hero seen again within the remember time is not a first sighting, and
        // ActionCancelFirstSeeHero then compares distances.
        if (!F.IS_HERO_LOCATION_KNOW) F.IS_FIRST_SEE = true;
        F.IS_HERO_LOCATION_KNOW = true;
        // Before the remembered cell moves on: the cancel compares with the old one.
        if (actionCancel != nullptr) actionCancel->ActionCancelFirstSeeHero();
    }
    // Refreshed on each tick with the hero in view, so after a loss of sight it holds the last
    // cell seen.
    if (grid != nullptr) F.REMEMBER_HERO_GRID_INDEX = grid->GetGridIndexFromWorldPosition(heroPosition);
    F.IS_SEE_HERO = true;
}

// Called on each tick without sight. The test on IS_SEE_HERO makes the counter drop and the timer
// start just once, at the moment of loss.
void BaseEnemy::LoseSight() {
    if (F.IS_SEE_HERO) {
        if (hero != nullptr) hero->SeeEnemyCount -= 1;
        Invoke(FINISH_REMEMBER, F.REMEMBER_TIME, [this] { FinishRemember(); });
    }
    F.IS_FIRST_SEE = false;
    F.IS_SEE_HERO = false;
}

// The location stays known for REMEMBER_TIME after sight is lost; then the enemy also stops facing
// the hero.
void BaseEnemy::FinishRemember() {
    F.IS_HERO_LOCATION_KNOW = false;
    F.IS_LOOK_TO_HERO = false;
}

// A ghost is drawn only while nothing stands between it and the hero, or while revealed.
void BaseEnemy::ApplyGhostVisibility() {
    if (enemyType != EnemyTypes::GHOST) return;
    if (IsShowInvisibleEnabled) isVisible_ = true;
    // The renderers are touched only when the wanted state differs from the one last applied.
    if (isVisible_ != visibleStatus_) SetVisiblity(isVisible_);
}

// Fills the limits and times in the record. After the first battle they depend on difficulty,
// enemy kind and selected country; before that, mostly on fixed values. The magazine starts full
// in both cases.
void BaseEnemy::LoadData() {
    auto& defaults = GameData::DefaultDataControl::Instance();
    auto& countries = GameData::CountriesDataControl::Instance();
    Game::AttackControl* attack = Game::AttackControl::Instance();
    ConstantsLoader loader(defaults.GameDifficulty);
    if (defaults.IsFirstBattleCompleted) {
        const int country = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
        F.VIEW_ANGLE = loader.GetViewAngle(enemyType);
        F.AIM_DEVIATION_RADIUS = loader.GetAimDeviationRadius(enemyType);
        F.WAITING_TIME = loader.GetWaitingTime(enemyType);
        F.THINK_TIME = loader.GetThinkTime(enemyType);
        F.REMEMBER_TIME = countries.GetCurrentRememberTime(enemyType, country);
        F.BULLET_CAPACITY = countries.GetBulletCapacity(enemyType, F.IS_MULTISHOT_ENABLE, country);
        F.BULLET_COUNT = F.BULLET_CAPACITY;
        // Without an AttackControl the enemy carries no grenades.
        F.GRENADE_COUNT = attack != nullptr ? attack->GetGrenadeCount(F.CREATE_INDEX) : 0;
        F.GUN_RELOAD_TIME = Constants::EnemyConstants::GunReloadTime(enemyType);
    } else {
        // The first battle: every kind fights like an easy rookie with country 99's magazines.
        F.VIEW_ANGLE = ConstantsLoader::GetViewAngleFirstBattle();
        F.AIM_DEVIATION_RADIUS = ConstantsLoader::GetAimDeviationRadiusFirstBattle();
        F.WAITING_TIME = loader.GetWaitingTime(enemyType);
        F.THINK_TIME = ConstantsLoader::GetThinkTimeFirstBattle();
        F.REMEMBER_TIME = Constants::EnemyConstantsEasy::REMEMBER_TIME_AT_FIRST_BATTLE;
        F.BULLET_CAPACITY = countries.GetBulletCapacity(enemyType, F.IS_MULTISHOT_ENABLE,
                                                        Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1);
        F.BULLET_COUNT = F.BULLET_CAPACITY;
        F.GUN_RELOAD_TIME = Constants::EnemyConstantsEasy::GUN_RELOAD_TIME_AT_FIRST_BATTLE;
    }
    // The reload clock lives with the actions; the record keeps a copy for readers.
    if (enemyActions != nullptr) enemyActions->GUN_RELOAD_TIME = F.GUN_RELOAD_TIME;
}

// The icon and the sinking body come before the early return, because both must go on for an enemy
// that is dead or paused.
void BaseEnemy::Update() {
    UpdateInjuredIcon();
    if (isSinking_) UpdateBodyRemoval();
    if (IsPause || IsDeath || F.IS_FROZEN || !F.IS_INSIDE_THE_GAME) return;
    if (hero != nullptr && hero->IsDeath) return;
    if (F.IS_LOOK_TO_HERO) LookToHero();
    if (actionControl == nullptr || decideImplementation == nullptr) return;
    // A running action blocks new decisions until it reports its end.
    if (actionControl->IsActionContinue()) return;
    // A finished decision waits here until it is carried out. Otherwise thinking starts, unless it
    // is already under way or a test is on.
    if (decideImplementation->DecideCurrent.Root != Constants::DecideRoots::NONE) {
        decideImplementation->DecideImplement();
    } else if (!F.IS_THINKING && !F.IS_TEST_ENABLE) {
        Think();
    }
}

void BaseEnemy::Think() {
    Vossil::DebugC::Log("Decide", "============================ Starting New Decide! =============================");
    // Set before the thread is asked, so that the next frame does not start a second round of
    // thinking.
    F.IS_THINKING = true;
    if (threadControl != nullptr) threadControl->ThreadActions(Constants::ThreadTypes::THREAD_THINK);
}

void BaseEnemy::LookToHero() {
    engine::Object* heroObject = heroObject_.Get();
    if (heroObject == nullptr) return;
    Vec3 toHero = heroObject->GetTransform().Position() - GetTransform().Position();
    // Dropping the height keeps the body upright when the hero stands higher or lower.
    toHero.y = 0.0f;
    if (glm::length(toHero) < 1e-5f) return;
    GetTransform().SetRotation(engine::LookRotation(glm::normalize(toHero)));
}

void BaseEnemy::Death(BulletTypes bulletType) {
    // The enemies' own special bullets never harm an enemy.
    if (bulletType == BulletTypes::LOCKER || bulletType == BulletTypes::FLASHBANG ||
        bulletType == BulletTypes::FREEZER || IsDeath)
        return;
    // These kinds take two hits: the first injures, and a second one before healing kills. EXPERT
    // gets no heal timer, so it stays injured until that second hit.
    if (enemyType == EnemyTypes::EXPERT || enemyType == EnemyTypes::EXPERT_HEAL || enemyType == EnemyTypes::BOSS) {
        if (!isInjured_) {
            isInjured_ = true;
            if (enemyMovement != nullptr) enemyMovement->SetInjured(true);
            if (enemyAnimation != nullptr) enemyAnimation->SetInjured(true);
            SetInjured(true, false);
            if (enemyType == EnemyTypes::EXPERT_HEAL) {
                Invoke(HEAL_ENEMY, Constants::EnemyConstants::EXPERT_HEAL_INJURED_TIME, [this] { HealEnemy(); });
            } else if (enemyType == EnemyTypes::BOSS) {
                Invoke(HEAL_ENEMY, Constants::EnemyConstants::BOSS_INJURED_TIME, [this] { HealEnemy(); });
            }
            return;
        }
        // The heal timer must not fire on a dead enemy, and the icon goes away at once instead of
        // shrinking.
        CancelInvoke(HEAL_ENEMY);
        SetInjured(false, true);
    }
    // A sniper standing outside the area cannot be hit.
    if (enemyType == EnemyTypes::SNIPER && !F.IS_SNIPER_IS_INSIDE) return;
    Die();
}

// Runs once per enemy, because Death returns early when IsDeath is set.
void BaseEnemy::Die() {
    // Thawing first restores the colours and releases the animation, so that the death animation
    // is not held by the freeze.
    if (F.IS_FROZEN) {
        CancelInvoke(UNFREEZE_ENEMY);
        UnFreezeEnemy();
    }
    DropBonus();
    // With the collider off, the body no longer takes part in collisions while it lies there.
    if (bodyCollider != nullptr) bodyCollider->SetEnabled(false);
    IsDeath = true;
    // The watch is cancelled below, so LoseSight will not run again; the hero's counter has to be
    // lowered here.
    if (F.IS_SEE_HERO && hero != nullptr) hero->SeeEnemyCount -= 1;
    F.IS_SEE_HERO = false;
    HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::DEATH);
    if (enemyMovement != nullptr) enemyMovement->Death();
    StopAllRoutines();
    CancelInvoke(HERO_WATCH);
    CancelInvoke(FINISH_REMEMBER);
    if (enemyAnimation != nullptr) enemyAnimation->Death();
    if (Game::AttackControl* attack = Game::AttackControl::Instance()) attack->EnemyDeath();
    if (areaControl != nullptr) areaControl->EnemyDeath(F.GRID_INDEX, F.TARGET_GRID_INDEX);
    // The end point is fixed now, straight below the place of death. The movement towards it
    // begins after BODY_REMOVE_DELAY.
    sinkTarget_ = GetTransform().Position() + Vec3(0.0f, -BODY_SINK_DEPTH, 0.0f);
    Invoke(START_BODY_REMOVAL, BODY_REMOVE_DELAY, [this] { isSinking_ = true; });
}

// A grenade bonus carries the grenades the enemy did not throw; none drops when it threw them all.
void BaseEnemy::DropBonus() {
    if (Bonus == Constants::BonusTypes::NONE) return;
    if (Bonus == Constants::BonusTypes::GRENADE && F.GRENADE_COUNT == 0) return;
    if (Game::BonusControl* bonus = Game::BonusControl::Instance())
        bonus->CreateBonus(Bonus, GetTransform().Position(), F.GRENADE_COUNT);
}

// Sinks at constant speed whatever the frame rate. With 0.05 left and a step of 0.1 the body is
// set on the target, so it cannot overshoot.
void BaseEnemy::UpdateBodyRemoval() {
    engine::Transform& t = GetTransform();
    const Vec3 position = t.Position();
    const Vec3 toTarget = sinkTarget_ - position;
    const float distance = glm::length(toTarget);
    const float step = BODY_SINK_SPEED * GetTime().deltaTime;
    if (distance > step) {
        // The distance is greater than the step here and so above zero, which makes the division
        // valid.
        t.SetPosition(position + toTarget / distance * step);
        return;
    }
    t.SetPosition(sinkTarget_);
    isSinking_ = false;
    // The creator is told first, while the pointer still refers to a living enemy.
    if (EnemyCreator* creator = EnemyCreator::Instance()) creator->RemoveEnemy(this);
    GetEngine().Destroy(&GetGameObject());
}

// Back to unhurt, so the next hit injures again instead of killing.
void BaseEnemy::HealEnemy() {
    isInjured_ = false;
    if (enemyMovement != nullptr) enemyMovement->SetInjured(false);
    if (enemyAnimation != nullptr) enemyAnimation->SetInjured(false);
    SetInjured(false, false);
}

// Shows the icon, hides it at once, or starts the shrinking that UpdateInjuredIcon carries on. A
// negative iconHideElapsed_ means that no shrinking is running.
void BaseEnemy::SetInjured(bool isInjured, bool isForceHide) {
    if (injuredIcon == nullptr) return;
    if (isInjured) {
        iconHideElapsed_ = -1.0f;
        // A new injury may come while the icon is still shrinking, so its full size is restored.
        injuredIcon->GetTransform().SetLocalScale(Vec3(1.0f));
        injuredIcon->SetActive(true);
    } else if (isForceHide) {
        iconHideElapsed_ = -1.0f;
        // An icon that is already hidden does not start to shrink.
        injuredIcon->SetActive(false);
    } else if (injuredIcon->ActiveSelf()) {
        iconHideElapsed_ = 0.0f;
    }
}

void BaseEnemy::UpdateInjuredIcon() {
    if (iconHideElapsed_ < 0.0f || injuredIcon == nullptr) return;
    iconHideElapsed_ += GetTime().deltaTime;
    // After a quarter of the hide time t is 0.25 and the scale 0.75; at 1 the icon is switched
    // off.
    const float t = std::clamp(iconHideElapsed_ / INJURED_ICON_HIDE_TIME, 0.0f, 1.0f);
    injuredIcon->GetTransform().SetLocalScale(Vec3(1.0f - t));
    if (t >= 1.0f) {
        iconHideElapsed_ = -1.0f;
        injuredIcon->SetActive(false);
    }
}

void BaseEnemy::FreezeEnemy(float freezeDuration) {
    F.IS_FROZEN = true;
    if (enemyAnimation != nullptr) enemyAnimation->FreezeEnemy(true);
    // The injury icon keeps its own colour.
    paint_.SetSkip(injuredIcon);
    paint_.Tint(GetGameObject(), freezeColor);
    // A new freeze restarts the timer.
    CancelInvoke(UNFREEZE_ENEMY);
    Invoke(UNFREEZE_ENEMY, freezeDuration, [this] { UnFreezeEnemy(); });
}

void BaseEnemy::UnFreezeEnemy() {
    F.IS_FROZEN = false;
    if (enemyAnimation != nullptr) enemyAnimation->FreezeEnemy(false);
    // Each part goes back to its own paint.
    paint_.Restore();
}

void BaseEnemy::SetVisiblity(bool isVisible) {
    visibleStatus_ = isVisible;
    paint_.SetSkip(injuredIcon);
    paint_.SetVisible(GetGameObject(), isVisible);
}

// One unit above the enemy's position, the same height that HeroWatch uses for the hero.
Vec3 BaseEnemy::PhysicControlPoint() const { return GetTransform().Position() + Vec3(0.0f, 1.0f, 0.0f); }

// The same view test as in HeroWatch, for a point of the caller's choice. The angle is checked
// first, so no ray is cast for targets outside the cone.
bool BaseEnemy::IsTargetInFOW(const Vec3& target) const {
    const Vec3 eye = PhysicControlPoint();
    const Vec3 toTarget = target - eye;
    if (glm::length(toTarget) < 1e-5f) return true;
    const float cosAngle = glm::dot(glm::normalize(GetTransform().Forward()), glm::normalize(toTarget));
    const float angle = glm::degrees(std::acos(std::clamp(cosAngle, -1.0f, 1.0f)));
    if (angle > F.VIEW_ANGLE * 0.5f) return false;
    return !engine::Physics::Linecast(eye, target, layerObstacle);
}

}  // namespace EnemyControl
