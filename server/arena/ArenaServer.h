#pragma once
// The arena's HTTP server: the routes of ArenaService on cpp-httplib, a pool of
// connection threads with keep-alive, the write thread, the season cache and
// the thread that keeps the cache fresh when other processes write.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "arena/ArenaService.h"

namespace httplib {
class Server;
}

namespace arena {

struct ServerOptions {
    // "sqlite:PATH" or "postgresql://...".
    std::string database = "sqlite:arena.sqlite";
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    // Each open connection holds one thread while it lives.
    int threads = 64;
    Limits limits;
    size_t bodyCapBytes = 16 * 1024;
    int readTimeoutSeconds = 5;
    int keepAliveSeconds = 3;
    // One line per request and per problem; none when empty.
    std::function<void(const std::string&)> log;
};

class ArenaServer {
public:
    explicit ArenaServer(ServerOptions options);
    ~ArenaServer();
    ArenaServer(const ArenaServer&) = delete;
    ArenaServer& operator=(const ArenaServer&) = delete;

    // Opens the database, loads every season, binds and starts serving on a
    // thread of its own. False, with the reason, when any step fails.
    bool Start(std::string& error);
    // Stops taking requests, finishes the ones under way, then the writes.
    void Stop();

    int Port() const { return port_; }
    std::string Url() const;
    Storage& Store() { return *storage_; }

private:
    void Route();
    void Log(const std::string& line) const;

    ServerOptions options_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<SeasonCache> cache_;
    std::unique_ptr<WriteQueue> writes_;
    std::unique_ptr<ArenaService> service_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::thread watcher_;
    std::atomic<bool> stopWatching_{false};
    int port_ = -1;
    bool running_ = false;
};

}  // namespace arena
