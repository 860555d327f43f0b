#include "weapons/ShellPool.h"

#include "engine/core/Engine.h"
#include "weapons/ShellEject.h"

namespace GameWeapons {

ShellPool& ShellPool::Of(engine::Engine& engine) {
    // Asked on every shot: remembered, and looked for again only after a scene load.
    static engine::Ref<ShellPool> cached;
    ShellPool* pool = cached.Get();
    if (pool != nullptr && &pool->GetEngine() == &engine && !pool->GetGameObject().IsDestroying()) return *pool;
    pool = engine.FindObjectOfType<ShellPool>(true);
    if (pool == nullptr || pool->GetGameObject().IsDestroying())
        pool = &engine.CreateObject("Shell Pool").AddComponent<ShellPool>();
    cached = pool;
    return *pool;
}

void ShellPool::Eject(const engine::TemplateRef& shellTemplate, const engine::Vec3& position,
                      const engine::Quat& rotation, const engine::Vec3& direction) {
    if (!shellTemplate) return;
    if (!pool_ || template_ != shellTemplate) {
        template_ = shellTemplate;
        pool_ = std::make_unique<engine::ObjectPool>(GetEngine(), template_);
    }
    engine::Object& shell = pool_->Get(position, rotation);
    if (auto* eject = shell.GetComponent<ShellEject>()) eject->SetShell(direction, this);
}

void ShellPool::Release(engine::Object& shell) {
    if (pool_) pool_->Release(shell);
}

}  // namespace GameWeapons
