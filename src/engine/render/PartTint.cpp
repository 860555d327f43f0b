#include "engine/render/PartTint.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::vector<MeshRenderer*> PartTint::Parts(const Object& root) const {
    std::vector<MeshRenderer*> parts = root.GetComponentsInChildren<MeshRenderer>(true);
    if (skip_ != nullptr) {
        std::erase_if(parts, [this](MeshRenderer* r) {
            for (const Transform* p = &r->GetTransform(); p != nullptr; p = p->Parent())
                if (&p->GetGameObject() == skip_) return true;
            return false;
        });
    }
    return parts;
}

void PartTint::Tint(const Object& root, const Color& colour) {
    for (MeshRenderer* r : Parts(root)) {
        const Ref<MeshRenderer> handle(r);
        const bool isKept =
            std::any_of(kept_.begin(), kept_.end(), [&handle](const Kept& k) { return k.renderer == handle; });
        Material& material = r->GetMaterial();
        if (!isKept) kept_.push_back({handle, material.color});
        material.color = colour;
    }
}

void PartTint::Restore() {
    for (const Kept& k : kept_) {
        if (MeshRenderer* r = k.renderer.Get()) r->GetMaterial().color = k.color;
    }
    kept_.clear();
}

void PartTint::SetVisible(const Object& root, bool isVisible) const {
    for (MeshRenderer* r : Parts(root)) r->SetEnabled(isVisible);
}

}  // namespace engine
