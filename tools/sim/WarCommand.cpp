// war --country N [--seed N] [--screen WxH] [--bot NAME] [--loadout NAME] [--record FILE] [--max-seconds S]
// [--json]: one whole war headless, the bot hero playing through the real input path.
#include <fstream>
#include <iostream>

#include "BattleSession.h"
#include "Commands.h"
#include "WarRecord.h"
#include "foundation/Constants.h"

namespace sim {

namespace {
constexpr const char* USAGE =
    "war --country N [--seed N] [--screen WxH] [--bot weak|normal|strong] [--loadout fresh|earned|full] "
    "[--record FILE] [--max-seconds S] [--json]";
}

// Checks every argument before RunWar, so a typing mistake costs no played war. The country has no
// usable default here and must be given, although WarSetup starts at 100.
int WarCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {"country", "seed", "screen", "bot", "loadout", "record", "max-seconds"}, error))
        return Fail(args.command, error + " (usage: " + USAGE + ")");
    if (!args.positionals.empty()) return Fail(args.command, "unexpected argument \"" + args.positionals[0] + "\"");
    if (!args.Option("country")) return Fail(args.command, std::string("--country N is required (usage: ") + USAGE + ")");
    WarSetup setup;
    int seed = 1;
    int maxSeconds = 900;
    // Seed 1 and 900 seconds are the defaults for the options that may be left out. The chain
    // stops at the first bad number, whose message is in error.
    if (!args.IntOption("country", setup.country, error) || !args.IntOption("seed", seed, error) ||
        !args.IntOption("max-seconds", maxSeconds, error))
        return Fail(args.command, error);
    if (setup.country < 0 || setup.country > Constants::GameConstants::TOTAL_TARGET_COUNTRY)
        return Fail(args.command, "--country must be 0..100 (100 is the first battle)");
    // Must come before the cast to an unsigned type, where -1 would turn into
    // 18446744073709551615.
    if (seed < 0) return Fail(args.command, "--seed must not be negative");
    if (maxSeconds <= 0 || maxSeconds > 24 * 3600) return Fail(args.command, "--max-seconds must be 1..86400");
    setup.seed = static_cast<uint64_t>(seed);
    setup.options.maxSeconds = static_cast<float>(maxSeconds);
    if (auto screen = args.Option("screen");
        screen && !ParseScreen(*screen, setup.screenWidth, setup.screenHeight))
        return Fail(args.command, "--screen must look like 1080x1920");
    if (auto bot = args.Option("bot")) setup.bot = *bot;
    // Runs even without --bot, because the default name also has to be turned into a skill. The
    // name itself stays in the setup for the record.
    if (!Bot::BotSkillByName(setup.bot, setup.options.skill))
        return Fail(args.command, "--bot must be weak, normal or strong");
    if (auto name = args.Option("loadout")) {
        auto profile = Bot::ProfileLoadoutByName(*name);
        if (!profile)
            return Fail(args.command, "unknown loadout \"" + *name + "\": --loadout must be " +
                                          Bot::ProfileLoadoutNames());
        setup.options.profile = *profile;
    }

    const Bot::WarResult result = RunWar(setup, error);
    if (!error.empty()) return Fail(args.command, error);
    // Written before the summary, so a failed write ends the command without printing a result. A
    // file that could not be opened also leaves the stream not good, so the check below catches
    // that too.
    if (auto path = args.Option("record")) {
        std::ofstream out(*path, std::ios::binary | std::ios::trunc);
        out << RecordJson(setup, result).dump() << '\n';
        if (!out.good()) return Fail(args.command, "cannot write the record \"" + *path + "\"");
    }
    if (args.Has("json")) {
        std::cout << ResultJson(setup, result).dump(2) << std::endl;
    } else {
        PrintResultTable(setup, result);
    }
    // The outcome is not looked at: a lost war is still a successful run of the command.
    return EXIT_OK;
}

}  // namespace sim
