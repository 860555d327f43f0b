#pragma once
// The generated geography of the globe (assets/generated/globe): the country-id
// raster, each country's representative point and flag image, and the camera
// viewpoint of every target country. Names are the balance document's names;
// regions of the atlas that the document does not list keep the atlas's name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlobeSurface.h"

namespace Menu {

struct AtlasCountry {
    int id = 0;
    std::string name;
    // Index in the power list, or -1 for a region the document does not list.
    int power = -1;
    float latitude = 0.0f;
    float longitude = 0.0f;
    int pixels = 0;
    // Too small to hit on the raster: a tap near its marker picks it too.
    bool markerPick = false;
    float angularRadius = 0.0f;
    // Relative to the atlas folder; empty when there is none.
    std::string flagFile;
};

// One camera viewpoint per target country, in power order.
struct CamData {
    std::string targetCountry;
    engine::Vec3 position{0.0f};
};

class GlobeAtlas {
public:
    // Reads countries.json (and, on the first call of Raster, the raster) from `folder`.
    bool Load(const std::string& folder, std::string& error);

    // The atlas of the game's assets, loaded once; an unreadable one is empty and logged.
    static const GlobeAtlas& Default();
    static std::string DefaultFolder();

    bool Loaded() const { return loaded_; }
    const std::string& Folder() const { return folder_; }
    float GlobeRadius() const { return globeRadius_; }
    const std::vector<AtlasCountry>& Countries() const { return countries_; }
    const std::vector<CamData>& Viewpoints() const { return viewpoints_; }
    const AtlasCountry* FindByName(const std::string& name) const;
    const AtlasCountry* FindById(int id) const;
    // Full path of a country's flag image, or empty.
    std::string FlagPath(const std::string& name) const;

    // The id raster (read on first use); null when it cannot be read.
    std::shared_ptr<const engine::IdRaster> Raster() const;

private:
    bool loaded_ = false;
    std::string folder_;
    std::string rasterFile_;
    float globeRadius_ = 2.0f;
    std::vector<AtlasCountry> countries_;
    std::vector<CamData> viewpoints_;
    std::map<std::string, size_t, std::less<>> byName_;
    std::map<int, size_t> byId_;
    mutable std::shared_ptr<const engine::IdRaster> raster_;
    mutable bool rasterTried_ = false;
};

}  // namespace Menu
