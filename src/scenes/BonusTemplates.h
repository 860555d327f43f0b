#pragma once
#include "engine/core/Template.h"
#include "foundation/Enums.h"

namespace Game {
class BonusControl;
}

namespace Scenes {

// The bonuses enemies drop, as an editor would author them: a small pickup of
// its own colour and shape, a trigger on the "Bonus" layer (which only the hero
// touches) and a hidden floating text for the gold a gold bonus gives.
class BonusTemplates {
public:
    // Pick-up radius of every bonus.
    static constexpr float TRIGGER_RADIUS = 0.6f;
    // Where the floating text sits above the item.
    static constexpr float TEXT_HEIGHT = 1.6f;

    // The template of one kind; null for NONE.
    static engine::TemplateRef Bonus(Constants::BonusTypes type);
    // A short ring of cold sparks, shown where a freeze-all bonus is picked up.
    static engine::TemplateRef Emp();
    // Gives a bonus control every kind's template and the EMP.
    static void Fill(Game::BonusControl& control);
};

}  // namespace Scenes
