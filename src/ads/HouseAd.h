#pragma once
// One of the game's own offers that the local provider advertises: a weapon, a
// bonus or a skin, with the picture the game draws for it.
#include <string>

#include "engine/core/Math.h"

namespace ADS {

struct HouseAd {
    std::string title;
    std::string line;
    // A picture the renderer knows (the game's icons); empty for none.
    std::string spriteId;
    engine::Color colour{0.98f, 0.74f, 0.18f, 1.0f};
};

}  // namespace ADS
