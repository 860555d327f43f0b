/*
 * Runs each body on its own thread and keeps a Worker entry, the thread plus a finished flag,
 * until ReapFinished or JoinAll joins it. The mutex guards only the list: both joiners move
 * entries out under the lock and join after releasing it, so running workers can still call Start
 * or Count. When running inline, Start calls the body itself and makes no entry.
 */
#include "engine/net/WorkerThreads.h"

#include <cassert>
#include <exception>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An exception leaving a std::thread's function would end the process through std::terminate, so
// it is caught and logged here.
void RunGuarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Log::Error(std::string("Worker thread failed: ") + e.what());
    } catch (...) {
        Log::Error("Worker thread failed with an unknown exception");
    }
}

}  // namespace

WorkerThreads::~WorkerThreads() {
    JoinAll();
}

bool WorkerThreads::Start(std::function<void()> body, std::string* error) {
    if (runInline_) {
        RunGuarded(body);
        return true;
    }
    // Shared by the thread and its Worker entry, so the flag lives until both have let go of it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;
    try {
        thread = std::thread([body = std::move(body), finished]() mutable {
            RunGuarded(body);
            // Release what the body captured before the owner may reap this thread.
            body = nullptr;
            finished->store(true, std::memory_order_release);
        });
    } catch (const std::system_error& e) {
        if (error) *error = std::string("cannot start a worker thread: ") + e.what();
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.push_back({std::move(thread), std::move(finished)});
    return true;
}

std::size_t WorkerThreads::ReapFinished() {
    std::vector<Worker> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Worker> running;
        for (Worker& worker : workers_) {
            // Acquire pairs with the worker's release store: seeing true also means that the
            // body's captures are already gone.
            bool finished = worker.finished->load(std::memory_order_acquire);
            (finished ? done : running).push_back(std::move(worker));
        }
        workers_.swap(running);
    }
    // Joined outside the lock: a finished thread may still be unwinding.
    for (Worker& worker : done)
        worker.thread.join();
    return done.size();
}

void WorkerThreads::JoinAll() {
    // A worker being joined may have started others, so the list is checked again until it is
    // found empty.
    while (true) {
        std::vector<Worker> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (workers_.empty()) return;
            batch.swap(workers_);
        }
        for (Worker& worker : batch) {
            assert(worker.thread.get_id() != std::this_thread::get_id() && "a worker cannot join itself");
            worker.thread.join();
        }
    }
}

std::size_t WorkerThreads::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return workers_.size();
}

}  // namespace engine
