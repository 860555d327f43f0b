#include "enemies/ActionCancel.h"

#include <string>

#include "area/AreaControl.h"
#include "enemies/ActionControl.h"
#include "enemies/ActionFinish.h"
#include "enemies/BaseEnemy.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Features.h"
#include "engine/core/Transform.h"
#include "foundation/AIConstants.h"
#include "foundation/DebugC.h"
#include "hero/Hero.h"
#include "navigation/Grid.h"

namespace EnemyControl {

using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;
using Constants::GridValues;

// Takes the record straight from BaseEnemy, so F is usable before SetFeatures runs. HERO stays
// null until then.
void ActionCancel::Awake() {
    areaControl = Game::AreaControl::Instance();
    if (areaControl != nullptr) grid = areaControl->grid;
    decideImplementation = GetComponent<DecideImplementation>();
    actionControl = GetComponent<ActionControl>();
    actionFinish = GetComponent<ActionFinish>();
    enemyActions = GetComponent<EnemyActions>();
    movement = GetComponent<EnemyMovement>();
    if (BaseEnemy* enemy = GetComponent<BaseEnemy>()) {
        F = &enemy->F;
        enemyType = enemy->enemyType;
    }
}

void ActionCancel::SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind) {
    F = &features;
    HERO = hero;
    enemyType = kind;
}

// During the walk ACTION_STEP is 1 and TARGET_ACTION_STEP is 2. Raising the first to 2 makes them
// equal, so ActionControl goes on with row 2 as if the walk had arrived.
void ActionCancel::ActionMoveCancel() {
    Vossil::DebugC::Log("Action", "Move Action Canceling..");
    movement->StopFollowingPath();
    // Cleared here so that the request counts once and does not stop the next walk too.
    F->IS_MOVE_ACTION_CANCEL = false;
    // The destination is no longer wanted.
    if (areaControl != nullptr && grid != nullptr)
        areaControl->SetGridValue(grid->GetGridIndexFromWorldPosition(Decide.TargetMovePosition),
                                  GridValues::TARGET_POS, GridValues::EMPTY);
    // The move goes on with its step 2: turn to the hero.
    F->ACTION_STEP += 1;
}

void ActionCancel::ActionCancelFirstSeeHero() {
    if (!F->IS_INSIDE_THE_GAME || F->IS_TEST_ENABLE) return;
    if (actionControl->DecideCurrentRoot() == DecideRoots::NONE) return;
    // The walk has already been asked to stop, so a second sighting adds nothing.
    if (F->IS_MOVE_ACTION_CANCEL) return;
    if (decideImplementation->DecideStartRoot == DecideRoots::MOVE) {
        const DecideMoves move = actionControl->DecideCurrentMove();
        // A dodge is never cut short.
        if (move == DecideMoves::ESCAPE_FROM_BULLET || move == DecideMoves::ESCAPE_FROM_GRENADE ||
            move == DecideMoves::SNIPER_ESCAPE_FROM_BULLET)
            return;
    }

    // A first sighting cancels whatever the distance, and the flag is used up. When the hero was
    // still remembered, the action goes on unless the hero has moved far enough from the
    // remembered cell.
    if (F->IS_FIRST_SEE) {
        F->IS_FIRST_SEE = false;
    } else {
        if (HERO == nullptr || grid == nullptr) return;
        const engine::Vec2i heroCell = grid->GetGridIndexFromWorldPosition(HERO->GetTransform().Position());
        const float distance = static_cast<float>(
            AStar::Grid::GetDistanceBetweenTwoGrids(heroCell, F->REMEMBER_HERO_GRID_INDEX));
        // A distance equal to the limit still counts as near.
        if (distance <= Constants::DangerConstants::HERO_CHANGE_POS_DANGER_DISTANCE) return;
        Vossil::DebugC::Log("Action", "Hero Change Position More.. Action Cancel..");
    }

    // Shots and the LOOK_HERO wait match neither branch and run on, since they already deal with
    // the hero.
    if (decideImplementation->DecideStartRoot == DecideRoots::WAIT &&
        actionControl->DecideCurrentWait() == DecideWaits::CHECK_AROUND) {
        actionFinish->ActionWaitCheckAroundCancel();
    } else if (decideImplementation->DecideStartRoot == DecideRoots::MOVE) {
        // The walk stops at the next cell it enters.
        F->IS_MOVE_ACTION_CANCEL = true;
    }
}

// Stops a turn in progress as well, so that it does not run on into the next action.
void ActionCancel::EscapeNextTime() {
    F->IS_NEXT_TIME_ESCAPE_FROM_BULLET = true;
    enemyActions->StopTurnCoroutines();
}

void ActionCancel::ActionCancelInComingBullet() {
    Vossil::DebugC::Log("Action", "Incoming Bullet Checking.. ActionStep: " + std::to_string(F->ACTION_STEP));
    // The kinds of an action that has ended stay in the record: only a running one counts.
    const DecideRoots running = actionControl->DecideCurrentRoot();
    if (running == DecideRoots::MOVE && decideImplementation->DecideStartRoot == DecideRoots::MOVE) {
        const DecideMoves move = actionControl->DecideCurrentMove();
        if (move == DecideMoves::ESCAPE_FROM_BULLET || move == DecideMoves::SNIPER_ESCAPE_FROM_BULLET) {
            // Only once the dodge is over.
            if (F->ACTION_STEP >= 3) {
                EscapeNextTime();
                actionFinish->ActionComplete();
            }
            return;
        }
        // A walk under way goes on; once arrived the enemy dodges next.
        if (F->ACTION_STEP >= 2) {
            EscapeNextTime();
            actionFinish->ActionComplete();
        }
    }
    if (actionControl->DecideCurrentRoot() == DecideRoots::SHOT &&
        actionControl->DecideCurrentShot() == DecideShots::GUN) {
        Vossil::DebugC::Log("Action", "Incoming Bullet! Shot Canceling..");
        EscapeNextTime();
        enemyActions->CancelInvoke(EnemyActions::FINISH_THINK);
        actionFinish->ActionComplete();
    }
    if (actionControl->DecideCurrentRoot() == DecideRoots::WAIT &&
        actionControl->DecideCurrentWait() == DecideWaits::LOOK_HERO) {
        Vossil::DebugC::Log("Action", "Incoming Bullet! Wait Canceling..");
        EscapeNextTime();
        enemyActions->CancelInvoke(EnemyActions::FINISH_WAIT);
        actionFinish->ActionComplete();
    }
}

}  // namespace EnemyControl
