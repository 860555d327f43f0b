/*
 * Holds one decision and turns it into the starting state of an action. SetDecideCurrent stores
 * it, and DecideImplement later resets the shared step counters, passes it to ActionControl and
 * prepares the first step according to its root. The counters live in the enemy's Features, which
 * this component only points to.
 */
#include "enemies/DecideImplementation.h"

#include "enemies/ActionControl.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyActions.h"
#include "enemies/Features.h"
#include "enemies/ThreadControl.h"
#include "foundation/DebugC.h"
#include "foundation/OtherEnums.h"

namespace EnemyControl {

using Constants::DecideRoots;
using Constants::DecideWaits;

// F points into the enemy's own Features, so writes here are seen by its other components. HERO is
// not set here; it stays null until SetFeatures is called.
void DecideImplementation::Awake() {
    actionControl = GetComponent<ActionControl>();
    enemyActions = GetComponent<EnemyActions>();
    threadControl = GetComponent<ThreadControl>();
    if (BaseEnemy* enemy = GetComponent<BaseEnemy>()) {
        F = &enemy->F;
        enemyType = enemy->enemyType;
    }
}

void DecideImplementation::SetFeatures(Features& features, HeroControl::Hero* hero,
                                       Constants::EnemyTypes kind) {
    F = &features;
    HERO = hero;
    enemyType = kind;
}

void DecideImplementation::SetDecideCurrent(const AI::DecideReturn& decide) {
    DecideCurrent.TakeActionOf(decide);
}

void DecideImplementation::DecideImplement() {
    F->IS_THINKING = false;
    F->ACTION_STEP = 0;
    F->TARGET_ACTION_STEP = 0;
    // The root is saved before it is cleared below. The switch must use the saved copy, since
    // DecideCurrent.Root is already NONE by then; the other fields are left intact and can still
    // be read.
    DecideStartRoot = DecideCurrent.Root;
    actionControl->SetDecideCurrent(DecideCurrent);
    DecideCurrent.Root = DecideRoots::NONE;

    switch (DecideStartRoot) {
        case DecideRoots::MOVE:
            Vossil::DebugC::Log("Decide", "Decide Move Implementing.. Thread Path Find");
            if (DecideCurrent.IsNeedFindPath) {
                // The path result raises ACTION_STEP to 1.
                threadControl->ThreadActions(Constants::ThreadTypes::THREAD_PATH_FIND);
                F->TARGET_ACTION_STEP = 1;
            } else {
                // With no path to wait for, step 0 is skipped and the action begins at step 1.
                F->ACTION_STEP = 1;
                F->TARGET_ACTION_STEP = 1;
            }
            break;
        case DecideRoots::SHOT:
            F->ACTION_STEP = 1;
            F->TARGET_ACTION_STEP = 1;
            break;
        case DecideRoots::WAIT:
            if (DecideCurrent.Wait == DecideWaits::LOOK_HERO) {
                F->IS_LOOK_TO_HERO = false;
                enemyActions->TurnToHero(HERO);
            } else if (DecideCurrent.Wait == DecideWaits::CHECK_AROUND) {
                F->IS_LOOK_TO_HERO = false;
                enemyActions->CalculateCheckAreaWaitingTimes();
                if (F->MULTIPLE_WAIT.empty()) {
                    // No free direction to look at: the counters stay equal, so the next
                    // update goes straight to the last row (turn to the hero or end).
                    break;
                }
                // The first entry is the fixed 0.1 second wait. When it runs out, FinishWait
                // raises ACTION_STEP from 0 to 1, which meets the target set below.
                enemyActions->InvokeFinishWait(F->MULTIPLE_WAIT[0]);
            }
            F->TARGET_ACTION_STEP = 1;
            break;
        case DecideRoots::NONE:
            break;
    }
}

}  // namespace EnemyControl
