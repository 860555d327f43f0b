/*
 * Builds the battle area in a fixed chain of steps and afterwards retags navigation cells on
 * request. CreateArea drives the chain: the camera's dimensions go into the shared AreaData, the
 * grid is created, and safety values, spawn points, borders and the hero's start are worked out
 * from the two. The steps hand results on through AreaData and the members, so their order
 * matters. The cell counts stored by the safety step later bound SetGridValue.
 */
#include "area/AreaControl.h"

#include <cmath>

#include "battle/CameraControl.h"
#include "engine/physics/Physics.h"
#include "foundation/Constants.h"
#include "navigation/AreaData.h"

namespace Game {

using AStar::AreaData;
using AStar::Array2D;
using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;

void AreaControl::Awake() {
    SceneSingleton<AreaControl>::Awake();
    if (IsDuplicate()) return;
    if (grid == nullptr) grid = GetComponent<AStar::Grid>();
    // An overlap test that is already set stays. Otherwise a physics sphere check is installed
    // that ignores triggers, so trigger colliders do not block cells.
    if (grid != nullptr && !grid->obstacleOverlap) {
        grid->obstacleOverlap = [](const Vec3& c, float r, uint32_t mask) {
            return engine::Physics::CheckSphere(c, r, mask, engine::QueryTriggerInteraction::IGNORE);
        };
    }
}

void AreaControl::CreateArea() {
    AreaData& area = *AreaData::Instance();
    // AreaDimension must be in place first, because the ground scale and the hero's start read it.
    // With no camera, the value already in AreaData is used.
    if (CameraControl* cam = CameraControl::Instance()) area.AreaDimension = cam->GetAreaDimension();
    SetGroundScale();
    area.SetGridDatas();
    grid->CreateGrid();
    CalculateAreaSafety();
    CalculateEnemeyStartPositions();
    CalculateBorderPositions();
    if (CameraControl* cam = CameraControl::Instance()) cam->CreateBorders(borderPositions);
    CalculateHeroCreatePosition();
}

void AreaControl::SetGroundScale() {
    if (engine::Object* g = groundArea.Get()) {
        const auto& d = AreaData::Instance()->AreaDimension;
        g->GetTransform().SetLocalScale(Vec3(d.x, 1.0f, d.y));
    }
}

void AreaControl::CalculateAreaSafety() {
    AreaData& area = *AreaData::Instance();
    // SetGridValue checks its bounds against these copies; while they are still 0 it skips every
    // cell.
    gridCountX = area.GridCountX;
    gridCountY = area.GridCountY;
    Array2D<int> s = area.GridSafety;
    Array2D<int> next = s;
    // Spreading: values move outward one ring per pass; exactly gridCountX passes.
    for (int pass = 0; pass < gridCountX; ++pass) {
        // The outer ring is left out so that the 3x3 reads stay inside the grid; its cells keep
        // their initial values.
        for (int x = 1; x < gridCountX - 1; ++x) {
            for (int y = 1; y < gridCountY - 1; ++y) {
                int v = s(x, y);
                if (v != 0) {
                    // A settled value must be copied too: after the swap, next holds the grid of
                    // an earlier pass, where this cell may still be 0.
                    next(x, y) = v;
                    continue;
                }
                int sum = 0;
                int zeros = 0;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        int b = s(x + dx, y + dy);
                        sum += b;
                        zeros += b == 0;
                    }
                }
                // The divisor is the number of non-zero neighbours plus 0.4, so values fade
                // outward and an all-zero block stays 0 without dividing by zero. One neighbour of
                // 255 gives 255 / 1.4 = 182; two give 510 / 2.4 = 212.
                next(x, y) = static_cast<int>(static_cast<float>(sum) / (9.4f - static_cast<float>(zeros)));
            }
        }
        std::swap(s, next);
    }
    // Smoothing: one pass of the 3x3 mean into a fresh grid; 255 stays 255.
    Array2D<int> smooth = s;
    // Reads come from s and writes go to smooth, so the scan order cannot affect the result.
    for (int x = 1; x < gridCountX - 1; ++x) {
        for (int y = 1; y < gridCountY - 1; ++y) {
            if (s(x, y) == Constants::PathConstants::MAX_AREA_SAFETY) continue;
            int sum = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) sum += s(x + dx, y + dy);
            }
            smooth(x, y) = static_cast<int>(static_cast<float>(sum) / 9.0f);
        }
    }
    area.SetAreaSafety(smooth);
    isAreaSafetiesCalculated = true;
}

void AreaControl::CalculateEnemeyStartPositions() {
    AreaData& area = *AreaData::Instance();
    const int cx = area.GridCountX;
    const int cy = area.GridCountY;
    const int p = area.GridCountInPerArea;
    const float u = area.CharacterAreaDimension;
    enemyCreateDatas.clear();
    // A step of 0 or less would keep the loops below from ending.
    if (p <= 0) return;
    const engine::Quat facingUp = engine::AngleAxis(0.0f, engine::VEC3_UP);
    const engine::Quat facingDown = engine::AngleAxis(180.0f, engine::VEC3_UP);
    const engine::Quat facingRight = engine::AngleAxis(90.0f, engine::VEC3_UP);
    const engine::Quat facingLeft = engine::AngleAxis(-90.0f, engine::VEC3_UP);
    if (cx - 1 > 1) {
        // With cx = 10 and p = 3 this visits x = 1, 4 and 7. Each point lies u outside the row and
        // faces inward.
        for (int x = 1; x < cx - 1; x += p) {
            enemyCreateDatas.push_back({grid->GetWorldPosition(x, 1, false) + Vec3(0, 0, -u), facingUp});
        }
        for (int x = 1; x < cx - 1; x += p) {
            enemyCreateDatas.push_back({grid->GetWorldPosition(x, cy - 2, false) + Vec3(0, 0, u), facingDown});
        }
    }
    if (cy >= 2) {
        // The first and last steps are skipped to keep the corners free.
        for (int y = 1; y < cy; y += p) {
            // With cy = 10 and p = 3 the steps are 1, 4 and 7: 1 is the first, 7 + 3 reaches cy,
            // so only 4 gets a spawn point.
            if (y != 1 && y + p < cy) {
                enemyCreateDatas.push_back({grid->GetWorldPosition(1, y, false) + Vec3(-u, 0, 0), facingRight});
            }
        }
        for (int y = 1; y < cy; y += p) {
            if (y != 1 && y + p < cy) {
                enemyCreateDatas.push_back({grid->GetWorldPosition(cx - 2, y, false) + Vec3(u, 0, 0), facingLeft});
            }
        }
    }
}

void AreaControl::CalculateBorderPositions() {
    AreaData& area = *AreaData::Instance();
    const float u = area.CharacterAreaDimension;
    Vec3 a = grid->GetWorldPosition(0, 0, false);
    Vec3 b = grid->GetWorldPosition(area.GridCountX - 1, area.GridCountY - 1, false);
    // Each border lies one u beyond the corner cells' positions, on the same offset as the spawn
    // points.
    borderPositions.BOTTOM = Vec3(0, 0, a.z - u);
    borderPositions.TOP = Vec3(0, 0, b.z + u);
    borderPositions.LEFT = Vec3(a.x - u, 0, -1);
    borderPositions.RIGHT = Vec3(b.x + u, 0, -1);
}

void AreaControl::CalculateHeroCreatePosition() {
    AreaData& area = *AreaData::Instance();
    // The area is taken as centred on the origin, so this is u in from its bottom edge: depth 20
    // and u = 1 give z = -9.
    heroCreatePos_ = Vec3(0.0f, 0.0f, area.CharacterAreaDimension - area.AreaDimension.y / 2.0f);
}

std::vector<EnemyCreateData> AreaControl::GetAvailableEnemyCreateDatas() const {
    std::vector<EnemyCreateData> out;
    // Until a hero is set, distances are measured from the planned start position, so CreateArea
    // must have run.
    Vec3 heroPos = hero ? hero->GetTransform().Position() : heroCreatePos_;
    for (const auto& d : enemyCreateDatas) {
        if (glm::distance(d.CREATE_POS, heroPos) >= Constants::GamePlayConstants::MIN_DISTANCE_FROM_HERO_FOR_CREATE) {
            out.push_back(d);
        }
    }
    return out;
}

void AreaControl::SetGridValue(const Vec2i& gridIndex, GridValues from, GridValues to) {
    AreaData& area = *AreaData::Instance();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            int x = gridIndex.x + dx;
            int y = gridIndex.y + dy;
            if (x < 1 || x >= gridCountX || y < 1 || y >= gridCountY) continue;
            if (area.GetGridValue(x, y) == from) area.SetGridValue(x, y, to);
        }
    }
}

void AreaControl::EnemyDeath(const Vec2i& gridIndex, const Vec2i& targetGridIndex) {
    // The two calls match different tags, so where the blocks overlap neither call frees a cell on
    // the other's behalf.
    SetGridValue(gridIndex, GridValues::CHARACTER, GridValues::EMPTY);
    SetGridValue(targetGridIndex, GridValues::TARGET_POS, GridValues::EMPTY);
}

}  // namespace Game
