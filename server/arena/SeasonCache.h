#pragma once
// The seasons and the remote configuration as the server answers them, kept
// in memory: a season read never touches the database. Every accepted write
// and every change notice from another process reloads what changed.
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "arena/Storage.h"

namespace arena {

struct CachedSeason {
    SeasonSnapshot snapshot;
    std::unordered_map<std::string, int> indexOf;
    // The answer to a season read, built once per change.
    std::string body;
    std::string etag;
};

class SeasonCache {
public:
    explicit SeasonCache(Storage& storage) : storage_(storage) {}

    // Nothing when the season is not seeded.
    std::shared_ptr<const CachedSeason> Season(const std::string& name) const;
    // The body of GET /v1/config.
    std::shared_ptr<const std::string> Config() const;

    // Reads the season again from the database (or drops it when it is gone).
    void Reload(const std::string& name);
    // Reads every season and the configuration again.
    void ReloadAll();

    // Entry as it appears in a season read and in a conquest answer.
    static nlohmann::ordered_json EntryJson(const Entry& e);

private:
    void Install(const std::string& name, std::shared_ptr<const CachedSeason> season);

    Storage& storage_;
    // Reloads are serialised so that the last one installed is the newest read.
    std::mutex reloadMutex_;
    mutable std::shared_mutex mutex_;
    std::map<std::string, std::shared_ptr<const CachedSeason>> seasons_;
    std::shared_ptr<const std::string> config_ = std::make_shared<const std::string>("{}");
};

}  // namespace arena
