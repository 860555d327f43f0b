#pragma once
// The arena in one SQLite file (WAL). Reads use a small pool of connections;
// the write session has its own; other processes (the admin commands) may
// write the same file, and WatchChanges notices them.
#include "arena/ConnectionPool.h"
#include "arena/SqliteConnection.h"
#include "arena/Storage.h"

namespace arena {

class SqliteStorage : public Storage {
public:
    explicit SqliteStorage(std::string path);
    ~SqliteStorage() override;

    std::string Kind() const override { return "sqlite"; }
    void Migrate() override;
    std::unique_ptr<WriteSession> OpenWriteSession() override;

    std::vector<std::string> SeasonNames() override;
    std::optional<SeasonSnapshot> LoadSeason(const std::string& season) override;
    std::optional<std::string> PlayerSecretHash(const std::string& uid) override;
    std::vector<std::pair<std::string, std::string>> ConfigList() override;
    void WatchChanges(const std::function<void(const std::string&)>& onChange, const std::atomic<bool>& stop) override;

    bool SeedSeason(const std::string& season, const SeasonLayout& layout, int64_t now) override;
    std::optional<int> Reset(const std::string& season, const std::optional<std::string>& country) override;
    void ConfigSet(const std::string& key, const std::string& value) override;
    void ExportEvents(const std::function<void(const nlohmann::json&)>& line) override;
    nlohmann::json Stats() override;

private:
    using Lease = ConnectionPool<SqliteConnection>::Lease;

    std::string path_;
    ConnectionPool<SqliteConnection> pool_;
};

}  // namespace arena
