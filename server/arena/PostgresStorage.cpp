#include "arena/PostgresStorage.h"

#include <poll.h>

#include <libpq-fe.h>

#include "arena/Schema.h"

namespace arena {
namespace {

constexpr const char* kEntryColumns = "country, country_index, conquered_time, flag_index, hero_name, holder";

// The entry columns of a row, from column `first` on.
Entry ReadEntry(const PgResult& r, int row, int first = 0) {
    Entry e;
    e.country = r.Text(row, first);
    e.data.COUNTRY_INDEX = static_cast<int>(r.Int(row, first + 1));
    e.data.CONQUERED_TIME = static_cast<int>(r.Int(row, first + 2));
    e.data.HERO_FLAG_INDEX = static_cast<int>(r.Int(row, first + 3));
    e.data.HERO_NAME = r.Text(row, first + 4);
    e.data.DEVICE_ID = r.Text(row, first + 5);
    return e;
}

std::string Str(int64_t v) { return std::to_string(v); }

void Notify(PostgresConnection& c, const std::string& what) {
    c.Exec("SELECT pg_notify($1, $2)", {PostgresStorage::kChannel, what});
}

class PostgresWriteSession : public WriteSession {
public:
    explicit PostgresWriteSession(const std::string& url) : db_(url) {}

    void Begin() override {
        if (!db_.Healthy()) db_.Reconnect();
        db_.Exec("BEGIN");
        db_.inTransaction = true;
    }
    void Commit() override {
        db_.Exec("COMMIT");
        db_.inTransaction = false;
    }
    void Rollback() override {
        db_.inTransaction = false;
        if (!db_.Healthy()) return;
        try {
            db_.Exec("ROLLBACK");
        } catch (const StorageError&) {
            // Nothing was open.
        }
    }

    void InsertPlayer(const std::string& uid, const std::string& secretHash, int64_t now) override {
        db_.Run("insert_player", "INSERT INTO players (uid, secret_hash, created_at) VALUES ($1, $2, $3)",
                {uid, secretHash, Str(now)});
    }

    ConquestOutcome Conquer(const std::string& season, const std::string& country,
                            const GameData::ConqueredData& e, int64_t now) override {
        ConquestOutcome out;
        // The condition is evaluated again on the newest row version when another
        // process held the row, so two servers never both win with the slower time.
        const PgResult updated = db_.Run(
            "conquer",
            std::string("UPDATE entries SET conquered_time = $3, flag_index = $4, hero_name = $5, holder = $6, "
                        "updated_at = $7 WHERE season = $1 AND country = $2 AND "
                        "(conquered_time < 0 OR conquered_time > $3) RETURNING ") +
                kEntryColumns,
            {season, country, Str(e.CONQUERED_TIME), Str(e.HERO_FLAG_INDEX), e.HERO_NAME, e.DEVICE_ID, Str(now)});
        if (updated.Rows() == 1) {
            out.accepted = true;
            out.holder = ReadEntry(updated, 0);
            return out;
        }
        const PgResult holder =
            db_.Run("holder", std::string("SELECT ") + kEntryColumns + " FROM entries WHERE season = $1 AND country = $2",
                    {season, country});
        if (holder.Rows() != 1) throw StorageError("postgresql: entry " + season + "/" + country + " is missing");
        out.holder = ReadEntry(holder, 0);
        return out;
    }

    int Rename(const std::string& uid, const std::string& name) override {
        db_.Run("rename_player", "UPDATE players SET name = $2 WHERE uid = $1", {uid, name});
        return db_.Run("rename_entries", "UPDATE entries SET hero_name = $2 WHERE holder = $1", {uid, name}).Affected();
    }

    void InsertEvents(const std::string& uid, const std::vector<std::string>& names, int64_t now) override {
        for (const std::string& name : names) {
            db_.Run("insert_event", "INSERT INTO events (uid, name, received_at) VALUES ($1, $2, $3)",
                    {uid, name, Str(now)});
        }
    }

    void AnnounceChange(const std::string& season) override { Notify(db_, season); }

private:
    PostgresConnection db_;
};

}  // namespace

PostgresStorage::PostgresStorage(std::string url)
    : url_(std::move(url)), pool_([this] { return std::make_unique<PostgresConnection>(url_); }) {
    Lease first(pool_);
}

PostgresStorage::~PostgresStorage() = default;

template <class Fn>
auto PostgresStorage::InTransaction(Fn fn) {
    Lease db(pool_);
    db->Exec("BEGIN");
    db->inTransaction = true;
    try {
        auto result = fn(*db);
        db->Exec("COMMIT");
        db->inTransaction = false;
        return result;
    } catch (...) {
        db->inTransaction = false;
        if (db->Healthy()) {
            try {
                db->Exec("ROLLBACK");
            } catch (const StorageError&) {
            }
        } else {
            db.Discard();
        }
        throw;
    }
}

void PostgresStorage::Migrate() {
    Lease db(pool_);
    // Several servers may start at once; one creates the tables.
    db->Exec("SELECT pg_advisory_lock(72417)");
    try {
        db->ExecScript(SchemaSql("BIGINT", "BIGSERIAL"));
    } catch (...) {
        db->Exec("SELECT pg_advisory_unlock(72417)");
        throw;
    }
    db->Exec("SELECT pg_advisory_unlock(72417)");
}

std::unique_ptr<WriteSession> PostgresStorage::OpenWriteSession() {
    return std::make_unique<PostgresWriteSession>(url_);
}

std::vector<std::string> PostgresStorage::SeasonNames() {
    Lease db(pool_);
    const PgResult r = db->Exec("SELECT name FROM seasons ORDER BY name");
    std::vector<std::string> names;
    for (int i = 0; i < r.Rows(); ++i) names.push_back(r.Text(i, 0));
    return names;
}

std::optional<SeasonSnapshot> PostgresStorage::LoadSeason(const std::string& season) {
    Lease db(pool_);
    // One statement, one snapshot: the layout and the entries agree.
    const PgResult r = db->Run(
        "load_season",
        std::string("SELECT s.flag_count, e.") + kEntryColumns +
            " FROM seasons s LEFT JOIN entries e ON e.season = s.name WHERE s.name = $1 ORDER BY e.country_index",
        {season});
    if (r.Rows() == 0) return std::nullopt;
    SeasonSnapshot snap;
    snap.name = season;
    snap.layout.flagCount = static_cast<int>(r.Int(0, 0));
    for (int i = 0; i < r.Rows(); ++i) {
        if (r.IsNull(i, 1)) continue;
        snap.entries.push_back(ReadEntry(r, i, 1));
        snap.layout.targets.push_back(snap.entries.back().country);
    }
    return snap;
}

std::optional<std::string> PostgresStorage::PlayerSecretHash(const std::string& uid) {
    Lease db(pool_);
    const PgResult r = db->Run("secret", "SELECT secret_hash FROM players WHERE uid = $1", {uid});
    if (r.Rows() == 0) return std::nullopt;
    return r.Text(0, 0);
}

std::vector<std::pair<std::string, std::string>> PostgresStorage::ConfigList() {
    Lease db(pool_);
    const PgResult r = db->Exec("SELECT key, value FROM config ORDER BY key");
    std::vector<std::pair<std::string, std::string>> list;
    for (int i = 0; i < r.Rows(); ++i) list.emplace_back(r.Text(i, 0), r.Text(i, 1));
    return list;
}

void PostgresStorage::WatchChanges(const std::function<void(const std::string&)>& onChange,
                                   const std::atomic<bool>& stop) {
    PostgresConnection db(url_);
    db.Exec(std::string("LISTEN ") + kChannel);
    // Whatever changed before the LISTEN took hold is read now.
    onChange(kEverything);
    while (!stop.load()) {
        pollfd fd{PQsocket(db.Raw()), POLLIN, 0};
        const int ready = poll(&fd, 1, 100);
        if (ready < 0) continue;
        if (ready > 0 && PQconsumeInput(db.Raw()) == 0) {
            throw StorageError("postgresql: the change listener lost its connection");
        }
        // Several notices for one season in a burst need one reload.
        std::vector<std::string> seasons;
        while (PGnotify* n = PQnotifies(db.Raw())) {
            std::string what = n->extra ? n->extra : kEverything;
            PQfreemem(n);
            if (std::find(seasons.begin(), seasons.end(), what) == seasons.end()) seasons.push_back(std::move(what));
        }
        if (std::find(seasons.begin(), seasons.end(), kEverything) != seasons.end()) {
            onChange(kEverything);
        } else {
            for (const std::string& s : seasons) onChange(s);
        }
    }
}

bool PostgresStorage::SeedSeason(const std::string& season, const SeasonLayout& layout, int64_t now) {
    const std::optional<SeasonSnapshot> existing = LoadSeason(season);
    if (existing && existing->layout.targets != layout.targets) {
        throw StorageError("season " + season + " was seeded from another country list");
    }
    return InTransaction([&](PostgresConnection& db) {
        const PgResult created = db.Exec(
            "INSERT INTO seasons (name, flag_count, created_at) VALUES ($1, $2, $3) ON CONFLICT (name) DO NOTHING",
            {season, Str(layout.flagCount), Str(now)});
        for (size_t i = 0; i < layout.targets.size(); ++i) {
            db.Run("seed_entry",
                   "INSERT INTO entries (season, country, country_index) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                   {season, layout.targets[i], Str(static_cast<int64_t>(i))});
        }
        Notify(db, season);
        return created.Affected() == 1;
    });
}

std::optional<int> PostgresStorage::Reset(const std::string& season, const std::optional<std::string>& country) {
    return InTransaction([&](PostgresConnection& db) -> std::optional<int> {
        if (db.Exec("SELECT 1 FROM seasons WHERE name = $1", {season}).Rows() == 0) return std::nullopt;
        std::vector<std::string> params = {season};
        std::string sql =
            "UPDATE entries SET conquered_time = -1, flag_index = -1, hero_name = '', holder = '' WHERE season = $1";
        if (country) {
            sql += " AND country = $2";
            params.push_back(*country);
        }
        const int changed = db.Exec(sql, params).Affected();
        if (country && changed != 1) return std::nullopt;
        Notify(db, season);
        return changed;
    });
}

void PostgresStorage::ConfigSet(const std::string& key, const std::string& value) {
    InTransaction([&](PostgresConnection& db) {
        db.Exec("INSERT INTO config (key, value) VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = EXCLUDED.value",
                {key, value});
        Notify(db, kEverything);
        return 0;
    });
}

void PostgresStorage::ExportEvents(const std::function<void(const nlohmann::json&)>& line) {
    Lease db(pool_);
    const PgResult r = db->Exec("SELECT id, uid, name, received_at FROM events ORDER BY id");
    for (int i = 0; i < r.Rows(); ++i) {
        line({{"id", r.Int(i, 0)}, {"uid", r.Text(i, 1)}, {"name", r.Text(i, 2)}, {"received_at", r.Int(i, 3)}});
    }
}

nlohmann::json PostgresStorage::Stats() {
    nlohmann::json out = {{"backend", Kind()}};
    Lease db(pool_);
    out["players"] = db->Exec("SELECT count(*) FROM players").Int(0, 0);
    out["events"] = db->Exec("SELECT count(*) FROM events").Int(0, 0);
    const PgResult r = db->Exec(
        "SELECT s.name, count(e.country), count(*) FILTER (WHERE e.conquered_time > 0), "
        "count(DISTINCT nullif(e.holder, '')), min(e.conquered_time) FILTER (WHERE e.conquered_time > 0) "
        "FROM seasons s LEFT JOIN entries e ON e.season = s.name GROUP BY s.name ORDER BY s.name");
    nlohmann::json seasons = nlohmann::json::array();
    for (int i = 0; i < r.Rows(); ++i) {
        seasons.push_back({{"season", r.Text(i, 0)},
                           {"countries", r.Int(i, 1)},
                           {"held", r.Int(i, 2)},
                           {"holders", r.Int(i, 3)},
                           {"best_time", r.IsNull(i, 4) ? nlohmann::json(nullptr) : nlohmann::json(r.Int(i, 4))}});
    }
    out["seasons"] = seasons;
    return out;
}

}  // namespace arena
