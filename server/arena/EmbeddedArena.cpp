#include "arena/EmbeddedArena.h"

#include "arena/Rules.h"

#include <chrono>

namespace arena {

std::unique_ptr<EmbeddedArena> EmbeddedArena::Start(const EmbeddedOptions& options, std::string& error) {
    if (options.databaseFile.empty()) {
        error = "the embedded arena needs a database file";
        return nullptr;
    }
    if (!Rules::IsSeasonName(options.season)) {
        error = "the season name '" + Rules::Printable(options.season) + "' is not usable";
        return nullptr;
    }
    const auto layout = SeasonLayout::FromDocument(options.balanceDocument, error);
    if (!layout) return nullptr;
    ServerOptions server;
    server.database = "sqlite:" + options.databaseFile.string();
    server.host = "127.0.0.1";
    server.port = 0;
    server.threads = 8;
    server.log = options.log;
    std::unique_ptr<EmbeddedArena> arena(new EmbeddedArena());
    arena->season_ = options.season;
    arena->server_ = std::make_unique<ArenaServer>(server);
    try {
        auto storage = OpenStorage(server.database);
        storage->Migrate();
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        storage->SeedSeason(options.season, *layout, now);
    } catch (const StorageError& e) {
        error = e.what();
        return nullptr;
    }
    if (!arena->server_->Start(error)) return nullptr;
    return arena;
}

EmbeddedArena::~EmbeddedArena() {
    if (server_) server_->Stop();
}

}  // namespace arena
