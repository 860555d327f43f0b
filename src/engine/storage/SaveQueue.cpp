#include "engine/storage/SaveQueue.h"

#include <algorithm>

namespace engine {

namespace {

// Later content of a name replaces the earlier, keeping the first position.
void Merge(std::vector<FileChange>& into, std::vector<FileChange> changes) {
    for (FileChange& change : changes) {
        auto same = std::find_if(into.begin(), into.end(), [&](const FileChange& c) { return c.name == change.name; });
        if (same != into.end()) {
            same->bytes = std::move(change.bytes);
        } else {
            into.push_back(std::move(change));
        }
    }
}

}  // namespace

SaveQueue::SaveQueue(std::filesystem::path folder, bool background, WriteOptions options)
    : folder_(std::move(folder)), options_(options) {
    if (background) worker_ = std::thread([this] { Run(); });
}

SaveQueue::~SaveQueue() {
    Flush();
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            isStopping_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }
}

void SaveQueue::Submit(std::vector<FileChange> changes) {
    if (changes.empty()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    Merge(pending_, std::move(changes));
    isHeld_ = false;
    if (worker_.joinable()) {
        changed_.notify_all();
    } else {
        CommitPending(lock);
    }
}

void SaveQueue::CommitPending(std::unique_lock<std::mutex>& lock) {
    std::vector<FileChange> step = std::move(pending_);
    pending_.clear();
    isWriting_ = true;
    lock.unlock();
    WriteResult written = FileJournal::Commit(folder_, step, options_);
    lock.lock();
    isWriting_ = false;
    if (written) {
        isFailing_ = false;
        isFailureTold_ = false;
    } else {
        // Kept for the next change; what came in meanwhile is newer and wins.
        std::vector<FileChange> newer = std::move(pending_);
        pending_ = std::move(step);
        Merge(pending_, std::move(newer));
        hasFailed_ = true;
        isFailing_ = true;
        isHeld_ = true;
        lastError_ = written.error;
    }
    changed_.notify_all();
}

void SaveQueue::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return isStopping_ || (!pending_.empty() && !isHeld_); });
        if (isStopping_ && (pending_.empty() || isHeld_)) return;
        CommitPending(lock);
    }
}

WriteResult SaveQueue::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (worker_.joinable()) {
        // One more try for a failed step, then wait for the worker to go quiet.
        isHeld_ = false;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !isWriting_ && (pending_.empty() || isHeld_); });
    } else if (!pending_.empty()) {
        CommitPending(lock);
    }
    return pending_.empty() ? WriteResult::Success() : WriteResult::Failure(lastError_);
}

std::optional<std::string> SaveQueue::TakeNewFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!isFailing_ || isFailureTold_) return std::nullopt;
    isFailureTold_ = true;
    return lastError_;
}

bool SaveQueue::HasFailed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasFailed_;
}

bool SaveQueue::HasUnsaved() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !pending_.empty() || isWriting_;
}

}  // namespace engine
