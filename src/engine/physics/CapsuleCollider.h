#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (0 = x, 1 = y, 2 = z). `height` is the full
// length including both caps; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    static constexpr int X_AXIS = 0;
    static constexpr int Y_AXIS = 1;
    static constexpr int Z_AXIS = 2;

    CapsuleCollider() : Collider(Kind::CAPSULE) {}
    CapsuleCollider(float radius, float height, int direction = Y_AXIS)
        : Collider(Kind::CAPSULE), radius_(radius), height_(height), direction_(direction) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = Y_AXIS;
};

}  // namespace engine
