#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Reuses instances of one template: Release deactivates an object and keeps
// it, Get reactivates a kept one (or instantiates a new one). Objects the pool
// made that were destroyed elsewhere (a scene load) are simply forgotten.
class ObjectPool {
public:
    ObjectPool(Engine& engine, TemplateRef tmpl, int prewarm = 0, Transform* parent = nullptr);

    Object& Get(const Vec3& position, const Quat& rotation);
    void Release(Object& object);

    size_t FreeCount();
    size_t TotalCount();

private:
    void Prune();

    Engine* engine_;
    TemplateRef template_;
    Transform* parent_;
    std::vector<Ref<Object>> all_;
    std::vector<Ref<Object>> free_;
};

}  // namespace engine
