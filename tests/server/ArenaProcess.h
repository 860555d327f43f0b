#pragma once
// karvelon-arena run as a separate process on a fixed loopback port, so that a
// test can kill it (-9) and start it again on the same port and database.
#include <string>
#include <sys/types.h>

namespace server_test {

class ArenaProcess {
public:
    ArenaProcess(std::string database, int port) : database_(std::move(database)), port_(port) {}
    ~ArenaProcess();

    // Starts it and waits for "listening on"; false after a few seconds without.
    bool Start();
    void Kill(int signal);
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    static int FreePort();

private:
    std::string database_;
    int port_;
    pid_t pid_ = -1;
};

}  // namespace server_test
