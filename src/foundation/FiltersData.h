#pragma once
// The tags of the battle's debug log and whether each is switched on, kept in
// a small JSON asset (assets/data/debug_filters.json).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Vossil {

struct Filter {
    std::string TAG;
    bool IS_ENABLE = false;

    bool operator==(const Filter&) const = default;
};

// Entry i of `filters` and of `filterTags` describe the same filter; the tag
// list is kept beside the filters so a lookup by tag is a plain search.
class FiltersData {
public:
    std::vector<Filter> filters;
    std::vector<std::string> filterTags;

    // The game's tags, all switched off.
    static FiltersData Defaults();
    // The asset shipped with the game.
    static std::string DefaultPath();

    // Reads the filters from `path`. A missing, unreadable or malformed file is
    // logged with its path and the problem, and gives the defaults.
    static FiltersData LoadFile(const std::string& path);
    // Writes the filters to `path` whole (through a temporary file); false, with a log line, on failure.
    bool SaveFile(const std::string& path) const;

    // True when both lists have the same length and the same tags in the same order.
    bool IsInStep() const;

    bool operator==(const FiltersData&) const = default;
};

// nlohmann::json finds these by name.
// NOLINTBEGIN(readability-identifier-naming)
void to_json(nlohmann::json& json, const Filter& filter);
void from_json(const nlohmann::json& json, Filter& filter);
void to_json(nlohmann::json& json, const FiltersData& data);
// Throws nlohmann::json::exception on a missing member or a wrong type.
void from_json(const nlohmann::json& json, FiltersData& data);
// NOLINTEND(readability-identifier-naming)

}  // namespace Vossil
