#include "ai/EnemyAI.h"

#include "enemies/BaseEnemy.h"

namespace AI {

void EnemyAI::GetDecide(const DecideRequest& request, const ThinkDone& onThinkDone, const DecideReturn*) {
    // Deciding comes with the decision managers; until then every request is void.
    request.baseEnemy->F.DECIDE.Root = Constants::DecideRoots::NONE;
    onThinkDone(request.baseEnemy->F.DECIDE);
}

}  // namespace AI
