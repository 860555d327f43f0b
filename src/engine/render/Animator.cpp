/*
 * Runs an animation graph as one state machine per layer. SetController fills the parameters and
 * layer states, then resolves the graph's names into indices and pointers that every advance
 * relies on. An advance moves a layer's normalized time, collects the events passed, then tests
 * the transitions that can leave the current state. Parameters are shared and layers run in index
 * order, so a trigger consumed on one layer is already cleared for the layers after it.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Lower bound for the state length used as a divisor, so a length of 0 gives a large step and not
// a division by zero: 0.016 seconds at speed 1 becomes 160 play-throughs.
constexpr float MIN_LENGTH = 1e-4f;

// Stands in for a null or layerless controller. Its single layer has no states, so layer 0 exists
// even without a graph. Built on the first call and shared from then on.
const AnimatorControllerRef& EmptyController() {
    static const AnimatorControllerRef empty = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base Layer", 1.0f);
        return AnimatorControllerRef(c);
    }();
    return empty;
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::FLOAT:
            return "float";
        case AnimatorParameterType::INT:
            return "int";
        case AnimatorParameterType::BOOL:
            return "bool";
        case AnimatorParameterType::TRIGGER:
            return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator() {
    SetController(nullptr);
}

Animator::Animator(AnimatorControllerRef controller) {
    SetController(std::move(controller));
}

// Parameters go in before LinkGraph, which takes pointers into params_; clearing the map leaves
// the old links dangling until it has run. The playback time carries on from its current value.
void Animator::SetController(AnimatorControllerRef controller) {
    controller_ = controller && !controller->layers.empty() ? std::move(controller) : EmptyController();
    params_.clear();
    for (const auto& p : controller_->parameters)
        params_[p.name] = Param{p.type, p.defaultValue, -1.0};
    layers_.clear();
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        const AnimatorLayer& def = controller_->layers[i];
        LayerRuntime rt;
        rt.weight = i == 0 ? 1.0f : Clamp01(def.defaultWeight);
        // Without a default name the layer starts in state 0, or in -1 if it has no states. A
        // default name that matches no state also gives -1, which only Play, an any-state
        // transition or a new controller can change.
        rt.state = def.defaultState.empty() ? (def.states.empty() ? -1 : 0) : def.FindState(def.defaultState);
        layers_.push_back(rt);
    }
    LinkGraph();
}

// Resolves names once per controller. The links point into the controller's vectors and into map
// nodes; adding a parameter later moves no node, so links already made stay valid.
void Animator::LinkGraph() {
    auto find = [this](const std::string& name) -> Param* {
        auto it = params_.find(name);
        return it == params_.end() ? nullptr : &it->second;
    };
    linked_.clear();
    for (const AnimatorLayer& def : controller_->layers) {
        LinkedLayer layer;
        const size_t stateCount = def.states.size();
        layer.candidates.resize(stateCount + 1);
        for (const AnimatorState& st : def.states)
            layer.speedParams.push_back(st.speedParameter.empty() ? nullptr : find(st.speedParameter));
        // Any-state transitions come first, as they usually interrupt (death, hits).
        for (int pass = 0; pass < 2; ++pass) {
            for (const AnimatorTransition& t : def.transitions) {
                const bool anyState = t.from.empty();
                // Pass 0 takes the any-state transitions and pass 1 the rest, each in declared
                // order, which is the priority when several could fire. With idle to walk declared
                // before any to dead, idle's candidates are dead, then walk.
                if (anyState != (pass == 0)) continue;
                const int target = def.FindState(t.to);
                if (target < 0) continue;
                LinkedTransition lt;
                lt.def = &t;
                lt.target = target;
                lt.anyState = anyState;
                for (const AnimatorCondition& c : t.conditions)
                    lt.conditions.push_back(LinkedCondition{&c, find(c.parameter)});
                const int index = static_cast<int>(layer.transitions.size());
                layer.transitions.push_back(std::move(lt));
                for (size_t st = 0; st < stateCount; ++st) {
                    if (anyState || def.states[st].name == t.from) layer.candidates[st].push_back(index);
                }
                if (anyState) layer.candidates[stateCount].push_back(index);
            }
        }
        linked_.push_back(std::move(layer));
    }
}

// Callers store the result back into their link, so the name search repeats only until the
// parameter exists.
Animator::Param* Animator::Linked(Param* known, const std::string& name) {
    if (known != nullptr) return known;
    // Made by a setter after the graph was linked.
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- parameters

void Animator::SetValue(std::string_view name, AnimatorParameterType type, float value) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        params_.emplace(std::string(name), Param{type, value, playbackTime_});
        return;
    }
    Param& p = it->second;
    if (p.type != type) {
        Log::Warning("Animator: parameter \"" + std::string(name) + "\" is a " + TypeName(p.type) +
                     ", not a " + TypeName(type));
        return;
    }
    // Writing the same value keeps the old time: setting a trigger that is still set does not
    // count as a new change.
    if (p.value != value) {
        p.value = value;
        p.changedAt = playbackTime_;
    }
}

float Animator::Value(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0f : it->second.value;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, AnimatorParameterType::BOOL, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const {
    return Value(name) != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    SetValue(name, AnimatorParameterType::FLOAT, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Value(name);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(name, AnimatorParameterType::INT, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(Value(name)));
}
void Animator::SetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::TRIGGER, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::TRIGGER, 0.0f);
}
bool Animator::IsTriggerSet(std::string_view name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second.type == AnimatorParameterType::TRIGGER &&
           it->second.value != 0.0f;
}
bool Animator::HasParameter(std::string_view name) const {
    return params_.count(name) != 0;
}

double Animator::ParameterChangedAt(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? -1.0 : it->second.changedAt;
}

// ---------------------------------------------------------------- layers and states

const AnimatorLayer* Animator::LayerDef(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    return &controller_->layers[static_cast<size_t>(layer)];
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (controller_->layers[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayer* def = LayerDef(layer);
    return def == nullptr ? std::string() : def->name;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerDef(layer) == nullptr) {
        Log::Warning("Animator: no layer " + std::to_string(layer));
        return;
    }
    if (layer == 0) return;
    layers_[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    if (LayerDef(layer) == nullptr) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

bool Animator::HasState(int layer, std::string_view state) const {
    const AnimatorLayer* def = LayerDef(layer);
    return def != nullptr && def->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Any negative layer starts the search. When no layer has the state it stays negative, so
    // LayerDef returns null and the warning below follows.
    if (layer < 0) {
        for (int i = 0; i < LayerCount(); ++i) {
            if (HasState(i, state)) {
                layer = i;
                break;
            }
        }
    }
    const AnimatorLayer* def = LayerDef(layer);
    int index = def == nullptr ? -1 : def->FindState(state);
    if (index < 0) {
        Log::Warning("Animator: no state \"" + std::string(state) + "\" on layer " + std::to_string(layer));
        return;
    }
    LayerRuntime& rt = layers_[static_cast<size_t>(layer)];
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    // Asking again for the running state leaves its time and fresh flag alone, so Play with the
    // default time can be called every frame without restarting it.
    if (keep && rt.state == index) return;
    rt.state = index;
    rt.normalizedTime = keep ? 0.0f : normalizedTime;
    rt.fresh = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorLayer* def = LayerDef(layer);
    if (def == nullptr) return info;
    const LayerRuntime& rt = layers_[static_cast<size_t>(layer)];
    if (rt.state < 0) return info;
    const AnimatorState& s = def->states[static_cast<size_t>(rt.state)];
    info.name = s.name;
    info.normalizedTime = rt.normalizedTime;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

std::string Animator::CurrentStateName(int layer) const {
    return GetCurrentAnimatorStateInfo(layer).name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    const AnimatorLayer* def = LayerDef(layer);
    return def == nullptr ? 0.0f : layers_[static_cast<size_t>(layer)].normalizedTime;
}

// ---------------------------------------------------------------- time

void Animator::Update() {
    const Time& t = GetTime();
    Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::Advance(float seconds) {
    // Negative input counts as 0, so playback time never runs backwards: 0.5 seconds at speed 2
    // gives 1, at speed -2 gives 0.
    float dt = std::max(0.0f, seconds) * std::max(0.0f, speed);
    playbackTime_ += dt;
    std::vector<std::string> events;
    for (int i = 0; i < LayerCount(); ++i) {
        LayerRuntime& rt = layers_[static_cast<size_t>(i)];
        // With dt at 0 the fresh flag survives, so an event at the entry time can still fire
        // later, while the transitions below are tested all the same.
        if (rt.state >= 0 && dt > 0.0f) {
            const AnimatorState& s = LayerDef(i)->states[static_cast<size_t>(rt.state)];
            float stateSpeed = s.speed;
            if (!s.speedParameter.empty()) {
                Param*& p = linked_[static_cast<size_t>(i)].speedParams[static_cast<size_t>(rt.state)];
                p = Linked(p, s.speedParameter);
                // A named speed parameter that does not exist yet counts as 0 and holds the state
                // still.
                stateSpeed *= p == nullptr ? 0.0f : p->value;
            }
            float before = rt.normalizedTime;
            rt.normalizedTime += dt * stateSpeed / std::max(s.length, MIN_LENGTH);
            // Must come before TryTransitions, which may change the state and reset its time.
            if (onEvent && !s.events.empty()) CollectEvents(s, before, rt.normalizedTime, rt.fresh, events);
            rt.fresh = false;
        }
        TryTransitions(i);
    }
    // Listeners may play states or set parameters; they run once the layers are consistent.
    if (onEvent) {
        for (const std::string& e : events)
            onEvent(e);
    }
}

void Animator::CollectEvents(const AnimatorState& state, float from, float to, bool includeFrom,
                             std::vector<std::string>& out) const {
    if (to <= from) return;
    // Times in (from, to] are passed, so an event at the very end fires before an
    // exit-time transition leaves the state.
    auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    for (const AnimatorEvent& e : state.events) {
        if (state.loop) {
            // One call per loop passed.
            for (double k = std::floor(from - e.normalizedTime); k <= std::floor(to - e.normalizedTime);
                 k += 1.0) {
                if (passed(k + e.normalizedTime)) out.push_back(e.name);
            }
        } else if (passed(e.normalizedTime)) {
            out.push_back(e.name);
        }
    }
}

bool Animator::ConditionHolds(LinkedCondition& c) {
    c.param = Linked(c.param, c.def->parameter);
    // A parameter that does not exist reads as 0: IF fails, IF_NOT holds, and LESS with threshold
    // 1 holds.
    float v = c.param == nullptr ? 0.0f : c.param->value;
    switch (c.def->mode) {
        case AnimatorConditionMode::IF:
            return v != 0.0f;
        case AnimatorConditionMode::IF_NOT:
            return v == 0.0f;
        case AnimatorConditionMode::GREATER:
            return v > c.def->threshold;
        case AnimatorConditionMode::LESS:
            return v < c.def->threshold;
        case AnimatorConditionMode::EQUALS:
            return v == c.def->threshold;
        case AnimatorConditionMode::NOT_EQUAL:
            return v != c.def->threshold;
    }
    return false;
}

// Takes the first candidate that passes and stops, so going from A through B to C needs two
// advances even when both transitions are ready.
bool Animator::TryTransitions(int layer) {
    const AnimatorLayer* def = LayerDef(layer);
    LayerRuntime& rt = layers_[static_cast<size_t>(layer)];
    LinkedLayer& linked = linked_[static_cast<size_t>(layer)];
    const size_t from = rt.state >= 0 ? static_cast<size_t>(rt.state) : def->states.size();
    for (int index : linked.candidates[from]) {
        LinkedTransition& lt = linked.transitions[static_cast<size_t>(index)];
        const AnimatorTransition& t = *lt.def;
        // Without this, a bool that stays true would restart the target state on every advance.
        if (lt.anyState && lt.target == rt.state && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            if (rt.state < 0) continue;
            const AnimatorState& s = def->states[static_cast<size_t>(rt.state)];
            // With exit time 0.9 a looping state at 2.95 may leave, since its fraction is 0.95; at
            // 3.1 it waits until 3.9. A fraction never reaches 1, so exit times from 1 up are
            // compared with the full time, loops included.
            float nt = rt.normalizedTime;
            // A looping state offers its exit time once in every loop.
            bool reached = s.loop && t.exitTime < 1.0f ? nt - std::floor(nt) >= t.exitTime : nt >= t.exitTime;
            if (!reached) continue;
        }
        // An empty condition list passes, so a transition with only an exit time fires once that
        // is reached.
        bool ok = std::all_of(lt.conditions.begin(), lt.conditions.end(),
                              [this](LinkedCondition& c) { return ConditionHolds(c); });
        if (!ok) continue;
        // Triggers are cleared only once every condition has held; a transition that fails leaves
        // them set for later candidates and advances.
        for (LinkedCondition& c : lt.conditions) {
            c.param = Linked(c.param, c.def->parameter);
            if (c.param != nullptr && c.param->type == AnimatorParameterType::TRIGGER) {
                c.param->value = 0.0f;
                c.param->changedAt = playbackTime_;
            }
        }
        rt.state = lt.target;
        rt.normalizedTime = 0.0f;
        rt.fresh = true;
        return true;
    }
    return false;
}

}  // namespace engine
