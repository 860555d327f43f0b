#pragma once
// Commits of file changes, in order, optionally on a worker thread so that
// the frame that changes the player's data never waits for the disk.
//
// Submit hands over the new content of some files as one step. Steps not yet
// started are merged (the later content of a file wins), which keeps every
// step whole: the merged step is the state after all of them. A step that
// fails (a full disk) is kept and merged into the next one, so the next
// change retries it; nothing the player did is dropped while the game runs.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FileJournal.h"

namespace engine {

class SaveQueue {
public:
    // background: commit on a worker thread; otherwise Submit commits at once.
    SaveQueue(std::filesystem::path folder, bool background, WriteOptions options = {});
    // Waits for what was submitted.
    ~SaveQueue();
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;

    void Submit(std::vector<FileChange> changes);
    // Waits until every submitted step is on the disk or has failed, retrying a
    // failed one once more. The last failure, or success.
    WriteResult Flush();

    // A failure the caller has not been told of yet, once per run of failures
    // (a success in between starts a new run).
    std::optional<std::string> TakeNewFailure();
    // Some commit failed during this run (even if a retry later succeeded).
    bool HasFailed() const;
    // Changes that have not reached the disk (submitted, running or failed).
    bool HasUnsaved() const;

private:
    void Run();
    // Takes everything waiting and commits it; called with the lock held, unlocks while writing.
    void CommitPending(std::unique_lock<std::mutex>& lock);

    std::filesystem::path folder_;
    WriteOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Name -> content, in the order names were first submitted.
    std::vector<FileChange> pending_;
    bool isWriting_ = false;
    bool isStopping_ = false;
    bool hasFailed_ = false;
    bool isFailing_ = false;
    // A failed step waits for the next change or a flush before it is tried again.
    bool isHeld_ = false;
    bool isFailureTold_ = false;
    std::string lastError_;
    std::thread worker_;
};

}  // namespace engine
