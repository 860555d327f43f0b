#include "scenes/LooksFlags.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/PngFile.h"
#include "menu/GlobeAtlas.h"
#include "scenes/LooksTextures.h"

namespace Scenes::Looks {

using engine::Color;

namespace {

// Three stripes and a disc in colours drawn from the name.
engine::TextureImage StandIn(const std::string& country, int width, int height) {
    Canvas c(width, height, Color(1.0f));
    uint32_t hash = 2166136261u;
    for (char ch : country) hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    auto colour = [](uint32_t bits) {
        const float hue = static_cast<float>(bits % 360u) / 60.0f;
        const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
        const int sector = static_cast<int>(hue);
        Color rgb = sector == 0   ? Color(1, x, 0, 1)
                    : sector == 1 ? Color(x, 1, 0, 1)
                    : sector == 2 ? Color(0, 1, x, 1)
                    : sector == 3 ? Color(0, x, 1, 1)
                    : sector == 4 ? Color(x, 0, 1, 1)
                                  : Color(1, 0, x, 1);
        return glm::mix(rgb, Color(0.0f, 0.0f, 0.0f, 1.0f), 0.25f);
    };
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    c.Rect(0, 0, w, h / 3.0f, colour(hash));
    c.Rect(0, h * 2.0f / 3.0f, w, h, colour(hash >> 9));
    c.Disc(w * 0.5f, h * 0.5f, h * 0.2f, colour(hash >> 18));
    return c.ToImage();
}

}  // namespace

// The one place that builds the texture name; screens should ask for flags through it so that the
// name matches what was registered.
std::string FlagId(const std::string& country) {
    return "flag/" + country;
}

bool HasFlagDesign(const std::string& country) {
    return !Menu::GlobeAtlas::Default().FlagPath(country).empty();
}

engine::TextureImage MakeFlag(const std::string& country, int width, int height) {
    const std::string path = Menu::GlobeAtlas::Default().FlagPath(country);
    if (!path.empty()) {
        engine::PngImage png;
        std::string error;
        if (engine::ReadPng(path, png, error)) {
            engine::TextureImage image;
            image.width = png.width;
            image.height = png.height;
            image.rgba = std::move(png.rgba);
            return image;
        }
        engine::Log::Warning("Flag of " + country + ": " + error);
    }
    return StandIn(country, width, height);
}

void RegisterFlags(engine::TextureLibrary& library, const std::vector<std::string>& extraNames) {
    auto add = [&library](const std::string& country) {
        const std::string id = FlagId(country);
        if (library.Has(id)) return;
        library.RegisterGenerated(id, [country] { return MakeFlag(country); });
    };
    for (const Menu::AtlasCountry& c : Menu::GlobeAtlas::Default().Countries())
        if (!c.flagFile.empty()) add(c.name);
    for (const std::string& name : extraNames) add(name);
}

}  // namespace Scenes::Looks
