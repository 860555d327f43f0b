#pragma once
// A real arena server per test on a loopback port over either backend, and a
// small client speaking its HTTP interface.
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "PgCluster.h"
#include "arena/ArenaServer.h"
#include "arena/SeasonLayout.h"
#include "load/ArenaLoad.h"
#include "engine_storage/StorageTestSupport.h"

namespace server_test {

using nlohmann::json;

inline const std::string kSeason = "SEASON 2026";

// A database URL for the backend, or nothing with a skip reason.
inline std::string DatabaseFor(const std::string& backend, const storage_test::TempFolder& folder,
                               std::string& whyNot) {
    if (backend == "sqlite") return "sqlite:" + (folder / "arena.sqlite").string();
#ifdef KARVELON_ARENA_POSTGRESQL
    PgCluster* cluster = PgCluster::Get(whyNot);
    if (!cluster) return {};
    std::string url = cluster->NewDatabase();
    if (url.empty()) whyNot = "cannot create a database in the test's PostgreSQL";
    return url;
#else
    whyNot = "karvelon-arena was built without PostgreSQL (libpq-dev missing)";
    return {};
#endif
}

using arena::UrlEncode;

struct Answer {
    int status = 0;
    json body;
    std::string raw;
    std::string etag;
};

struct Player {
    std::string uid;
    std::string token;
};

class ArenaClient {
public:
    explicit ArenaClient(int port) : http_("127.0.0.1", port) {
        http_.set_connection_timeout(3);
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(5);
    }

    Answer Call(const std::string& method, const std::string& path, const std::string& body = {},
                const std::string& token = {}, httplib::Headers headers = {}) {
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        httplib::Result r = method == "GET"    ? http_.Get(path.c_str(), headers)
                            : method == "POST" ? http_.Post(path.c_str(), headers, body, "application/json")
                                               : http_.Put(path.c_str(), headers, body, "application/json");
        Answer a;
        if (!r) return a;
        a.status = r->status;
        a.raw = r->body;
        a.etag = r->get_header_value("ETag");
        a.body = json::parse(r->body, nullptr, false);
        return a;
    }

    Player SignIn() {
        const Answer a = Call("POST", "/v1/auth/anonymous", "{}");
        EXPECT_EQ(a.status, 201) << a.raw;
        if (a.status != 201) return {};
        return {a.body["uid"], a.body["token"]};
    }

    static std::string SeasonPath(const std::string& season = kSeason) {
        return "/v1/seasons/" + UrlEncode(season) + "/countries";
    }
    static std::string CountryPath(const std::string& country, const std::string& season = kSeason) {
        return SeasonPath(season) + "/" + UrlEncode(country);
    }

    Answer Season(const std::string& season = kSeason) { return Call("GET", SeasonPath(season)); }
    Answer Conquer(const Player& p, const std::string& country, int index, json time, int flag = 5,
                   const std::string& name = "Tester") {
        const json body = {{"COUNTRY_INDEX", index}, {"CONQUERED_TIME", std::move(time)}, {"HERO_FLAG_INDEX", flag},
                           {"HERO_NAME", name}, {"DEVICE_ID", p.uid}};
        return Call("PUT", CountryPath(country), body.dump(), p.token);
    }

    httplib::Client& Http() { return http_; }

private:
    httplib::Client http_;
};

// A server over a fresh database of one backend with the season seeded.
class ArenaFixture : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { StartServer(); }
    void TearDown() override { StopServer(); }

    // Clients first: a kept-alive connection would hold the stop up.
    void StopServer() {
        client.reset();
        if (server) server->Stop();
        server.reset();
    }

    void StartServer(arena::Limits limits = {0, 0}) {
        std::string whyNot;
        if (url.empty()) url = DatabaseFor(GetParam(), folder, whyNot);
        if (url.empty()) GTEST_SKIP() << whyNot;
        if (!seeded) {
            std::string error;
            layout = *arena::SeasonLayout::FromDocument(arena::SeasonLayout::DefaultDocument(), error);
            auto storage = arena::OpenStorage(url);
            storage->Migrate();
            storage->SeedSeason(kSeason, layout, 0);
            seeded = true;
        }
        arena::ServerOptions options;
        options.database = url;
        options.threads = 32;
        options.limits = limits;
        options.readTimeoutSeconds = 1;
        options.keepAliveSeconds = 1;
        server = std::make_unique<arena::ArenaServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        client = std::make_unique<ArenaClient>(server->Port());
    }

    storage_test::TempFolder folder;
    std::string url;
    bool seeded = false;
    arena::SeasonLayout layout;
    std::unique_ptr<arena::ArenaServer> server;
    std::unique_ptr<ArenaClient> client;
};

inline std::string BackendName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace server_test
