#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace Tutorial {

class TBox;
class TTarget;

struct TBoxTarget {
    TBox* tBox = nullptr;
    Constants::TBoxAnimateType animateType = Constants::TBoxAnimateType::UP_FULL;
    int animateOrder = 0;
};

struct TBoxGroups {
    std::vector<TBoxTarget> tBoxTargets;
};

struct TTargetParts {
    TTarget* tTarget = nullptr;
    int showOrder = 0;
};

struct TTargetGroups {
    std::vector<TTargetParts> targetParts;
};

// The training ground's walls and targets by group: a trigger or a step of the
// script calls a group by its index.
class TBoxControl : public SceneSingleton<TBoxControl> {
public:
    void Start() override;

    // Every box of group `animateOrder` starts its animation, each after its own delay.
    void TBoxActivate(int animateOrder);
    // Every target of group `showOrder` stands up.
    void TargetActivate(int showOrder);

    std::vector<TBoxGroups> groups;
    std::vector<TTargetGroups> targetGroups;
};

}  // namespace Tutorial
