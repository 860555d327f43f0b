#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An oriented box; `size` is its full edge lengths in local space.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::BOX) {}
    explicit BoxCollider(const Vec3& size) : Collider(Kind::BOX), size_(size) {}

    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);

private:
    Vec3 size_{1.0f};
};

}  // namespace engine
