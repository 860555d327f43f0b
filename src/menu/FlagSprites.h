#pragma once
// Flag images by country name: every screen that shows a country's flag asks here.
// The images live in the engine's texture library, registered at start-up.
#include <string>

namespace Menu {

class FlagSprites {
public:
    static std::string GetSprite(const std::string& countryName) { return "flag/" + countryName; }
};

}  // namespace Menu
