#pragma once
#include "ai/DecideReturn.h"
#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace HeroControl {
class Hero;
}
namespace Game {
class AreaControl;
}
namespace AStar {
class Grid;
}

namespace EnemyControl {

class ActionControl;
class ActionFinish;
class DecideImplementation;
class EnemyActions;
class EnemyMovement;
class Features;

// Breaks actions off: a walk asked to stop at the next cell, a bullet coming
// in, the hero turning up somewhere else.
class ActionCancel : public engine::Component {
public:
    void Awake() override;

    void SetFeatures(Features& features, HeroControl::Hero* hero, Constants::EnemyTypes kind);

    // The walker entered a new cell while IS_MOVE_ACTION_CANCEL was set.
    void ActionMoveCancel();
    // The hero just fired along a line through this enemy while it sees the hero.
    void ActionCancelInComingBullet();
    // The enemy has just started seeing the hero (REMEMBER_HERO_GRID_INDEX is still the old cell).
    void ActionCancelFirstSeeHero();

    Game::AreaControl* areaControl = nullptr;
    AStar::Grid* grid = nullptr;
    DecideImplementation* decideImplementation = nullptr;
    ActionControl* actionControl = nullptr;
    ActionFinish* actionFinish = nullptr;
    EnemyActions* enemyActions = nullptr;
    EnemyMovement* movement = nullptr;
    Features* F = nullptr;
    HeroControl::Hero* HERO = nullptr;
    Constants::EnemyTypes enemyType = Constants::EnemyTypes::ROOKIE;
    // The decision being carried out, as the AI handed it over.
    AI::DecideReturn Decide;

private:
    void EscapeNextTime();
};

}  // namespace EnemyControl
