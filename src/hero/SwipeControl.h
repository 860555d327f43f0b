#pragma once
#include "hero/BaseInputControl.h"

namespace HeroControl {

// Steering by swipe: the hero walks towards the ground point under the dragging finger.
class SwipeControl : public BaseInputControl {
public:
    void Move(bool isMove, engine::Vec3 touchPosition) override;
    void SetControlTypeEnable() override;
};

}  // namespace HeroControl
