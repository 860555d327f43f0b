/*
 * Keeps an object's layer and active state in step with its transform tree and hands its
 * components to the engine. An object's effective state is its own flag combined with its parent's
 * effective state. SetActive and a change of parent both end in RefreshActive, which reports a
 * flip to the engine and then walks down the children.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"

namespace engine {

Object::Object(Engine& engine, Scene& scene, std::string name, uint64_t serial)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

Object::~Object() = default;

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const Object& object) { return object.Components(); }

// An out-of-range layer is ignored and the old one stays.
void Object::SetLayer(int layer) {
    if (layer >= 0 && layer < Layers::COUNT) layer_ = layer;
}

void Object::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_.Children()) c->GetGameObject().SetLayerRecursively(layer);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner and storage come first, so registration already sees the component as part of this
    // object.
    c->owner_ = this;
    components_.push_back(std::move(component));
    engine_->RegisterComponent(c);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_.Parent();
    RefreshActive(parent == nullptr || parent->GetGameObject().activeInHierarchy_);
}

void Object::OnParentChanged() {
    Transform* parent = transform_.Parent();
    RefreshActive(parent == nullptr || parent->GetGameObject().activeInHierarchy_);
}

void Object::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now) {
            engine_->OnObjectActivated(*this);
        } else {
            engine_->OnObjectDeactivated(*this);
        }
    }
    // Copy: enable/disable callbacks may reparent children.
    std::vector<Transform*> children = transform_.Children();
    // Passes the member rather than `now`, because a callback above may have switched this object
    // again.
    for (Transform* c : children) c->GetGameObject().RefreshActive(activeInHierarchy_);
}

}  // namespace engine
