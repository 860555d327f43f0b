#include "arena/SeasonLayout.h"

#include <algorithm>

#include "data/BalanceValidator.h"

namespace arena {

int SeasonLayout::IndexOf(const std::string& country) const {
    const auto it = std::find(targets.begin(), targets.end(), country);
    return it == targets.end() ? -1 : static_cast<int>(it - targets.begin());
}

std::optional<SeasonLayout> SeasonLayout::FromDocument(const std::filesystem::path& path, std::string& error) {
    const GameData::BalanceReport report = GameData::BalanceValidator::ValidateFile(path);
    if (!report.Ok()) {
        error = "balance document " + path.string() + ": " + report.Summary();
        return std::nullopt;
    }
    const auto& countries = report.root.Countries;
    if (countries.size() < static_cast<size_t>(kTargets)) {
        error = "balance document " + path.string() + ": " + std::to_string(countries.size()) +
                " countries, a season needs at least " + std::to_string(kTargets);
        return std::nullopt;
    }
    SeasonLayout layout;
    for (int i = 0; i < kTargets; ++i) layout.targets.push_back(countries[static_cast<size_t>(i)].NAME);
    layout.flagCount = static_cast<int>(countries.size());
    return layout;
}

std::filesystem::path SeasonLayout::DefaultDocument() { return GameData::BalanceValidator::DefaultPath(); }

}  // namespace arena
