#include "bot/HeroBot.h"

#include <limits>
#include <vector>

#include "enemies/BaseEnemy.h"
#include "enemies/EnemyCreator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "hero/Hero.h"
#include "scenes/BattleLayers.h"

namespace Bot {

using engine::Vec3;

void HeroBot::Start() {
    random_.InitState(seed);
    obstacleMask_ = Scenes::BattleLayers::Mask(Scenes::BattleLayers::OBSTACLE);
}

bool HeroBot::IsInSight(const EnemyControl::BaseEnemy& enemy) const {
    if (enemy.IsDeath || !enemy.F.IS_INSIDE_THE_GAME || !enemy.IsVisibleStatus()) return false;
    return !engine::Physics::Linecast(hero_->PhysicControlPoint(), enemy.PhysicControlPoint(), obstacleMask_);
}

EnemyControl::BaseEnemy* HeroBot::ChooseTarget() {
    auto* creator = EnemyControl::EnemyCreator::Instance();
    if (creator == nullptr) return nullptr;
    const float now = static_cast<float>(GetTime().time);
    const Vec3 at = hero_->GetTransform().Position();
    std::unordered_map<const EnemyControl::BaseEnemy*, float> stillSeen;
    EnemyControl::BaseEnemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EnemyControl::BaseEnemy* enemy : creator->GetActiveEnemies()) {
        if (!IsInSight(*enemy)) continue;
        auto it = seenSince_.find(enemy);
        const float since = it != seenSince_.end() ? it->second : now;
        stillSeen[enemy] = since;
        if (now - since < reactionTime) continue;
        const float d = glm::distance(at, enemy->GetTransform().Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = enemy;
        }
    }
    seenSince_ = std::move(stillSeen);
    return best;
}

EnemyControl::BaseEnemy* HeroBot::NearestLiving() const {
    auto* creator = EnemyControl::EnemyCreator::Instance();
    if (creator == nullptr) return nullptr;
    const Vec3 at = hero_->GetTransform().Position();
    EnemyControl::BaseEnemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EnemyControl::BaseEnemy* enemy : creator->GetActiveEnemies()) {
        if (enemy->IsDeath || !enemy->F.IS_INSIDE_THE_GAME) continue;
        const float d = glm::distance(at, enemy->GetTransform().Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = enemy;
        }
    }
    return best;
}

std::optional<engine::Vec2> HeroBot::FreeScreenPoint(const Vec3& world) const {
    const engine::UISystem* ui = engine::UISystem::Of(GetEngine());
    const Vec3 from = hero_->GetTransform().Position();
    const float w = static_cast<float>(GetEngine().ScreenWidth());
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    for (float t : {1.0f, 0.8f, 0.6f, 0.45f, 0.3f}) {
        const Vec3 s = camera_->WorldToScreenPoint(from + (world - from) * t);
        const engine::Vec2 p(s.x, s.y);
        if (p.x < 1.0f || p.y < 1.0f || p.x > w - 1.0f || p.y > h - 1.0f) continue;
        if (ui != nullptr && ui->IsPointerOverUI(p)) continue;
        return p;
    }
    return std::nullopt;
}

void HeroBot::TapAt(const Vec3& world) {
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr || camera_ == nullptr) return;
    // A tap on a button would press it (the pause button stops the war).
    auto point = FreeScreenPoint(world);
    if (!point) return;
    input->Script().Tap(GetTime().frameCount + 1, TAP_FINGER, *point);
    lastTapTime_ = static_cast<float>(GetTime().time);
    ++tapCount_;
}

// A drag from the hero to the goal: the hero walks to the ground under the finger.
void HeroBot::StartWalk(const Vec3& world) {
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr || camera_ == nullptr) return;
    auto start = FreeScreenPoint(hero_->GetTransform().Position());
    auto goal = FreeScreenPoint(world);
    if (!start || !goal || glm::distance(*start, *goal) < 40.0f) return;
    const int64_t f = GetTime().frameCount + 1;
    input->Script().Down(f, STEER_FINGER, *start).Move(f + 1, STEER_FINGER, glm::mix(*start, *goal, 0.5f));
    input->Script().Move(f + 2, STEER_FINGER, *goal);
    walkPoint_ = *goal;
    isWalking_ = true;
    walkStartTime_ = static_cast<float>(GetTime().time);
}

void HeroBot::EndWalk() {
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr) return;
    input->Script().Up(GetTime().frameCount + 1, STEER_FINGER, walkPoint_);
    isWalking_ = false;
    // Taps wait until the finger is off the screen.
    lastTapTime_ = static_cast<float>(GetTime().time);
}

void HeroBot::Update() {
    if (hero_ == nullptr) {
        if (engine::Object* h = GetEngine().FindWithTag("Hero")) hero_ = h->GetComponent<HeroControl::Hero>();
        if (engine::Object* c = GetEngine().FindWithTag("MainCamera")) camera_ = c->GetComponent<engine::Camera>();
        if (hero_ == nullptr) return;
    }
    if (hero_->IsDeath) {
        if (isWalking_) EndWalk();
        return;
    }
    const float now = static_cast<float>(GetTime().time);
    EnemyControl::BaseEnemy* target = ChooseTarget();
    if (!seenSince_.empty()) lastSeenTime_ = now;
    if (isWalking_) {
        if (!seenSince_.empty() || now - walkStartTime_ > seekTime) EndWalk();
        return;
    }
    if (seenSince_.empty() && now - lastSeenTime_ > seekDelay) {
        if (EnemyControl::BaseEnemy* enemy = NearestLiving()) StartWalk(enemy->GetTransform().Position());
        return;
    }
    if (target == nullptr || now - lastTapTime_ < tapInterval) return;
    const engine::Vec2 miss = random_.InsideUnitCircle() * aimError;
    TapAt(target->GetTransform().Position() + Vec3(miss.x, 0.0f, miss.y));
}

}  // namespace Bot
