#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/AreaLink.h"
#include "ai/DecideRequest.h"
#include "ai/DecideReturn.h"
#include "battle/IHeroUser.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "navigation/Array2D.h"

namespace HeroControl {
class Hero;
}

namespace AI {

class AIControl;
class BaseDecideManager;
class DecideNormal;
class DecideSniper;

// Answers enemies' think requests, one at a time on the main thread: the
// enemy's decision manager picks what to do, then a move gets its destination
// and a throw its landing point. Lives on the object tagged "AI Control".
class EnemyAI : public engine::Component, public Game::IHeroUser {
public:
    using ThinkDone = std::function<void(DecideReturn&)>;

    // One hiding cell and its squared cell distance from the enemy.
    struct HideAreaPosData {
        engine::Vec2i TARGET_GRID_INDEX{-1, -1};
        float DISTANCE = 0.0f;
    };

    // "No point found" of the two target searches.
    static constexpr engine::Vec3 NO_POSITION{-1.0f, -1.0f, -1.0f};
    static constexpr engine::Vec2i NO_GRID{-1, -1};
    static constexpr int CLOSE_TO_HERO_TRIES = 40;
    static constexpr int CLOSE_TO_HERO_REACH = 10;
    // A spot within this many cells of the hero in both axes is too close.
    static constexpr int CLOSE_TO_HERO_KEEP_OFF = 3;
    static constexpr int RANDOM_CELL_TRIES = 250;
    static constexpr int SNIPER_DRAW_TRIES = 10;
    static constexpr int SNIPER_MIN_MOVE_DISTANCE = 100;
    static constexpr int SNIPER_SHORT_MOVE_DISTANCE = 300;
    static constexpr int SNIPER_NORMAL_MOVE_DISTANCE = 800;
    static constexpr int SNIPER_TO_OUTSIDE_DISTANCE = 1000;
    static constexpr int THROW_TRIES = 10;
    static constexpr float THROW_SPREAD = 2.0f;
    // Landing points keep this far inside the grid's corners: more at the
    // bottom, where the grid reaches below the visible area.
    static constexpr float THROW_BOTTOM_MARGIN = 1.5f;
    static constexpr float THROW_MARGIN = 0.5f;

    // Sight lines of the choosers. Zero at wake: the "Obstacle" layer.
    uint32_t layerObstacle = 0;
    // Editor switch: snipers walk a fixed rotation of moves. Off in battles.
    bool isTestActive = false;
    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    AStar::AreaData* areaData = nullptr;
    AIControl* aiControl = nullptr;
    DecideNormal* decideNormal = nullptr;
    DecideSniper* decideSniper = nullptr;
    HeroControl::Hero* hero = nullptr;
    // The enemy whose request is being answered.
    EnemyControl::BaseEnemy* baseEnemy = nullptr;
    // The shelter values and grid size, taken when the hero is set.
    AStar::Array2D<int> areaSafety;
    int gridCountX = 0;
    int gridCountY = 0;
    // Candidate cells of the latest short move.
    std::vector<engine::Vec2i> possibleGrids;
    int testValueA = 0;
    int testValueB = 0;

    void Awake() override;
    void Start() override;
    void OnHeroCreated(engine::Object& heroObject) override;

    // Stores the hero (for the queries too) and takes the shelter values and
    // grid size; call once the area is built.
    void SetHero(HeroControl::Hero& heroToUse);

    // Calls `onThinkDone(enemy.F.DECIDE)` exactly once. `testDecide` is null in battles.
    void GetDecide(const DecideRequest& request, const ThinkDone& onThinkDone,
                   const DecideReturn* testDecide);

    // The destination of baseEnemy's move kind, or NO_POSITION.
    engine::Vec3 SetTargetMovePosition();
    // A landing point within 2 units of the hero, kept off the rim, or NO_POSITION.
    engine::Vec3 SetTargetBombThrowPosition();

    // The choosers, for baseEnemy; a cell chooser gives NO_GRID when it finds nothing.
    // A free spot 4 to 10 cells from the hero, no farther from the enemy, in the hero's sight.
    engine::Vec2i GetCloseToHeroGrid();
    // Every second cell up to 12 away, free, in the enemy's sight, and with
    // toSafeArea no less sheltered than the enemy's own cell.
    engine::Vec2i GetShortGrid(bool toSafeArea);
    // The most sheltered of one random candidate per eighth of the area, away from the hero.
    engine::Vec2i GetEscapeFromHeroGrid();
    engine::Vec2i GetRandomGrid();
    engine::Vec2i GetSeeHeroGrid();
    // One of the three nearest cells of AVAILABLE_GRIDS.
    engine::Vec2i GetHideAreaGrid();
    // A random cell of AVAILABLE_GRIDS.
    engine::Vec2i GetAvailableGrid();
    // Points beyond the rim (the sniper stays outside), or NO_POSITION.
    engine::Vec3 GetSniperOutsidePosition(bool isShortMove);
    engine::Vec3 GetSniperToOutsidePosition();
    engine::Vec3 GetSniperToInsidePosition();
    // A free ring cell in the sniper's row or column, reached along a path.
    engine::Vec2i GetSniperInsideGrid();

private:
    bool Resolve();
    bool IsFree(const engine::Vec2i& cell) const;
    bool IsClear(const engine::Vec3& from, const engine::Vec3& to) const;
    engine::Vec2i EnemyGrid() const;
    engine::Vec2i HeroGrid() const;
    // Draws ring cells of AVAILABLE_GRIDS until one lies far enough from `from`.
    engine::Vec2i DrawSniperTarget(const engine::Vec2i& from);
    void FillTestCandidates(DecideReturn& d);
    void SniperTestRotation(BaseDecideManager& manager);

    AreaLink area_;
};

}  // namespace AI
