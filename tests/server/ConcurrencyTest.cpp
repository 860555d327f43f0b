// Many clients at once, on one server and on three processes over one
// PostgreSQL, and a server killed (-9) under load: afterwards every country
// shows the best acknowledged time, held by its client. The full-length runs
// (200 clients for 60 s, 20 kills) are scripts/arena-load and
// scripts/arena-durability; these are their short versions.
#include <signal.h>

#include "ArenaProcess.h"
#include "ArenaTestSupport.h"
#include "load/ArenaLoad.h"

namespace server_test {
namespace {

class ConcurrencyTest : public ArenaFixture {};

// Narrow times so that many conquests collide on equal and close times.
arena::LoadOptions ShortLoad(std::vector<std::string> urls) {
    arena::LoadOptions o;
    o.urls = std::move(urls);
    o.season = kSeason;
    o.clients = 24;
    o.seconds = 2.0;
    o.maxTime = 500;
    return o;
}

TEST_P(ConcurrencyTest, ConcurrentConquestsKeepTheBestAcknowledgedTime) {
    const arena::LoadReport report = arena::RunLoad(ShortLoad({server->Url()}));
    EXPECT_TRUE(report.Ok()) << report.Json().dump(2);
    EXPECT_EQ(report.unanswered, 0);
    EXPECT_EQ(report.failed, 0);
    EXPECT_GT(report.refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ConcurrencyTest, ::testing::Values("sqlite", "postgresql"), BackendName);

TEST(MultiProcessTest, ThreeServersOverOnePostgresqlAgree) {
    storage_test::TempFolder folder;
    std::string whyNot;
    const std::string url = DatabaseFor("postgresql", folder, whyNot);
    if (url.empty()) GTEST_SKIP() << whyNot;
    std::string error;
    const auto layout = arena::SeasonLayout::FromDocument(arena::SeasonLayout::DefaultDocument(), error);
    arena::OpenStorage(url)->Migrate();
    arena::OpenStorage(url)->SeedSeason(kSeason, *layout, 0);
    std::vector<std::unique_ptr<ArenaProcess>> servers;
    std::vector<std::string> urls;
    for (int i = 0; i < 3; ++i) {
        servers.push_back(std::make_unique<ArenaProcess>(url, ArenaProcess::FreePort()));
        ASSERT_TRUE(servers.back()->Start()) << "server " << i << " did not start";
        urls.push_back(servers.back()->Url());
    }
    // The final read goes to every server: each cache must have heard the others.
    const arena::LoadReport report = arena::RunLoad(ShortLoad(urls));
    EXPECT_TRUE(report.Ok()) << report.Json().dump(2);
    EXPECT_EQ(report.unanswered, 0);
}

TEST(DurabilityTest, KilledServersLoseNoAcknowledgedConquest) {
    storage_test::TempFolder folder;
    const std::string url = "sqlite:" + (folder / "arena.sqlite").string();
    std::string error;
    const auto layout = arena::SeasonLayout::FromDocument(arena::SeasonLayout::DefaultDocument(), error);
    {
        auto storage = arena::OpenStorage(url);
        storage->Migrate();
        storage->SeedSeason(kSeason, *layout, 0);
    }
    ArenaProcess server(url, ArenaProcess::FreePort());
    ASSERT_TRUE(server.Start());
    arena::LoadOptions o;
    o.urls = {server.Url()};
    o.season = kSeason;
    o.clients = 16;
    o.seconds = 4.0;
    arena::LoadReport report;
    std::thread load([&] { report = arena::RunLoad(o); });
    for (int kill = 0; kill < 3; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        server.Kill(SIGKILL);
        ASSERT_TRUE(server.Start()) << "restart " << kill;
    }
    load.join();
    EXPECT_TRUE(report.Ok()) << report.Json().dump(2);
    EXPECT_GT(report.accepted, 0);
}

}  // namespace
}  // namespace server_test
