#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Template.h"

namespace GameWeapons {

// The battle's spent cases, reused: every gun throws one per shot, so making
// and destroying an object each time would cost more than the case is worth.
// One per scene, made on the first shot.
class ShellPool : public engine::Component {
public:
    static ShellPool& Of(engine::Engine& engine);

    // A case of `shellTemplate` at the point, thrown out along `direction`.
    void Eject(const engine::TemplateRef& shellTemplate, const engine::Vec3& position, const engine::Quat& rotation,
               const engine::Vec3& direction);
    void Release(engine::Object& shell);

    size_t FreeCount() { return pool_ ? pool_->FreeCount() : 0; }
    size_t TotalCount() { return pool_ ? pool_->TotalCount() : 0; }

private:
    engine::TemplateRef template_;
    std::unique_ptr<engine::ObjectPool> pool_;
};

}  // namespace GameWeapons
