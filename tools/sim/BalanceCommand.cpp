// balance [--countries A..B] [--runs N] [--bot NAME] [--max-seconds S] [--json]: wars per country
// with the bot; win rate, median war time and median lives left.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "Commands.h"
#include "WarRecord.h"
#include "foundation/Constants.h"

namespace sim {

namespace {

constexpr const char* USAGE =
    "balance [--countries A..B] [--runs N] [--bot weak|normal|strong] [--max-seconds S] [--json]";

bool ParseRange(const std::string& text, int& from, int& to) {
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d..%d%c", &from, &to, &rest) == 2) return true;
    if (std::sscanf(text.c_str(), "%d%c", &from, &rest) == 1) {
        to = from;
        return true;
    }
    return false;
}

template <class T>
double Median(std::vector<T> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? static_cast<double>(values[n / 2])
                      : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2.0;
}

}  // namespace

int BalanceCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {"countries", "runs", "bot", "max-seconds"}, error))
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
    if (!args.IntOption("runs", runs, error) || !args.IntOption("max-seconds", maxSeconds, error))
        return Fail(args.command, error);
    if (runs < 1 || runs > 1000) return Fail(args.command, "--runs must be 1..1000");
    if (maxSeconds <= 0 || maxSeconds > 24 * 3600) return Fail(args.command, "--max-seconds must be 1..86400");
    WarSetup base;
    if (auto bot = args.Option("bot")) base.bot = *bot;
    if (!BotSkillByName(base.bot, base.options.skill))
        return Fail(args.command, "--bot must be weak, normal or strong");
    base.options.maxSeconds = static_cast<float>(maxSeconds);

    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    const bool isJson = args.Has("json");
    if (!isJson) std::printf("%-7s %-24s %6s %5s %9s %6s %9s\n", "country", "name", "enemies", "wins", "win rate",
                             "time s", "lives");
    const int step = from <= to ? 1 : -1;
    for (int country = from;; country += step) {
        int wins = 0;
        int total = 0;
        std::vector<float> times;
        std::vector<int> lives;
        std::string name;
        for (int run = 0; run < runs; ++run) {
            WarSetup setup = base;
            setup.country = country;
            setup.seed = static_cast<uint64_t>(1000 * country + run + 1);
            const Bot::WarResult r = RunWar(setup, error, &name);
            if (!error.empty()) return Fail(args.command, error);
            total = r.total;
            if (r.outcome == Bot::WarOutcome::VICTORY) {
                ++wins;
                times.push_back(r.gameTime);
                lives.push_back(r.livesLeft);
            }
        }
        const double rate = static_cast<double>(wins) / runs;
        if (isJson) {
            nlohmann::ordered_json row;
            row["country"] = country;
            row["name"] = name;
            row["enemies"] = total;
            row["runs"] = runs;
            row["wins"] = wins;
            row["winRate"] = rate;
            row["medianWarTime"] = Median(times);
            row["medianLivesLeft"] = Median(lives);
            rows.push_back(row);
        } else {
            std::printf("%-7d %-24s %6d %5d %8.0f%% %6.0f %9.1f\n", country, name.c_str(), total, wins, rate * 100.0,
                        Median(times), Median(lives));
            std::fflush(stdout);
        }
        if (country == to) break;
    }
    if (isJson) std::cout << rows.dump(2) << std::endl;
    return EXIT_OK;
}

}  // namespace sim
