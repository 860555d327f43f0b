/*
 * Implements a mutex-guarded queue that many threads fill and Pump empties. The dispatcher holds
 * the queue by shared pointer and each Poster by weak pointer, which is how a Poster can tell that
 * the dispatcher is gone.
 */
#include "engine/net/MainThreadDispatcher.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

struct MainThreadDispatcher::Poster::Queue {
    std::mutex mutex;
    std::vector<Work> items;

    void Append(Work work) {
        std::lock_guard<std::mutex> lock(mutex);
        items.push_back(std::move(work));
    }
};

bool MainThreadDispatcher::Poster::Post(Work work) const {
    // The locked pointer keeps the queue alive through Append even if the dispatcher is destroyed
    // meanwhile. True therefore means queued, not that the work will run.
    std::shared_ptr<Queue> queue = queue_.lock();
    if (!queue) return false;
    queue->Append(std::move(work));
    return true;
}

MainThreadDispatcher::MainThreadDispatcher()
    : queue_(std::make_shared<Poster::Queue>()), mainThread_(std::this_thread::get_id()) {}

MainThreadDispatcher::~MainThreadDispatcher() {
    // Workers first: they may still post, and must find the queue alive.
    workers_.JoinAll();
}

void MainThreadDispatcher::Post(Work work) {
    queue_->Append(std::move(work));
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    return queue_->items.size();
}

std::size_t MainThreadDispatcher::Pump() {
    assert(IsMainThread() && "Pump runs on the main thread");
    workers_.ReapFinished();
    std::vector<Work> batch;
    {
        std::lock_guard<std::mutex> lock(queue_->mutex);
        // The swap leaves an empty queue behind, and since the lock ends with this block, work
        // that calls Post does not deadlock.
        batch.swap(queue_->items);
    }
    for (Work& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Error("Main-thread work failed with an unknown exception");
        }
    }
    // Work that threw is counted too.
    return batch.size();
}

}  // namespace engine
