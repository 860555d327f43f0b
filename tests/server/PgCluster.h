#pragma once
// A PostgreSQL server of the test's own: initdb in a temporary folder, started
// on a free loopback port under the package's postgres user (the server
// refuses to run as root), stopped when the test program ends. Each caller gets
// a fresh database in it.
#include <memory>
#include <optional>
#include <string>

namespace server_test {

class PgCluster {
public:
    // The shared cluster of this test program; nothing (and the reason) when
    // PostgreSQL is not installed or does not start.
    static PgCluster* Get(std::string& whyNot);
    ~PgCluster();

    // A new, empty database; its URL.
    std::string NewDatabase();
    int Port() const { return port_; }

private:
    PgCluster() = default;
    bool Start(std::string& whyNot);

    std::string folder_;
    std::string bin_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
};

}  // namespace server_test
