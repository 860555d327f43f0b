/*
 * Recycles instances of one template by switching them off and on. all_ records what the pool
 * made, and free_ is the subset waiting for reuse, taken from the back so the latest release goes
 * out first. Both hold Refs rather than ownership, so Get skips dead entries and the counts prune
 * them before answering.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

namespace engine {

ObjectPool::ObjectPool(Engine& engine, TemplateRef tmpl, int prewarm, Transform* parent)
    : engine_(&engine), template_(std::move(tmpl)), parent_(parent) {
    for (int i = 0; i < prewarm; ++i) {
        Object& o = engine_->Instantiate(*template_, Vec3(0.0f), QUAT_IDENTITY, parent_);
        o.SetActive(false);
        all_.emplace_back(&o);
        free_.emplace_back(&o);
    }
}

Object& ObjectPool::Get(const Vec3& position, const Quat& rotation) {
    while (!free_.empty()) {
        Object* o = free_.back().Get();
        free_.pop_back();
        if (o == nullptr || o->IsDestroying()) continue;
        // Pose before activation, so whatever runs on activation finds the object already in its
        // new place.
        o->GetTransform().SetPositionAndRotation(position, rotation);
        o->SetActive(true);
        return *o;
    }
    Object& o = engine_->Instantiate(*template_, position, rotation, parent_);
    all_.emplace_back(&o);
    return o;
}

void ObjectPool::Release(Object& object) {
    Ref<Object> ref(&object);
    if (std::find(all_.begin(), all_.end(), ref) == all_.end()) return;  // not ours
    // A second entry would let two later Get calls hand out the same object.
    if (std::find(free_.begin(), free_.end(), ref) != free_.end()) return;  // already back
    object.SetActive(false);
    free_.push_back(ref);
}

void ObjectPool::Prune() {
    std::erase_if(all_, [](const Ref<Object>& r) { return !r; });
    std::erase_if(free_, [](const Ref<Object>& r) { return !r; });
}

size_t ObjectPool::FreeCount() {
    Prune();
    return free_.size();
}

size_t ObjectPool::TotalCount() {
    Prune();
    return all_.size();
}

}  // namespace engine
