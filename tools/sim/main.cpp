// karvelon-sim: headless tools over the game's own code. Status 0 on success,
// 2 on bad arguments or data with a one-line reason on stderr; --json prints
// JSON on stdout, otherwise a readable table.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"

namespace {

// Ties a command word to its handler. The handlers share one signature, so a new command needs
// only a row in the table below, which also feeds the usage text.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(sim::CommandArgs&);
};

// One line per command.
constexpr Command COMMANDS[] = {
    {"validate-data", "validate-data FILE [--json]   check a balance document", sim::ValidateDataCommand},
    {"area", "area --screen WxH [--country N] [--seed N] [--no-obstacles] [--json]   dump a battle area", sim::AreaCommand},
    {"plan", "plan --country N [--seed N] [--bought SHIELD,GOLD,...] [--json]   attack and bonus plan", sim::PlanCommand},
    {"war", "war --country N [--seed N] [--screen WxH] [--bot weak|normal|strong] [--loadout fresh|earned|full] [--record FILE] [--max-seconds S] [--json]   play a war", sim::WarCommand},
    {"replay", "replay FILE [--json]   replay a recorded war and check its final state", sim::ReplayCommand},
    {"campaign", "campaign [--wars N] [--seed N] [--screen WxH] [--bot NAME] [--rewarded N] [--max-seconds S] [--json]   wars in a row, shopping between them", sim::CampaignCommand},
    {"balance", "balance [--countries A..B] [--runs N] [--bot NAME] [--loadout NAME (default earned)] [--max-seconds S] [--jobs N] [--json]   win rates per country", sim::BalanceCommand},
};

// The stream is a parameter because requested help goes to stdout, while usage shown after a
// mistake goes to stderr.
void PrintUsage(std::ostream& out) {
    out << "usage: karvelon-sim COMMAND [ARGS...]\ncommands:\n";
    for (const Command& command : COMMANDS)
        out << "  " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        PrintUsage(std::cerr);
        std::cerr << "karvelon-sim: no command given" << std::endl;
        return sim::EXIT_BAD;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintUsage(std::cout);
        return sim::EXIT_OK;
    }
    for (const Command& command : COMMANDS) {
        if (words[0] != command.name) continue;
        sim::CommandArgs args;
        args.command = words[0];
        args.words.assign(words.begin() + 1, words.end());
        // Bad input is one line and status 2 whatever throws; nothing aborts.
        try {
            return command.run(args);
        } catch (const std::exception& e) {
            std::cerr << "karvelon-sim " << command.name << ": " << e.what() << std::endl;
            return sim::EXIT_BAD;
        }
    }
    PrintUsage(std::cerr);
    std::cerr << "karvelon-sim: unknown command \"" << words[0] << "\"" << std::endl;
    return sim::EXIT_BAD;
}
