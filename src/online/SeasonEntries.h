#pragma once
// The season as the arena sends it, checked entry by entry before the game
// uses any of it: the country must be a target and match its index, the
// holder's home flag must name a country, the time and the name must be what
// the arena can hold. A bad entry is dropped and logged, never indexed.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/CountriesDataControl.h"
#include "data/PlayerRecords.h"

namespace Online {

struct SeasonEntries {
    // The kept entries, in the order received, as the data owner takes them.
    std::vector<GameData::OnlineEntry> entries;
    // One line per dropped entry.
    std::vector<std::string> dropped;
    // Set when the answer is not a season at all (nothing is kept then).
    std::string error;

    // body: the answer of the season read.
    static SeasonEntries Parse(const std::string& body, const GameData::CountriesDataControl& countries);
    // One entry (also the holder the arena returns for a conquest); empty when usable.
    static std::string Check(const nlohmann::json& item, const GameData::CountriesDataControl& countries,
                             GameData::ConqueredData& out, std::string& countryName);
};

}  // namespace Online
