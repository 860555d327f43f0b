#include "tutorial/TBoxControl.h"

#include <string>

#include "engine/core/Log.h"
#include "tutorial/TBox.h"
#include "tutorial/TTarget.h"

namespace Tutorial {

void TBoxControl::Start() { TBoxActivate(0); }

void TBoxControl::TBoxActivate(int animateOrder) {
    if (animateOrder < 0 || static_cast<size_t>(animateOrder) >= groups.size()) {
        engine::Log::Error("Training ground: there is no box group " + std::to_string(animateOrder));
        return;
    }
    for (const TBoxTarget& t : groups[static_cast<size_t>(animateOrder)].tBoxTargets) {
        if (t.tBox != nullptr) t.tBox->OpenTBox(t.animateType, t.animateOrder);
    }
}

void TBoxControl::TargetActivate(int showOrder) {
    if (showOrder < 0 || static_cast<size_t>(showOrder) >= targetGroups.size()) {
        engine::Log::Error("Training ground: there is no target group " + std::to_string(showOrder));
        return;
    }
    for (const TTargetParts& part : targetGroups[static_cast<size_t>(showOrder)].targetParts) {
        if (part.tTarget != nullptr && !part.tTarget->isDeath) part.tTarget->ShowTarget(true);
    }
}

}  // namespace Tutorial
