#pragma once
#include "ai/BaseDecideManager.h"

namespace AI {

// Decides for every kind but the sniper: a fixed probability tree over sight,
// distance class, ammunition, grenades, a ready weapon, locked hero weapons and
// how many enemies see the hero. Lives on the object tagged "AI Control".
class DecideNormal : public BaseDecideManager {
public:
    void SetDecide() override;

private:
    void SeesHero();
    void SeesHeroClose();
    void SeesHeroNormal();
    void SeesHeroFarAway();
    void DoesNotSeeHero();
};

}  // namespace AI
