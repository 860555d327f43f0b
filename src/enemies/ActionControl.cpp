/*
 * Runs an enemy's decision as a table of numbered steps, driven from the frame update of
 * BaseEnemy. Two counters in the shared Features record hold the state: ACTION_STEP is the step
 * reached and TARGET_ACTION_STEP the one being worked towards. Starting a step raises the target,
 * and the event that ends it raises the other. Equal counters therefore mean that the next row is
 * due. An action ends through ActionFinish, which sets the root stored here back to NONE.
 */
#include "enemies/ActionControl.h"

#include "enemies/ActionFinish.h"
#include "enemies/BaseEnemy.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Features.h"
#include "foundation/DebugC.h"

namespace EnemyControl {

using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;

void ActionControl::Awake() {
    decideImplementation = GetComponent<DecideImplementation>();
    enemyActions = GetComponent<EnemyActions>();
    actionFinish = GetComponent<ActionFinish>();
    movement = GetComponent<EnemyMovement>();
    if (BaseEnemy* enemy = GetComponent<BaseEnemy>()) {
        F = &enemy->F;
        enemyType = enemy->enemyType;
    }
}

void ActionControl::SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind) {
    F = &features;
    HERO = hero;
    enemyType = kind;
}

// A root other than NONE makes IsActionContinue treat the action as running. The step counters are
// not touched here.
void ActionControl::SetDecideCurrent(const AI::DecideReturn& decide) {
    DecideCurrent.TakeActionOf(decide);
}

// False tells BaseEnemy::Update that the enemy is free, so it may carry out or start a decision in
// the same frame.
bool ActionControl::IsActionContinue() {
    if (DecideCurrent.Root == DecideRoots::NONE) return false;
    // Unequal counters mean that a step is still under way and there is nothing to start.
    if (F->ACTION_STEP != F->TARGET_ACTION_STEP) return true;
    const int step = F->ACTION_STEP;
    // DecideStartRoot picks the table; the kind of wait, shot or move inside it comes from
    // DecideCurrent.
    switch (decideImplementation->DecideStartRoot) {
        case DecideRoots::WAIT:
            return WaitStep(step);
        case DecideRoots::SHOT:
            return ShotStep(step);
        case DecideRoots::MOVE:
            return MoveStep(step);
        case DecideRoots::NONE:
            break;
    }
    return End();
}

// Call it once for a started step. From 1 and 1 the target goes to 2, and the action waits until
// the end event brings ACTION_STEP to 2 as well.
void ActionControl::StartStep() {
    F->TARGET_ACTION_STEP += 1;
}

bool ActionControl::End() {
    actionFinish->ActionComplete();
    return false;
}

// True makes BaseEnemy::Update return. On the next frame the root is NONE and a new decision can
// begin.
bool ActionControl::EndNextFrame() {
    actionFinish->ActionComplete();
    return true;
}

// SINGLE_THINK is read after CalculateThinkTime, so the order of these two calls matters.
void ActionControl::ThinkPause() {
    enemyActions->CalculateThinkTime();
    enemyActions->InvokeFinishThink(F->SINGLE_THINK);
    StartStep();
}

// Looking at the hero has to be off during a walk, or BaseEnemy::Update would turn the body to the
// hero on every frame.
void ActionControl::Walk() {
    F->IS_LOOK_TO_HERO = false;
    movement->StartFollowPath();
    StartStep();
}

// The moves that stay outside pass false and leave the gaze as it was; the dodge and the moves
// between inside and outside pass true.
void ActionControl::SniperMove(bool isLookToHeroOff) {
    if (isLookToHeroOff) F->IS_LOOK_TO_HERO = false;
    movement->SniperMove();
    StartStep();
}

bool ActionControl::TurnOrEnd(bool condition) {
    if (!condition) return End();
    enemyActions->TurnToHero(HERO);
    StartStep();
    return true;
}

bool ActionControl::WaitStep(int step) {
    if (DecideCurrent.Wait == DecideWaits::LOOK_HERO) {
        if (step == 1) {
            // Facing the hero now: hold it for a while.
            enemyActions->CalculateSingleWaitTime();
            enemyActions->InvokeFinishWait(F->SINGLE_WAIT);
            StartStep();
            return true;
        }
        // Step 2 comes after the hold has run out, and the wait is over.
        return End();
    }
    if (DecideCurrent.Wait == DecideWaits::CHECK_AROUND) {
        // With four entries, steps 1 to 3 look at empty areas, step 4 turns to a known hero or
        // ends, and step 5 ends.
        const int n = static_cast<int>(F->MULTIPLE_WAIT.size());
        if (step < n) {
            enemyActions->TurnToEmptyArea();
            // The counters are equal when this runs, so the index is the current step. It is below
            // n, which keeps the read inside the list.
            enemyActions->InvokeFinishWait(F->MULTIPLE_WAIT[static_cast<size_t>(F->TARGET_ACTION_STEP)]);
            StartStep();
            return true;
        }
        // ActionWaitCheckAroundCancel jumps straight to this row by setting both counters to n.
        if (step == n) {
            if (!F->IS_HERO_LOCATION_KNOW) return End();
            Vossil::DebugC::Log("Action", "Wait Canceling.. Turn To Hero.");
            enemyActions->TurnToHero(HERO);
            StartStep();
            return true;
        }
        Vossil::DebugC::Log("Action", "Wait Canceled.");
        return End();
    }
    return End();
}

// A gun shot takes four rows: think, aim, fire, think again. The fifth ends it. A grenade is
// thrown in row 1 and ends in row 2.
bool ActionControl::ShotStep(int step) {
    if (DecideCurrent.Shot == DecideShots::GUN) {
        switch (step) {
            case 1:
                Vossil::DebugC::Log("Decide", "Shot Thinking..");
                ThinkPause();
                return true;
            case 2:
                Vossil::DebugC::Log("Decide", "Shot Thinking Complete.. AIM");
                enemyActions->Aim(HERO);
                StartStep();
                return true;
            case 3:
                // Without a clear shot the action ends here and no bullet is fired.
                if (!F->IS_CLEAR_SHOT_AVAILABLE) {
                    End();
                    // Snipers keep their post; everyone else looks for a better place to shoot from.
                    if (enemyType != Constants::EnemyTypes::SNIPER)
                        F->IS_NEXT_TIME_CHANGE_SHOT_POSITION = true;
                    return false;
                }
                // The permission is used up by this shot, so the next one needs a new one.
                F->IS_CLEAR_SHOT_AVAILABLE = false;
                Vossil::DebugC::Log("Decide", "AIM Complete, Shooting");
                enemyActions->Shot();
                StartStep();
                return true;
            case 4:
                // The pause after the shot.
                ThinkPause();
                return true;
            default:
                return End();
        }
    }
    if (DecideCurrent.Shot == DecideShots::GRENADE) {
        if (step == 1) {
            enemyActions->ThrowGrenade(HERO);
            StartStep();
            return true;
        }
        return End();
    }
    return End();
}

// A row that is not listed for a move ends it. The moves differ in whether a think pause comes
// first and whether a turn to the hero closes them.
bool ActionControl::MoveStep(int step) {
    const bool isAware = F->IS_HERO_LOCATION_KNOW;
    switch (DecideCurrent.Move) {
        case DecideMoves::CLOSE_TO_HERO:
        case DecideMoves::SHORT:
        case DecideMoves::SAFETY_SHORT:
        case DecideMoves::ESCAPE_FROM_HERO:
        case DecideMoves::RANDOM:
        case DecideMoves::SHORT_TO_HIDDEN_AREA:
        case DecideMoves::SHORT_TO_CLEAR_AREA:
        case DecideMoves::TO_SEE_HERO:
        case DecideMoves::CHANGE_SHOOT_POSITION:
        case DecideMoves::ESCAPE_FROM_GRENADE:
        case DecideMoves::SNIPER_SHORT_AT_INSIDE:
            if (step == 1) {
                Walk();
                return true;
            }
            // A locked hero is reason enough to turn, even when the location is not known.
            if (step == 2) return TurnOrEnd(isAware || F->IS_HERO_LOCKED);
            return End();
        case DecideMoves::ESCAPE_FROM_BULLET:
            // The pause pushes the walk to step 2 and the turn to step 3.
            // ActionCancelInComingBullet relies on this when it tests for step 3.
            if (step == 1) {
                ThinkPause();
                return true;
            }
            if (step == 2) {
                Walk();
                return true;
            }
            if (step == 3) return TurnOrEnd(isAware);
            return End();
        case DecideMoves::SNIPER_SHORT_AT_OUTSIDE:
        case DecideMoves::SNIPER_NORMAL_AT_OUTSIDE:
            if (step == 1) {
                SniperMove(false);
                return true;
            }
            // The sniper moves have no closing turn except SNIPER_TO_INSIDE, so the step after the
            // movement ends the action.
            return EndNextFrame();
        case DecideMoves::SNIPER_ESCAPE_FROM_BULLET:
            if (step == 1) {
                ThinkPause();
                return true;
            }
            if (step == 2) {
                SniperMove(true);
                return true;
            }
            return EndNextFrame();
        case DecideMoves::SNIPER_TO_INSIDE:
            if (step == 1) {
                SniperMove(true);
                return true;
            }
            if (step == 2) return TurnOrEnd(isAware || F->IS_HERO_LOCKED);
            return EndNextFrame();
        case DecideMoves::SNIPER_TO_OUTSIDE:
            if (step == 1) {
                SniperMove(true);
                return true;
            }
            return EndNextFrame();
        case DecideMoves::NONE:
            break;
    }
    return End();
}

}  // namespace EnemyControl
