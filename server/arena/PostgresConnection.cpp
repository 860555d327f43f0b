#include "arena/PostgresConnection.h"

#include <libpq-fe.h>

#include "arena/Storage.h"

namespace arena {
namespace {

std::string OneLine(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    for (char& c : s) {
        if (c == '\n') c = ' ';
    }
    return s;
}

std::vector<const char*> Pointers(const std::vector<std::string>& params) {
    std::vector<const char*> out;
    out.reserve(params.size());
    for (const std::string& p : params) out.push_back(p.c_str());
    return out;
}

}  // namespace

PgResult::~PgResult() { PQclear(r_); }
int PgResult::Rows() const { return PQntuples(r_); }
std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(r_, row, column), static_cast<size_t>(PQgetlength(r_, row, column)));
}
long long PgResult::Int(int row, int column) const { return std::stoll(Text(row, column)); }
bool PgResult::IsNull(int row, int column) const { return PQgetisnull(r_, row, column) != 0; }
int PgResult::Affected() const {
    const char* n = PQcmdTuples(r_);
    return n && *n ? std::stoi(n) : 0;
}

PostgresConnection::PostgresConnection(const std::string& url) : url_(url) { Reconnect(); }

PostgresConnection::~PostgresConnection() { PQfinish(conn_); }

void PostgresConnection::Reconnect() {
    PQfinish(conn_);
    prepared_.clear();
    conn_ = PQconnectdb(url_.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message names host and port, never the password.
        const std::string why = OneLine(PQerrorMessage(conn_));
        PQfinish(conn_);
        conn_ = nullptr;
        throw StorageError("postgresql: cannot connect: " + why);
    }
    PQclear(PQexec(conn_, "SET client_min_messages = warning"));
}

bool PostgresConnection::Healthy() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

PgResult PostgresConnection::Check(pg_result* r, const std::string& what) {
    const ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return PgResult(r);
    const std::string why = OneLine(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
    PQclear(r);
    throw StorageError("postgresql: " + what + ": " + why);
}

void PostgresConnection::EnsureConnected() {
    if (Healthy()) return;
    if (inTransaction) throw StorageError("postgresql: the connection was lost inside a transaction");
    Reconnect();
}

PgResult PostgresConnection::Exec(const std::string& sql, const std::vector<std::string>& params) {
    EnsureConnected();
    const auto p = Pointers(params);
    return Check(PQexecParams(conn_, sql.c_str(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0),
                 sql.substr(0, 60));
}

void PostgresConnection::ExecScript(const std::string& sql) {
    EnsureConnected();
    Check(PQexec(conn_, sql.c_str()), "script");
}

PgResult PostgresConnection::Run(const std::string& name, const std::string& sql,
                                 const std::vector<std::string>& params) {
    EnsureConnected();
    if (!prepared_.count(name)) {
        Check(PQprepare(conn_, name.c_str(), sql.c_str(), static_cast<int>(params.size()), nullptr), "prepare " + name);
        prepared_.insert(name);
    }
    const auto p = Pointers(params);
    return Check(PQexecPrepared(conn_, name.c_str(), static_cast<int>(p.size()), p.data(), nullptr, nullptr, 0), name);
}

}  // namespace arena
