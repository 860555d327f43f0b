#pragma once
// Where the game's world arena lives, decided once at start-up: --offline
// turns online off; --arena URL, then KARVELON_ARENA_URL, then the stored
// setting "ArenaURL" name a shared server; with none the game starts its own
// arena on a loopback port over an SQLite file in the data folder, seeded for
// the player's season, so every online feature works on one machine.
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

namespace arena {
class EmbeddedArena;
}

namespace karvelon {

class OnlineStart {
public:
    static constexpr const char* ENV_VARIABLE = "KARVELON_ARENA_URL";
    static constexpr const char* SETTING_KEY = "ArenaURL";
    static constexpr const char* EMBEDDED_KEY = "embedded";
    static constexpr const char* DATABASE_FILE = "arena.sqlite";

    OnlineStart();
    ~OnlineStart();
    OnlineStart(const OnlineStart&) = delete;
    OnlineStart& operator=(const OnlineStart&) = delete;

    // Call after the data owners are ready. False (with the reason) only for a
    // shared server address that cannot be used; the embedded arena failing to
    // start leaves the game offline with a logged reason.
    bool Start(engine::Engine& engine, const AppOptions& options, std::string& error);

    // "off", "shared" or "embedded".
    const std::string& Mode() const { return mode_; }
    // The server in use, empty when offline.
    const std::string& Url() const { return url_; }

private:
    std::unique_ptr<arena::EmbeddedArena> embedded_;
    std::string mode_ = "off";
    std::string url_;
};

}  // namespace karvelon
