#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "LoopbackServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThreadDispatcher;
using engine::Task;
using namespace std::chrono_literals;

// Pumps like the game loop until the task is done or the limit passes; counts
// how long the longest pump took, which must stay short: the main thread never waits.
struct Pumped {
    bool done = false;
    std::chrono::milliseconds longestPump{0};
};

Pumped PumpUntilDone(MainThreadDispatcher& dispatcher, const Task<HttpResponse>& task, bool& continued,
                     std::chrono::milliseconds limit = 8000ms) {
    Pumped pumped;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!continued && std::chrono::steady_clock::now() < end) {
        const auto before = std::chrono::steady_clock::now();
        dispatcher.Pump();
        pumped.longestPump =
            std::max(pumped.longestPump,
                     std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before));
        std::this_thread::sleep_for(2ms);
    }
    pumped.done = task.IsDone();
    return pumped;
}

engine::HttpTimeouts Short() {
    engine::HttpTimeouts t;
    t.connect = 500ms;
    t.read = 300ms;
    return t;
}

TEST(HttpClientTest, AnswersOfEveryStatusCompleteOnTheMainThreadWithBodyAndHeaders) {
    net_test::LoopbackServer server;
    server.server.Put("/things/Central African Republic", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 409;
        res.set_header("ETag", "\"7\"");
        res.set_content(req.get_header_value("Authorization") + "|" + req.body, "application/json");
    });
    server.server.Put(R"(/things/(.*))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 404;
        res.set_content(req.path, "text/plain");
    });
    const std::string url = server.Start();

    MainThreadDispatcher dispatcher;
    HttpClient client(dispatcher, url + "/", Short());
    HttpRequest request;
    request.method = "PUT";
    request.path = "/things/" + HttpClient::EncodePathPart("Central African Republic");
    request.body = R"({"a":1})";
    request.headers.emplace_back("Authorization", "Bearer xyz");
    Task<HttpResponse> task = client.Send(request);
    bool continued = false;
    bool onMain = false;
    int calls = 0;
    task.Then([&](const Task<HttpResponse>&) {
        ++calls;
        continued = true;
        onMain = dispatcher.IsMainThread();
    });
    PumpUntilDone(dispatcher, task, continued);
    ASSERT_TRUE(task.IsDone());
    ASSERT_FALSE(task.IsFaulted()) << task.Error();
    EXPECT_EQ(task.Result().status, 409);
    EXPECT_EQ(task.Result().body, R"(Bearer xyz|{"a":1})");
    EXPECT_EQ(task.Result().Header("etag"), "\"7\"");
    EXPECT_TRUE(onMain);
    // Later pumps never call a continuation again.
    for (int i = 0; i < 5; ++i) dispatcher.Pump();
    EXPECT_EQ(calls, 1);
}

struct FailureCase {
    const char* name;
    // Sets the server up; returns the URL to use.
    std::string (*arrange)(net_test::LoopbackServer&);
    const char* reasonPart;
};

std::string Dead(net_test::LoopbackServer&) {
    return net_test::DeadUrl();
}
std::string Slow(net_test::LoopbackServer& s) {
    s.server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(900ms);
        res.set_content("late", "text/plain");
    });
    return s.Start();
}
std::string Huge(net_test::LoopbackServer& s) {
    s.server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(HttpClient::MAX_BODY_BYTES + 10, 'x'), "text/plain");
    });
    return s.Start();
}

class HttpClientFailure : public ::testing::TestWithParam<FailureCase> {};

// No server, a server that answers after the read timeout, an answer past the
// cap: each fails its task once, with a reason, while the main thread keeps pumping.
TEST_P(HttpClientFailure, FailsOnceWithAReasonAndTheMainThreadNeverWaits) {
    net_test::LoopbackServer server;
    const std::string url = GetParam().arrange(server);
    MainThreadDispatcher dispatcher;
    HttpClient client(dispatcher, url, Short());
    Task<HttpResponse> task = client.Send(HttpRequest{});
    bool continued = false;
    int calls = 0;
    task.Then([&](const Task<HttpResponse>&) {
        ++calls;
        continued = true;
    });
    const Pumped pumped = PumpUntilDone(dispatcher, task, continued);
    ASSERT_TRUE(pumped.done);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_NE(task.Error().find(GetParam().reasonPart), std::string::npos) << task.Error();
    EXPECT_NE(task.Error().find(url), std::string::npos) << task.Error();
    EXPECT_LT(pumped.longestPump, 100ms);
    dispatcher.Pump();
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, HttpClientFailure,
                         ::testing::Values(FailureCase{"Down", Dead, "cannot connect"},
                                           FailureCase{"Slow", Slow, "no complete answer within 0.3 s"},
                                           FailureCase{"Huge", Huge, "larger than"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dispatcher that goes away with a request in flight waits for its worker and
// runs nothing afterwards.
TEST(HttpClientTest, AClosedDispatcherDropsTheContinuationOfARequestInFlight) {
    net_test::LoopbackServer server;
    const std::string url = Slow(server);
    std::atomic<int> calls{0};
    {
        MainThreadDispatcher dispatcher;
        HttpClient client(dispatcher, url, Short());
        client.Send(HttpRequest{}).Then([&](const Task<HttpResponse>&) { ++calls; });
    }
    EXPECT_EQ(calls.load(), 0);
}

TEST(HttpClientTest, BaseUrlsAreCheckedAndPathPartsEncoded) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c : {Case{"http://127.0.0.1:8080", true}, Case{"https://arena.example.org", true},
                          Case{"http://localhost:8080/", true}, Case{"ftp://x", false}, Case{"http://", false},
                          Case{"http://host:0", false}, Case{"http://host:99999", false},
                          Case{"http://host/path", false}, Case{"127.0.0.1:8080", false}}) {
        EXPECT_EQ(HttpClient::CheckBaseUrl(c.url).empty(), c.ok) << c.url << ": " << HttpClient::CheckBaseUrl(c.url);
    }
    EXPECT_EQ(HttpClient::EncodePathPart("SEASON 2022"), "SEASON%202022");
    EXPECT_EQ(HttpClient::EncodePathPart("Guinea-Bissau"), "Guinea-Bissau");
    EXPECT_EQ(HttpClient::EncodePathPart("a/../b"), "a%2F..%2Fb");
}

}  // namespace
