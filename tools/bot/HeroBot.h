#pragma once
#include <cstdint>
#include <optional>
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
    // With no soldier in sight this long, walk towards the nearest one (s).
    float seekDelay = 2.0f;
    // A walk ends after this long, or when a soldier comes into sight (s).
    float seekTime = 3.0f;
    uint64_t seed = 1;

    void Start() override;
    void Update() override;

    int TapCount() const { return tapCount_; }

private:
    static constexpr int TAP_FINGER = 0;
    static constexpr int STEER_FINGER = 1;

    EnemyControl::BaseEnemy* ChooseTarget();
    EnemyControl::BaseEnemy* NearestLiving() const;
    bool IsInSight(const EnemyControl::BaseEnemy& enemy) const;
    // The screen point of `world`, or of a point on the way to it from the hero,
    // that is on the screen and not on a button or panel.
    std::optional<engine::Vec2> FreeScreenPoint(const engine::Vec3& world) const;
    void TapAt(const engine::Vec3& world);
    void StartWalk(const engine::Vec3& world);
    void EndWalk();

    engine::Random random_;
    HeroControl::Hero* hero_ = nullptr;
    engine::Camera* camera_ = nullptr;
    uint32_t obstacleMask_ = 0;
    float lastTapTime_ = -1e9f;
    float lastSeenTime_ = 0.0f;
    float walkStartTime_ = 0.0f;
    bool isWalking_ = false;
    engine::Vec2 walkPoint_{0.0f};
    int tapCount_ = 0;
    // Game time since which each soldier has been continuously in sight.
    std::unordered_map<const EnemyControl::BaseEnemy*, float> seenSince_;
};

}  // namespace Bot
