#pragma once
// Scales the interface's drag threshold to the screen's density once, at the
// start of the run: a finger moves more pixels on a dense screen before it
// means to drag, so a tap there is not taken for a drag.
#include "engine/core/Component.h"

namespace Menu {

class MobileDragTreshold : public engine::Component {
public:
    void Start() override;

    // max(threshold, trunc(dpi x threshold / 160)).
    static float ScaledThreshold(float threshold, float dpi);
    // Applies the display density the backend read to the engine's interface.
    static void Apply(engine::Engine& engine);
};

}  // namespace Menu
