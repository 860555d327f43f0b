#pragma once
#include "ai/BaseDecideManager.h"

namespace AI {

// Decides for snipers: step outside after shooting or when out of ammunition,
// slide along the outside, and come back in at a ring cell with a shot at the
// hero. Lives on the object tagged "AI Control".
class DecideSniper : public BaseDecideManager {
public:
    void SetDecide() override;

private:
    void Inside();
    void Outside();
};

}  // namespace AI
