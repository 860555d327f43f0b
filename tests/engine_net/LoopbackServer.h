#pragma once
// A tiny HTTP server on 127.0.0.1 and a free port, for the client's tests:
// handlers are set before Start and run on the server's own threads.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace net_test {

class LoopbackServer {
public:
    httplib::Server server;

    ~LoopbackServer() { Stop(); }

    // The base URL, e.g. "http://127.0.0.1:40123".
    std::string Start() {
        server.set_keep_alive_max_count(1);
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Url();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Stop() {
        if (!thread_.joinable()) return;
        server.stop();
        thread_.join();
    }

private:
    int port_ = 0;
    std::thread thread_;
};

// A loopback port nothing listens on (bound a moment and let go).
inline std::string DeadUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace net_test
