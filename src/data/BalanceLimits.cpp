/*
 * Works out how an army is split into attacks and where soldiers can appear around a battle area.
 * AttackSizes is plain integer arithmetic. The two spawn counts share SpawnPoints, which rebuilds
 * the rim layout from the screen's aspect and the camera angle and also hands back the hero's
 * start point. Nothing is kept between calls.
 */
#include "data/BalanceLimits.h"

#include <algorithm>
#include <cmath>

#include "foundation/AreaConstants.h"
#include "foundation/GameConstants.h"

namespace GameData {

namespace {

struct Point {
    float x;
    float z;
};

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The spawn points as the area builder lays them out, with the hero's start
// point. Single precision throughout, like the battle.
std::vector<Point> SpawnPoints(int screenWidth, int screenHeight, Point& hero) {
    using Constants::AreaConstants;
    using Constants::PathConstants;
    const float pi = 3.14159265358979f;
    const float c = std::cos((90.0f - AreaConstants::CAMERA_DEFAULT_VIEW_ANGLE) * pi / 180.0f);
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // With these formulas width * depth comes out as AREA_DEFAULT_SIZE, and only the ratio h / w
    // enters.
    const float size = 0.5f * std::sqrt(AreaConstants::AREA_DEFAULT_SIZE * h / w * c);
    const float width = 2.0f * size * w / h;
    const float depth = 2.0f * size / c;

    const float r = PathConstants::NODE_RADIUS;
    const float cell = 2.0f * r;
    const float gridDepth = depth + 4.0f * r;
    const int cx = RoundHalfEven(static_cast<double>(width) / static_cast<double>(cell));
    const int cy = RoundHalfEven(static_cast<double>(gridDepth) / static_cast<double>(cell));
    // Cells per spawn step, so that a step u is about one unit long and at least one cell: a cell
    // of 0.5 gives p = 2 and u = 1.
    const int p = std::max(1, RoundHalfEven(static_cast<double>(cx) / static_cast<double>(width)));
    const float u = cell * static_cast<float>(p);
    const float left = -width / 2.0f;
    const float bottom = -(gridDepth / 2.0f + 4.0f * r);
    auto centre = [&](int x, int y) {
        return Point{left + cell * static_cast<float>(x) + r, bottom + cell * static_cast<float>(y) + r};
    };

    std::vector<Point> points;
    if (cx - 1 > 1) {
        for (int x = 1; x < cx - 1; x += p) {
            Point b = centre(x, 1);
            points.push_back({b.x, b.z - u});
        }
        for (int x = 1; x < cx - 1; x += p) {
            Point t = centre(x, cy - 2);
            points.push_back({t.x, t.z + u});
        }
    }
    if (cy >= 2) {
        for (int side = 0; side < 2; ++side) {
            for (int y = 1; y < cy; y += p) {
                // The first and last visited rows are left out: with p = 2 and cy = 10, rows 3, 5
                // and 7 remain of 1, 3, 5, 7, 9.
                if (y == 1 || y + p >= cy) continue;
                Point e = side == 0 ? centre(1, y) : centre(cx - 2, y);
                points.push_back({side == 0 ? e.x - u : e.x + u, e.z});
            }
        }
    }
    hero = {0.0f, u - depth / 2.0f};
    return points;
}

}  // namespace

std::vector<int> BalanceLimits::AttackSizes(int withoutBoss, int bosses) {
    const int most = Constants::GamePlayConstants::MAX_CREATE_ENEMY_COUNT;
    std::vector<int> sizes;
    int left = std::max(0, withoutBoss);
    for (int k = 0;; ++k) {
        int natural = std::min(k + 1, most);
        // Stopping here leaves a remainder below the next size, so one extra soldier per attack
        // places it all without passing the cap. With a cap of 4 or more, 12 soldiers give 1, 2,
        // 3, 4 with 2 left, hence 2, 3, 3, 4.
        if (natural > left) break;
        sizes.push_back(natural);
        left -= natural;
    }
    for (int k = 0; k < left && k < static_cast<int>(sizes.size()); ++k)
        sizes[static_cast<size_t>(k)] += 1;
    if (bosses > 0) sizes.push_back(bosses);
    return sizes;
}

int BalanceLimits::SpawnPointCount(int screenWidth, int screenHeight) {
    // Both sides are divisors in SpawnPoints.
    if (screenWidth <= 0 || screenHeight <= 0) return 0;
    Point hero{};
    return static_cast<int>(SpawnPoints(screenWidth, screenHeight, hero).size());
}

int BalanceLimits::SpawnPointsFarFromHero(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0;
    Point hero{};
    std::vector<Point> points = SpawnPoints(screenWidth, screenHeight, hero);
    const float minimum = Constants::GamePlayConstants::MIN_DISTANCE_FROM_HERO_FOR_CREATE;
    return static_cast<int>(std::count_if(points.begin(), points.end(), [&](const Point& point) {
        float dx = point.x - hero.x;
        float dz = point.z - hero.z;
        return std::sqrt(dx * dx + dz * dz) >= minimum;
    }));
}

}  // namespace GameData
