/*
 * Ends an enemy action by resetting the root in ActionControl, or skips a look-around forward by
 * moving both step counters together.
 */
#include "enemies/ActionFinish.h"

#include "enemies/ActionControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyActions.h"
#include "enemies/Features.h"
#include "foundation/DebugC.h"

namespace EnemyControl {

void ActionFinish::Awake() {
    actionControl = GetComponent<ActionControl>();
    enemyActions = GetComponent<EnemyActions>();
    if (BaseEnemy* enemy = GetComponent<BaseEnemy>()) F = &enemy->F;
}

void ActionFinish::ActionComplete() {
    actionControl->SetDecideCurrentRoot(Constants::DecideRoots::NONE);
    Vossil::DebugC::Log("Action", "Action Over!");
}

// Timer and turn stop before the counters are set, so neither can push ACTION_STEP past n. With
// four waits both become 4, the closing row of WaitStep.
void ActionFinish::ActionWaitCheckAroundCancel() {
    enemyActions->CancelInvoke(EnemyActions::FINISH_WAIT);
    enemyActions->StopTurnCoroutines();
    const int n = static_cast<int>(F->MULTIPLE_WAIT.size());
    F->ACTION_STEP = n;
    F->TARGET_ACTION_STEP = n;
}

}  // namespace EnemyControl
