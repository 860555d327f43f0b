#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

// Position, rotation and scale of an object, relative to its parent.
// World values are cached and recomputed after any change up the hierarchy. A change
// stamps only the transform set; what is below learns of it when it next asks (the
// newest stamp on its way up), so moving a big hierarchy costs the same as a leaf.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    Object& GetGameObject() const { return *owner_; }

    Transform* Parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // The first descendant (depth first) with the name.
    Transform* FindDeep(std::string_view name) const;
    Transform& Root();
    bool IsChildOf(const Transform& other) const;

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    void SetPositionAndRotation(const Vec3& p, const Quat& r);

    Vec3 Forward() const { return Rotation() * VEC3_FORWARD; }
    Vec3 Right() const { return Rotation() * VEC3_RIGHT; }
    Vec3 Up() const { return Rotation() * VEC3_UP; }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
    Mat4 LocalToWorldMatrix() const;

    void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    void LookAt(const Vec3& worldTarget, const Vec3& up = VEC3_UP);

    // Changes whenever the world pose of this transform may have changed.
    uint64_t ChangeStamp() const;
    // The newest stamp handed to any transform: unchanged means nothing moved anywhere.
    static uint64_t GlobalChangeStamp();

private:
    void MarkChanged();
    // Brings the cached world values up to date; returns ChangeStamp().
    uint64_t UpdateWorld() const;

    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{QUAT_IDENTITY};
    Vec3 localScale_{1.0f};

    // The stamp the world values were computed at (0: never).
    mutable uint64_t worldStamp_ = 0;
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_{QUAT_IDENTITY};
    mutable Vec3 worldScale_{1.0f};
    // The last change of this transform's own values or parent.
    uint64_t stamp_ = 1;
};

}  // namespace engine
