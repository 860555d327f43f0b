#include "PgCluster.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace server_test {
namespace fs = std::filesystem;
namespace {

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

std::string FindBin() {
    const fs::path root = "/usr/lib/postgresql";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};
    std::string best;
    for (const auto& v : fs::directory_iterator(root, ec)) {
        if (fs::exists(v.path() / "bin" / "initdb") && v.path().string() > best) best = v.path().string();
    }
    return best.empty() ? best : best + "/bin";
}

int Run(const std::string& command) { return std::system(command.c_str()); }

// Root runs the server as the postgres user; anyone else as themselves.
std::string As(const std::string& command) {
    return geteuid() == 0 ? "runuser -u postgres -- " + command : command;
}

std::unique_ptr<PgCluster> shared;
std::string sharedWhyNot;
std::once_flag once;

}  // namespace

PgCluster* PgCluster::Get(std::string& whyNot) {
    std::call_once(once, [] {
        std::unique_ptr<PgCluster> c(new PgCluster());
        if (c->Start(sharedWhyNot)) {
            shared = std::move(c);
            // Stopped however the program ends normally.
            std::atexit([] { shared.reset(); });
        }
    });
    whyNot = sharedWhyNot;
    return shared.get();
}

bool PgCluster::Start(std::string& whyNot) {
    bin_ = FindBin();
    if (bin_.empty()) {
        whyNot = "PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb; apt-get install postgresql)";
        return false;
    }
    char pattern[] = "/tmp/karvelon-pg-XXXXXX";
    if (!mkdtemp(pattern)) {
        whyNot = "cannot make a temporary folder";
        return false;
    }
    folder_ = pattern;
    if (geteuid() == 0 && Run("chown postgres '" + folder_ + "'") != 0) {
        whyNot = "cannot hand the temporary folder to the postgres user";
        return false;
    }
    const std::string data = folder_ + "/data";
    // A throw-away cluster: no fsync at creation or while it runs (the arena's
    // own durability is shown over SQLite with kill -9, and by the scripts).
    if (Run(As(bin_ + "/initdb -N -D '" + data + "' -A trust -U arena >'" + folder_ + "/initdb.log' 2>&1")) != 0) {
        whyNot = "initdb failed (see " + folder_ + "/initdb.log)";
        return false;
    }
    for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
        port_ = FreePort();
        const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                                    " -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=off -c shared_buffers=16MB";
        running_ = Run(As(bin_ + "/pg_ctl -D '" + data + "' -w -l '" + folder_ + "/log' -o '" + options +
                          "' start >/dev/null 2>&1")) == 0;
    }
    if (!running_) whyNot = "the test's PostgreSQL did not start (see " + folder_ + "/log)";
    return running_;
}

PgCluster::~PgCluster() {
    if (running_) Run(As(bin_ + "/pg_ctl -D '" + folder_ + "/data' -m immediate -w stop >/dev/null 2>&1"));
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

std::string PgCluster::NewDatabase() {
    const std::string name = "arena_test_" + std::to_string(getpid()) + "_" + std::to_string(++databases_);
    const std::string psql = bin_ + "/psql -q -h 127.0.0.1 -p " + std::to_string(port_) + " -U arena -d postgres -c 'CREATE DATABASE " +
                             name + "' >/dev/null";
    if (Run(psql) != 0) return {};
    return "postgresql://arena@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

}  // namespace server_test
