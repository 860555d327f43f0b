// balance [--countries A..B] [--runs N] [--bot NAME] [--loadout NAME] [--max-seconds S] [--jobs N] [--json]:
// wars per country with the bot; win rate, median war time and median lives left.
// Each war is played by a child `war --json`, several at once.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "ChildWars.h"
#include "Commands.h"
#include "WarRecord.h"
#include "data/BalanceValidator.h"
#include "foundation/Constants.h"

namespace sim {

namespace {

constexpr const char* USAGE =
    "balance [--countries A..B] [--runs N] [--bot weak|normal|strong] [--loadout fresh|earned|full] "
    "[--max-seconds S] [--jobs N] [--json]";

// Each format ends in %c so that trailing characters change the count sscanf returns. "99..0"
// gives 2 and is a range; "99..0x" gives 3 and then fails the single form too. "42" stops at the
// dots with 1, so the second scan reads it and sets both ends to 42. "5.." is refused, since the
// second scan picks up a dot as rest. Signs and limits are not checked here: "-5" parses, and the
// caller's bounds check turns it down. The outputs may be changed even when the result is false.
bool ParseRange(const std::string& text, int& from, int& to) {
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d..%d%c", &from, &to, &rest) == 2) return true;
    if (std::sscanf(text.c_str(), "%d%c", &from, &rest) == 1) {
        to = from;
        return true;
    }
    return false;
}

// Takes its own copy because sorting reorders the values. An odd count gives the middle one, {5,
// 1, 3} -> 3; an even count averages the middle two, {1, 4} -> 2.5. An empty list gives 0, which
// is what a country without a single win shows for time and lives.
template <class T>
double Median(std::vector<T> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? static_cast<double>(values[n / 2])
                      : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2.0;
}

// Country names by power index, straight from the shipped document.
std::vector<std::string> CountryNames() {
    std::vector<std::string> names;
    std::ifstream in(GameData::BalanceValidator::DefaultPath(), std::ios::binary);
    // The false argument turns parse exceptions off: a missing or malformed document gives a
    // discarded value, is_object() fails and the list stays empty. The names are only labels, so
    // the wars still run without them.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_object() && doc.contains("Countries") && doc["Countries"].is_array()) {
        for (const auto& country : doc["Countries"]) names.push_back(country.value("NAME", std::string()));
    }
    return names;
}

struct CountryRow {
    int country = 0;
    std::string name;
    int enemies = 0;
    int goldEarned = 0;
    int wins = 0;
    int defeats = 0;
    int timeouts = 0;
    // Wars that ended in an error rather than an outcome.
    int failed = 0;
    std::vector<float> times;
    std::vector<int> lives;
};

}  // namespace

int BalanceCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {"countries", "runs", "bot", "loadout", "max-seconds", "jobs"}, error))
        return Fail(args.command, error + " (usage: " + USAGE + ")");
    if (!args.positionals.empty()) return Fail(args.command, "unexpected argument \"" + args.positionals[0] + "\"");
    int from = 99;
    int to = 0;
    if (auto text = args.Option("countries"); text && !ParseRange(*text, from, to))
        return Fail(args.command, "--countries must look like 99..0 or 42");
    const int last = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
    if (from < 0 || to < 0 || from > last || to > last) return Fail(args.command, "--countries must be within 0..100");
    int runs = 10;
    int maxSeconds = 900;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (!args.IntOption("runs", runs, error) || !args.IntOption("max-seconds", maxSeconds, error) ||
        !args.IntOption("jobs", jobs, error))
        return Fail(args.command, error);
    if (runs < 1 || runs > 1000) return Fail(args.command, "--runs must be 1..1000");
    if (maxSeconds <= 0 || maxSeconds > 24 * 3600) return Fail(args.command, "--max-seconds must be 1..86400");
    if (jobs < 1 || jobs > 1024) return Fail(args.command, "--jobs must be 1..1024");
    const std::string bot = args.Option("bot").value_or("normal");
    Bot::BotSkill skill;
    if (!Bot::BotSkillByName(bot, skill)) return Fail(args.command, "--bot must be weak, normal or strong");
    // A designer reads the table as the campaign's difficulty curve: each country
    // fought with what a player would have earned by then.
    const std::string loadout = args.Option("loadout").value_or("earned");
    if (!Bot::ProfileLoadoutByName(loadout))
        return Fail(args.command,
                    "unknown loadout \"" + loadout + "\": --loadout must be " + Bot::ProfileLoadoutNames());
    const std::string self = SelfPath();
    if (self.empty()) return Fail(args.command, "cannot find the simulator's own path to start the wars");

    const std::vector<std::string> names = CountryNames();
    std::vector<CountryRow> rows;
    std::vector<std::vector<std::string>> wars;
    const int step = from <= to ? 1 : -1;
    for (int country = from;; country += step) {
        CountryRow row;
        row.country = country;
        row.name = country < last ? (static_cast<size_t>(country) < names.size() ? names[static_cast<size_t>(country)]
                                                                                  : std::string())
                                  : std::string("first battle");
        rows.push_back(row);
        for (int run = 0; run < runs; ++run) {
            const int seed = 1000 * country + run + 1;
            wars.push_back({"war", "--country", std::to_string(country), "--seed", std::to_string(seed), "--bot", bot,
                            "--loadout", loadout, "--max-seconds", std::to_string(maxSeconds), "--json"});
        }
        if (country == to) break;
    }

    const bool isJson = args.Has("json");
    if (!isJson) {
        std::printf("%-7s %-24s %7s %6s %5s %8s %6s %6s %6s\n", "country", "name", "enemies", "gold", "wins",
                    "win rate", "time s", "lives", "failed");
        std::fflush(stdout);
    }
    std::vector<int> done(rows.size(), 0);
    size_t printed = 0;
    int failedWars = 0;
    auto printRow = [&](const CountryRow& row) {
        std::printf("%-7d %-24s %7d %6d %5d %7.0f%% %6.0f %6.1f %6d\n", row.country, row.name.c_str(), row.enemies,
                    row.goldEarned, row.wins, 100.0 * row.wins / runs, Median(row.times), Median(row.lives),
                    row.failed);
        std::fflush(stdout);
    };
    const auto wallStart = std::chrono::steady_clock::now();
    RunChildren(self, wars, jobs, [&](size_t index, const ChildRun& child) {
        CountryRow& row = rows[index / static_cast<size_t>(runs)];
        const nlohmann::json r = nlohmann::json::parse(child.out, nullptr, false);
        // A war that fails is counted in its row and the others go on.
        const size_t rowIndex = index / static_cast<size_t>(runs);
        if (child.status != EXIT_OK || !r.is_object()) {
            std::cerr << "karvelon-sim balance: the war \"";
            for (const std::string& w : wars[index]) std::cerr << w << ' ';
            std::cerr << "\" failed with status " << child.status << std::endl;
            ++row.failed;
            ++failedWars;
            ++done[rowIndex];
            while (!isJson && printed < rows.size() && done[printed] == runs) printRow(rows[printed++]);
            return;
        }
        row.enemies = r.value("total", 0);
        row.goldEarned = r.value("goldEarned", 0);
        const std::string outcome = r.value("outcome", std::string());
        if (outcome == "VICTORY") {
            ++row.wins;
            row.times.push_back(r.value("gameTime", 0.0f));
            row.lives.push_back(r.value("livesLeft", 0));
        } else if (outcome == "DEFEAT") {
            ++row.defeats;
        } else {
            ++row.timeouts;
        }
        // Rows are printed in order as soon as all their wars are in.
        ++done[rowIndex];
        while (!isJson && printed < rows.size() && done[printed] == runs) printRow(rows[printed++]);
    });
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    if (isJson) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const CountryRow& row : rows) {
            nlohmann::ordered_json j;
            j["country"] = row.country;
            j["name"] = row.name;
            j["enemies"] = row.enemies;
            j["loadout"] = loadout;
            j["goldEarned"] = row.goldEarned;
            j["runs"] = runs;
            j["wins"] = row.wins;
            j["defeats"] = row.defeats;
            j["timeouts"] = row.timeouts;
            j["failed"] = row.failed;
            j["winRate"] = static_cast<double>(row.wins) / runs;
            j["medianWarTime"] = Median(row.times);
            j["medianLivesLeft"] = Median(row.lives);
            out.push_back(j);
        }
        std::cout << out.dump(2) << std::endl;
    } else {
        std::printf("%zu wars (bot %s, loadout %s) in %.1f s on %d jobs\n", wars.size(), bot.c_str(), loadout.c_str(),
                    wallSeconds, jobs);
    }
    // The table is whole; the status still tells a script that some war failed.
    return failedWars > 0 ? EXIT_MISMATCH : EXIT_OK;
}

}  // namespace sim
