// arena-bare-httplib PORT THREADS: cpp-httplib with the arena's connection
// settings (pool, keep-alive, tcp_nodelay) answering GET / with a fixed small
// JSON body (/) or a body the size of a season read (/season) and nothing else, to measure what the HTTP layer alone allows.
#include <signal.h>

#include <cstdlib>
#include <iostream>

#include <httplib.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: arena-bare-httplib PORT THREADS\n";
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const size_t threads = static_cast<size_t>(std::atoi(argv[2]));
    signal(SIGPIPE, SIG_IGN);
    httplib::Server s;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    s.set_tcp_nodelay(true);
    s.set_keep_alive_max_count(100000);
    s.set_keep_alive_timeout(3);
    s.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ok":true,"version":"bare"})", "application/json");
    });
    // As large as a season read (100 entries, about 11 KB).
    const std::string season(11000, 'x');
    s.Get("/season", [&season](const httplib::Request&, httplib::Response& res) {
        res.set_content(season, "application/json");
    });
    if (!s.bind_to_port("127.0.0.1", port)) {
        std::cerr << "arena-bare-httplib: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "listening on http://127.0.0.1:" << port << std::endl;
    s.listen_after_bind();
    return 0;
}
