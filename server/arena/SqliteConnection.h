#pragma once
// One SQLite connection with the settings the arena relies on (WAL, a busy
// timeout, foreign keys) and small statement helpers that throw StorageError.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace arena {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    SqliteStatement& Bind(int index, const std::string& text);
    SqliteStatement& Bind(int index, int64_t value);
    // True while there is a row.
    bool Step();
    void Reset();
    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Exec(const std::string& sql);
    // Prepared once per connection and kept; reset before it is handed out.
    SqliteStatement& Prepare(const std::string& sql);
    int Changes() const;
    int64_t DataVersion();
    sqlite3* Raw() const { return db_; }

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<SqliteStatement>> statements_;
    std::map<std::string, sqlite3_stmt*> raw_;
};

}  // namespace arena
