/*
 * Links a component to its engine through the owning object and keeps its enabled state and
 * delayed calls. Delayed calls are stored here but run by the engine, which also holds and resumes
 * the routines. The engine is reached through owner_, which has to be set before these methods are
 * used.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

const Time& Component::GetTime() const { return owner_->GetEngine().GetTime(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The component may still be waiting for Start, so the engine has to look through its waiting
    // list again.
    if (enabled) owner_->GetEngine().startsMayBeDue_ = true;
    // Here only the flag changes; Engine::Wake calls OnEnable later if the component is still
    // enabled when its object becomes active.
    if (destroyed_ || !owner_->ActiveInHierarchy() || !awoken_) return;
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    InvokeRepeating(std::move(name), seconds, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    if (destroyed_) return;
    Engine& e = GetEngine();
    // Negative times count as 0. A delay of 2 requested at time 5 is due at 7; the sequence number
    // breaks ties and identifies the call while the engine runs it.
    delayedCalls_.push_back(DelayedCall{std::move(name), e.GetTime().time + std::max(0.0f, delay), std::max(0.0f, rate),
                                        e.nextSeq_++, std::move(fn)});
    e.EnsureDelayedRegistered(this);
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& d) { return d.name == name; });
}

void Component::CancelInvoke() { delayedCalls_.clear(); }

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) { return d.name == name; });
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetEngine().StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle.id != 0) GetEngine().StopRoutine(handle.id);
    handle.id = 0;
}

void Component::StopAllRoutines() { GetEngine().StopRoutinesOf(this); }

bool Component::IsRunning(RoutineHandle handle) const {
    RoutineRecord* rec = GetEngine().FindRecord(handle.id);
    // A routine that belongs to another component counts as not running here.
    return rec != nullptr && rec->owner == this && !rec->finished && !rec->stopped && !rec->dead;
}

}  // namespace engine
