// validate-data FILE [--json]: reads a balance document the way the game does
// and lists every problem with its member, entry index, country and field.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "data/BalanceLimits.h"
#include "data/BalanceValidator.h"
#include "foundation/GameConstants.h"

namespace sim {

namespace {

using GameData::BalanceLimits;
using GameData::BalanceReport;
using GameData::DataProblem;

// Empty text becomes JSON null, so a problem that isn't tied to a member, country or field shows
// null instead of an empty string.
nlohmann::ordered_json OrNull(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

// Works for valid and broken documents alike: it only counts the countries and never indexes into
// them, so a short or empty list is fine. The ordered JSON type keeps keys in the order they are
// assigned here.
nlohmann::ordered_json ReportJson(const std::string& file, const BalanceReport& report, int spawnLimit) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["file"] = file;
    out["valid"] = report.Ok();
    out["countries"] = report.root.Countries.size();
    // Capped by what was really loaded: with a total of 100, a document with 40 countries reports
    // 40 targets and one with 120 reports 100.
    out["targets"] = std::min<size_t>(report.root.Countries.size(),
                                      static_cast<size_t>(Constants::GameConstants::TOTAL_TARGET_COUNTRY));
    out["spawnPointsAwayFromHero"] = spawnLimit;
    nlohmann::ordered_json problems = nlohmann::ordered_json::array();
    for (const DataProblem& p : report.problems) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        item["member"] = OrNull(p.member);
        // Index 0 is a real entry, so only a negative index means that the problem has none.
        item["index"] = p.index >= 0 ? nlohmann::ordered_json(p.index) : nlohmann::ordered_json(nullptr);
        item["country"] = OrNull(p.country);
        item["field"] = OrNull(p.field);
        item["message"] = p.message;
        item["text"] = p.Text();
        problems.push_back(std::move(item));
    }
    out["problems"] = std::move(problems);
    return out;
}

// Prints a short summary for a valid report, or one aligned row per problem. The summary indexes
// the list directly and subtracts the target count from its unsigned size, so it relies on Ok()
// implying at least TOTAL_TARGET_COUNTRY entries.
void PrintTable(std::ostream& out, const std::string& file, const BalanceReport& report, int spawnLimit) {
    const auto& countries = report.root.Countries;
    if (report.Ok()) {
        const int targets = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
        out << file << ": valid\n";
        out << "  countries     " << countries.size() << " (" << targets << " targets, "
            << countries.size() - static_cast<size_t>(targets) << " others)\n";
        // Targets are listed from the highest index down to 0, so the first one sits at targets -
        // 1. The 99 in the label is fixed text and has to follow the constant.
        out << "  first target  99 " << countries[static_cast<size_t>(targets - 1)].NAME << ": "
            << countries[static_cast<size_t>(targets - 1)].TOTAL_SOLDIER << " soldiers\n";
        out << "  last target   0 " << countries[0].NAME << ": " << countries[0].TOTAL_SOLDIER
            << " soldiers, " << countries[0].BOSS << " bosses\n";
        out << "  spawn points  " << spawnLimit << " away from the hero on a 16:9 screen\n";
        return;
    }
    // The widths start at the lengths of the headings MEMBER, COUNTRY and FIELD and grow to the
    // longest value. Each column then adds two for the gap, so a longest member of 9 characters
    // gives a column of 11.
    size_t memberWidth = 6, countryWidth = 7, fieldWidth = 5;
    for (const DataProblem& p : report.problems) {
        memberWidth = std::max(memberWidth, p.member.size());
        countryWidth = std::max(countryWidth, p.country.size());
        fieldWidth = std::max(fieldWidth, p.field.size());
    }
    out << file << ": " << report.problems.size()
        << (report.problems.size() == 1 ? " problem\n" : " problems\n");
    out << std::left << std::setw(static_cast<int>(memberWidth) + 2) << "MEMBER" << std::setw(7) << "INDEX"
        << std::setw(static_cast<int>(countryWidth) + 2) << "COUNTRY"
        << std::setw(static_cast<int>(fieldWidth) + 2) << "FIELD"
        << "PROBLEM\n";
    for (const DataProblem& p : report.problems) {
        // setw applies only to the next item written, so every cell sets it again, while std::left
        // stays in force. The message comes last and needs no padding.
        out << std::left << std::setw(static_cast<int>(memberWidth) + 2)
            << (p.member.empty() ? "-" : p.member) << std::setw(7)
            << (p.index >= 0 ? std::to_string(p.index) : "-") << std::setw(static_cast<int>(countryWidth) + 2)
            << (p.country.empty() ? "-" : p.country) << std::setw(static_cast<int>(fieldWidth) + 2)
            << (p.field.empty() ? "-" : p.field) << p.message << "\n";
    }
}

}  // namespace

int ValidateDataCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {}, error))
        return Fail(args.command, error + " (usage: validate-data FILE [--json])");
    if (args.positionals.size() != 1)
        return Fail(args.command, args.positionals.empty()
                                      ? "no FILE given (usage: validate-data FILE [--json])"
                                      : "only one FILE can be checked at a time");
    const std::string& file = args.positionals.front();
    const BalanceReport report = GameData::BalanceValidator::ValidateFile(file);
    // Computed for the fixed check screen, without the report, so the figure is passed on even
    // when the document has problems.
    const int spawnLimit = BalanceLimits::SpawnPointsFarFromHero(BalanceLimits::CHECK_SCREEN_WIDTH,
                                                                 BalanceLimits::CHECK_SCREEN_HEIGHT);
    if (args.Has("json")) {
        std::cout << ReportJson(file, report, spawnLimit).dump(2) << std::endl;
    } else {
        PrintTable(std::cout, file, report, spawnLimit);
    }
    // The full report is already on stdout by now, so a broken document still yields complete JSON
    // or a table before the failing status.
    if (!report.Ok()) return Fail(args.command, file + ": " + report.Summary());
    return EXIT_OK;
}

}  // namespace sim
