#pragma once
// One libpq connection: text parameters only (never spliced into SQL),
// statements prepared once per connection, errors thrown as StorageError.
#include <memory>
#include <set>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace arena {

class PgResult {
public:
    explicit PgResult(pg_result* r) : r_(r) {}
    ~PgResult();
    PgResult(PgResult&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    int Rows() const;
    std::string Text(int row, int column) const;
    long long Int(int row, int column) const;
    bool IsNull(int row, int column) const;
    // Rows an UPDATE or INSERT changed.
    int Affected() const;

private:
    pg_result* r_;
};

class PostgresConnection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    PgResult Exec(const std::string& sql, const std::vector<std::string>& params = {});
    // Several statements without parameters (the schema).
    void ExecScript(const std::string& sql);
    // Runs a statement prepared under `name` on first use.
    PgResult Run(const std::string& name, const std::string& sql, const std::vector<std::string>& params);
    bool Healthy() const;
    // Reconnects a broken connection (prepared statements are gone with it).
    void Reconnect();
    pg_conn* Raw() const { return conn_; }

    // Set between BEGIN and COMMIT: a connection lost there must fail the
    // transaction, never reconnect and go on outside it.
    bool inTransaction = false;

private:
    PgResult Check(pg_result* r, const std::string& what);
    void EnsureConnected();

    std::string url_;
    pg_conn* conn_ = nullptr;
    std::set<std::string> prepared_;
};

}  // namespace arena
