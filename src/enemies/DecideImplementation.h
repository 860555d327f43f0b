#pragma once
#include "ai/DecideReturn.h"
#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace HeroControl {
class Hero;
}

namespace EnemyControl {

class ActionControl;
class BaseEnemy;
class EnemyActions;
class Features;
class ThreadControl;

// Starts the decision the AI handed back: resets the step counters, gives the
// decision to ActionControl and sets up its first step.
class DecideImplementation : public engine::Component {
public:
    void Awake() override;

    // Given by the enemy when it starts.
    void SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind);

    // Copies what the actions read; the decision waits here until the next frame update.
    void SetDecideCurrent(const AI::DecideReturn& decide);
    // Starts the waiting decision and consumes it.
    void DecideImplement();

    Features* F = nullptr;
    HeroControl::Hero* HERO = nullptr;
    Constants::EnemyTypes enemyType = Constants::EnemyTypes::ROOKIE;
    ActionControl* actionControl = nullptr;
    EnemyActions* enemyActions = nullptr;
    ThreadControl* threadControl = nullptr;

    AI::DecideReturn DecideCurrent;
    // Root of the running action, kept after it ends for the cancel rules.
    Constants::DecideRoots DecideStartRoot = Constants::DecideRoots::NONE;
};

}  // namespace EnemyControl
