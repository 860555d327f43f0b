// The HTTP interface as the game's client uses it, on both backends.
#include "ArenaTestSupport.h"

#include "arena/EmbeddedArena.h"
#include "arena/SeasonName.h"

namespace server_test {
namespace {

class ApiTest : public ArenaFixture {};

TEST_P(ApiTest, HealthAndConfigDefaults) {
    const Answer health = client->Call("GET", "/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body["ok"], true);
    EXPECT_TRUE(health.body["version"].is_string());
    const Answer config = client->Call("GET", "/v1/config");
    EXPECT_EQ(config.status, 200);
    EXPECT_EQ(config.body["game_difficulty_android"], 0);
    EXPECT_EQ(config.body["interstitial_ads_duration_android"], 40);
}

TEST_P(ApiTest, SeasonReadGivesTheHundredEmptyEntriesInPowerOrder) {
    const Answer a = client->Season();
    ASSERT_EQ(a.status, 200) << a.raw;
    EXPECT_EQ(a.body["season"], kSeason);
    ASSERT_EQ(a.body["entries"].size(), 100u);
    for (int i = 0; i < 100; ++i) {
        const json& e = a.body["entries"][i];
        EXPECT_EQ(e["country"], layout.targets[static_cast<size_t>(i)]);
        EXPECT_EQ(e["COUNTRY_INDEX"], i);
        EXPECT_EQ(e["CONQUERED_TIME"], -1);
        EXPECT_EQ(e["HERO_FLAG_INDEX"], -1);
        EXPECT_EQ(e["HERO_NAME"], "");
        EXPECT_EQ(e["DEVICE_ID"], "");
    }
    EXPECT_FALSE(a.etag.empty());
}

TEST_P(ApiTest, ETagAnswersNotModifiedUntilAWriteIsAccepted) {
    const Answer first = client->Season();
    const Answer same = client->Call("GET", ArenaClient::SeasonPath(), {}, {}, {{"If-None-Match", first.etag}});
    EXPECT_EQ(same.status, 304);
    EXPECT_TRUE(same.raw.empty());
    const Player p = client->SignIn();
    ASSERT_EQ(client->Conquer(p, layout.targets[7], 7, 300).status, 200);
    const Answer changed = client->Call("GET", ArenaClient::SeasonPath(), {}, {}, {{"If-None-Match", first.etag}});
    EXPECT_EQ(changed.status, 200);
    EXPECT_NE(changed.etag, first.etag);
    EXPECT_EQ(changed.body["entries"][7]["CONQUERED_TIME"], 300);
}

TEST_P(ApiTest, SignInIssuesDistinctIdsAndTokens) {
    const Player a = client->SignIn();
    const Player b = client->SignIn();
    EXPECT_EQ(a.uid.size(), 32u);
    EXPECT_NE(a.uid, b.uid);
    EXPECT_NE(a.token, b.token);
    EXPECT_EQ(a.token.find(a.uid), 0u);
}

TEST_P(ApiTest, OnlyAStrictlyFasterTimeReplacesTheHolder) {
    const Player a = client->SignIn();
    const Player b = client->SignIn();
    const std::string& country = layout.targets[42];
    const Answer first = client->Conquer(a, country, 42, 200, 3, "  Alpha  ");
    ASSERT_EQ(first.status, 200) << first.raw;
    EXPECT_EQ(first.body["accepted"], true);
    EXPECT_EQ(first.body["entry"]["HERO_NAME"], "Alpha");
    EXPECT_EQ(first.body["entry"]["DEVICE_ID"], a.uid);

    struct Case {
        int time;
        int status;
        std::string holder;
    };
    // Equal and slower lose to the holder; faster wins; the answer always shows the holder.
    for (const Case& c : {Case{200, 409, a.uid}, Case{201, 409, a.uid}, Case{199, 200, b.uid}, Case{250, 409, b.uid}}) {
        const Answer r = client->Conquer(b, country, 42, c.time, 4, "Bravo");
        EXPECT_EQ(r.status, c.status) << c.time << " " << r.raw;
        EXPECT_EQ(r.body["accepted"], c.status == 200);
        EXPECT_EQ(r.body["entry"]["DEVICE_ID"], c.holder) << c.time;
    }
    const json entry = client->Season().body["entries"][42];
    EXPECT_EQ(entry["CONQUERED_TIME"], 199);
    EXPECT_EQ(entry["HERO_NAME"], "Bravo");
    EXPECT_EQ(entry["HERO_FLAG_INDEX"], 4);
}

TEST_P(ApiTest, RenameChangesEveryHeldEntryAndNothingElse) {
    const Player a = client->SignIn();
    const Player b = client->SignIn();
    ASSERT_EQ(client->Conquer(a, layout.targets[1], 1, 500, 1, "Old Name").status, 200);
    ASSERT_EQ(client->Conquer(a, layout.targets[2], 2, 500, 1, "Old Name").status, 200);
    ASSERT_EQ(client->Conquer(b, layout.targets[3], 3, 500, 1, "Other").status, 200);
    // a's entry of country 2 taken by b before the rename: it must stay b's.
    ASSERT_EQ(client->Conquer(b, layout.targets[2], 2, 400, 1, "Other").status, 200);

    const Answer r = client->Call("POST", "/v1/players/me/name", json{{"name", " New Name "}}.dump(), a.token);
    ASSERT_EQ(r.status, 200) << r.raw;
    EXPECT_EQ(r.body["result"], "COMPLETE");
    EXPECT_EQ(r.body["changed"], 1);
    const json entries = client->Season().body["entries"];
    EXPECT_EQ(entries[1]["HERO_NAME"], "New Name");
    EXPECT_EQ(entries[2]["HERO_NAME"], "Other");
    EXPECT_EQ(entries[3]["HERO_NAME"], "Other");

    const Player c = client->SignIn();
    const Answer local = client->Call("POST", "/v1/players/me/name", json{{"name", "Nobody"}}.dump(), c.token);
    EXPECT_EQ(local.status, 200);
    EXPECT_EQ(local.body["result"], "LOCAL");
    EXPECT_EQ(local.body["changed"], 0);
}

TEST_P(ApiTest, EventsAreStoredForExport) {
    const Player p = client->SignIn();
    const Answer r = client->Call("POST", "/v1/events", json{{"events", {"c_defeat_5", "c_defeat"}}}.dump(), p.token);
    EXPECT_EQ(r.status, 202) << r.raw;
    std::vector<std::string> names;
    server->Store().ExportEvents([&](const json& line) {
        EXPECT_EQ(line["uid"], p.uid);
        names.push_back(line["name"]);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"c_defeat_5", "c_defeat"}));
}

TEST_P(ApiTest, AcceptedConquestsSurviveARestart) {
    const Player p = client->SignIn();
    ASSERT_EQ(client->Conquer(p, layout.targets[9], 9, 77).status, 200);
    StopServer();
    StartServer();
    EXPECT_EQ(client->Season().body["entries"][9]["CONQUERED_TIME"], 77);
    // The token still works after the restart.
    EXPECT_EQ(client->Conquer(p, layout.targets[9], 9, 76).status, 200);
}

TEST_P(ApiTest, ConfigSetByTheOperatorReachesARunningServer) {
    server->Store().ConfigSet("game_difficulty_android", "1");
    server->Store().ConfigSet("interstitial_ads_duration_android", "60");
    json config;
    for (int i = 0; i < 100; ++i) {
        config = client->Call("GET", "/v1/config").body;
        if (config["game_difficulty_android"] == 1 && config["interstitial_ads_duration_android"] == 60) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(config["game_difficulty_android"], 1);
    EXPECT_EQ(config["interstitial_ads_duration_android"], 60);
}

INSTANTIATE_TEST_SUITE_P(Backends, ApiTest, ::testing::Values("sqlite", "postgresql"), BackendName);

TEST(EmbeddedArenaTest, StartsOnLoopbackSeedsTheCurrentSeasonAndKeepsEntries) {
    storage_test::TempFolder folder;
    arena::EmbeddedOptions options;
    options.databaseFile = folder / "arena.sqlite";
    std::string error;
    auto embedded = arena::EmbeddedArena::Start(options, error);
    ASSERT_TRUE(embedded) << error;
    EXPECT_GT(embedded->Port(), 0);
    EXPECT_EQ(embedded->Url(), "http://127.0.0.1:" + std::to_string(embedded->Port()));
    EXPECT_EQ(embedded->Season(), arena::CurrentSeasonName());
    Player p;
    {
        ArenaClient c(embedded->Port());
        p = c.SignIn();
        const Answer season = c.Season(embedded->Season());
        ASSERT_EQ(season.status, 200);
        const std::string country = season.body["entries"][0]["country"];
        ASSERT_EQ(c.Call("PUT", ArenaClient::CountryPath(country, embedded->Season()),
                         json{{"COUNTRY_INDEX", 0}, {"CONQUERED_TIME", 90}, {"HERO_FLAG_INDEX", 0},
                              {"HERO_NAME", "Hero"}, {"DEVICE_ID", p.uid}}
                             .dump(),
                         p.token)
                      .status,
                  200);
    }
    embedded->Stop();
    embedded = arena::EmbeddedArena::Start(options, error);
    ASSERT_TRUE(embedded) << error;
    ArenaClient c(embedded->Port());
    EXPECT_EQ(c.Season(embedded->Season()).body["entries"][0]["CONQUERED_TIME"], 90);
}

TEST(EmbeddedArenaTest, ABrokenDocumentOrFolderIsReportedNotThrown) {
    storage_test::TempFolder folder;
    std::string error;
    arena::EmbeddedOptions options;
    options.databaseFile = folder / "arena.sqlite";
    options.balanceDocument = folder / "missing.json";
    EXPECT_FALSE(arena::EmbeddedArena::Start(options, error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    options.balanceDocument = arena::SeasonLayout::DefaultDocument();
    options.databaseFile = folder / "no" / "such" / "folder" / "arena.sqlite";
    error.clear();
    EXPECT_FALSE(arena::EmbeddedArena::Start(options, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(SeasonNameTest, TheSeasonIsTheUtcCalendarYear) {
    using namespace std::chrono;
    const sys_days lastSecondDay = year{2026} / December / 31;
    EXPECT_EQ(arena::SeasonNameAt(lastSecondDay + hours{23} + minutes{59} + seconds{59}), "SEASON 2026");
    EXPECT_EQ(arena::SeasonNameAt(sys_days{year{2027} / January / 1}), "SEASON 2027");
    EXPECT_EQ(arena::SeasonNameForYear(2022), "SEASON 2022");
}

}  // namespace
}  // namespace server_test
