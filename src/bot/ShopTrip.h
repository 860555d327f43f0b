#pragma once
// A visit to the shop screens between two wars, played as a player's finger
// would: each screen is opened, its buttons are tapped and its weapon icons
// dragged through the engine's input, and every purchase is confirmed in its
// popup. What the gold does not reach is left (the not-enough-gold popup is
// closed). The shop screens must be registered on the engine.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace Bot {

struct ShopTripOptions {
    // Rewarded advertisements watched on each screen for their gold.
    int rewardedPerScreen = 0;
};

struct ShopTripReport {
    int goldBefore = 0;
    int goldAfter = 0;
    int goldFromAds = 0;
    // What was bought, in order: "HERO LIFE", "WEAPON MACHINE_GUN", "SLOT", "BONUS SHIELD", "SKIN RED", ...
    std::vector<std::string> bought;
    // Taps and drags made.
    int touches = 0;
};

ShopTripReport VisitShops(engine::Engine& engine, const ShopTripOptions& options = {});

}  // namespace Bot
