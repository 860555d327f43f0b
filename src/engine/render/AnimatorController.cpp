/*
 * Builds the graph by appending to plain vectors and finds entries by a linear search over names.
 * Nothing is checked while building: duplicate names are accepted, and transitions keep their
 * state names as text, so they may be added before the states they join.
 */
#include "engine/render/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorLayer::AddState(std::string stateName, float length, bool loop) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string fromState, std::string toState) {
    AnimatorTransition t;
    t.from = std::move(fromState);
    t.to = std::move(toState);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string toState) {
    // The empty source name is what marks a transition as leaving from any state.
    return AddTransition("", std::move(toState));
}

// The first match wins, so a later state of the same name is not reachable through this search.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
    AnimatorLayer layer;
    layer.name = std::move(name);
    layer.defaultWeight = defaultWeight;
    layers.push_back(std::move(layer));
    return layers.back();
}

const AnimatorParameterDef* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace engine
