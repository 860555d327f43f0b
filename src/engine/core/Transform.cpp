#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t& StampCounter() {
    static uint64_t counter = 1;
    return counter;
}
// Increments first: transforms start with stamp 1, so the first change yields 2 and differs from
// it.
uint64_t NextStamp() { return ++StampCounter(); }
}  // namespace

uint64_t Transform::GlobalChangeStamp() { return StampCounter(); }

Transform::~Transform() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // A child left behind keeps the stamp it had through us.
    const uint64_t inherited = ChangeStamp();
    for (Transform* child : children_) {
        child->stamp_ = std::max(child->stamp_, inherited);
        child->parent_ = nullptr;
    }
}

uint64_t Transform::ChangeStamp() const {
    uint64_t stamp = stamp_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) stamp = std::max(stamp, t->stamp_);
    return stamp;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before relinking, since afterwards it would be computed from the
    // new parent.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_ != nullptr) {
            Quat pr = parent_->Rotation();
            Vec3 ps = parent_->LossyScale();
            localRotation_ = glm::normalize(glm::inverse(pr) * wr);
            // Undoes UpdateWorld's formula. With an unrotated parent at x = 10 and scale 2, world
            // x = 14 becomes local (14 - 10) / 2 = 2.
            localPosition_ = (glm::inverse(pr) * (wp - parent_->Position())) / ps;
            localScale_ = ws / ps;
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    MarkChanged();
    // Comes last because it may run engine callbacks, which should find links and pose settled.
    owner_->OnParentChanged();
}

// Takes the first child that matches at each level and doesn't go back to try a later sibling of
// the same name. "a/b" looks for a here, then b below it. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->owner_->Name() == name) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->Name() == name) return c;
        if (Transform* deeper = c->FindDeep(name)) return deeper;
    }
    return nullptr;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// Counts a transform as a child of itself, since the walk starts at `this`.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quat& r) {
    localRotation_ = glm::normalize(r);
    MarkChanged();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkChanged();
}

Vec3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

Quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vec3 Transform::LossyScale() const {
    UpdateWorld();
    return worldScale_;
}

void Transform::SetPosition(const Vec3& p) {
    if (parent_ == nullptr) {
        localPosition_ = p;
    } else {
        localPosition_ = (glm::inverse(parent_->Rotation()) * (p - parent_->Position())) / parent_->LossyScale();
    }
    MarkChanged();
}

void Transform::SetRotation(const Quat& r) {
    localRotation_ = parent_ == nullptr ? glm::normalize(r) : glm::normalize(glm::inverse(parent_->Rotation()) * r);
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& r) {
    // The two steps don't affect each other: both convert using only the parent's pose.
    SetPosition(p);
    SetRotation(r);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * (worldScale_ * local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    UpdateWorld();
    return (glm::inverse(worldRotation_) * (world - worldPosition_)) / worldScale_;
}

Mat4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    // Scale applies to a point first, then rotation, then translation, matching TransformPoint.
    Mat4 m = glm::translate(Mat4(1.0f), worldPosition_) * glm::mat4_cast(worldRotation_);
    return glm::scale(m, worldScale_);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    Vec3 dir = worldTarget - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
    if (glm::length2(dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, up));
}

void Transform::MarkChanged() { stamp_ = NextStamp(); }

uint64_t Transform::UpdateWorld() const {
    // Stamps only grow, so the newest one up the chain tells whether anything moved.
    if (parent_ == nullptr) {
        if (worldStamp_ != stamp_) {
            worldPosition_ = localPosition_;
            worldRotation_ = localRotation_;
            worldScale_ = localScale_;
            worldStamp_ = stamp_;
        }
        return stamp_;
    }
    const uint64_t stamp = std::max(stamp_, parent_->UpdateWorld());
    if (worldStamp_ != stamp) {
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
        worldScale_ = parent_->worldScale_ * localScale_;
        worldStamp_ = stamp;
    }
    return stamp;
}

}  // namespace engine
