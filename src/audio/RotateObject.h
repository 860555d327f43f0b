#pragma once
// Turns an object continuously about its own axes (pickups, radar dishes, fans).
#include "engine/core/Component.h"

namespace Game {

class RotateObject : public engine::Component {
public:
    // Degrees per second about the object's x, y and z axes.
    float speedX = 50.0f;
    float speedY = 50.0f;
    float speedZ = 50.0f;
    // Keeps turning while IsPause is set.
    bool isPauseIgnore = false;
    bool IsPause = false;

    void Update() override;
};

}  // namespace Game
