#pragma once
// The advertisement object of a run, as the first scene carries it: the front
// with the local provider, house advertisements drawn with the game's weapon
// icons, and the battle's and the data owners' doors bound to it.
#include <vector>

#include "ads/AdsSettings.h"
#include "ads/HouseAd.h"

namespace engine {
class Engine;
}

namespace ADS {
class AdsControl;
}

namespace Scenes {

// The game's own offers, one per weapon a player can buy.
std::vector<ADS::HouseAd> HouseAds();

ADS::AdsControl& CreateAdsObject(engine::Engine& engine, const ADS::AdsSettings& settings);

// Clears the doors CreateAdsObject bound.
void UnbindAds();

}  // namespace Scenes
