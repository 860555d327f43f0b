#pragma once
#include <functional>

#include "ai/DecideRequest.h"
#include "ai/DecideReturn.h"
#include "engine/core/Component.h"

namespace AI {

// Answers enemies' think requests, one at a time on the main thread: the
// enemy's decision manager picks what to do, then a move gets its destination
// and a throw its landing point. Lives on the object tagged "AI Control".
class EnemyAI : public engine::Component {
public:
    using ThinkDone = std::function<void(DecideReturn&)>;

    // Calls `onThinkDone(enemy.F.DECIDE)` exactly once. `testDecide` is null in battles.
    void GetDecide(const DecideRequest& request, const ThinkDone& onThinkDone, const DecideReturn* testDecide);
};

}  // namespace AI
