#pragma once
#include "ai/DecideReturn.h"
#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace HeroControl {
class Hero;
}

namespace EnemyControl {

class ActionFinish;
class DecideImplementation;
class EnemyActions;
class EnemyMovement;
class Features;

// Carries a running decision out step by step. Every step ends with an event
// that raises ACTION_STEP; when it catches up with TARGET_ACTION_STEP the
// frame update lets this start the next step.
class ActionControl : public engine::Component {
public:
    void Awake() override;

    void SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind);
    void SetDecideCurrent(const AI::DecideReturn& decide);

    // True while an action runs; starts the next step when the last one has ended.
    bool IsActionContinue();

    Constants::DecideRoots DecideCurrentRoot() const { return DecideCurrent.Root; }
    void SetDecideCurrentRoot(Constants::DecideRoots root) { DecideCurrent.Root = root; }
    Constants::DecideWaits DecideCurrentWait() const { return DecideCurrent.Wait; }
    Constants::DecideMoves DecideCurrentMove() const { return DecideCurrent.Move; }
    Constants::DecideShots DecideCurrentShot() const { return DecideCurrent.Shot; }

    DecideImplementation* decideImplementation = nullptr;
    EnemyActions* enemyActions = nullptr;
    ActionFinish* actionFinish = nullptr;
    EnemyMovement* movement = nullptr;
    Features* F = nullptr;
    HeroControl::Hero* HERO = nullptr;
    Constants::EnemyTypes enemyType = Constants::EnemyTypes::ROOKIE;

    AI::DecideReturn DecideCurrent;

private:
    // Each returns false when it ends the action and raises TARGET_ACTION_STEP
    // whenever it starts a step.
    bool WaitStep(int step);
    bool ShotStep(int step);
    bool MoveStep(int step);

    void StartStep();
    bool End();
    // Ends the action but keeps the frame busy, so the enemy thinks one frame later.
    bool EndNextFrame();
    void ThinkPause();
    void Walk();
    void SniperMove(bool isLookToHeroOff);
    // Turns to the hero when the condition holds, else ends the action.
    bool TurnOrEnd(bool condition);
};

}  // namespace EnemyControl
