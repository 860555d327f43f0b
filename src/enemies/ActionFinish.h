#pragma once
#include "engine/core/Component.h"

namespace EnemyControl {

class ActionControl;
class EnemyActions;
class Features;

// Ends actions: the normal end, and the jump of a look-around to its last row.
class ActionFinish : public engine::Component {
public:
    void Awake() override;

    void SetFeatures(Features& features) { F = &features; }

    // Ends the running action. A walk or turn still under way goes on until the
    // next action replaces it.
    void ActionComplete();
    // Cuts a look-around short: the next update turns to the hero.
    void ActionWaitCheckAroundCancel();

    ActionControl* actionControl = nullptr;
    EnemyActions* enemyActions = nullptr;
    Features* F = nullptr;
};

}  // namespace EnemyControl
