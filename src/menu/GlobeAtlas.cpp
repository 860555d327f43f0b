#include "menu/GlobeAtlas.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace Menu {

std::string GlobeAtlas::DefaultFolder() {
    return engine::AssetFolder::Path("generated/globe").string();
}

const GlobeAtlas& GlobeAtlas::Default() {
    static const GlobeAtlas atlas = [] {
        GlobeAtlas a;
        std::string error;
        if (!a.Load(DefaultFolder(), error)) engine::Log::Error("Globe atlas: " + error);
        return a;
    }();
    return atlas;
}

bool GlobeAtlas::Load(const std::string& folder, std::string& error) {
    *this = GlobeAtlas();
    folder_ = folder;
    const std::string file = (std::filesystem::path(folder) / "countries.json").string();
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        rasterFile_ = (std::filesystem::path(folder) / j.at("raster").at("file").get<std::string>()).string();
        globeRadius_ = j.at("globeRadius").get<float>();
        for (const auto& c : j.at("countries")) {
            AtlasCountry a;
            a.id = c.at("id").get<int>();
            a.name = c.at("name").get<std::string>();
            a.power = c.at("power").get<int>();
            a.latitude = c.at("lat").get<float>();
            a.longitude = c.at("lon").get<float>();
            a.pixels = c.at("pixels").get<int>();
            a.markerPick = c.at("markerPick").get<bool>();
            a.angularRadius = c.at("angularRadius").get<float>();
            a.flagFile = c.at("flag").get<std::string>();
            if (a.id <= 0 || a.id > 65535 || byId_.count(a.id) != 0 || byName_.count(a.name) != 0) {
                error = file + ": country \"" + a.name + "\" has a bad or repeated id or name";
                return false;
            }
            byId_[a.id] = countries_.size();
            byName_[a.name] = countries_.size();
            countries_.push_back(std::move(a));
        }
        for (const auto& v : j.at("viewpoints")) {
            const auto& p = v.at("position");
            viewpoints_.push_back({v.at("targetCountry").get<std::string>(),
                                   engine::Vec3(p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>())});
        }
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return false;
    }
    loaded_ = true;
    return true;
}

const AtlasCountry* GlobeAtlas::FindByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &countries_[it->second];
}

const AtlasCountry* GlobeAtlas::FindById(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &countries_[it->second];
}

std::string GlobeAtlas::FlagPath(const std::string& name) const {
    const AtlasCountry* c = FindByName(name);
    if (c == nullptr || c->flagFile.empty()) return {};
    return (std::filesystem::path(folder_) / c->flagFile).string();
}

std::shared_ptr<const engine::IdRaster> GlobeAtlas::Raster() const {
    if (rasterTried_) return raster_;
    rasterTried_ = true;
    if (!loaded_) return nullptr;
    engine::PngImage png;
    std::string error;
    if (!engine::ReadPng(rasterFile_, png, error)) {
        engine::Log::Error("Globe atlas: " + error);
        return nullptr;
    }
    auto r = std::make_shared<engine::IdRaster>();
    r->width = png.width;
    r->height = png.height;
    r->ids.resize(static_cast<size_t>(png.width) * static_cast<size_t>(png.height));
    for (size_t i = 0; i < r->ids.size(); ++i)
        r->ids[i] = static_cast<uint16_t>(png.rgba[i * 4] | (png.rgba[i * 4 + 1] << 8));
    raster_ = std::move(r);
    return raster_;
}

}  // namespace Menu
