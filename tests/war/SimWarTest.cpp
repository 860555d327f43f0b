// karvelon-sim war and replay as a user runs them: records that replay, records
// that were tampered with, and records that are not records at all.
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/DataTestSupport.h"

#ifdef KARVELON_SIM_PATH

namespace {

using data_test::TempFolder;
using nlohmann::json;

struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

class SimWar : public ::testing::Test {
protected:
    SimRun Sim(const std::string& arguments) {
        const auto out = folder_.Path() / "out.txt";
        const auto err = folder_.Path() / "err.txt";
        const std::string command =
            std::string(KARVELON_SIM_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        const int raw = std::system(command.c_str());
        SimRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = data_test::ReadText(out);
        run.err = data_test::ReadText(err);
        return run;
    }
    std::string Path(const char* name) const { return (folder_.Path() / name).string(); }
    void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    TempFolder folder_;
};

TEST_F(SimWar, ARecordedWarReplaysToTheSameStateAndATamperedOneDoesNot) {
    const std::string record = Path("war.json");
    SimRun war = Sim("war --country 99 --seed 4 --max-seconds 90 --json --record " + record);
    ASSERT_EQ(war.status, 0) << war.err;
    const json result = json::parse(war.out);
    for (const char* field : {"outcome", "gameTime", "frames", "killed", "total", "livesLeft", "wallSeconds",
                              "speedup", "stateHash"})
        EXPECT_TRUE(result.contains(field)) << field;

    SimRun replay = Sim("replay --json " + record);
    ASSERT_EQ(replay.status, 0) << replay.err;
    const json again = json::parse(replay.out);
    EXPECT_EQ(again["stateHash"], result["stateHash"]);
    EXPECT_EQ(again["match"], true);

    // The same touches a hand's width to the side are another war.
    json tampered = json::parse(data_test::ReadText(record));
    auto& events = tampered["input"]["events"];
    ASSERT_FALSE(events.empty()) << "the bot touched the screen";
    for (auto& event : events) event["x"] = event["x"].get<double>() + 150.0;
    const std::string changed = Path("changed.json");
    Write(changed, tampered.dump());
    SimRun mismatch = Sim("replay " + changed);
    EXPECT_EQ(mismatch.status, 1) << mismatch.out << mismatch.err;
    EXPECT_NE(mismatch.err.find("differs from the recorded"), std::string::npos) << mismatch.err;
}

TEST_F(SimWar, BadRecordsAndArgumentsGiveStatus2AndAReason) {
    Write(Path("text.json"), "not json at all");
    Write(Path("array.json"), "[1, 2]");
    Write(Path("country.json"),
          R"({"version":1,"country":300,"seed":1,"screen":[1080,1920],"frameTime":0.0166,"maxSeconds":10,)"
          R"("balanceHash":"x","input":{"events":[]},"result":{"stateHash":"0"}})");
    struct Case {
        std::string arguments;
        const char* reason;
    };
    const Case cases[] = {
        {"replay " + Path("missing.json"), "cannot open"},
        {"replay " + Path("text.json"), "is not valid JSON"},
        {"replay " + Path("array.json"), "not a JSON object"},
        {"replay " + Path("country.json"), "\"country\" must be 0..100"},
        {"war", "--country N is required"},
        {"war --country 101", "--country must be 0..100"},
        {"war --country 5 --bot godlike", "--bot must be weak, normal or strong"},
        {"war --country 5 --screen 10x", "--screen must look like"},
        {"balance --countries 5..x", "--countries must look like"},
        {"balance --runs 0", "--runs must be 1..1000"},
    };
    for (const Case& c : cases) {
        SimRun run = Sim(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << ": " << run.err;
    }
}

}  // namespace

#endif
