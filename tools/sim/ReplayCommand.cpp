// replay FILE [--json]: plays a recorded war again from its touches and checks
// that it ends in the same state. Status 1 when it does not.
#include <fstream>
#include <iostream>

#include "Commands.h"
#include "WarRecord.h"

namespace sim {

namespace {
constexpr const char* USAGE = "replay FILE [--json]";
}

// Checks the record in stages before any war is played: it must open, be JSON, be a readable
// record and match the current balance document. Failures up to the balance check return EXIT_BAD;
// EXIT_MISMATCH is for a record that was readable but cannot be or was not reproduced.
int ReplayCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {}, error)) return Fail(args.command, error + " (usage: " + USAGE + ")");
    if (args.positionals.size() != 1) return Fail(args.command, std::string("one record file expected (usage: ") + USAGE + ")");
    const std::string& path = args.positionals[0];
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(args.command, "cannot open \"" + path + "\"");
    // Parsing without exceptions gives a discarded value on bad syntax. Valid JSON with the wrong
    // content is left to ReadRecord, which explains it in error.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded()) return Fail(args.command, "\"" + path + "\" is not valid JSON");
    std::string recordedHash;
    std::string balanceHash;
    auto setup = ReadRecord(record, recordedHash, balanceHash, error);
    if (!setup) return Fail(args.command, "\"" + path + "\": " + error);
    // Compared before the war, because other balance data could change the outcome and make a
    // differing state say nothing about the replay itself.
    if (balanceHash != BalanceHash()) {
        std::cerr << "karvelon-sim replay: the record was made with another balance document (" << balanceHash
                  << ", now " << BalanceHash() << ")" << std::endl;
        return EXIT_MISMATCH;
    }
    const Bot::WarResult result = RunWar(*setup, error);
    // error is still empty when RunWar starts, since each earlier failure has returned, so any
    // text in it now comes from the war.
    if (!error.empty()) return Fail(args.command, error);
    // The state hash alone decides the match; the other result fields are only shown.
    const bool isSame = result.stateHash == recordedHash;
    if (args.Has("json")) {
        auto out = ResultJson(*setup, result);
        out["recordedStateHash"] = recordedHash;
        out["match"] = isSame;
        std::cout << out.dump(2) << std::endl;
    } else {
        PrintResultTable(*setup, result);
        std::printf("recorded    %s\nmatch       %s\n", recordedHash.c_str(), isSame ? "yes" : "NO");
    }
    // The verdict comes after the output, so the full result is printed for a mismatch too. The
    // message goes to stderr and leaves the JSON on stdout intact.
    if (!isSame) {
        std::cerr << "karvelon-sim replay: state " << result.stateHash << " differs from the recorded "
                  << recordedHash << std::endl;
        return EXIT_MISMATCH;
    }
    return EXIT_OK;
}

}  // namespace sim
