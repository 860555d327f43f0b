#pragma once
// Worker threads that are tracked, never detached: whoever owns a WorkerThreads
// waits for every thread it started before it goes away (the destructor joins
// them). So a worker can never run on after the memory it reports to is freed.
// The price: a worker must not wait for the main thread (it would deadlock the
// shutdown), and work that can hang (network) needs its own timeout.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs body on a new thread (or right here when running inline). Callable
    // from any thread, including a worker. False, with the reason in *error,
    // when the system refuses a new thread. An exception leaving body is logged.
    bool Start(std::function<void()> body, std::string* error = nullptr);

    // Joins the threads whose body has returned; returns how many.
    std::size_t ReapFinished();
    // Waits for every started thread, including those started meanwhile.
    // Not from a worker.
    void JoinAll();
    // Started and not yet joined.
    std::size_t Count() const;

    // Deterministic runs: bodies run synchronously inside Start on the caller's thread.
    void SetRunInline(bool runInline) { runInline_ = runInline; }
    bool RunsInline() const { return runInline_; }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
    std::atomic<bool> runInline_{false};
};

}  // namespace engine
