#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; the largest axis of the object's scale multiplies the radius.
class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::SPHERE) {}
    explicit SphereCollider(float radius) : Collider(Kind::SPHERE), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
