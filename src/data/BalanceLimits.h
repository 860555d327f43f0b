#pragma once
// What a country's army must fit into: how the attack planner splits a war
// into attacks and how many spawn points a screen offers away from the hero.
// The balance checks use these so a document cannot ask a battle for more
// than it can give.
#include <vector>

namespace GameData {

class BalanceLimits {
public:
    // The screen the spawn limit is checked on: landscape 16:9 (the area
    // depends only on the aspect, so any 16:9 size gives the same count).
    static constexpr int CHECK_SCREEN_WIDTH = 1920;
    static constexpr int CHECK_SCREEN_HEIGHT = 1080;

    // Attack sizes for a war of `withoutBoss` ordinary soldiers and `bosses`
    // bosses: 1, 2, 3, ... capped at the most created at once, the remainder
    // spread over the first attacks, and all bosses as a final attack.
    static std::vector<int> AttackSizes(int withoutBoss, int bosses);

    // All spawn points around the rim of the battle area for a screen of
    // width x height pixels.
    static int SpawnPointCount(int screenWidth, int screenHeight);
    // The spawn points at least the minimum creation distance from the hero's
    // start point.
    static int SpawnPointsFarFromHero(int screenWidth, int screenHeight);
};

}  // namespace GameData
