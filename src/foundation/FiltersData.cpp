#include "foundation/FiltersData.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

namespace Vossil {

namespace {

constexpr std::string_view DEFAULT_TAGS[] = {"Action", "Decide", "AI", "Movement", "Hero", "Grenade"};

void LogFallback(const std::string& path, const std::string& problem) {
    engine::Log::Warning("debug filters: \"" + path + "\" " + problem + "; using the default filters");
}

}  // namespace

void to_json(nlohmann::json& json, const Filter& filter) {
    json = nlohmann::json{{"TAG", filter.TAG}, {"IS_ENABLE", filter.IS_ENABLE}};
}

// A filter lacking either member throws here, and the exception travels out through the list
// conversion to the catch in LoadFile.
void from_json(const nlohmann::json& json, Filter& filter) {
    json.at("TAG").get_to(filter.TAG);
    json.at("IS_ENABLE").get_to(filter.IS_ENABLE);
}

void to_json(nlohmann::json& json, const FiltersData& data) {
    json = nlohmann::json{{"filters", data.filters}, {"filterTags", data.filterTags}};
}

void from_json(const nlohmann::json& json, FiltersData& data) {
    json.at("filters").get_to(data.filters);
    json.at("filterTags").get_to(data.filterTags);
}

FiltersData FiltersData::Defaults() {
    FiltersData data;
    for (std::string_view tag : DEFAULT_TAGS) {
        // One pass fills both lists, so entry i matches in each and the result satisfies IsInStep.
        data.filters.push_back(Filter{std::string(tag), false});
        data.filterTags.emplace_back(tag);
    }
    return data;
}

std::string FiltersData::DefaultPath() {
    return engine::AssetFolder::Path("data/debug_filters.json").string();
}

bool FiltersData::IsInStep() const {
    // Equal sizes let one counter index both lists below; two empty lists count as in step.
    if (filters.size() != filterTags.size()) return false;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (filters[i].TAG != filterTags[i]) return false;
    }
    return true;
}

FiltersData FiltersData::LoadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        LogFallback(path, "is missing");
        return Defaults();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogFallback(path, std::string("cannot be read (") + std::strerror(errno) + ")");
        return Defaults();
    }
    FiltersData data;
    try {
        // Syntax errors and wrong shapes both arrive as nlohmann exceptions. By then data may be
        // partly filled, so the handler returns fresh defaults instead.
        nlohmann::json::parse(in).get_to(data);
    } catch (const nlohmann::json::exception& e) {
        LogFallback(path, std::string("is malformed (") + e.what() + ")");
        return Defaults();
    }
    if (!data.IsInStep()) {
        LogFallback(
            path,
            "is malformed (\"filters\" and \"filterTags\" do not name the same tags in the same order)");
        return Defaults();
    }
    return data;
}

bool FiltersData::SaveFile(const std::string& path) const {
    const std::string temporary = path + ".tmp";
    {
        // The inner block ends the stream's life, closing the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            engine::Log::Error("debug filters: cannot write \"" + temporary + "\" (" + std::strerror(errno) +
                               ")");
            return false;
        }
        out << nlohmann::json(*this).dump(2) << '\n';
        out.flush();
        if (!out) {
            engine::Log::Error("debug filters: writing \"" + temporary + "\" failed");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        engine::Log::Error("debug filters: cannot replace \"" + path + "\" (" + error.message() + ")");
        // This call overwrites error, so the rename's message has to be logged first.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace Vossil
