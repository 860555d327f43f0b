/*
 * Changes the capsule's dimensions and axis; each setter stores the value before calling
 * ShapeChanged, and an equal value triggers no rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis == direction_) return;
    direction_ = axis;
    ShapeChanged();
}

}  // namespace engine
