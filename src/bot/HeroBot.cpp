#include "bot/HeroBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BonusItem.h"
#include "battle/GameControl.h"
#include "battle/PanelWeaponSelect.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/BaseInputControl.h"
#include "hero/Hero.h"
#include "hero/WeaponControl.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"
#include "scenes/BattleLayers.h"
#include "scenes/HeroTemplates.h"
#include "weapons/Bullet.h"
#include "weapons/GrenadeControl.h"
#include "weapons/MineControl.h"

namespace Bot {

using Constants::EnemyTypes;
using Constants::WeaponTypesHero;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;

namespace {

// A walk to a new place must beat staying (or the walk under way) by this much.
constexpr float HYSTERESIS = 0.35f;
// Close enough to a path cell's centre to head for the next one (units).
constexpr float WAYPOINT_REACH = 0.2f;
// A bullet whose line passes the hero closer than this, within this time, is dodged.
constexpr float DODGE_MISS = 0.8f;
constexpr float DODGE_HORIZON = 1.2f;
constexpr double DODGE_HOLD = 0.12;
// With nothing to shoot this long the bot closes in on the soldiers.
constexpr double SEEK_AFTER = 3.0;
// Bonuses, explosives and mines are looked for every few frames; bullets every frame.
constexpr int LOOK_EVERY = 4;
constexpr float KNIFE_REACH = 1.3f;
// Far enough to take in the whole area, and the bullets that can reach the hero soon.
constexpr float LOOK_RADIUS = 40.0f;
constexpr float BULLET_RADIUS = 24.0f;
// The hero's own mine goes off with a 2.5 blast.
constexpr float MINE_KEEP_OFF = 3.2f;
// Beyond a grenade's blast radius: the hero's body and a margin.
constexpr float GRENADE_KEEP_OFF = 1.2f;
// The hero's turn before a shot, and the taps' one frame ahead (s).
constexpr float SHOT_DELAY = 0.1f + 2.0f / 60.0f;

float Flat(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void HeroBot::Start() {
    random_.InitState(seed);
    obstacleMask_ = Scenes::BattleLayers::Mask(Scenes::BattleLayers::OBSTACLE);
}

bool HeroBot::Resolve() {
    engine::Engine& e = GetEngine();
    if (control_ == nullptr) control_ = Game::GameControl::Find();
    if (control_ == nullptr) return false;
    if (hero_ == nullptr) {
        engine::Object* h = control_->hero.Get();
        if (h == nullptr) return false;
        hero_ = h->GetComponent<HeroControl::Hero>();
        weapons_ = h->GetComponent<HeroControl::WeaponControl>();
        // The scheme the player chose is the one that stayed enabled.
        for (HeroControl::BaseInputControl* s : h->GetComponents<HeroControl::BaseInputControl>()) {
            if (s->Enabled()) scheme_ = s;
        }
        lastLives_ = hero_ != nullptr ? hero_->lifeCount : -1;
    }
    if (camera_ == nullptr) camera_ = engine::Camera::Main(e);
    if (plane_ == nullptr) plane_ = e.FindWithTag("Touch Control Plane");
    if (panel_ == nullptr) panel_ = Game::PanelWeaponSelect::Instance();
    if (hero_ == nullptr || scheme_ == nullptr || weapons_ == nullptr || camera_ == nullptr || panel_ == nullptr)
        return false;
    if (!hand_.IsBound()) hand_.Bind(e, *camera_, *scheme_);
    if (!armoury_.IsBound()) armoury_.Bind(*weapons_, *scheme_, *panel_);
    if (!map_.IsBuilt()) {
        AStar::AreaData* area = AStar::AreaData::Instance();
        AStar::Grid* grid = control_->grid;
        if (area == nullptr || grid == nullptr || !map_.Build(*grid, *area, obstacleMask_)) return false;
    }
    return true;
}

float HeroBot::PlaneHeight() const { return plane_ != nullptr ? plane_->GetTransform().Position().y : 0.0f; }

void HeroBot::Update() {
    if (!Resolve()) return;
    const engine::Time& time = GetTime();
    const double now = time.time;
    hand_.BeginFrame(time.frameCount);
    if (hero_->IsDeath || control_->isWarOver || !control_->isWarStarted) {
        hand_.StopSteering();
        return;
    }
    const bool isHit = hero_->lifeCount < lastLives_;
    lastLives_ = hero_->lifeCount;
    Perceive(now);
    armoury_.Update(hand_, map_, view_, skill, random_, PlaneHeight());
    const bool isDodging = Dodge(now);
    if (!isDodging && !armoury_.IsBusy()) Shoot(now);
    if (!isDodging) Walk(now, isHit);
}

void HeroBot::Perceive(double now) {
    view_.time = now;
    view_.hero = hero_->GetTransform().Position();
    view_.heroEye = hero_->PhysicControlPoint();
    view_.soldiers.clear();
    view_.isLocked = armoury_.IsKnifeOnly();
    view_.isArmed = !view_.isLocked && armoury_.HasLoadedGun();
    auto* creator = EnemyControl::EnemyCreator::Instance();
    ++perceiveStamp_;
    if (creator != nullptr) {
        for (EnemyControl::BaseEnemy* enemy : creator->GetActiveEnemies()) {
            if (enemy->IsDeath || !enemy->F.IS_INSIDE_THE_GAME) continue;
            const int id = enemy->F.CREATE_INDEX;
            const Vec3 position = enemy->GetTransform().Position();
            auto [it, isNew] = tracks_.try_emplace(id);
            Track& track = it->second;
            if (isNew) {
                track.position = position;
                track.lastTime = now;
                track.visibleSince = now;
            } else {
                const double dt = now - track.lastTime;
                if (dt > 1e-6) {
                    const Vec3 v = (position - track.position) / static_cast<float>(dt);
                    track.velocity = glm::mix(track.velocity, Vec3(v.x, 0.0f, v.z), 0.35f);
                }
                track.position = position;
                track.lastTime = now;
            }
            track.stamp = perceiveStamp_;
            const bool isVisible = enemy->IsVisibleStatus();
            if (!isVisible) track.visibleSince = now;

            SeenSoldier s;
            s.enemy = enemy;
            s.id = id;
            s.position = position;
            s.velocity = track.velocity;
            s.eye = enemy->PhysicControlPoint();
            s.type = enemy->enemyType;
            s.distance = Flat(position, view_.hero);
            s.isNoticed = isVisible && now - track.visibleSince >= skill.reactionTime;
            s.canBeHit = isVisible && !(s.type == EnemyTypes::SNIPER && !enemy->F.IS_SNIPER_IS_INSIDE);
            s.mayBeShootable = s.canBeHit && s.isNoticed;
            s.seesHero = enemy->F.IS_SEE_HERO;
            s.isInjured = enemy->IsInjured();
            view_.soldiers.push_back(s);
        }
    }
    if (!view_.lineOfFire) {
        view_.lineOfFire = [this](const SeenSoldier& s) {
            return !engine::Physics::Linecast(view_.heroEye, s.eye, obstacleMask_);
        };
    }
    if (view_.AnyShootable()) lastShootable_ = now;
    std::erase_if(tracks_, [this](const auto& entry) { return entry.second.stamp != perceiveStamp_; });
    if (--lookCountdown_ <= 0) {
        LookAround();
        lookCountdown_ = LOOK_EVERY;
    }
}

// The slower look: explosives about to go off, laid mines, bonuses on the ground.
void HeroBot::LookAround() {
    view_.hazards.clear();
    view_.bonuses.clear();
    const uint32_t mask = Scenes::BattleLayers::Mask(Scenes::BattleLayers::GRENADE) |
                          Scenes::BattleLayers::Mask(Scenes::BattleLayers::BONUS) |
                          Scenes::BattleLayers::Mask(Scenes::HeroTemplates::MINE);
    std::vector<const engine::Component*> seen;
    // The physics world lists what lies in the area nearest first, the same in every run.
    for (engine::Collider* c : engine::Physics::OverlapSphere(view_.hero, LOOK_RADIUS, mask,
                                                              engine::QueryTriggerInteraction::COLLIDE)) {
        engine::Object& o = c->GetGameObject();
        if (auto* g = o.GetComponentInParent<GameWeapons::GrenadeControl>()) {
            if (std::find(seen.begin(), seen.end(), g) != seen.end() || g->IsExploded()) continue;
            seen.push_back(g);
            // A grenade in the hero's own hand is the armoury's business.
            if (g->weaponControlHero != nullptr && !g->IsThrowed) continue;
            const Vec3 at = g->IsThrowed && !g->isGrounded ? g->TargetPos : g->GetTransform().Position();
            view_.hazards.push_back({Vec3(at.x, 0.0f, at.z), g->impactRadius + GRENADE_KEEP_OFF});
        } else if (auto* m = o.GetComponentInParent<GameWeapons::MineControl>()) {
            if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
            seen.push_back(m);
            const Vec3 at = m->GetTransform().Position();
            view_.hazards.push_back({Vec3(at.x, 0.0f, at.z), MINE_KEEP_OFF});
        } else if (auto* b = o.GetComponentInParent<Game::BonusItem>()) {
            if (std::find(seen.begin(), seen.end(), b) != seen.end() || b->IsCollected()) continue;
            seen.push_back(b);
            view_.bonuses.push_back({b->GetTransform().Position(), b->bonusType});
        }
    }
}

bool HeroBot::Dodge(double now) {
    if (now < dodgeUntil_ && hand_.IsSteering()) return true;
    // Bullets are expected only from soldiers the bot has noticed.
    bool isAlert = false;
    for (const SeenSoldier& s : view_.soldiers) isAlert = isAlert || s.isNoticed;
    ++bulletStamp_;
    float soonest = std::numeric_limits<float>::max();
    Vec2 away(0.0f);
    const uint32_t mask = Scenes::BattleLayers::Mask(Scenes::BattleLayers::BULLET);
    for (engine::Collider* c : engine::Physics::OverlapSphere(view_.hero, BULLET_RADIUS, mask,
                                                              engine::QueryTriggerInteraction::COLLIDE)) {
        GameWeapons::Bullet* b = c->GetGameObject().GetComponent<GameWeapons::Bullet>();
        if (b == nullptr || b->IsFinished()) continue;
        auto [it, isNew] = bullets_.try_emplace(b->GetGameObject().Serial());
        BulletNote& note = it->second;
        if (note.stamp == bulletStamp_) continue;
        if (isNew) {
            note.firstSeen = now;
            // Drawn once per bullet, nearest first: the same in every run.
            note.isNoticed = random_.Value() < skill.dodgeChance;
        }
        note.stamp = bulletStamp_;
        if (!isAlert || !note.isNoticed || now - note.firstSeen < skill.dodgeReaction) continue;
        const Vec3 p = b->GetTransform().Position();
        const Vec2 v(b->velocity.x, b->velocity.z);
        const float speed2 = glm::dot(v, v);
        if (speed2 < 1e-4f) continue;
        const Vec2 rel(view_.hero.x - p.x, view_.hero.z - p.z);
        const float t = glm::dot(rel, v) / speed2;
        if (t <= 0.0f || t > DODGE_HORIZON) continue;
        const Vec2 offset = rel - v * t;
        if (glm::length(offset) > DODGE_MISS || t >= soonest) continue;
        soonest = t;
        const Vec2 side = glm::length(offset) > 1e-3f ? glm::normalize(offset)
                                                        : glm::normalize(Vec2(-v.y, v.x));
        away = side;
    }
    std::erase_if(bullets_, [this](const auto& entry) { return entry.second.stamp != bulletStamp_; });
    if (soonest == std::numeric_limits<float>::max()) return false;
    // A shot or a throw under way holds the hero still: nothing to do but wait.
    if (scheme_->IsShooting || scheme_->IsGrenadeThrow) return true;
    const Vec3 probe = view_.hero + Vec3(away.x, 0.0f, away.y) * 0.8f;
    if (!map_.IsWalkable(map_.CellOf(probe))) away = -away;
    hand_.Steer(away, view_.hero);
    if (now > dodgeUntil_ + 0.05) ++dodges_;
    dodgeUntil_ = now + DODGE_HOLD;
    // Where to stand is chosen again once the bullet is past.
    lastThink_ = -1e9;
    return true;
}

void HeroBot::Shoot(double now) {
    if (!hand_.CanTap() || now - lastTap_ < skill.tapInterval) return;
    if (scheme_->IsShooting || scheme_->IsGrenadeThrow || !weapons_->IsFireAvailable) return;
    const float planeHeight = PlaneHeight();
    if (armoury_.Active() == WeaponTypesHero::KNIFE) {
        // The knife reaches only the soldier next to the hero.
        for (const SeenSoldier& s : view_.soldiers) {
            if (!s.isNoticed || !s.canBeHit || s.distance > KNIFE_REACH) continue;
            if (auto p = hand_.FreeTapPoint(s.position, view_.hero, planeHeight)) {
                hand_.Tap(*p);
                lastTap_ = now;
            }
            return;
        }
        return;
    }
    if (!armoury_.IsGunReady()) return;
    const SeenSoldier* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const SeenSoldier& s : view_.soldiers) {
        if (!view_.IsShootable(s)) continue;
        // Those aiming at the hero first, then the wounded, then the nearest.
        float rank = s.distance;
        if (s.seesHero) rank -= 4.0f;
        if (s.isInjured) rank -= 2.5f;
        if (s.type == EnemyTypes::SNIPER) rank -= 2.0f;
        if (rank < best) {
            best = rank;
            target = &s;
        }
    }
    if (target == nullptr) return;
    const float speed = std::max(armoury_.BulletSpeed(), 1.0f);
    const float flight = target->distance / speed + SHOT_DELAY;
    Vec3 aim = target->position + target->velocity * (flight * skill.leadFactor);
    const Vec2 miss = random_.InsideUnitCircle() * skill.aimError;
    aim += Vec3(miss.x, 0.0f, miss.y);
    if (auto p = hand_.FreeTapPoint(aim, view_.hero, planeHeight)) {
        hand_.Tap(*p);
        lastTap_ = now;
    }
}

void HeroBot::Walk(double now, bool isHit) {
    const Vec2i here = map_.CellOf(view_.hero);
    // Hit, or standing where several soldiers see the hero: no waiting for the next look.
    const bool isRushed = isHit || (path_.empty() && lastSeenBy_ >= 3 && now - lastThink_ > 0.15);
    if (isRushed || now - lastThink_ >= skill.thinkInterval) {
        lastThink_ = now;
        const bool isSeeking = now - lastShootable_ > SEEK_AFTER && view_.NoticedCount() > 0;
        const BotTactics::Choice choice = tactics_.Choose(map_, view_, skill, isSeeking);
        lastSeenBy_ = choice.seenBy;
        // The walk under way stands against the new choice as staying does.
        const bool isWalking = !path_.empty() && map_.CostTo(goal_) != BotMap::UNREACHED;
        const float keep = isWalking ? std::min(choice.here, tactics_.ScoreOf(map_, view_, skill, goal_, isSeeking))
                                     : choice.here;
        if (choice.cell != here && choice.score < keep - HYSTERESIS) {
            goal_ = choice.cell;
            path_ = map_.PathTo(goal_);
        } else if (isWalking && keep < choice.here) {
            path_ = map_.PathTo(goal_);
        } else {
            path_.clear();
        }
        stuckCheck_ = now;
        stuckFrom_ = view_.hero;
    }
    // A walk that makes no way (caught on a corner) is given up and chosen again.
    if (!path_.empty() && now - stuckCheck_ > 0.6) {
        if (Flat(view_.hero, stuckFrom_) < 0.1f && !scheme_->IsShooting && !scheme_->IsGrenadeThrow) {
            path_.clear();
            lastThink_ = -1e9;
        }
        stuckCheck_ = now;
        stuckFrom_ = view_.hero;
    }
    FollowPath();
}

void HeroBot::FollowPath() {
    while (!path_.empty() && Flat(map_.CenterOf(path_.front()), view_.hero) < WAYPOINT_REACH)
        path_.erase(path_.begin());
    if (path_.empty()) {
        hand_.StopSteering();
        return;
    }
    const Vec3 next = map_.CenterOf(path_.front());
    hand_.Steer(Vec2(next.x - view_.hero.x, next.z - view_.hero.z), view_.hero);
}

}  // namespace Bot
