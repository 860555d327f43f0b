#pragma once
// The rules that hold across the campaign's records: exactly one CURRENT
// country unless every one is conquered, the hero's current country is that
// one, and the first-battle flag agrees with the progress. Start-up checks
// them and repairs from the statuses (what was won is never taken back).
#include <string>
#include <vector>

#include "data/PlayerRecords.h"

namespace GameData {

class CampaignCheck {
public:
    // Repairs the records in place; one line per repair, empty when all held.
    static std::vector<std::string> Repair(CountriesData& countries, HeroData& hero, DefaultData& profile);
    // The broken rules, without changing anything (empty when all hold).
    static std::vector<std::string> Problems(const CountriesData& countries, const HeroData& hero,
                                             const DefaultData& profile);
};

}  // namespace GameData
