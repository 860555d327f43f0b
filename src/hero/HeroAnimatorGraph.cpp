/*
 * Builds the hero's animation state machine in code: one parameter table, a base layer for walking
 * and throwing, a layer for each hand weapon and a last layer for death. Layers are found by
 * index, so the order of the AddLayer calls must stay in step with HeroAnimationLayers. The base
 * layer is created at 1, the others at 0.
 */
#include "hero/HeroAnimatorGraph.h"

#include <memory>

namespace HeroControl {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

void HeroAnimatorGraph::AddBaseLayer(engine::AnimatorController& graph) {
    engine::AnimatorLayer& base = graph.AddLayer("Base", 1.0f);
    base.AddState("Idle", 1.0f, true);
    base.AddState("Run", 0.8f, true).speedParameter = "RunMultipler";
    base.AddState("Grenade Throw", 0.6f, false);
    base.AddTransition("Idle", "Run").When("IsRun");
    base.AddTransition("Run", "Idle").When("IsRun", AnimatorConditionMode::IF_NOT);
    // Starting from any state lets a throw interrupt both Idle and Run; the way back goes to Idle,
    // from where IsRun can lead on to Run.
    base.AddAnyStateTransition("Grenade Throw").When("IsGrenadeThrow");
    base.AddTransition("Grenade Throw", "Idle").AtExitTime(1.0f);
}

engine::AnimatorControllerRef HeroAnimatorGraph::Create() {
    auto graph = std::make_shared<engine::AnimatorController>();
    // Transitions and speedParameter refer to these parameters by name, so a renamed one must be
    // changed there too.
    graph->AddParameter("IsRun", AnimatorParameterType::BOOL)
        .AddParameter("RunMultipler", AnimatorParameterType::FLOAT, 1.0f)
        .AddParameter("IsShot", AnimatorParameterType::BOOL)
        .AddParameter("KnifeAttackRandom", AnimatorParameterType::FLOAT)
        .AddParameter("IsGrenadeThrow", AnimatorParameterType::TRIGGER)
        .AddParameter("DeathRandom", AnimatorParameterType::FLOAT)
        .AddParameter("IsDeath", AnimatorParameterType::BOOL);

    AddBaseLayer(*graph);
    struct WeaponLayer {
        const char* layer;
        const char* shot;
        float length;
    };
    const WeaponLayer weapons[] = {{"Knife", "Knife Attack", 0.6f},
                                   {"Hand Gun", "Hand Gun Shot", 0.3f},
                                   {"Machine Gun", "Machine Gun Shot", 0.3f},
                                   {"Shot Gun", "Shot Gun Shot", 0.3f},
                                   {"Gauss Gun", "Gauss Gun Shot", 0.3f}};
    for (const WeaponLayer& w : weapons) {
        engine::AnimatorLayer& layer = graph->AddLayer(w.layer, 0.0f);
        layer.AddState("Hold", 1.0f, true);
        // No transition leads into the shot state, so it has to be played directly; after its full
        // length it falls back to Hold.
        layer.AddState(w.shot, w.length, false);
        layer.AddTransition(w.shot, "Hold").AtExitTime(1.0f);
    }
    {
        engine::AnimatorLayer& death = graph->AddLayer("Death", 0.0f);
        death.AddState("Alive", 1.0f, true);
        death.AddState("Death", 1.2f, false);
        // Nothing leads out of Death, so clearing IsDeath later does not return the layer to
        // Alive.
        death.AddTransition("Alive", "Death").When("IsDeath");
    }
    return graph;
}

}  // namespace HeroControl
