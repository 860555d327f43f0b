#include "arena/SqliteConnection.h"

#include <sqlite3.h>

#include "arena/Storage.h"

namespace arena {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw StorageError("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteStatement& SqliteStatement::Bind(int index, const std::string& text) {
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string sql = sqlite3_sql(stmt_) ? sqlite3_sql(stmt_) : "";
    sqlite3_reset(stmt_);
    Fail(db_, sql.substr(0, 60));
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

SqliteConnection::SqliteConnection(const std::string& path) : path_(path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StorageError("sqlite: cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL never loses a commit to a crash of the process; a
    // power cut may lose the last ones (the README says so).
    Exec("PRAGMA synchronous=NORMAL");
}

SqliteConnection::~SqliteConnection() {
    statements_.clear();
    for (auto& [sql, stmt] : raw_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void SqliteConnection::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StorageError("sqlite: " + path_ + ": " + why);
    }
}

SqliteStatement& SqliteConnection::Prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            Fail(db_, "prepare " + sql.substr(0, 60));
        }
        raw_[sql] = stmt;
        it = statements_.emplace(sql, std::make_unique<SqliteStatement>(db_, stmt)).first;
    }
    it->second->Reset();
    return *it->second;
}

int SqliteConnection::Changes() const { return sqlite3_changes(db_); }

int64_t SqliteConnection::DataVersion() {
    SqliteStatement& s = Prepare("PRAGMA data_version");
    s.Step();
    const int64_t v = s.Int(0);
    s.Reset();
    return v;
}

}  // namespace arena
