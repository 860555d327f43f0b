#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace engine {
class Camera;
}
namespace HeroControl {
class Hero;
}
namespace EnemyControl {
class BaseEnemy;
}

namespace Bot {

// A player that touches the screen like a person would: it taps at a soldier it
// has seen for a moment, with some aim error. Only the touches reach the game,
// through the input module's script, so what it does can be recorded and replayed.
class HeroBot : public engine::Component {
public:
    // How long a soldier must be in sight before the bot reacts (s).
    float reactionTime = 0.35f;
    // Spread of a tap around the soldier's feet (world units).
    float aimError = 0.35f;
    // Shortest time between two taps (s).
    float tapInterval = 0.45f;
    uint64_t seed = 1;

    void Start() override;
    void Update() override;

    int TapCount() const { return tapCount_; }

private:
    EnemyControl::BaseEnemy* ChooseTarget();
    bool IsInSight(const EnemyControl::BaseEnemy& enemy) const;
    void TapAt(const engine::Vec3& world);

    engine::Random random_;
    HeroControl::Hero* hero_ = nullptr;
    engine::Camera* camera_ = nullptr;
    uint32_t obstacleMask_ = 0;
    float lastTapTime_ = -1e9f;
    int tapCount_ = 0;
    // Game time since which each soldier has been continuously in sight.
    std::unordered_map<const EnemyControl::BaseEnemy*, float> seenSince_;
};

}  // namespace Bot
