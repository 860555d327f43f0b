#pragma once
// The arena in PostgreSQL, for several karvelon-arena processes over one
// database. Each process keeps its own season cache and hears the others'
// writes through LISTEN/NOTIFY on the channel "arena_changed".
#include "arena/ConnectionPool.h"
#include "arena/PostgresConnection.h"
#include "arena/Storage.h"

namespace arena {

class PostgresStorage : public Storage {
public:
    static constexpr const char* kChannel = "arena_changed";

    explicit PostgresStorage(std::string url);
    ~PostgresStorage() override;

    std::string Kind() const override { return "postgresql"; }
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
    using Lease = ConnectionPool<PostgresConnection>::Lease;
    // Runs fn inside BEGIN/COMMIT on a pooled connection.
    template <class Fn>
    auto InTransaction(Fn fn);

    std::string url_;
    ConnectionPool<PostgresConnection> pool_;
};

}  // namespace arena
