#pragma once
// Hands work from any thread to the main thread. Post() appends under one
// mutex; Pump(), called once per frame on the main thread, swaps the queue out
// under that mutex and runs the work outside it, in the order it was posted.
// Work posted while pumping runs at the next Pump, so a callback that posts
// again cannot keep one frame busy forever.
//
// The dispatcher also owns the worker threads started for it (RunOnWorker): it
// reaps the finished ones in Pump and its destructor waits for all of them
// before the queue goes. Work still queued then is dropped unrun. Code that
// outlives the dispatcher holds a Poster, whose Post quietly fails once the
// dispatcher is gone.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/WorkerThreads.h"

namespace engine {

class MainThreadDispatcher {
public:
    using Work = std::function<void()>;

    // A weak way to post: safe to keep and to use from any thread after the
    // dispatcher is destroyed (Post then returns false and drops the work).
    class Poster {
    public:
        Poster() = default;
        bool Post(Work work) const;

    private:
        friend class MainThreadDispatcher;
        struct Queue;
        explicit Poster(std::weak_ptr<Queue> queue) : queue_(std::move(queue)) {}
        std::weak_ptr<Queue> queue_;
    };

    // The constructing thread is the main thread.
    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Any thread.
    void Post(Work work);
    Poster GetPoster() const { return Poster(queue_); }
    std::size_t PendingCount() const;

    // Main thread: runs the work posted so far and returns how much ran. A
    // posted function that throws is logged and the rest still run.
    std::size_t Pump();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    WorkerThreads& Workers() { return workers_; }

private:
    std::shared_ptr<Poster::Queue> queue_;
    std::thread::id mainThread_;
    WorkerThreads workers_;
};

}  // namespace engine
