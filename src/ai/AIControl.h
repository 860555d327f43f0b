#pragma once
#include <cstdint>

#include "ai/AreaLink.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace EnemyControl {
class BaseEnemy;
}
namespace HeroControl {
class Hero;
}

namespace AI {

// The grid questions a decision asks before it commits to a move or a wait:
// are there free look-around directions, hiding cells, cells as far from the
// hero, firing positions, a ring cell to shoot from? Each query that finds
// places stores them in the asking enemy's Features and returns how many.
// Lives on the object tagged "AI Control"; main thread only.
class AIControl : public engine::Component {
public:
    // Every query looks at every fourth (hide-or-clear) or second cell only.
    static constexpr int HIDE_LATTICE_STEP = 4;
    static constexpr int LATTICE_STEP = 2;
    static constexpr int SAME_DISTANCE_TOLERANCE = 200;
    static constexpr int SAME_DISTANCE_MIN = 80;
    static constexpr int SAME_DISTANCE_MAX = 400;
    static constexpr int SHOT_POSITION_MIN = 20;
    static constexpr int SHOT_POSITION_MAX = 100;
    static constexpr float SHOT_RAY_LENGTH = 100.0f;
    static constexpr float CHECK_ANGLE_STEP = 45.0f;

    // Sight lines: only obstacles hide the hero. Zero at wake: the "Obstacle" layer.
    uint32_t layerObstacle = 0;
    // Shot rays: every real body may stand in the way. Triggers are never hit.
    // Zero at wake: obstacles, border walls, the hero and the enemies.
    uint32_t layerSolid = 0;
    HeroControl::Hero* hero = nullptr;
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    // The enemy of the latest query.
    EnemyControl::BaseEnemy* enemy = nullptr;
    // Debug drawing; no effect in the game.
    bool isDraw = false;

    void Awake() override;
    void SetHero(HeroControl::Hero& heroToUse) { hero = &heroToUse; }

    // The free directions among 0, 45, ..., 315 degrees from world +z, shuffled,
    // into AVAILABLE_CHECK_ANGLES.
    virtual int AvailableCheckAround(EnemyControl::BaseEnemy& baseEnemy);
    // Free cells of an every-fourth-cell lattice over the whole grid from which the
    // hero is seen exactly when mustSeeHero, into AVAILABLE_GRIDS. The offsets from
    // the enemy's cell step from minus the grid's counts, so the lattice only passes
    // through the enemy's own cell when the counts are multiples of four.
    virtual int AvailableHideOrClearGrids(EnemyControl::BaseEnemy& baseEnemy, bool mustSeeHero);
    // Free cells about as far from the hero as the enemy, 9 to 20 cells from it,
    // seeing the hero exactly when mustSeeHero, into AVAILABLE_GRIDS.
    virtual int AvailableSameDistanceFromHeroGrids(EnemyControl::BaseEnemy& baseEnemy, bool mustSeeHero);
    // Firing positions 5 to 10 cells away with a real shot at the hero, into AVAILABLE_GRIDS.
    virtual int AvailableChangeSeeHeroPositions(EnemyControl::BaseEnemy& baseEnemy);
    // Whether the ring cell in front of the sniper is free and has a shot at the hero.
    virtual bool IsSniperTargetGridAvailableForShot(EnemyControl::BaseEnemy& baseEnemy);

    // Nothing on layerObstacle between `from` and the hero's control point.
    bool IsHeroInSight(const engine::Vec3& from) const;
    // A ray from `from` towards the hero's control point meets the hero before any other body.
    bool IsHeroFirstHit(const engine::Vec3& from) const;

private:
    bool IsReady();
    bool IsFree(const engine::Vec2i& cell) const;
    template <class Keep>
    void CollectSameDistanceCells(EnemyControl::BaseEnemy& baseEnemy, int minFromEnemy, int maxFromEnemy, Keep keep);

    AreaLink area_;
};

}  // namespace AI
