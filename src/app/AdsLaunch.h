#pragma once
// The run's advertisements: the front with the local provider, its house
// advertisements drawn with the game's weapon icons, and the doors of the battle
// and of the data owners bound to it.
#include <string>
#include <vector>

#include "ads/HouseAd.h"

namespace engine {
class Engine;
}

namespace ADS {
class AdsControl;
}

namespace karvelon {

// The game's own offers, one per weapon a player can buy.
std::vector<ADS::HouseAd> HouseAds();

// mode: "" (the settings file decides; instant when headless), "screen", "instant",
// "fail", or "off" / "on" to store the player's switch first.
ADS::AdsControl& LaunchAds(engine::Engine& engine, const std::string& mode, bool headless);

// Clears what LaunchAds bound (tests).
void UnbindAds();

}  // namespace karvelon
