#pragma once
// Where the arena keeps its data. Two real implementations share one schema
// and one behaviour: SQLite (one file; what the game embeds) and PostgreSQL
// (several servers over one database). Every failure throws StorageError with
// a line naming what went wrong.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "arena/SeasonLayout.h"
#include "data/PlayerRecords.h"

namespace arena {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Entry {
    std::string country;
    GameData::ConqueredData data;
};

struct SeasonSnapshot {
    std::string name;
    SeasonLayout layout;
    // One per target country, ordered by COUNTRY_INDEX.
    std::vector<Entry> entries;
};

struct ConquestOutcome {
    bool accepted = false;
    // The holder after the decision (the new one when accepted).
    Entry holder;
};

// The writes of the arena, done by one thread on one connection inside the
// transactions it opens.
class WriteSession {
public:
    virtual ~WriteSession() = default;
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    virtual void InsertPlayer(const std::string& uid, const std::string& secretHash, int64_t now) = 0;
    // Replaces the entry only when it is empty or strictly slower.
    virtual ConquestOutcome Conquer(const std::string& season, const std::string& country,
                                    const GameData::ConqueredData& entry, int64_t now) = 0;
    // Sets the name of the player and of every entry it holds; the entries changed.
    virtual int Rename(const std::string& uid, const std::string& name) = 0;
    virtual void InsertEvents(const std::string& uid, const std::vector<std::string>& names, int64_t now) = 0;
    // Tells the other servers over the same database that a season changed
    // (delivered when the transaction commits).
    virtual void AnnounceChange(const std::string& season) = 0;
};

class Storage {
public:
    // Change notices name a season, or this for "anything may have changed".
    static constexpr const char* kEverything = "*";

    virtual ~Storage() = default;
    virtual std::string Kind() const = 0;

    // Creates the tables when they are missing.
    virtual void Migrate() = 0;
    virtual std::unique_ptr<WriteSession> OpenWriteSession() = 0;

    // Reads (any thread).
    virtual std::vector<std::string> SeasonNames() = 0;
    virtual std::optional<SeasonSnapshot> LoadSeason(const std::string& season) = 0;
    virtual std::optional<std::string> PlayerSecretHash(const std::string& uid) = 0;
    virtual std::vector<std::pair<std::string, std::string>> ConfigList() = 0;

    // Blocks, calling onChange with a season name or kEverything whenever
    // another connection may have changed data, until stop is set.
    virtual void WatchChanges(const std::function<void(const std::string&)>& onChange,
                              const std::atomic<bool>& stop) = 0;

    // Administration, each in its own transaction.
    // Creates the season's missing entries; true when the season was new.
    // A season seeded before from another country list is refused.
    virtual bool SeedSeason(const std::string& season, const SeasonLayout& layout, int64_t now) = 0;
    // Empties every entry of a season, or one country's; the entries emptied,
    // nothing when the season or country is unknown.
    virtual std::optional<int> Reset(const std::string& season, const std::optional<std::string>& country) = 0;
    virtual void ConfigSet(const std::string& key, const std::string& value) = 0;
    virtual void ExportEvents(const std::function<void(const nlohmann::json&)>& line) = 0;
    virtual nlohmann::json Stats() = 0;
};

// "sqlite:PATH" or "postgresql://...". Throws StorageError for an unknown
// scheme or a database that cannot be opened.
std::unique_ptr<Storage> OpenStorage(const std::string& url);

}  // namespace arena
