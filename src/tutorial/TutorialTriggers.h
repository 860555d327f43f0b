#pragma once
#include "engine/core/Component.h"
#include "foundation/OtherEnums.h"

namespace Tutorial {

// A volume on the training ground: the hero walking in calls a box group, a
// target group or a step of the script, once, `delay` seconds later.
class TutorialTriggers : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

    // A volume on a destination waits for that destination to be shown: a hero
    // who wanders onto it early would otherwise use up a step the script needs later.
    bool IsArmed() const;

    int index = 0;
    float delay = 0.0f;
    Constants::TriggerType triggerType = Constants::TriggerType::TUTORIAL;
    bool isTriggered = false;
    // The destination this volume stands on, or -1 for one that is always armed.
    int destinationIndex = -1;

private:
    static bool IsHero(engine::Collider& other);
    void TryFire();
    void Fire();
    int heroInside_ = 0;
};

}  // namespace Tutorial
