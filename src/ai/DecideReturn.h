#pragma once
#include "engine/core/Math.h"
#include "foundation/Enums.h"

namespace AI {

// One decision of one enemy: what to do next and, for moves and throws, where.
// Filled anew by every think request; a void decision (root NONE) keeps the
// previous target points.
class DecideReturn {
public:
    Constants::DecideRoots Root = Constants::DecideRoots::NONE;
    Constants::DecideWaits Wait = Constants::DecideWaits::NONE;
    Constants::DecideMoves Move = Constants::DecideMoves::NONE;
    Constants::DecideShots Shot = Constants::DecideShots::NONE;
    bool IsNeedFindPath = true;
    engine::Vec3 TargetMovePosition{0.0f};
    engine::Vec3 TargetBombThrowPosition{0.0f};

    // What an action carries out: everything but the bomb target, which the
    // throw reads from the enemy's own decision.
    void TakeActionOf(const DecideReturn& decide) {
        Root = decide.Root;
        Wait = decide.Wait;
        Move = decide.Move;
        Shot = decide.Shot;
        TargetMovePosition = decide.TargetMovePosition;
        IsNeedFindPath = decide.IsNeedFindPath;
    }
};

}  // namespace AI
