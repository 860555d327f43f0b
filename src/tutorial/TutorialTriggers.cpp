#include "tutorial/TutorialTriggers.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "tutorial/PanelTutorial.h"
#include "tutorial/TBoxControl.h"
#include "tutorial/TutorialControl.h"

namespace Tutorial {

using Constants::TriggerType;

bool TutorialTriggers::IsHero(engine::Collider& other) {
    engine::Transform& t = other.GetGameObject().GetTransform();
    return t.GetGameObject().CompareTag("Hero") || t.Root().GetGameObject().CompareTag("Hero");
}

bool TutorialTriggers::IsArmed() const {
    if (destinationIndex < 0) return true;
    const TutorialControl* control = TutorialControl::Instance();
    return control != nullptr && control->shownDestination == destinationIndex;
}

void TutorialTriggers::OnTriggerEnter(engine::Collider& other) {
    if (!IsHero(other)) return;
    ++heroInside_;
    TryFire();
}

void TutorialTriggers::OnTriggerExit(engine::Collider& other) {
    if (IsHero(other) && heroInside_ > 0) --heroInside_;
}

// A hero already standing on a destination when it is shown has arrived.
void TutorialTriggers::Update() {
    if (heroInside_ > 0 && !isTriggered) TryFire();
}

void TutorialTriggers::TryFire() {
    if (isTriggered || !IsArmed()) return;
    isTriggered = true;
    Invoke("Fire", delay, [this] { Fire(); });
}

void TutorialTriggers::Fire() {
    switch (triggerType) {
        case TriggerType::T_BOX:
            if (TBoxControl* boxes = TBoxControl::Instance()) boxes->TBoxActivate(index);
            break;
        case TriggerType::TARGET:
            if (TBoxControl* boxes = TBoxControl::Instance()) boxes->TargetActivate(index);
            break;
        case TriggerType::TUTORIAL:
            if (PanelTutorial* panel = PanelTutorial::Instance()) panel->TriggerAction(index);
            break;
    }
}

}  // namespace Tutorial
