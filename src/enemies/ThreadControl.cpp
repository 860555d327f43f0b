/*
 * Passes an enemy's think and path requests through the action manager's queue and handles the
 * answers. A think request ends in OnThinkDone, which hands a usable decision on or clears
 * IS_THINKING so the enemy can think again. A path request ends in OnPathFound, which gives the
 * path to the movement and reserves the goal, or completes the action on failure. Answers can come
 * after the enemy has gone, so the queued code holds a Ref and checks it before each use instead
 * of keeping a plain pointer.
 */
#include "enemies/ThreadControl.h"

#include <cassert>
#include <optional>
#include <string>

#include "ai/DecideRequest.h"
#include "ai/EnemyAI.h"
#include "area/AreaControl.h"
#include "battle/ActionManager.h"
#include "enemies/ActionCancel.h"
#include "enemies/ActionFinish.h"
#include "enemies/BaseEnemy.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyMovement.h"
#include "enemies/Features.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/DebugC.h"
#include "foundation/EnumTraits.h"
#include "navigation/Grid.h"
#include "navigation/Path.h"
#include "navigation/PathRequest.h"
#include "navigation/PathRequestManager.h"

namespace EnemyControl {

using Constants::DecideRoots;
using Constants::GridValues;
using Constants::ThreadTypes;

void ThreadControl::Awake() {
    enemy = GetComponent<BaseEnemy>();
    movement = GetComponent<EnemyMovement>();
    decideImplementation = GetComponent<DecideImplementation>();
    actionFinish = GetComponent<ActionFinish>();
    actionCancel = GetComponent<ActionCancel>();
    if (enemy != nullptr) {
        F = &enemy->F;
        enemyType = enemy->enemyType;
    }
    FindEnemyAI();
    areaControl = Game::AreaControl::Instance();
    if (areaControl != nullptr) grid = areaControl->grid;
}

void ThreadControl::FindEnemyAI() {
    // When no object has the tag, enemyAI keeps its value; ThinkAction searches again if it is
    // still null.
    if (engine::Object* o = GetEngine().FindWithTag("AI Control")) enemyAI = o->GetComponent<AI::EnemyAI>();
}

// Replaces what Awake took from the enemy and adds the hero.
void ThreadControl::SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind) {
    F = &features;
    HERO = hero;
    enemyType = kind;
}

// No worker thread: posting straight from the calling frame gives the same order
// and pacing, and the queue accepts posts from any thread anyway.
void ThreadControl::ThreadActions(ThreadTypes threadType) {
    switch (threadType) {
        case ThreadTypes::THREAD_THINK:
            // Null means there is no prepared decision; TestAction uses the same route with one.
            ThinkAction(nullptr);
            return;
        case ThreadTypes::THREAD_PATH_FIND:
            PathFindAction();
            return;
    }
    // In builds with NDEBUG the assert is gone, and an unknown type simply does nothing.
    assert(false && "unknown thread type");
}

void ThreadControl::TestAction(const AI::DecideReturn& testDecide) {
    ThinkAction(&testDecide);
}

void ThreadControl::ThinkAction(const AI::DecideReturn* testDecide) {
    Game::ActionManager* manager = Game::ActionManager::Instance();
    if (manager == nullptr) {
        engine::Log::Warning("ThreadControl: no action manager in the scene; think request dropped");
        return;
    }
    std::optional<AI::DecideReturn> test;
    // Copied by value, because the caller's object may no longer exist when the queued action
    // runs.
    if (testDecide != nullptr) test = *testDecide;
    // The enemy's object may be gone when the action runs.
    engine::Ref<ThreadControl> self(this);
    manager->AddAction([self, test] {
        ThreadControl* control = self.Get();
        if (control == nullptr) return;
        // Covers an AI object that appeared in the scene after Awake.
        if (control->enemyAI == nullptr) control->FindEnemyAI();
        if (control->enemyAI == nullptr) {
            engine::Log::Warning("ThreadControl: no \"AI Control\" in the scene; think request dropped");
            return;
        }
        // The enemy can also vanish between the request and its answer, so the callback makes its
        // own check.
        auto onThinkDone = [self](AI::DecideReturn& decide) {
            if (ThreadControl* c = self.Get()) c->OnThinkDone(decide);
        };
        // The pointer leads to the copy held by this action, so it is good only as long as the
        // action exists.
        control->enemyAI->GetDecide(AI::DecideRequest(control->enemy), onThinkDone, test ? &*test : nullptr);
    });
}

void ThreadControl::PathFindAction() {
    Game::ActionManager* manager = Game::ActionManager::Instance();
    Vossil::DebugC::Log("Decide", "Path Requesting..");
    if (manager == nullptr) {
        engine::Log::Warning("ThreadControl: no action manager in the scene; path request dropped");
        // Reported as a failed search, so the action is completed instead of waiting for an answer
        // that would not come.
        OnPathFound({}, false);
        return;
    }
    engine::Ref<ThreadControl> self(this);
    manager->AddAction([self] {
        ThreadControl* control = self.Get();
        if (control == nullptr) return;
        AStar::PathRequestManager* paths = AStar::PathRequestManager::Instance();
        if (paths == nullptr) {
            engine::Log::Warning("ThreadControl: no path request manager in the scene; path request failed");
            control->OnPathFound({}, false);
            return;
        }
        // The start is where the enemy stands when the search runs, not when it was asked for.
        AStar::PathRequest request(control->GetTransform().Position(), control->F->DECIDE.TargetMovePosition,
                                   [self](const std::vector<engine::Vec3>& waypoints, bool success) {
                                       if (ThreadControl* c = self.Get()) c->OnPathFound(waypoints, success);
                                   });
        paths->RequestPath(request, control->enemy);
    });
}

void ThreadControl::OnThinkDone(AI::DecideReturn& decide) {
    // A test run skips only the log; its decision is handled like any other.
    if (!F->IS_TEST_ENABLE) {
        Vossil::DebugC::Log("Decide",
                            "Enemy AI Decide - ROOT: " + std::string(Constants::EnumName(decide.Root)) +
                                " WAIT: " + std::string(Constants::EnumName(decide.Wait)) +
                                " SHOT: " + std::string(Constants::EnumName(decide.Shot)) +
                                " MOVE: " + std::string(Constants::EnumName(decide.Move)) +
                                " (Is Need Path Find: " + (decide.IsNeedFindPath ? "True" : "False") + ")");
    }
    if (decide.Root != DecideRoots::NONE) {
        // The next frame update starts it; IS_THINKING stays set until then.
        decideImplementation->SetDecideCurrent(decide);
        // The cancel component gets the same decision, so both work from one choice.
        actionCancel->Decide = decide;
        return;
    }
    Vossil::DebugC::Log("Decide", "No Decide.. Think Again!");
    // Cleared here because no action will follow that could do it.
    F->IS_THINKING = false;
}

void ThreadControl::OnPathFound(const std::vector<engine::Vec3>& waypoints, bool pathSuccessful) {
    if (!pathSuccessful) {
        // The move is dropped and the enemy thinks again.
        Vossil::DebugC::Log("Decide", "Path Not Found!");
        actionFinish->ActionComplete();
        return;
    }
    Vossil::DebugC::Log("Decide", "Path Founded..");
    // Built from where the enemy stands when the answer arrives. The path has to be in place
    // before ACTION_STEP goes up, since the next stage may start following it at once.
    movement->SetPath(AStar::Path(waypoints, GetTransform().Position(), PATH_TURN_DISTANCE));
    // The move may start walking.
    F->ACTION_STEP += 1;
    // Without a grid the walk still goes ahead, only with no cell reserved.
    if (grid == nullptr || areaControl == nullptr) return;
    // Taken from the decision's position, not from the last waypoint. FollowPath turns the
    // TARGET_POS mark into CHARACTER on arrival.
    const engine::Vec2i target = grid->GetGridIndexFromWorldPosition(F->DECIDE.TargetMovePosition);
    F->TARGET_GRID_INDEX = target;
    // Paths ignore cell tags: only the parts of the block still EMPTY are reserved.
    areaControl->SetGridValue(target, GridValues::EMPTY, GridValues::TARGET_POS);
}

}  // namespace EnemyControl
