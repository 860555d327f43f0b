// replay FILE [--json]: plays a recorded war again from its touches and checks
// that it ends in the same state. Status 1 when it does not.
#include <iostream>

#include "Commands.h"
#include "WarRecord.h"
#include "engine/storage/RecordFile.h"

namespace sim {

namespace {
constexpr const char* USAGE = "replay FILE [--json]";
}

int ReplayCommand(CommandArgs& args) {
    std::string error;
    if (!args.Parse({"json"}, {}, error)) return Fail(args.command, error + " (usage: " + USAGE + ")");
    if (args.positionals.size() != 1) return Fail(args.command, std::string("one record file expected (usage: ") + USAGE + ")");
    const std::string& path = args.positionals[0];
    // A regular file of at most 1 MiB, nesting kept shallow: a folder, a device or a
    // hostile file is one line and status 2, never a crash.
    engine::JsonReadResult read = engine::ReadJsonFile(path);
    if (read.status == engine::ReadStatus::MISSING) return Fail(args.command, "cannot open \"" + path + "\"");
    if (!read.Ok()) return Fail(args.command, read.error);
    const nlohmann::json& record = read.json;
    std::string recordedHash;
    std::string balanceHash;
    auto setup = ReadRecord(record, recordedHash, balanceHash, error);
    if (!setup) return Fail(args.command, "\"" + path + "\": " + error);
    if (balanceHash != BalanceHash()) {
        std::cerr << "karvelon-sim replay: the record was made with another balance document (" << balanceHash
                  << ", now " << BalanceHash() << ")" << std::endl;
        return EXIT_MISMATCH;
    }
    const Bot::WarResult result = RunWar(*setup, error);
    if (!error.empty()) return Fail(args.command, error);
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
    if (!isSame) {
        std::cerr << "karvelon-sim replay: state " << result.stateHash << " differs from the recorded "
                  << recordedHash << std::endl;
        return EXIT_MISMATCH;
    }
    return EXIT_OK;
}

}  // namespace sim
