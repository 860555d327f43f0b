#pragma once
// What the bot has taken in of the battle this frame: the soldiers it has
// noticed, where dangers lie and what lies on the ground. Filled by HeroBot,
// read by the tactics and the armoury.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Enums.h"

namespace EnemyControl {
class BaseEnemy;
}

namespace Bot {

struct SeenSoldier {
    EnemyControl::BaseEnemy* enemy = nullptr;
    int id = 0;
    engine::Vec3 position{0.0f};
    // Ground velocity, smoothed over a few frames.
    engine::Vec3 velocity{0.0f};
    // Eye point (the game's sight tests use it).
    engine::Vec3 eye{0.0f};
    Constants::EnemyTypes type = Constants::EnemyTypes::ROOKIE;
    float distance = 0.0f;
    // In sight long enough for the bot to react to it.
    bool isNoticed = false;
    // A bullet can kill it: visible (ghosts are not) and not a sniper outside the area.
    bool canBeHit = false;
    // It can be hit and is noticed; whether a wall stands between it and the
    // hero's gun is looked at only when asked (BotView::IsShootable).
    bool mayBeShootable = false;
    // 0 not looked at yet, 1 shootable, 2 behind a wall.
    mutable int8_t shootable = 0;
    bool seesHero = false;
    bool isInjured = false;
};

// A place to keep away from: an explosive about to go off, a laid mine.
struct Hazard {
    engine::Vec3 position{0.0f};
    float radius = 0.0f;
};

struct LyingBonus {
    engine::Vec3 position{0.0f};
    Constants::BonusTypes type = Constants::BonusTypes::NONE;
};

struct BotView {
    double time = 0.0;
    engine::Vec3 hero{0.0f};
    engine::Vec3 heroEye{0.0f};
    // Living soldiers inside the area, in the game's own order.
    std::vector<SeenSoldier> soldiers;
    std::vector<Hazard> hazards;
    std::vector<LyingBonus> bonuses;
    // The weapon in hand can fire now or soon, or another loaded gun is in a slot.
    bool isArmed = false;
    // Only the knife: a locker hit.
    bool isLocked = false;

    // Nothing stands between the hero's gun and the soldier: a physics line
    // test, made on the first question of the frame.
    std::function<bool(const SeenSoldier&)> lineOfFire;

    bool IsShootable(const SeenSoldier& s) const {
        if (!s.mayBeShootable) return false;
        if (s.shootable == 0) s.shootable = lineOfFire && lineOfFire(s) ? 1 : 2;
        return s.shootable == 1;
    }
    // The soldiers are asked in order, up to the first that can be shot.
    bool AnyShootable() const {
        for (const SeenSoldier& s : soldiers) {
            if (IsShootable(s)) return true;
        }
        return false;
    }

    int NoticedCount() const {
        int n = 0;
        for (const SeenSoldier& s : soldiers) n += s.isNoticed ? 1 : 0;
        return n;
    }
};

}  // namespace Bot
