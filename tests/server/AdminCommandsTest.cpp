// The operator's command line, run as the program: statuses, one-line errors,
// and what each command does to the database, on both backends.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "ArenaTestSupport.h"

namespace server_test {
namespace {

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

CommandRun Arena(const std::vector<std::string>& args, const storage_test::TempFolder& folder) {
    std::string command = KARVELON_ARENA_PATH;
    for (const std::string& a : args) command += " " + Quote(a);
    const std::string errFile = (folder / "stderr.txt").string();
    command += " 2>" + Quote(errFile);
    CommandRun r;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    r.err.assign(std::istreambuf_iterator<char>(err), {});
    return r;
}

class AdminCommandsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        std::string whyNot;
        db = DatabaseFor(GetParam(), folder, whyNot);
        if (db.empty()) GTEST_SKIP() << whyNot;
    }
    CommandRun Do(std::vector<std::string> args) { return Arena(args, folder); }

    storage_test::TempFolder folder;
    std::string db;
};

TEST_P(AdminCommandsTest, SeedIsIdempotentAndKeepsHolders) {
    const CommandRun first = Do({"seed", "--db", db, "--season", kSeason});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find("seeded " + kSeason + " with 100 countries"), std::string::npos) << first.out;
    auto storage = arena::OpenStorage(db);
    auto session = storage->OpenWriteSession();
    session->Begin();
    GameData::ConqueredData e{3, 120, 4, "Holder", std::string(32, 'a')};
    const auto layout = storage->LoadSeason(kSeason)->layout;
    ASSERT_TRUE(session->Conquer(kSeason, layout.targets[3], e, 0).accepted);
    session->Commit();
    const CommandRun again = Do({"seed", "--db", db, "--season", kSeason});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("already seeded"), std::string::npos) << again.out;
    EXPECT_EQ(storage->LoadSeason(kSeason)->entries[3].data.CONQUERED_TIME, 120);
}

TEST_P(AdminCommandsTest, ResetEmptiesASeasonOrOneCountry) {
    ASSERT_EQ(Do({"seed", "--db", db, "--season", kSeason}).status, 0);
    auto storage = arena::OpenStorage(db);
    const auto layout = storage->LoadSeason(kSeason)->layout;
    auto session = storage->OpenWriteSession();
    session->Begin();
    for (int i : {1, 2, 3}) {
        session->Conquer(kSeason, layout.targets[static_cast<size_t>(i)],
                         GameData::ConqueredData{i, 100 + i, 1, "Holder", std::string(32, 'a')}, 0);
    }
    session->Commit();
    const CommandRun one = Do({"reset", "--db", db, "--season", kSeason, "--country", layout.targets[2]});
    EXPECT_EQ(one.status, 0) << one.err;
    auto snap = storage->LoadSeason(kSeason);
    EXPECT_EQ(snap->entries[2].data, (GameData::ConqueredData{2, -1, -1, "", ""}));
    EXPECT_EQ(snap->entries[1].data.CONQUERED_TIME, 101);
    EXPECT_EQ(Do({"reset", "--db", db, "--season", kSeason}).status, 0);
    snap = storage->LoadSeason(kSeason);
    for (const arena::Entry& e : snap->entries) EXPECT_EQ(e.data.CONQUERED_TIME, -1);
    // Unknown names are bad arguments, with one line saying which.
    const CommandRun unknownCountry = Do({"reset", "--db", db, "--season", kSeason, "--country", "Atlantis"});
    EXPECT_EQ(unknownCountry.status, 2);
    EXPECT_NE(unknownCountry.err.find("Atlantis"), std::string::npos);
    EXPECT_EQ(Do({"reset", "--db", db, "--season", "SEASON 1999"}).status, 2);
}

TEST_P(AdminCommandsTest, ConfigSetGetListAndStats) {
    EXPECT_EQ(Do({"config", "--db", db, "set", "game_difficulty_android", "1"}).status, 0);
    EXPECT_EQ(Do({"config", "--db", db, "set", "interstitial_ads_duration_android", "60"}).status, 0);
    const CommandRun bad = Do({"config", "--db", db, "set", "game_difficulty_android", "7"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("0..1"), std::string::npos) << bad.err;
    EXPECT_EQ(Do({"config", "--db", db, "get", "game_difficulty_android"}).out, "1\n");
    EXPECT_EQ(Do({"config", "--db", db, "get", "missing_key"}).status, 2);
    EXPECT_EQ(Do({"config", "--db", db, "list"}).out,
              "game_difficulty_android = 1\ninterstitial_ads_duration_android = 60\n");
    ASSERT_EQ(Do({"seed", "--db", db, "--season", kSeason}).status, 0);
    const CommandRun stats = Do({"stats", "--db", db});
    ASSERT_EQ(stats.status, 0) << stats.err;
    const json s = json::parse(stats.out);
    EXPECT_EQ(s["backend"], GetParam());
    EXPECT_EQ(s["seasons"][0]["season"], kSeason);
    EXPECT_EQ(s["seasons"][0]["countries"], 100);
    EXPECT_EQ(s["seasons"][0]["held"], 0);
    const CommandRun events = Do({"events", "--db", db, "export"});
    EXPECT_EQ(events.status, 0);
    EXPECT_EQ(events.out, "");
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminCommandsTest, ::testing::Values("sqlite", "postgresql"), BackendName);

TEST(AdminArgumentsTest, BadArgumentsGiveStatusTwoAndOneLine) {
    storage_test::TempFolder folder;
    const std::string db = "sqlite:" + (folder / "a.sqlite").string();
    std::ofstream(folder / "broken.json") << "{\"Countries\": [";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {},
             {"launch"},
             {"seed", "--db", db},
             {"seed", "--season", kSeason},
             {"seed", "--db", db, "--season", "bad/season"},
             {"seed", "--db", db, "--season", kSeason, "--document", (folder / "broken.json").string()},
             {"config", "--db", db, "set", "k"},
             {"config", "--db", db, "set", "bad key", "1"},
             {"config", "--db", db, "drop"},
             {"events", "--db", db, "import"},
             {"serve", "--listen", "nowhere"},
             {"serve", "--threads", "0"},
             {"serve", "--write-rate", "-3"},
             {"serve", "--bogus"},
             {"stats", "--db", "mysql://x"},
         }) {
        const CommandRun r = Arena(args, folder);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        // An unknown database scheme is refused as the database failing to open.
        EXPECT_EQ(r.status, args.size() == 3 && args[0] == "stats" ? 1 : 2) << joined << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined << r.err;
        EXPECT_EQ(r.err.rfind("karvelon-arena: ", 0), 0u) << joined << r.err;
    }
    const CommandRun help = Arena({"--help"}, folder);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("karvelon-arena serve"), std::string::npos);
}

TEST(AdminArgumentsTest, ServePrintsWhereItListens) {
    storage_test::TempFolder folder;
    const std::string db = "sqlite:" + (folder / "a.sqlite").string();
    const std::string command = std::string("timeout --preserve-status -s INT 2 ") + KARVELON_ARENA_PATH + " serve --db " + Quote(db) +
                                " --listen 127.0.0.1:0 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    char line[256] = {};
    ASSERT_TRUE(fgets(line, sizeof line, pipe));
    const int status = pclose(pipe);
    EXPECT_EQ(std::string(line).rfind("listening on http://127.0.0.1:", 0), 0u) << line;
    // SIGINT stops it cleanly.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace server_test
