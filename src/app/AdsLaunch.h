#pragma once
// The run's advertisements, from the settings file of the data folder and the
// command line.
#include <string>

namespace engine {
class Engine;
}

namespace ADS {
class AdsControl;
}

namespace karvelon {

// mode: "" (the settings file decides; instant when headless), "screen", "instant",
// "fail", or "off" / "on" to store the player's switch first.
ADS::AdsControl& LaunchAds(engine::Engine& engine, const std::string& mode, bool headless);

}  // namespace karvelon
