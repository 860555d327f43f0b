#include "arena/SqliteStorage.h"

#include "arena/Schema.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace arena {
namespace {

constexpr const char* kSelectEntry =
    "SELECT country, country_index, conquered_time, flag_index, hero_name, holder FROM entries "
    "WHERE season = ?1 AND country = ?2";

Entry ReadEntry(const SqliteStatement& s) {
    Entry e;
    e.country = s.Text(0);
    e.data.COUNTRY_INDEX = static_cast<int>(s.Int(1));
    e.data.CONQUERED_TIME = static_cast<int>(s.Int(2));
    e.data.HERO_FLAG_INDEX = static_cast<int>(s.Int(3));
    e.data.HERO_NAME = s.Text(4);
    e.data.DEVICE_ID = s.Text(5);
    return e;
}

// Resets a statement however the block that used it ends, so that no read
// keeps its snapshot open.
struct Done {
    SqliteStatement& s;
    ~Done() { s.Reset(); }
};

class SqliteWriteSession : public WriteSession {
public:
    explicit SqliteWriteSession(const std::string& path) : db_(path) {
        // The writer never checkpoints inside its own commit: a checkpoint
        // flushes the database file, and every answer of the batch would wait
        // for it. A thread of its own copies the log back instead.
        db_.Exec("PRAGMA wal_autocheckpoint=0");
        checkpointer_ = std::thread([this, path] { Checkpoints(path); });
    }
    ~SqliteWriteSession() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        checkpointer_.join();
    }

    void Begin() override { db_.Exec("BEGIN IMMEDIATE"); }
    void Commit() override {
        db_.Exec("COMMIT");
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++commits_;
        }
        wake_.notify_one();
    }
    void Rollback() override {
        try {
            db_.Exec("ROLLBACK");
        } catch (const StorageError&) {
            // No transaction was open.
        }
    }

    void InsertPlayer(const std::string& uid, const std::string& secretHash, int64_t now) override {
        SqliteStatement& s = db_.Prepare("INSERT INTO players (uid, secret_hash, created_at) VALUES (?1, ?2, ?3)");
        Done d{s};
        s.Bind(1, uid).Bind(2, secretHash).Bind(3, now).Step();
    }

    ConquestOutcome Conquer(const std::string& season, const std::string& country,
                            const GameData::ConqueredData& e, int64_t now) override {
        ConquestOutcome out;
        {
            SqliteStatement& s = db_.Prepare(
                "UPDATE entries SET conquered_time = ?3, flag_index = ?4, hero_name = ?5, holder = ?6, "
                "updated_at = ?7 WHERE season = ?1 AND country = ?2 AND (conquered_time < 0 OR conquered_time > ?3)");
            Done d{s};
            s.Bind(1, season).Bind(2, country).Bind(3, e.CONQUERED_TIME).Bind(4, e.HERO_FLAG_INDEX);
            s.Bind(5, e.HERO_NAME).Bind(6, e.DEVICE_ID).Bind(7, now).Step();
            out.accepted = db_.Changes() == 1;
        }
        SqliteStatement& s = db_.Prepare(kSelectEntry);
        Done d{s};
        s.Bind(1, season).Bind(2, country);
        if (!s.Step()) throw StorageError("sqlite: entry " + season + "/" + country + " is missing");
        out.holder = ReadEntry(s);
        return out;
    }

    int Rename(const std::string& uid, const std::string& name) override {
        {
            SqliteStatement& s = db_.Prepare("UPDATE players SET name = ?2 WHERE uid = ?1");
            Done d{s};
            s.Bind(1, uid).Bind(2, name).Step();
        }
        SqliteStatement& s = db_.Prepare("UPDATE entries SET hero_name = ?2 WHERE holder = ?1");
        Done d{s};
        s.Bind(1, uid).Bind(2, name).Step();
        return db_.Changes();
    }

    void InsertEvents(const std::string& uid, const std::vector<std::string>& names, int64_t now) override {
        SqliteStatement& s = db_.Prepare("INSERT INTO events (uid, name, received_at) VALUES (?1, ?2, ?3)");
        for (const std::string& name : names) {
            Done d{s};
            s.Bind(1, uid).Bind(2, name).Bind(3, now).Step();
        }
    }

    // Other SQLite connections see the change through the file's data version.
    void AnnounceChange(const std::string&) override {}

private:
    // At most every 100 ms, and only after new commits. PASSIVE never waits
    // for the writer or the readers; what it cannot copy now is copied next time.
    void Checkpoints(const std::string& path) {
        std::unique_ptr<SqliteConnection> db;
        uint64_t done = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stop_ || commits_ != done; });
            if (stop_) break;
            done = commits_;
            lock.unlock();
            try {
                if (!db) db = std::make_unique<SqliteConnection>(path);
                db->Exec("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const StorageError&) {
                // The log only grows meanwhile; the next round tries again.
            }
            lock.lock();
            if (wake_.wait_for(lock, std::chrono::milliseconds(100), [&] { return stop_; })) break;
        }
    }

    SqliteConnection db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t commits_ = 0;
    bool stop_ = false;
    std::thread checkpointer_;
};

}  // namespace

SqliteStorage::SqliteStorage(std::string path)
    : path_(std::move(path)), pool_([this] { return std::make_unique<SqliteConnection>(path_); }) {
    // Opening once here reports a bad path at start, not at the first request.
    Lease first(pool_);
}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Migrate() {
    Lease db(pool_);
    db->Exec(SchemaSql("INTEGER", "INTEGER"));
}

std::unique_ptr<WriteSession> SqliteStorage::OpenWriteSession() {
    return std::make_unique<SqliteWriteSession>(path_);
}

std::vector<std::string> SqliteStorage::SeasonNames() {
    Lease db(pool_);
    SqliteStatement& s = db->Prepare("SELECT name FROM seasons ORDER BY name");
    Done d{s};
    std::vector<std::string> names;
    while (s.Step()) names.push_back(s.Text(0));
    return names;
}

std::optional<SeasonSnapshot> SqliteStorage::LoadSeason(const std::string& season) {
    Lease db(pool_);
    db->Exec("BEGIN");
    struct End {
        SqliteConnection& c;
        ~End() {
            try {
                c.Exec("COMMIT");
            } catch (const StorageError&) {
            }
        }
    } end{*db};
    SeasonSnapshot snap;
    snap.name = season;
    {
        SqliteStatement& s = db->Prepare("SELECT flag_count FROM seasons WHERE name = ?1");
        Done d{s};
        s.Bind(1, season);
        if (!s.Step()) return std::nullopt;
        snap.layout.flagCount = static_cast<int>(s.Int(0));
    }
    SqliteStatement& s = db->Prepare(
        "SELECT country, country_index, conquered_time, flag_index, hero_name, holder FROM entries "
        "WHERE season = ?1 ORDER BY country_index");
    Done d{s};
    s.Bind(1, season);
    while (s.Step()) {
        snap.entries.push_back(ReadEntry(s));
        snap.layout.targets.push_back(snap.entries.back().country);
    }
    return snap;
}

std::optional<std::string> SqliteStorage::PlayerSecretHash(const std::string& uid) {
    Lease db(pool_);
    SqliteStatement& s = db->Prepare("SELECT secret_hash FROM players WHERE uid = ?1");
    Done d{s};
    s.Bind(1, uid);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

std::vector<std::pair<std::string, std::string>> SqliteStorage::ConfigList() {
    Lease db(pool_);
    SqliteStatement& s = db->Prepare("SELECT key, value FROM config ORDER BY key");
    Done d{s};
    std::vector<std::pair<std::string, std::string>> list;
    while (s.Step()) list.emplace_back(s.Text(0), s.Text(1));
    return list;
}

void SqliteStorage::WatchChanges(const std::function<void(const std::string&)>& onChange,
                                 const std::atomic<bool>& stop) {
    SqliteConnection db(path_);
    int64_t seen = db.DataVersion();
    // Whatever changed before the first look is read now.
    onChange(kEverything);
    while (!stop.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int64_t now = db.DataVersion();
        if (now != seen) {
            seen = now;
            onChange(kEverything);
        }
    }
}

bool SqliteStorage::SeedSeason(const std::string& season, const SeasonLayout& layout, int64_t now) {
    const std::optional<SeasonSnapshot> existing = LoadSeason(season);
    if (existing && existing->layout.targets != layout.targets) {
        throw StorageError("season " + season + " was seeded from another country list");
    }
    Lease db(pool_);
    db->Exec("BEGIN IMMEDIATE");
    try {
        {
            SqliteStatement& s = db->Prepare(
                "INSERT INTO seasons (name, flag_count, created_at) VALUES (?1, ?2, ?3) ON CONFLICT(name) DO NOTHING");
            Done d{s};
            s.Bind(1, season).Bind(2, layout.flagCount).Bind(3, now).Step();
        }
        SqliteStatement& s = db->Prepare(
            "INSERT INTO entries (season, country, country_index) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING");
        for (size_t i = 0; i < layout.targets.size(); ++i) {
            Done d{s};
            s.Bind(1, season).Bind(2, layout.targets[i]).Bind(3, static_cast<int64_t>(i)).Step();
        }
        db->Exec("COMMIT");
    } catch (...) {
        db->Exec("ROLLBACK");
        throw;
    }
    return !existing;
}

std::optional<int> SqliteStorage::Reset(const std::string& season, const std::optional<std::string>& country) {
    Lease db(pool_);
    db->Exec("BEGIN IMMEDIATE");
    try {
        std::optional<int> changed;
        SqliteStatement& known = db->Prepare("SELECT 1 FROM seasons WHERE name = ?1");
        bool seasonKnown = false;
        {
            Done d{known};
            seasonKnown = known.Bind(1, season).Step();
        }
        if (seasonKnown) {
            const std::string sql =
                "UPDATE entries SET conquered_time = -1, flag_index = -1, hero_name = '', holder = '' "
                "WHERE season = ?1" + std::string(country ? " AND country = ?2" : "");
            SqliteStatement& s = db->Prepare(sql);
            Done d{s};
            s.Bind(1, season);
            if (country) s.Bind(2, *country);
            s.Step();
            if (!country || db->Changes() == 1) changed = db->Changes();
        }
        db->Exec("COMMIT");
        return changed;
    } catch (...) {
        db->Exec("ROLLBACK");
        throw;
    }
}

void SqliteStorage::ConfigSet(const std::string& key, const std::string& value) {
    Lease db(pool_);
    SqliteStatement& s = db->Prepare(
        "INSERT INTO config (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Done d{s};
    s.Bind(1, key).Bind(2, value).Step();
}

void SqliteStorage::ExportEvents(const std::function<void(const nlohmann::json&)>& line) {
    Lease db(pool_);
    SqliteStatement& s = db->Prepare("SELECT id, uid, name, received_at FROM events ORDER BY id");
    Done d{s};
    while (s.Step()) {
        line({{"id", s.Int(0)}, {"uid", s.Text(1)}, {"name", s.Text(2)}, {"received_at", s.Int(3)}});
    }
}

nlohmann::json SqliteStorage::Stats() {
    nlohmann::json out = {{"backend", Kind()}};
    Lease db(pool_);
    auto count = [&](const char* sql) {
        SqliteStatement& s = db->Prepare(sql);
        Done d{s};
        s.Step();
        return s.Int(0);
    };
    out["players"] = count("SELECT count(*) FROM players");
    out["events"] = count("SELECT count(*) FROM events");
    nlohmann::json seasons = nlohmann::json::array();
    SqliteStatement& s = db->Prepare(
        "SELECT s.name, count(e.country), sum(e.conquered_time > 0), count(DISTINCT nullif(e.holder, '')), "
        "min(CASE WHEN e.conquered_time > 0 THEN e.conquered_time END) FROM seasons s "
        "LEFT JOIN entries e ON e.season = s.name GROUP BY s.name ORDER BY s.name");
    Done d{s};
    while (s.Step()) {
        seasons.push_back({{"season", s.Text(0)},
                           {"countries", s.Int(1)},
                           {"held", s.Int(2)},
                           {"holders", s.Int(3)},
                           {"best_time", s.Int(2) > 0 ? nlohmann::json(s.Int(4)) : nlohmann::json(nullptr)}});
    }
    out["seasons"] = seasons;
    return out;
}

}  // namespace arena
