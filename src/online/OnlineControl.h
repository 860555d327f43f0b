#pragma once
// Starts the game's online services once a server is known: it asks the arena
// for its health and, when that answers in time, marks the online services
// ready and starts the remote configuration. A failed start-up is tried again
// on the next request (the next season load), after a back-off that doubles
// up to a minute, instead of leaving online off for the whole run. Every
// online client asks this one object whether it is ready and for its HTTP
// client. It survives scene changes; a second one destroys itself.
#include <chrono>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "foundation/Singleton.h"

namespace Online {

struct OnlineSetup {
    // The arena's address ("http://127.0.0.1:8080"); empty: online is off.
    std::string baseUrl;
    // Names the server the player's token belongs to (the URL of a shared
    // server; a fixed name for the one embedded in the game, whose port changes).
    std::string serverKey;
    engine::HttpTimeouts timeouts;
    std::chrono::milliseconds firstRetry{2000};
    std::chrono::milliseconds longestRetry{60000};
};

class OnlineControl : public Singleton<OnlineControl> {
public:
    // Makes (or reconfigures) the instance and starts it up.
    static OnlineControl& Setup(engine::Engine& engine, const OnlineSetup& setup);

    // The health check answered in time in this run.
    bool isInitialize = false;

    void Awake() override;

    // A server is configured (online not switched off).
    bool IsEnabled() const { return client_ != nullptr; }
    bool IsStarting() const { return isStarting_; }
    // Null when online is off.
    const engine::HttpClient* Client() const { return client_.get(); }
    const OnlineSetup& Settings() const { return setup_; }
    // Starts the health check unless ready, already running, or the back-off
    // since the last failure has not passed yet.
    void RequestStartUp();
    // How many health checks were started in this run.
    int StartUpAttempts() const { return attempts_; }

private:
    void StartUpFinished(bool available, const std::string& why);

    OnlineSetup setup_;
    std::unique_ptr<engine::HttpClient> client_;
    bool isStarting_ = false;
    // A new setup makes the answers of the old server's checks stale.
    int generation_ = 0;
    int attempts_ = 0;
    std::chrono::milliseconds retry_{0};
    std::chrono::steady_clock::time_point nextTry_{};
};

}  // namespace Online
