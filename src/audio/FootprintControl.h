#pragma once
// On each foot of a soldier: leaves a footprint whenever the foot's collider
// leaves a trigger volume (the foot lifts off the ground). Where the ground keeps
// no footprints the component removes itself when it starts.
//
// Models whose feet never lift (the procedural ones only bob when rendered) can
// set stepLength instead: a mark every stepLength of ground the foot covers.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Game {

class FootprintPool;

class FootprintControl : public engine::Component {
public:
    // The scene's pool when not set.
    engine::Ref<FootprintPool> Pool;
    // 0: trigger exits only. Above 0: also a mark per this much ground covered.
    float stepLength = 0.0f;
    // Part of a step already walked at the start (0.5 on the second foot alternates the feet).
    float stepPhase = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerExit(engine::Collider& other) override;

    // A mark at the foot, facing the foot's forward.
    void CreateFootPrint();

private:
    engine::Vec3 lastPosition_{0.0f};
    float walked_ = 0.0f;
};

}  // namespace Game
