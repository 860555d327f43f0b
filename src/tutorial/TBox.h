#pragma once
#include "engine/core/Component.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Animator;
}

namespace Tutorial {

// One animated box of the training ground's walls. A wall rises or sinks as a
// wave: each box starts its animation `order` steps after the first.
class TBox : public engine::Component {
public:
    static constexpr float ORDER_DELAY = 0.075f;

    void Awake() override;
    void OpenTBox(Constants::TBoxAnimateType type, int order);

    int animateOrder = 0;
    Constants::TBoxAnimateType animateType = Constants::TBoxAnimateType::DOWN_FULL;
    // Integer parameter "AnimationIndex" (a TBoxAnimateType).
    engine::Animator* anim = nullptr;
};

}  // namespace Tutorial
