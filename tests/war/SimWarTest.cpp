// karvelon-sim war and replay as a user runs them: records that replay, records
// that were tampered with, and records that are not records at all.
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/DataTestSupport.h"

#ifdef KARVELON_SIM_PATH

namespace {

using data_test::TempFolder;
using nlohmann::json;

// Runs the simulator program through the shell and judges it as a caller would, by exit status,
// standard output and standard error. The tests expect status 0 for success, 1 for a replay that
// ends differently and 2 for bad input. Most of them play and record a war, then replay the record
// as it is or with one part changed. Records and captured output live in the fixture's temporary
// folder, and the tests are built only when KARVELON_SIM_PATH is defined.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

class SimWar : public ::testing::Test {
protected:
    // Every run writes to the same two files, which the shell empties first. The text is read into
    // the result before returning, so earlier results stay valid, but two runs must not overlap.
    SimRun Sim(const std::string& arguments) {
        const auto out = folder_.Path() / "out.txt";
        const auto err = folder_.Path() / "err.txt";
        const std::string command =
            std::string(KARVELON_SIM_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        const int raw = std::system(command.c_str());
        SimRun run;
        // A program ended by a signal has no exit status; it is reported as -1, which no test
        // expects.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = data_test::ReadText(out);
        run.err = data_test::ReadText(err);
        return run;
    }
    std::string Path(const char* name) const { return (folder_.Path() / name).string(); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next run can read it at once.
    void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    TempFolder folder_;
};

TEST_F(SimWar, ARecordedWarReplaysToTheSameStateAndATamperedOneDoesNot) {
    const std::string record = Path("war.json");
    SimRun war = Sim("war --country 99 --seed 4 --max-seconds 90 --json --record " + record);
    // This has to be fatal: after a failed run the output may not be JSON, and parsing it would
    // throw and hide the message on standard error.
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
    // A reference into the document, so that the shifted touches end up in the text dumped below.
    auto& events = tampered["input"]["events"];
    ASSERT_FALSE(events.empty()) << "the bot touched the screen";
    for (auto& event : events) event["x"] = event["x"].get<double>() + 150.0;
    const std::string changed = Path("changed.json");
    Write(changed, tampered.dump());
    SimRun mismatch = Sim("replay " + changed);
    // A war that comes out differently gives 1, which keeps it apart from a record that could not
    // be used, which gives 2.
    EXPECT_EQ(mismatch.status, 1) << mismatch.out << mismatch.err;
    EXPECT_NE(mismatch.err.find("differs from the recorded"), std::string::npos) << mismatch.err;
}

TEST_F(SimWar, BadRecordsAndArgumentsGiveStatus2AndAReason) {
    Write(Path("text.json"), "not json at all");
    Write(Path("array.json"), "[1, 2]");
    Write(Path("loadout.json"),
          R"({"version":1,"country":50,"seed":1,"screen":[1080,1920],"frameTime":0.0166,"maxSeconds":10,)"
          R"("loadout":"maxed","balanceHash":"x","input":{"events":[]},"result":{"stateHash":"0"}})");
    Write(Path("country.json"),
          R"({"version":1,"country":300,"seed":1,"screen":[1080,1920],"frameTime":0.0166,"maxSeconds":10,)"
          R"("balanceHash":"x","input":{"events":[]},"result":{"stateHash":"0"}})");
    const std::string good =
        R"({"version":1,"country":50,"seed":1,"screen":[1080,1920],"frameTime":0.0166,"maxSeconds":10,)"
        R"("balanceHash":"x","result":{"stateHash":"0"},)";
    Write(Path("truncated.json"), good.substr(0, 60));
    Write(Path("foreign.json"), "\x89PNG\r\n\x1a\n binary");
    Write(Path("seconds.json"), R"({"version":1,"country":50,"seed":1,"screen":[1080,1920],"frameTime":0.0166,)"
                                R"("maxSeconds":1e39,"balanceHash":"x","input":{"events":[]},"result":{"stateHash":"0"}})");
    Write(Path("negative.json"), good.substr(0, good.find("\"maxSeconds\":10")) + R"("maxSeconds":-5,)" +
                                     R"("balanceHash":"x","input":{"events":[]},"result":{"stateHash":"0"}})");
    Write(Path("touch.json"), good + R"("input":{"events":[{"frame":3,"type":"DOWN","finger":0,"x":1e30,"y":4}]}})");
    Write(Path("late.json"), good + R"("input":{"events":[{"frame":99999999,"type":"DOWN","finger":0,"x":1,"y":4}]}})");
    Write(Path("deep.json"), std::string(100000, '[') + std::string(100000, ']'));
    std::filesystem::create_directory(Path("folder.json"));
    struct Case {
        std::string arguments;
        const char* reason;
    };
    const Case cases[] = {
        {"replay " + Path("missing.json"), "cannot open"},
        {"replay " + Path("folder.json"), "Is a directory"},
        {"replay " + Path("truncated.json"), "is not valid JSON"},
        {"replay " + Path("foreign.json"), "is not valid JSON"},
        {"replay " + Path("deep.json"), "nests deeper"},
        {"replay " + Path("seconds.json"), "\"maxSeconds\" must be in"},
        {"replay " + Path("negative.json"), "\"maxSeconds\" must be in"},
        {"replay " + Path("touch.json"), "lies off the screen"},
        {"replay " + Path("late.json"), "lies outside the war"},
        {"replay " + Path("text.json"), "is not valid JSON"},
        {"replay " + Path("array.json"), "not a JSON object"},
        {"replay " + Path("country.json"), "\"country\" must be 0..100"},
        {"war", "--country N is required"},
        {"war --country 101", "--country must be 0..100"},
        {"war --country 5 --bot godlike", "--bot must be weak, normal or strong"},
        {"war --country 5 --screen 10x", "--screen must look like"},
        {"war --country 5 --loadout godlike", "unknown loadout \"godlike\""},
        {"balance --loadout Full", "unknown loadout \"Full\""},
        {"balance --jobs 0", "--jobs must be 1..1024"},
        {"replay " + Path("loadout.json"), "unknown loadout \"maxed\""},
        {"balance --countries 5..x", "--countries must look like"},
        {"balance --runs 0", "--runs must be 1..1000"},
    };
    for (const Case& c : cases) {
        SimRun run = Sim(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.arguments << ": " << run.err;
    }
}

// The loadout is part of the war: it is recorded, a replay fights with it, and a
// record without one (as older records are) was fought with a fresh profile.
TEST_F(SimWar, ARecordedLoadoutIsReplayedAndARecordWithoutOneIsFresh) {
    struct Case {
        const char* loadout;
        int strippedStatus;  // replaying the record with its loadout taken out
    };
    // Without its loadout the earned record is replayed with a fresh profile, which is another
    // war, hence status 1. The fresh record loses nothing by it and still matches, hence 0.
    for (const Case& c : {Case{"earned", 1}, Case{"fresh", 0}}) {
        SCOPED_TRACE(c.loadout);
        const std::string record = Path("war.json");
        SimRun war = Sim(std::string("war --country 66 --seed 2 --max-seconds 20 --json --loadout ") + c.loadout +
                         " --record " + record);
        ASSERT_EQ(war.status, 0) << war.err;
        const json result = json::parse(war.out);
        EXPECT_EQ(result["loadout"], c.loadout);
        // Both sides are truth values: the fresh profile must have bought nothing, and the earned
        // one at country 66 at least one thing.
        EXPECT_EQ(result["bought"].empty(), std::string(c.loadout) == "fresh") << result["bought"];

        SimRun replay = Sim("replay --json " + record);
        ASSERT_EQ(replay.status, 0) << replay.err;
        const json again = json::parse(replay.out);
        EXPECT_EQ(again["stateHash"], result["stateHash"]);
        EXPECT_EQ(again["loadout"], c.loadout);
        EXPECT_EQ(again["bought"], result["bought"]);

        json stripped = json::parse(data_test::ReadText(record));
        // The count proves that the loadout really was in the record. Otherwise the fresh case
        // would replay an unchanged record and pass without testing anything.
        ASSERT_EQ(stripped.erase("loadout"), 1u);
        Write(Path("stripped.json"), stripped.dump());
        SimRun old = Sim("replay " + Path("stripped.json"));
        EXPECT_EQ(old.status, c.strippedStatus) << old.out << old.err;
    }
}

// Each war of the table is played on its own, so the table does not depend on
// how many are played at once.
TEST_F(SimWar, TheBalanceTableIsTheSameForAnyNumberOfJobs) {
    // Two countries with two runs each make four wars, so four jobs can play them all at once
    // while one job plays them in turn. The range is written downwards, in campaign order.
    const std::string arguments = "balance --countries 99..98 --runs 2 --max-seconds 15 --loadout earned --json";
    SimRun one = Sim(arguments + " --jobs 1");
    SimRun many = Sim(arguments + " --jobs 4");
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(many.status, 0) << many.err;
    const json rows = json::parse(one.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["country"], 99);
    EXPECT_EQ(rows[1]["country"], 98);
    EXPECT_EQ(rows[0]["goldEarned"], 100) << "the first battle's gold";
    EXPECT_GT(rows[1]["goldEarned"], rows[0]["goldEarned"]) << "and country 99's";
    // Every run must end in exactly one of the three ways, so the counts add up to the two runs
    // asked for.
    EXPECT_EQ(rows[0]["wins"].get<int>() + rows[0]["defeats"].get<int>() + rows[0]["timeouts"].get<int>(), 2);
    // Whole rows are compared as parsed values, so spacing does not matter, but a field that
    // varies from run to run, such as elapsed real time, would break this.
    EXPECT_EQ(json::parse(many.out), rows);
}

}  // namespace

#endif
