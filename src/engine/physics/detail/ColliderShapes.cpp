/*
 * Turns a collider's own sizes and its object's scale into geometry. ScaledDims does the
 * arithmetic for both results, the exact WorldShape and the Bullet shape, so the two agree on
 * size. The world shape is built with its pose, while the Bullet shape holds only dimensions and
 * is placed by whoever uses it.
 */
#include "engine/physics/detail/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::detail {

namespace {

constexpr float MIN_SIZE = 1e-4f;
// Bullet rounds box edges by the margin; rays must see square edges.
constexpr float THIN_BOX_MARGIN = 0.001f;

// Only the members for the collider's kind are computed; the others keep their defaults.
struct Dims {
    Vec3 halfExtents{0.5f};
    float radius = 0.5f;
    float halfSegment = 0.0f;
    int axis = 1;
};

Dims ScaledDims(const Collider& c, const Vec3& lossyScale) {
    // A mirrored object has negative scale, but sizes must stay positive.
    Vec3 s = glm::abs(lossyScale);
    Dims d;
    switch (c.GetKind()) {
        case Collider::Kind::BOX: {
            const auto& box = static_cast<const BoxCollider&>(c);
            // A size of 2 at scale 3 gives a half extent of 3. The floor keeps a flat box from
            // having zero thickness.
            d.halfExtents = glm::max(glm::abs(box.Size()) * s * 0.5f, Vec3(MIN_SIZE));
            break;
        }
        case Collider::Kind::SPHERE: {
            const auto& sphere = static_cast<const SphereCollider&>(c);
            d.radius = std::max(std::abs(sphere.Radius()) * std::max({s.x, s.y, s.z}), MIN_SIZE);
            break;
        }
        case Collider::Kind::CAPSULE: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            d.axis = std::clamp(cap.Direction(), 0, 2);
            // The two axes across the capsule: for axis 1 they are 2 and 0.
            float across = std::max(s[(d.axis + 1) % 3], s[(d.axis + 2) % 3]);
            d.radius = std::max(std::abs(cap.Radius()) * across, MIN_SIZE);
            float height = std::abs(cap.Height()) * s[d.axis];
            // The height includes the caps: height 2 with radius 0.5 leaves 0.5 on each side of
            // the centre. A height below twice the radius gives 0, which is a sphere.
            d.halfSegment = std::max(0.0f, height * 0.5f - d.radius);
            break;
        }
    }
    return d;
}

}  // namespace

void ColliderPose(const Collider& c, Vec3& position, Quat& rotation) {
    const Transform& t = c.GetTransform();
    position = t.TransformPoint(c.Center());
    rotation = t.Rotation();
}

WorldShape ComputeWorldShape(const Collider& c) {
    Vec3 pos;
    Quat rot;
    ColliderPose(c, pos, rot);
    Dims d = ScaledDims(c, c.GetTransform().LossyScale());
    switch (c.GetKind()) {
        case Collider::Kind::BOX:
            return WorldShape::Box(pos, rot, d.halfExtents);
        case Collider::Kind::SPHERE:
            return WorldShape::Sphere(pos, d.radius);
        case Collider::Kind::CAPSULE:
            return WorldShape::Capsule(pos, rot, d.radius, d.halfSegment, d.axis);
    }
    return WorldShape::Sphere(pos, d.radius);
}

std::unique_ptr<btConvexShape> MakeBulletShape(const Collider& c, const Vec3& lossyScale, bool dynamicBody) {
    Dims d = ScaledDims(c, lossyScale);
    switch (c.GetKind()) {
        case Collider::Kind::BOX: {
            auto box = std::make_unique<btBoxShape>(btVector3(d.halfExtents.x, d.halfExtents.y, d.halfExtents.z));
            // Taking the smaller value never raises the margin, which Bullet has already reduced
            // for very small boxes.
            if (!dynamicBody) box->setMargin(std::min(THIN_BOX_MARGIN, box->getMargin()));
            return box;
        }
        case Collider::Kind::SPHERE:
            return std::make_unique<btSphereShape>(d.radius);
        case Collider::Kind::CAPSULE:
            // Bullet's capsule height is the distance between the cap centres.
            if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, 2.0f * d.halfSegment);
            if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, 2.0f * d.halfSegment);
            return std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.halfSegment);
    }
    return std::make_unique<btSphereShape>(d.radius);
}

}  // namespace engine::detail
