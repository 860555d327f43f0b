#pragma once
// The fixed shape of a season: the 100 target countries in power order (their
// index is the entry's COUNTRY_INDEX) and how many home flags there are (the
// alphabetical list a HERO_FLAG_INDEX points into). Taken from the balance
// document when a season is seeded and kept with the season afterwards, so a
// newer document never shifts an existing season's indices.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace arena {

struct SeasonLayout {
    static constexpr int kTargets = 100;

    std::vector<std::string> targets;
    int flagCount = 0;

    // Index of a target country by name, -1 when it is not one of the season's.
    int IndexOf(const std::string& country) const;
    bool operator==(const SeasonLayout&) const = default;

    // Reads and checks the balance document; on failure returns nothing and
    // says in one line what is wrong.
    static std::optional<SeasonLayout> FromDocument(const std::filesystem::path& path, std::string& error);
    // The document the game ships with.
    static std::filesystem::path DefaultDocument();
};

}  // namespace arena
