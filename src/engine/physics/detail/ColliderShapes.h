#pragma once
// Turning a collider component into geometry: the exact world shape and the
// Bullet shape (built in the collider's own frame, scale baked in).
#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// The collider at its transform's current pose.
WorldShape ComputeWorldShape(const Collider& c);
// World pose of the collider's frame: its object's rotation at its centre.
void ColliderPose(const Collider& c, Vec3& position, Quat& rotation);
// `dynamicBody`: Bullet's default margin suits bodies that the solver moves;
// everything else gets a thin one so that rays see the true box.
std::unique_ptr<btConvexShape> MakeBulletShape(const Collider& c, const Vec3& lossyScale, bool dynamicBody);

}  // namespace engine::detail
