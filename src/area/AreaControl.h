#pragma once
#include <vector>

#include "battle/BorderPositions.h"
#include "engine/core/Object.h"
#include "area/EnemyCreateData.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"
#include "navigation/Array2D.h"
#include "navigation/Grid.h"

namespace Game {

// Turns the visible screen into the battle area: ground size, navigation grid,
// static shelter values, spawn points, border walls and the hero's start. During
// the battle it is the one place through which enemies mark the cells they hold.
class AreaControl : public SceneSingleton<AreaControl> {
public:
    void Awake() override;

    // Everything, in order; once per battle, after the obstacles stand.
    void CreateArea();
    void SetGroundScale();
    void CalculateAreaSafety();
    void CalculateEnemeyStartPositions();
    void CalculateBorderPositions();
    void CalculateHeroCreatePosition();

    const engine::Vec3& HeroCreatePos() const { return heroCreatePos_; }
    // The hero's object; its position decides which spawn points are available.
    void SetHero(engine::Object& heroObject) { hero = &heroObject; }
    // Spawn points at least MIN_DISTANCE_FROM_HERO_FOR_CREATE from the hero.
    std::vector<EnemyCreateData> GetAvailableEnemyCreateDatas() const;
    // Retags the 3x3 block around gridIndex: only cells holding `from` become `to`.
    void SetGridValue(const engine::Vec2i& gridIndex, Constants::GridValues from, Constants::GridValues to);
    // Releases the cells a dying enemy held and was heading for.
    void EnemyDeath(const engine::Vec2i& gridIndex, const engine::Vec2i& targetGridIndex);

    engine::Ref<engine::Object> groundArea;
    AStar::Grid* grid = nullptr;
    engine::Ref<engine::Object> hero;
    std::vector<EnemyCreateData> enemyCreateDatas;
    BorderPositions borderPositions;
    bool isAreaSafetiesCalculated = false;
    int gridCountX = 0;
    int gridCountY = 0;
    bool isDrawGizmos = true;

private:
    engine::Vec3 heroCreatePos_{0.0f};
};

}  // namespace Game
