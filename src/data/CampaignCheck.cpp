#include "data/CampaignCheck.h"

#include "foundation/GameConstants.h"

namespace GameData {

using Constants::CountryStatus;

namespace {

constexpr int TARGETS = Constants::GameConstants::TOTAL_TARGET_COUNTRY;

// The campaign runs from 99 down: the next country is the highest one not yet conquered.
int NextCountry(const CountriesData& c) {
    for (int i = static_cast<int>(c.COUNTRY_STATUSES.size()) - 1; i >= 0; --i) {
        if (c.COUNTRY_STATUSES[static_cast<size_t>(i)] != CountryStatus::CONQUERED) return i;
    }
    return -1;
}

bool AnyWon(const CountriesData& c) {
    for (CountryStatus s : c.COUNTRY_STATUSES) {
        if (s == CountryStatus::CONQUERED || s == CountryStatus::UNCONQUERED) return true;
    }
    return false;
}

std::vector<int> Currents(const CountriesData& c) {
    std::vector<int> found;
    for (size_t i = 0; i < c.COUNTRY_STATUSES.size(); ++i) {
        if (c.COUNTRY_STATUSES[i] == CountryStatus::CURRENT) found.push_back(static_cast<int>(i));
    }
    return found;
}

}  // namespace

std::vector<std::string> CampaignCheck::Repair(CountriesData& c, HeroData& hero, DefaultData& profile) {
    std::vector<std::string> repaired;
    if (c.COUNTRY_STATUSES.size() != static_cast<size_t>(TARGETS)) return repaired;

    std::vector<int> currents = Currents(c);
    const int next = NextCountry(c);
    if (currents.empty() && next >= 0) {
        c.COUNTRY_STATUSES[static_cast<size_t>(next)] = CountryStatus::CURRENT;
        repaired.push_back("no country was CURRENT; country " + std::to_string(next) + " is");
        currents = {next};
    } else if (currents.size() > 1) {
        // The highest is the campaign's; the others stay open to play.
        const int kept = currents.back();
        for (int i : currents) {
            if (i == kept) continue;
            c.COUNTRY_STATUSES[static_cast<size_t>(i)] = CountryStatus::UNCONQUERED;
        }
        repaired.push_back(std::to_string(currents.size()) + " countries were CURRENT; only " +
                           std::to_string(kept) + " stays so, the others are UNCONQUERED");
        currents = {kept};
    }

    // Past the first battle the hero stands in the campaign (below 100); its
    // reward was paid, so the flag must say so or it would be paid again.
    if (!profile.IS_FIRST_BATTLE_COMPLETED && (AnyWon(c) || hero.CURRENT_COUNTRY_INDEX < TARGETS)) {
        profile.IS_FIRST_BATTLE_COMPLETED = true;
        repaired.push_back("the first battle was won but not marked so; now marked");
    }
    if (profile.IS_FIRST_BATTLE_COMPLETED && !currents.empty() && hero.CURRENT_COUNTRY_INDEX != currents.front()) {
        repaired.push_back("the hero's current country was " + std::to_string(hero.CURRENT_COUNTRY_INDEX) +
                           ", now " + std::to_string(currents.front()));
        hero.CURRENT_COUNTRY_INDEX = currents.front();
    }
    return repaired;
}

std::vector<std::string> CampaignCheck::Problems(const CountriesData& countries, const HeroData& hero,
                                                 const DefaultData& profile) {
    CountriesData c = countries;
    HeroData h = hero;
    DefaultData d = profile;
    if (c.COUNTRY_STATUSES.size() != static_cast<size_t>(TARGETS)) return {"the statuses are not 100"};
    return Repair(c, h, d);
}

}  // namespace GameData
