#include "ArenaProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace server_test {

int ArenaProcess::FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

ArenaProcess::~ArenaProcess() { Kill(SIGKILL); }

bool ArenaProcess::Start() {
    int out[2];
    if (pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        close(out[0]);
        const std::string listen = "127.0.0.1:" + std::to_string(port_);
        execl(KARVELON_ARENA_PATH, KARVELON_ARENA_PATH, "serve", "--db", database_.c_str(), "--listen",
              listen.c_str(), "--sign-in-rate", "0", "--write-rate", "0", "--threads", "64", nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    bool ready = false;
    for (int waited = 0; waited < 100 && !ready; ++waited) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buf[256];
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
            ready = text.find("listening on") != std::string::npos;
        }
    }
    close(out[0]);
    return ready;
}

void ArenaProcess::Kill(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace server_test
