/*
 * Stores a changed size, then reports it through ShapeChanged; an equal size does nothing.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

}  // namespace engine
