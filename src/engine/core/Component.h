#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeCast.h"

namespace engine {

class Object;
class Transform;
class Engine;
class Collider;
struct Collision;
struct Time;

// Behaviour attached to an object. The engine calls, in this order over an
// object's life: Awake (once, when first active), OnEnable, Start (once,
// before the first Update), then every frame FixedUpdate (per fixed step),
// Update and LateUpdate, and finally OnDisable and OnDestroy.
class Component : public Handled {
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // A sibling component of type T (this object only), or null.
    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the engine they are empty, so that its passes skip them.
    virtual void FixedUpdate() { emptyPasses_ |= FIXED_UPDATE_PASS; }
    virtual void Update() { emptyPasses_ |= UPDATE_PASS; }
    virtual void LateUpdate() { emptyPasses_ |= LATE_UPDATE_PASS; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application lost or regained the player's attention: focus (a desktop
    // window, or any platform) and pause (sent to the background on a phone).
    // Reported by the platform; every active, enabled component hears each change
    // once, early in the next frame (see Engine::SetApplicationFocus).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Named delayed calls in game time. Several calls of one name may be pending;
    // CancelInvoke(name) cancels them all. They keep running while the object is
    // inactive and end with the component.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const { return !delayedCalls_.empty(); }

    // Starts a routine: it runs at once up to its first wait. Routines stop with
    // the component and when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

private:
    friend class Object;
    friend class Engine;

    struct DelayedCall {
        std::string name;
        double due;
        float rate;  // 0 for a single call
        uint64_t seq;
        std::function<void()> fn;
    };

    static constexpr uint8_t UPDATE_PASS = 1;
    static constexpr uint8_t FIXED_UPDATE_PASS = 2;
    static constexpr uint8_t LATE_UPDATE_PASS = 4;
    static constexpr uint8_t ALL_PASSES = UPDATE_PASS | FIXED_UPDATE_PASS | LATE_UPDATE_PASS;

    Object* owner_ = nullptr;
    uint8_t emptyPasses_ = 0;  // passes whose method this component does not override
    size_t slot_ = 0;          // its place in the engine's list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;     // OnDestroy ran
    bool inDelayedRegistry_ = false;
    std::vector<DelayedCall> delayedCalls_;
};

// The components of an object, for code that only sees this header.
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const Object& object);

template <class T>
T* Component::GetComponent() const {
    for (const auto& c : ComponentsOf(*owner_)) {
        if (!c->destroyed_) {
            if (auto* t = CachedCast<T>(c.get())) return t;
        }
    }
    return nullptr;
}

}  // namespace engine
