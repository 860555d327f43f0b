/*
 * Finds the tagged area object, keeps pointers to its components, and builds layer masks from
 * layer names.
 */
#include "ai/AreaLink.h"

#include "area/AreaControl.h"
#include "engine/core/Engine.h"
#include "navigation/AreaData.h"
#include "navigation/Grid.h"

namespace AI {

bool AreaLink::Find(engine::Engine& engine) {
    // Once grid and data are found the tag search is skipped, so repeated calls stay cheap; a
    // missing areaControl alone starts no new search.
    if (IsReady()) return true;
    if (engine::Object* area = engine.FindWithTag("Area Control")) {
        areaControl = area->GetComponent<Game::AreaControl>();
        grid = area->GetComponent<AStar::Grid>();
        areaData = area->GetComponent<AStar::AreaData>();
    }
    return IsReady();
}

uint32_t AreaLink::ObstacleMask(engine::Engine& engine) {
    return engine.GetLayers().GetMask({"Obstacle"});
}

uint32_t AreaLink::SolidMask(engine::Engine& engine) {
    return engine.GetLayers().GetMask({"Obstacle", "Border", "Hero", "Enemy"});
}

}  // namespace AI
