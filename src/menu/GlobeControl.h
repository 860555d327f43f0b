#pragma once
// The globe's countries and views. A country's "mesh" is its slot of the globe's
// palette: a view or a highlight gives a slot a colour (the country's material),
// the geometry never changes. Sets are filled from the power list at set-up;
// regions the lists do not know are the unarmed zone.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class GlobeSurface;
class Object;
}  // namespace engine

namespace Menu {

class ButtonChangeGlobeStatus;
class GlobeAtlas;
class GlobeFlags;

class GlobeControl : public SceneSingleton<GlobeControl> {
public:
    using CountrySet = std::map<std::string, uint16_t, std::less<>>;

    // The six country materials, and the authored look of land and sea.
    engine::Color matDefaultCountry{0.93f, 0.86f, 0.66f, 1.0f};
    engine::Color matSelectedCountry{1.0f, 0.84f, 0.18f, 1.0f};
    engine::Color matHeroConqueredCountries{0.27f, 0.62f, 0.98f, 1.0f};
    engine::Color matOnlineConqueredCountries{0.92f, 0.42f, 0.33f, 1.0f};
    engine::Color matLeaderConqueredCountries{0.74f, 0.16f, 0.20f, 1.0f};
    engine::Color matUnarmedZone{0.55f, 0.58f, 0.56f, 1.0f};
    engine::Color authoredLand{0.72f, 0.74f, 0.66f, 1.0f};
    engine::Color sea{0.08f, 0.22f, 0.42f, 1.0f};

    float defaultRotateSpeed = 10.0f;
    engine::GlobeSurface* globe = nullptr;
    engine::Object* stars = nullptr;
    GlobeFlags* globeFlags = nullptr;
    ButtonChangeGlobeStatus* buttonChangeGlobeStatus = nullptr;
    const GlobeAtlas* atlas = nullptr;

    // Viewpoint markers under the globe, index = country index.
    std::vector<engine::Object*> dummyCamPosObjects;
    CountrySet allCountries;
    CountrySet outOfListCountries;
    CountrySet unarmedZone;
    CountrySet heroConqueredCountries;
    CountrySet heroUnconqueredCountries;
    CountrySet onlineConqueredCountries;
    CountrySet onlineHeroFlagConqueredCountries;
    CountrySet onlineLeaderConqueredCountries;
    uint16_t lastSelectedCountry = 0;
    engine::Color matLastSelectedCountry{0.0f};
    bool isCountrySelected = false;
    std::string selectedCountryName;

    Constants::GlobeStatus GlobeStatusCurrent() const { return globeStatusCurrent_; }
    bool IsRotateGlobe = true;
    bool IsSet() const { return isSet_; }

    // Paints the authored look; nothing turns until SetGlobe.
    void Start() override;
    void Update() override;

    void SetGlobe();
    void SetCountriesAndFlagsOnline();
    void ShowGlobeHero();
    void ShowGlobeHeroConquered();
    void ShowGlobeOnline();
    // The viewpoint marker of a target country (0..99), or null for any other index.
    engine::Object* SelectCountry(int countryIndex);
    void ResetSelectedCountry();

    // The colour a country's slot shows now (tests and the info panel read it).
    engine::Color MaterialOf(const std::string& countryName) const;

private:
    void PaintAuthored();
    void CreateCameraPositionObjects();
    void SetDefaultAndHeroCountries();
    void SetCountryListMaterials(const CountrySet& set, const engine::Color& material);
    void SetSelectedCountryMaterial(bool isResetLastCountry);
    // After a view repainted the globe: the selection's highlight and its info names.
    void HighlightSelectedAgain(bool online);
    void SetColor(uint16_t id, const engine::Color& colour);

    Constants::GlobeStatus globeStatusCurrent_ = Constants::GlobeStatus::ONLINE;
    bool isSet_ = false;
    bool isOnlineSetsFilled_ = false;
    bool hasLastSelected_ = false;
};

}  // namespace Menu
