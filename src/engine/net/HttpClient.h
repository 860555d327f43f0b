#pragma once
// HTTP requests to one server, each run on a worker thread of the dispatcher.
// Send returns at once with a task; its continuations run on the main thread.
// A request that cannot reach the server, or gets no answer within the
// timeouts, fails the task with a one-line reason; any answer, whatever its
// status, completes it. The main thread never waits on the network.
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/MainThreadDispatcher.h"
#include "engine/net/Task.h"

namespace engine {

struct HttpTimeouts {
    std::chrono::milliseconds connect{3000};
    // Longest silence while waiting for (or reading) the answer.
    std::chrono::milliseconds read{3000};
};

struct HttpRequest {
    std::string method = "GET";
    // Starts with "/"; already percent-encoded.
    std::string path = "/";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that name (any case), empty when absent.
    std::string Header(const std::string& name) const;
};

class HttpClient {
public:
    // Answers bigger than this are refused: a broken or hostile server cannot
    // make the game hold megabytes.
    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

    // baseUrl: "http://host:port" or "https://host:port" (no path).
    HttpClient(MainThreadDispatcher& dispatcher, std::string baseUrl, HttpTimeouts timeouts = {});

    // Empty when the URL can be used; otherwise why not.
    static std::string CheckBaseUrl(const std::string& url);
    // "%20" for a space and every other byte outside the unreserved set.
    static std::string EncodePathPart(const std::string& text);

    Task<HttpResponse> Send(HttpRequest request) const;

    const std::string& BaseUrl() const { return baseUrl_; }
    const HttpTimeouts& Timeouts() const { return timeouts_; }

private:
    MainThreadDispatcher* dispatcher_;
    std::string baseUrl_;
    HttpTimeouts timeouts_;
};

}  // namespace engine
