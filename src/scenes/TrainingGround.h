#pragma once
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "tutorial/TrainingLayout.h"

namespace engine {
class Engine;
}

namespace Tutorial {
class TBoxControl;
class TutorialControl;
}  // namespace Tutorial

namespace Scenes {

// The training ground as the game ships it, and how it is laid out: crate walls,
// pop-up targets, trigger volumes and the destination marker.
class TrainingGround {
public:
    // Start at the bottom, walk up to a first shooting line, back to the left,
    // across to the right for the machine gun and the grenades; side walls rise
    // as the lesson begins.
    static Tutorial::TrainingLayout Layout();

    // Places the layout on an area of `area` units (x across, y in depth): the
    // boxes and targets go into `boxes`' groups, the destinations and the marker
    // into `tutorial`.
    static void Place(engine::Engine& e, const Tutorial::TrainingLayout& layout, engine::Vec2 area,
                      Tutorial::TBoxControl& boxes, Tutorial::TutorialControl& tutorial);

    // A wooden crate that rises out of the ground, `size` units.
    static engine::TemplateRef Crate(const engine::Vec3& size);
    // A round target board on a post, lying flat until shown.
    static engine::TemplateRef Target();
    // The glowing ring that marks where to walk.
    static engine::TemplateRef Destination();

    static constexpr float TARGET_BOARD_HEIGHT = 1.05f;
};

}  // namespace Scenes
