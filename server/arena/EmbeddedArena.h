#pragma once
// The world arena inside the game: when no shared server is configured the
// game starts this one on 127.0.0.1 over an SQLite file in its data folder,
// so online features work on one machine with no set-up.
//
//   std::string error;
//   auto arena = arena::EmbeddedArena::Start({.databaseFile = dataDir / "arena.sqlite"}, error);
//   if (!arena) log(error);                       // the game goes on offline
//   client.setBaseUrl(arena->Url());              // "http://127.0.0.1:<port>"
//   ...
//   arena->Stop();                                // or let it go out of scope
//
// Start seeds the season (CurrentSeasonName() unless told otherwise) from the
// balance document when it is not seeded yet; existing entries are kept.
// The HTTP interface is the same as the shared server's.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "arena/ArenaServer.h"
#include "arena/SeasonLayout.h"
#include "arena/SeasonName.h"

namespace arena {

struct EmbeddedOptions {
    std::filesystem::path databaseFile;
    std::filesystem::path balanceDocument = SeasonLayout::DefaultDocument();
    std::string season = CurrentSeasonName();
    // Request and problem lines; none when empty.
    std::function<void(const std::string&)> log;
};

class EmbeddedArena {
public:
    // Nothing, with the reason in error, when the database or the document is unusable.
    static std::unique_ptr<EmbeddedArena> Start(const EmbeddedOptions& options, std::string& error);
    ~EmbeddedArena();

    int Port() const { return server_->Port(); }
    std::string Url() const { return server_->Url(); }
    const std::string& Season() const { return season_; }
    void Stop() { server_->Stop(); }

private:
    EmbeddedArena() = default;
    std::unique_ptr<ArenaServer> server_;
    std::string season_;
};

}  // namespace arena
