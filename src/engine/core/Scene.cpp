/*
 * Answers lookups over a scene's objects by scanning the whole list in creation order. The tag and
 * name searches pass over objects that are inactive in the hierarchy or being destroyed.
 */
#include "engine/core/Scene.h"

namespace engine {

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> out;
    for (const auto& o : objects_) {
        // No state check here: inactive roots and those being destroyed are returned too.
        if (o->GetTransform().Parent() == nullptr) out.push_back(o.get());
    }
    return out;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->ActiveInHierarchy() && !o->IsDestroying() && o->CompareTag(tag)) return o.get();
    }
    return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_) {
        if (o->ActiveInHierarchy() && !o->IsDestroying() && o->CompareTag(tag)) out.push_back(o.get());
    }
    return out;
}

Object* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->ActiveInHierarchy() && !o->IsDestroying() && o->Name() == name) return o.get();
    }
    return nullptr;
}

}  // namespace engine
