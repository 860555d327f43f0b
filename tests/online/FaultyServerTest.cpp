// Servers a real arena never is: down, slow past the timeouts, answering
// garbage or hostile entries. Each leaves the game playing, offline where it
// must be, and says what was wrong.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "OnlineTestSupport.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Log.h"
#include "engine_net/LoopbackServer.h"
#include "online/ArenaDB.h"
#include "online/OnlineControl.h"

namespace {

using Online::ArenaDB;
using online_test::OnlineTest;
using namespace std::chrono_literals;

void Healthy(httplib::Server& s) {
    s.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ok": true, "version": "test"})", "application/json");
    });
}
void SignsIn(httplib::Server& s) {
    s.Post("/v1/auth/anonymous", [](const httplib::Request&, httplib::Response& res) {
        res.status = 201;
        res.set_content(R"({"uid": "u1", "token": "t1"})", "application/json");
    });
}
void Season(httplib::Server& s, std::string body, std::chrono::milliseconds delay = 0ms) {
    s.Get(R"(/v1/seasons/([^/]+)/countries)", [body, delay](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(delay);
        res.set_content(body, "application/json");
    });
}

struct FaultCase {
    const char* name;
    // Empty: nothing listens.
    void (*arrange)(httplib::Server&);
    const char* logged;
};

class FaultyServer : public OnlineTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Short, so that a slow server is found out quickly.
    FaultyServer() { timeouts_ = online_test::ShortTimeouts(); }
};

TEST_P(FaultyServer, TheLoadFailsOnceWithTheReasonLoggedAndFramesGoOn) {
    net_test::LoopbackServer server;
    std::string url = net_test::DeadUrl();
    if (GetParam().arrange != nullptr) {
        GetParam().arrange(server.server);
        url = server.Start();
    }
    StartGame(url);
    engine::LogCapture log;
    int calls = 0;
    EXPECT_FALSE(Load(&calls));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ArenaDB::Instance().IsDataLoaded);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().name;
    EXPECT_LT(longestFrame_, 200ms) << "a frame waited on the network";
    // The game plays on with the local data.
    EXPECT_EQ(GameData::CountriesDataControl::Instance().BY_POWER.size(), 100u);
    // A conquest gets no verdict from such a server.
    GameData::HeroDataControl::Instance().SetSelectedFlagIndex(3);
    EXPECT_EQ(Conquer(99, 500).outcome, Online::ConquestOutcome::FAILED);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, FaultyServer,
    ::testing::Values(
        FaultCase{"Down", nullptr, "cannot connect"},
        FaultCase{"SlowHealth",
                  [](httplib::Server& s) {
                      s.Get("/health", [](const httplib::Request&, httplib::Response& res) {
                          std::this_thread::sleep_for(900ms);
                          res.set_content(R"({"ok": true})", "application/json");
                      });
                  },
                  "no complete answer within 0.4 s"},
        FaultCase{"GarbageHealth",
                  [](httplib::Server& s) {
                      s.Get("/health", [](const httplib::Request&, httplib::Response& res) {
                          res.set_content("<html>hello</html>", "text/html");
                      });
                  },
                  "health check answered 200"},
        FaultCase{"SignInFails",
                  [](httplib::Server& s) {
                      Healthy(s);
                      s.Post("/v1/auth/anonymous", [](const httplib::Request&, httplib::Response& res) {
                          res.status = 500;
                          res.set_content(R"({"error": "database is locked"})", "application/json");
                      });
                  },
                  "SignInAnonymouslyAsync encountered an error: status 500: database is locked"},
        FaultCase{"SignInGarbage",
                  [](httplib::Server& s) {
                      Healthy(s);
                      s.Post("/v1/auth/anonymous", [](const httplib::Request&, httplib::Response& res) {
                          res.status = 201;
                          res.set_content(R"({"uid": 5})", "application/json");
                      });
                  },
                  "SignInAnonymouslyAsync encountered an error: the answer holds no identity"},
        FaultCase{"GarbageSeason",
                  [](httplib::Server& s) {
                      Healthy(s);
                      SignsIn(s);
                      Season(s, "\x01\x02 not json");
                  },
                  "Season Load error: the answer is not a season"},
        FaultCase{"SlowSeason",
                  [](httplib::Server& s) {
                      Healthy(s);
                      SignsIn(s);
                      Season(s, R"({"entries": []})", 900ms);
                  },
                  "Season Load error: GET"}),
    [](const auto& info) { return std::string(info.param.name); });

// One bad entry must never reach an index: it is dropped and named, the good ones stay.
TEST_F(OnlineTest, HostileEntriesAreDroppedAndTheGoodOnesKept) {
    nlohmann::json entries = nlohmann::json::array();
    auto entry = [](const char* country, int index, int time, int flag, std::string name) {
        return nlohmann::json{{"country", country},   {"COUNTRY_INDEX", index}, {"CONQUERED_TIME", time},
                              {"HERO_FLAG_INDEX", flag}, {"HERO_NAME", name},      {"DEVICE_ID", "x"}};
    };
    entries.push_back(entry("Turkmenistan", 99, 120, 5, "Good"));
    entries.push_back(entry("Ireland", 150, 120, 5, "BadIndex"));
    entries.push_back(entry("Ireland", 97, 120, 5, "KeyMismatch"));
    entries.push_back(entry("Ireland", 98, 120, 9999, "BadFlag"));
    entries.push_back(entry("Ireland", 98, 0, 5, "ZeroTime"));
    entries.push_back(entry("Ireland", 98, 120, 5, std::string(300, 'n')));
    entries.push_back(entry("Ireland", 98, 120, 5, "Bell\x07"));
    entries.push_back(entry("Turkmenistan", 99, 60, 5, "Duplicate"));
    entries.push_back(nlohmann::json{{"COUNTRY_INDEX", "98"}});
    entries.push_back(entry("Ireland", 98, -1, -1, ""));
    net_test::LoopbackServer server;
    Healthy(server.server);
    SignsIn(server.server);
    Season(server.server, nlohmann::json{{"season", "SEASON 2022"}, {"entries", entries}}.dump());
    StartGame(server.Start());
    engine::LogCapture log;
    ASSERT_TRUE(Load());
    const auto& online = GameData::CountriesDataControl::Instance().CONQUERED_DATA_ONLINE;
    ASSERT_EQ(online.size(), 2u);
    EXPECT_EQ(online[0].HERO_NAME, "Good");
    EXPECT_EQ(online[1].COUNTRY_INDEX, 98);
    EXPECT_EQ(online[1].CONQUERED_TIME, -1);
    int dropped = 0;
    for (const auto& line : log.Lines()) dropped += line.text.rfind("Online entry dropped: ", 0) == 0;
    EXPECT_EQ(dropped, 8);
    EXPECT_TRUE(log.Contains("HERO_FLAG_INDEX 9999 names no country"));
}

// A start-up that failed is tried again at a later load, once the back-off has passed.
TEST_F(OnlineTest, AFailedStartUpIsRetriedAtALaterLoad) {
    net_test::LoopbackServer server;
    std::atomic<bool> up{false};
    server.server.Get("/health", [&](const httplib::Request&, httplib::Response& res) {
        res.status = up ? 200 : 503;
        res.set_content(up ? R"({"ok": true})" : R"({"error": "starting"})", "application/json");
    });
    SignsIn(server.server);
    Season(server.server, R"({"entries": []})");
    StartGame(server.Start());
    EXPECT_FALSE(Load());
    EXPECT_EQ(Online::OnlineControl::Instance().StartUpAttempts(), 1);
    up = true;
    std::this_thread::sleep_for(80ms);
    EXPECT_TRUE(Load());
    EXPECT_EQ(Online::OnlineControl::Instance().StartUpAttempts(), 2);
    EXPECT_TRUE(Online::OnlineControl::Instance().isInitialize);
}

}  // namespace
