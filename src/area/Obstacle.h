#pragma once
#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace Game {

// Sits on every obstacle template and says how many coarse cells it covers.
class Obstacle : public engine::Component {
public:
    Obstacle() = default;
    explicit Obstacle(Constants::ObstacleSizeType size) : obstacleSizeType(size) {}

    Constants::ObstacleSizeType GetObstacleSizeType() const { return obstacleSizeType; }

    Constants::ObstacleSizeType obstacleSizeType = Constants::ObstacleSizeType::_1x1;
};

}  // namespace Game
