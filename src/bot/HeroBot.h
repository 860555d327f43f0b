#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "bot/BotArmoury.h"
#include "bot/BotHand.h"
#include "bot/BotMap.h"
#include "bot/BotSkill.h"
#include "bot/BotTactics.h"
#include "bot/BotView.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine
namespace HeroControl {
class BaseInputControl;
class Hero;
class WeaponControl;
}  // namespace HeroControl
namespace Game {
class GameControl;
class PanelWeaponSelect;
}  // namespace Game
namespace GameWeapons {
class Bullet;
}

namespace Bot {

// A player that touches the screen like a person would. Each frame it takes in
// the soldiers on the screen, dodges a bullet flying at it, works the weapon
// selector, taps at a soldier it has had in sight for a moment (aiming a little
// ahead of a walking one, with some error), and drags the stick towards a better
// place: sheltered, seen by few, away from crowds and explosives, with a soldier
// to shoot while the gun is loaded and none while it reloads. Only the touches
// reach the game, through the input module's script, so what it does can be
// recorded and replayed; its own randomness never touches the game's generator.
class HeroBot : public engine::Component {
public:
    BotSkill skill;
    uint64_t seed = 1;

    void Start() override;
    void Update() override;

    // Taps that fired (or tried to): the weapon buttons are not counted.
    int TapCount() const { return hand_.TapCount(); }
    int PressCount() const { return hand_.PressCount(); }
    int WeaponSwitchCount() const { return armoury_.SwitchCount(); }
    int GrenadeCount() const { return armoury_.GrenadeCount(); }
    int MineCount() const { return armoury_.MineCount(); }
    int DodgeCount() const { return dodges_; }

private:
    struct Track {
        engine::Vec3 position{0.0f};
        engine::Vec3 velocity{0.0f};
        double lastTime = 0.0;
        double visibleSince = 0.0;
        uint32_t stamp = 0;
    };
    struct BulletNote {
        double firstSeen = 0.0;
        bool isNoticed = false;
        uint32_t stamp = 0;
    };

    bool Resolve();
    float PlaneHeight() const;
    void Perceive(double now);
    void LookAround();
    bool Dodge(double now);
    void Shoot(double now);
    void Walk(double now, bool isHit);
    void FollowPath();

    BotHand hand_;
    BotMap map_;
    BotTactics tactics_;
    BotArmoury armoury_;
    BotView view_;
    engine::Random random_;

    HeroControl::Hero* hero_ = nullptr;
    HeroControl::BaseInputControl* scheme_ = nullptr;
    HeroControl::WeaponControl* weapons_ = nullptr;
    Game::GameControl* control_ = nullptr;
    Game::PanelWeaponSelect* panel_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Object* plane_ = nullptr;
    uint32_t obstacleMask_ = 0;

    // By the soldiers' creation index: the game's own order, the same in every run.
    std::map<int, Track> tracks_;
    // By the bullet object's serial: an address may be reused by a later bullet.
    std::map<uint64_t, BulletNote> bullets_;
    std::vector<engine::Vec2i> path_;
    engine::Vec2i goal_{-1, -1};
    int lastLives_ = -1;
    int lastSeenBy_ = 0;
    double lastThink_ = -1e9;
    double lastTap_ = -1e9;
    double lastShootable_ = 0.0;
    double dodgeUntil_ = -1e9;
    double stuckCheck_ = 0.0;
    engine::Vec3 stuckFrom_{0.0f};
    int lookCountdown_ = 0;
    uint32_t perceiveStamp_ = 0;
    uint32_t bulletStamp_ = 0;
    int dodges_ = 0;
};

}  // namespace Bot
