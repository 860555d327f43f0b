// karvelon-arena: the world arena server and its administration commands.
// Administration works on the database directly; it has no HTTP door.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "arena/AdminCommands.h"
#include "arena/ArenaServer.h"

namespace {

// Request lines are written by a thread of their own so that a slow terminal
// never holds up a request.
class LogWriter {
public:
    LogWriter() : thread_([this] { Run(); }) {}
    ~LogWriter() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void Write(const std::string& line) {
        {
            std::lock_guard lock(mutex_);
            if (lines_.size() < 100000) lines_.push_back(line);
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::deque<std::string> out;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return done_ || !lines_.empty(); });
            out.swap(lines_);
            const bool done = done_;
            lock.unlock();
            std::string text;
            for (const std::string& line : out) text += line + "\n";
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fflush(stderr);
            out.clear();
            lock.lock();
            if (done && lines_.empty()) return;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> lines_;
    bool done_ = false;
    std::thread thread_;
};

int Serve(const arena::ServeArguments& args) {
    // Signals are taken by one thread only, which stops the server in order.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    LogWriter log;
    arena::ServerOptions options = args.options;
    options.log = [&log](const std::string& line) { log.Write(line); };
    arena::ArenaServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "karvelon-arena: " << error << "\n";
        return 1;
    }
    std::cout << "listening on " << server.Url() << std::endl;
    int sig = 0;
    sigwait(&signals, &sig);
    log.Write(std::string("stopping on ") + (sig == SIGTERM ? "SIGTERM" : "SIGINT"));
    server.Stop();
    log.Write("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    arena::Command command;
    std::string error;
    if (!arena::ParseCommand(args, command, error)) {
        std::cerr << "karvelon-arena: " << error << " (see --help)\n";
        return 2;
    }
    if (command.help) {
        std::cout << arena::Usage();
        return 0;
    }
    if (command.name == "serve") return Serve(command.serve);
    return arena::RunAdmin(command, std::cout, std::cerr);
}
