#include "navigation/PathRequestManager.h"

namespace AStar {

void PathRequestManager::Awake() {
    instance = this;
    if (pathFinder == nullptr) pathFinder = GetComponent<PathFinder>();
}

void PathRequestManager::OnDestroy() {
    // Results still waiting when the scene ends are dropped.
    results.clear();
}

void PathRequestManager::RequestPath(const PathRequest& request, EnemyControl::BaseEnemy* /*baseEnemy*/) {
    pathFinder->FindPath(request, [this](PathResult result) { FinishedProcessingPath(std::move(result)); });
}

void PathRequestManager::FinishedProcessingPath(PathResult result) { results.push_back(std::move(result)); }

void PathRequestManager::Update() {
    // Only the results waiting now: those added while delivering wait for the next frame.
    size_t n = results.size();
    for (size_t i = 0; i < n && !results.empty(); ++i) {
        PathResult result = std::move(results.front());
        results.pop_front();
        if (result.callback) result.callback(result.path, result.success);
    }
}

}  // namespace AStar
