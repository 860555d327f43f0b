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

void HeroBot::TapAt(const Vec3& world) {
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr || camera_ == nullptr) return;
    const Vec3 s = camera_->WorldToScreenPoint(world);
    input->Script().Tap(GetTime().frameCount + 1, 0, engine::Vec2(s.x, s.y));
    lastTapTime_ = static_cast<float>(GetTime().time);
    ++tapCount_;
}

void HeroBot::Update() {
    if (hero_ == nullptr) {
        if (engine::Object* h = GetEngine().FindWithTag("Hero")) hero_ = h->GetComponent<HeroControl::Hero>();
        if (engine::Object* c = GetEngine().FindWithTag("MainCamera")) camera_ = c->GetComponent<engine::Camera>();
        if (hero_ == nullptr) return;
    }
    if (hero_->IsDeath) return;
    EnemyControl::BaseEnemy* target = ChooseTarget();
    if (target == nullptr || static_cast<float>(GetTime().time) - lastTapTime_ < tapInterval) return;
    const engine::Vec2 miss = random_.InsideUnitCircle() * aimError;
    TapAt(target->GetTransform().Position() + Vec3(miss.x, 0.0f, miss.y));
}

}  // namespace Bot
