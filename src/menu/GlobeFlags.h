#pragma once
// One flag marker per country on the globe's surface: a billboard at the country's
// representative point carrying its flag, shown or hidden by the view, and hidden
// while it is on the far side of the globe.
#include <map>
#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace engine {
class Object;
class GlobeSurface;
}  // namespace engine

namespace Menu {

class GlobeAtlas;

class GlobeFlags : public SceneSingleton<GlobeFlags> {
public:
    // Marker size on the globe, in world units.
    float flagWidth = 0.12f;
    engine::GlobeSurface* globe = nullptr;
    const GlobeAtlas* atlas = nullptr;

    // Makes a marker for every country of the balance document under the globe.
    void CreateMarkers();

    std::map<std::string, engine::Object*, std::less<>> allFlags;
    std::map<std::string, std::string, std::less<>> spFlags;
    std::string spriteHeroFlag;
    std::vector<std::string> conqueredCountryHero;
    std::vector<std::string> unconqueredCountries;
    std::vector<std::string> unarmedCountries;
    std::string selectedCountryName;
    bool isCountrySelected = false;

    void LoadGlobeFlagSprites();
    void ShowDefaultFlags(bool isShow);
    void ShowHeroFlagsAll();
    void ShowHeroFlagsConquered();
    void ShowOnlineFlags();
    void SetTargetFlag(int countryIndex);

    // The image a marker shows now ("" when there is no such marker).
    std::string ShownSprite(const std::string& country) const;
    // Shown by the view and on the camera's side of the globe.
    bool IsSeen(const std::string& country) const;

    void LateUpdate() override;

private:
    void SetSprite(const std::string& country, const std::string& sprite);
};

}  // namespace Menu
