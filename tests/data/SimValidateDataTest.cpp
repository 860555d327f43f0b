// karvelon-sim validate-data: status, stdout and the one-line reason, as a user sees them.
#include <sys/wait.h>

#include "DataTestSupport.h"

#ifdef KARVELON_SIM_PATH

namespace {

using namespace data_test;
using nlohmann::json;

// The status stays -1 unless the program exits by itself, so a crash can't pass for one of the
// expected codes 0 and 2.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

class SimTest : public ::testing::Test {
protected:
    // Runs the program through the shell with both streams sent to files in the test's folder,
    // then reads them back. Each call overwrites the same two files, which is why the texts are
    // copied into the result. The arguments go in unquoted, so spaces separate them and paths must
    // contain none.
    SimRun Sim(const std::string& arguments) {
        const fs::path out = folder_.Path() / "out.txt";
        const fs::path err = folder_.Path() / "err.txt";
        const std::string command =
            std::string(KARVELON_SIM_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
        int raw = std::system(command.c_str());
        SimRun run;
        // std::system returns a wait status, not the exit code, so the code has to be unpacked
        // before it can be compared with 2.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = ReadText(out);
        run.err = ReadText(err);
        return run;
    }
    // Each call replaces the same doc.json, so a returned path stands for the latest document
    // only.
    std::string Document(const json& doc) {
        const fs::path path = folder_.Path() / "doc.json";
        WriteJson(path, doc);
        return path.string();
    }
    TempFolder folder_;
};

// Counts line ends, not pieces of text: a reason without a final newline would count as 0, so
// expecting 1 also demands the newline.
size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(SimTest, TheShippedDocumentIsValid) {
    SimRun run = Sim("validate-data " + GameData::BalanceValidator::DefaultPath().string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(": valid"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");

    SimRun asJson = Sim("validate-data --json " + GameData::BalanceValidator::DefaultPath().string());
    ASSERT_EQ(asJson.status, 0);
    json report = json::parse(asJson.out);
    EXPECT_EQ(report["valid"], true);
    EXPECT_EQ(report["targets"], 100);
    EXPECT_TRUE(report["problems"].empty());
}

// Each case breaks one thing in the shipped document and looks for the same reason on stderr and
// in the JSON report.
TEST_F(SimTest, BrokenDocumentsGiveStatus2AndEveryProblemByName) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* reason;  // in the one-line reason on stderr
    };
    const Case cases[] = {
        {"missing field", [](json& d) { d["Countries"][3].erase("GOLD"); },
         "Countries[3] (India).GOLD: missing"},
        {"wrong type", [](json& d) { d["Hero"][0]["LIFE_START"] = "3"; },
         "Hero[0].LIFE_START: must be an integer, found string"},
        {"fewer than 100 countries",
         [](json& d) { d["Countries"].erase(d["Countries"].begin() + 50, d["Countries"].end()); },
         "Countries: has 50 entries, at least 100 needed"},
        {"counts not adding up", [](json& d) { d["Countries"][20]["NORMAL"] = 0; },
         "Countries[20] (North Korea).TOTAL_SOLDIER: is"},
        {"specials that cannot fit",
         [](json& d) {
             json& c = d["Countries"][92];
             // ROOKIE must be read before it is overwritten. Moving all but one rookie keeps the
             // sum of the two: 10 rookies and 2 snipers become 1 and 11, still 12.
             c["SNIPER"] = c["SNIPER"].get<int>() + c["ROOKIE"].get<int>() - 1;
             c["ROOKIE"] = 1;
             c["GRENADE_SOLDIER"] = 0;
         },
         "Countries[92] (Cameroon).FREEZER+LOCKER+FLASHBANG+SMOKER+SNIPER:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the edits from piling up.
        json doc = ShippedDocument();
        c.edit(doc);
        const std::string file = Document(doc);
        SimRun run = Sim("validate-data " + file);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("PROBLEM"), std::string::npos) << "a table of the problems on stdout";

        // Here the option follows the file, while the shipped document's test puts it first; both
        // orders have to work.
        SimRun asJson = Sim("validate-data " + file + " --json");
        EXPECT_EQ(asJson.status, 2);
        json report = json::parse(asJson.out);
        EXPECT_EQ(report["valid"], false);
        ASSERT_FALSE(report["problems"].empty());
        // Only the first problem is compared, so a case's reason must be the one reported first.
        EXPECT_NE(report["problems"][0]["text"].get<std::string>().find(c.reason), std::string::npos);
    }
}

TEST_F(SimTest, BadArgumentsGiveStatus2AndAReason) {
    // The arguments are a std::string because the last case builds its path at run time.
    struct Case {
        std::string arguments;
        const char* reason;
    };
    const Case cases[] = {
        {"", "no command given"},
        {"fly-to-the-moon", "unknown command \"fly-to-the-moon\""},
        {"validate-data", "no FILE given"},
        {"validate-data a.json b.json", "only one FILE"},
        {"validate-data --yaml a.json", "unknown option --yaml"},
        {"validate-data " + (folder_.Path() / "none.json").string(), "does not exist"},
    };
    for (const Case& c : cases) {
        SimRun run = Sim(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << ": " << run.err;
    }
    // This file exists but can't be parsed, which separates the JSON error from the missing-file
    // error above.
    WriteText(folder_.Path() / "text.json", "this is not JSON");
    SimRun notJson = Sim("validate-data " + (folder_.Path() / "text.json").string());
    EXPECT_EQ(notJson.status, 2);
    EXPECT_NE(notJson.err.find("not valid JSON"), std::string::npos) << notJson.err;
    // Asking for help succeeds, unlike giving no command at all.
    EXPECT_EQ(Sim("--help").status, 0);
}

}  // namespace

#endif  // KARVELON_SIM_PATH
