#pragma once
#include <functional>

#include "ai/DecideReturn.h"
#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace EnemyControl {
class BaseEnemy;
}
namespace HeroControl {
class Hero;
}

namespace AI {

class AIControl;

// Picks the root and kind of an enemy's next decision (its F.DECIDE) from the
// enemy's state and one or two percent draws, asking the grid queries where a
// move needs places. The destination is chosen afterwards by EnemyAI.
class BaseDecideManager : public engine::Component {
public:
    // Not used by the decisions.
    DecideReturn Decide;
    EnemyControl::BaseEnemy* Enemy = nullptr;
    HeroControl::Hero* HERO = nullptr;
    AIControl* AI_Control = nullptr;
    float areaDiagonalDistance = 0.0f;
    Constants::DistanceType distanceType = Constants::DistanceType::CLOSE;
    // The decision's p, 0 ... 99.
    int decidePercent = 0;
    // The count the latest grid query returned.
    int availableAreaCount = 0;
    // Where p comes from; empty means RND::GetInt(0, 100). Tests script it.
    std::function<int()> percentDraw;

    void Start() override;

    // Decides for Enemy.
    virtual void SetDecide() = 0;
    // All four kinds NONE and a path search needed.
    void ResetDecide();
    void SetEnemyDecide(Constants::DecideRoots root, Constants::DecideWaits wait, Constants::DecideMoves move,
                        Constants::DecideShots shot);
    // CLOSE within a third of the area's diagonal, NORMAL within two thirds, else FAR_AWAY.
    Constants::DistanceType DistanceFromHero(const HeroControl::Hero& hero);
    void SetDecideValues(EnemyControl::BaseEnemy& baseEnemy, HeroControl::Hero* hero);

protected:
    // Draws a new p and keeps it in decidePercent.
    int DrawPercent();

    void Shoot();
    void Throw();
    void Watch();
    void LookAround();
    void Move(Constants::DecideMoves move);

    // Query fallbacks: each takes its move (or wait) and returns true when
    // places exist; false leaves the decision to the caller's fallback.
    bool TryHide();
    bool TrySpot(Constants::DecideMoves whenFound = Constants::DecideMoves::CHANGE_SHOOT_POSITION);
    bool TryLook();
    // Cells with sight as far from the hero, else any spot that sees it.
    void Clear();

    bool HasBullets() const;
    bool HasGrenades() const;
    bool IsCrowd() const;
    AIControl* Control();
};

}  // namespace AI
