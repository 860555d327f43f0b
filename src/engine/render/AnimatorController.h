#pragma once
// The graph an Animator runs: parameters, layers, states and the transitions
// between them. Content (soldier templates, panels) builds one and shares it
// between all animators of a kind. Transitions switch at once (no cross-fade);
// a transition that fires consumes the triggers its conditions name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { FLOAT, INT, BOOL, TRIGGER };

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::FLOAT;
    float defaultValue = 0.0f;
};

// IF / IF_NOT test bools and triggers; GREATER / LESS floats and ints;
// EQUALS / NOT_EQUAL ints.
enum class AnimatorConditionMode { IF, IF_NOT, GREATER, LESS, EQUALS, NOT_EQUAL };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::IF;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // Empty: from any state of the layer.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Also waits until the state's normalized time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // An any-state transition may restart the state it leads to.
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::IF,
                             float threshold = 0.0f) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& AtExitTime(float normalizedTime = 1.0f) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

// A named moment of a state (normalized time 0..1) the animator reports to its listener.
struct AnimatorEvent {
    float normalizedTime = 1.0f;
    std::string name;
};

struct AnimatorState {
    std::string name;
    // Seconds of one play-through at speed 1.
    float length = 1.0f;
    bool loop = true;
    float speed = 1.0f;
    // A float parameter that multiplies the speed (for example a run multiplier); empty for none.
    std::string speedParameter;
    std::vector<AnimatorEvent> events;
};

struct AnimatorLayer {
    std::string name;
    // The base layer (index 0) always weighs 1.
    float defaultWeight = 0.0f;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // The returned references stay valid until the next state or transition is added.
    AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = true);
    AnimatorTransition& AddTransition(std::string fromState, std::string toState);
    AnimatorTransition& AddAnyStateTransition(std::string toState);
    // -1 when the layer has no such state.
    int FindState(std::string_view stateName) const;
};

struct AnimatorController {
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // The returned reference stays valid until the next layer is added.
    AnimatorLayer& AddLayer(std::string name, float defaultWeight = 0.0f);
    const AnimatorParameterDef* FindParameter(std::string_view name) const;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
