#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "navigation/PathFinder.h"
#include "navigation/PathRequest.h"

namespace EnemyControl {
class BaseEnemy;
}

namespace AStar {

// Runs path searches when asked and hands each result to its requester in a
// later frame's update.
class PathRequestManager : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static PathRequestManager* Instance() { return instance.Get(); }

    // Searches at once; `baseEnemy` only names the requester.
    void RequestPath(const PathRequest& request, EnemyControl::BaseEnemy* baseEnemy);
    void FinishedProcessingPath(PathResult result);
    size_t WaitingResults() const { return results.size(); }

    std::deque<PathResult> results;
    PathFinder* pathFinder = nullptr;

private:
    static inline engine::Ref<PathRequestManager> instance;
};

}  // namespace AStar
