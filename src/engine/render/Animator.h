#pragma once
// Drives a model's animation from named parameters. The game logic writes
// parameters, plays states and sets layer weights; tests read the current state
// and its normalized time (0 at the start of a play-through, 1 at its end, and on
// past 1 as a state loops or holds its last pose). Time advances every frame with
// game time times `speed`; the renderer poses simple models from this state.
//
// Parameters the controller does not declare are made on first use with the type
// of the setter. A state played or a transition taken shows at once.
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 1.0f;
    bool loop = true;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    // Play's normalizedTime for "keep the time if the state is already playing, else start at 0".
    static constexpr float KEEP_TIME = -std::numeric_limits<float>::infinity();

    Animator();
    explicit Animator(AnimatorControllerRef controller);

    // Replaces the graph and resets parameters, layers and states to its defaults.
    // The graph is read, not copied: it must not change while an animator runs it.
    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& Controller() const { return controller_; }

    // Multiplies the advance of every layer; 0 freezes the pose.
    float speed = 1.0f;
    bool useUnscaledTime = false;
    // Called with the name of each state event passed, after the advance that passed it.
    std::function<void(const std::string& eventName)> onEvent;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when no layer has the name.
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    // The base layer's weight stays 1.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Switches `layer` (-1: the first layer that has the state) to `state` at
    // `normalizedTime`. An unknown state or layer is reported and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = KEEP_TIME);
    bool HasState(int layer, std::string_view state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Empty when the layer has no states.
    std::string CurrentStateName(int layer) const;
    float CurrentNormalizedTime(int layer) const;

    // Moves every layer on by `seconds` x speed, then takes at most one transition per layer.
    void Advance(float seconds);
    // Seconds advanced so far (times speed).
    double PlaybackTime() const { return playbackTime_; }
    // Playback time when the parameter last changed value; -1 when it never did.
    double ParameterChangedAt(std::string_view name) const;

    void Update() override;

private:
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::FLOAT;
        float value = 0.0f;
        double changedAt = -1.0;
    };
    struct LayerRuntime {
        float weight = 0.0f;
        int state = -1;
        float normalizedTime = 0.0f;
        // Entered since the last advance: events at the entry time still fire.
        bool fresh = true;
    };

    // The graph with its names looked up once: every frame tests transitions,
    // and comparing names there would cost more than the rest of the advance.
    struct LinkedCondition {
        const AnimatorCondition* def = nullptr;
        Param* param = nullptr;  // null until the parameter exists
    };
    struct LinkedTransition {
        const AnimatorTransition* def = nullptr;
        int target = -1;
        bool anyState = false;
        std::vector<LinkedCondition> conditions;
    };
    struct LinkedLayer {
        std::vector<LinkedTransition> transitions;
        // Per state (and one more for "no state"): the transitions to test, in order.
        std::vector<std::vector<int>> candidates;
        std::vector<Param*> speedParams;  // per state; null without a speed parameter
    };

    void SetValue(std::string_view name, AnimatorParameterType type, float value);
    float Value(std::string_view name) const;
    Param* Linked(Param* known, const std::string& name);
    const AnimatorLayer* LayerDef(int layer) const;
    void LinkGraph();
    bool ConditionHolds(LinkedCondition& c);
    bool TryTransitions(int layer);
    void CollectEvents(const AnimatorState& state, float from, float to, bool includeFrom,
                       std::vector<std::string>& out) const;

    AnimatorControllerRef controller_;
    std::map<std::string, Param, std::less<>> params_;  // nodes stay put: linked by pointer
    std::vector<LayerRuntime> layers_;
    std::vector<LinkedLayer> linked_;
    double playbackTime_ = 0.0;
};

}  // namespace engine
