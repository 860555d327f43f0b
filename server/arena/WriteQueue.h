#pragma once
// Every write goes through one thread that gathers what is waiting into one
// transaction (a batch), commits it, refreshes the season cache and only then
// answers the callers: an answered write is committed. Decisions inside a
// batch are made one after the other, each on the state the previous left.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "arena/SeasonCache.h"
#include "arena/Storage.h"

namespace arena {

struct WriteOp {
    enum class Kind { SignIn, Conquest, Rename, Events };
    Kind kind = Kind::SignIn;
    std::string uid;
    std::string secretHash;
    std::string season;
    std::string country;
    GameData::ConqueredData entry;
    std::string name;
    std::vector<std::string> events;
};

struct WriteResult {
    bool ok = false;
    std::string error;
    ConquestOutcome conquest;
    int changed = 0;
};

class WriteQueue {
public:
    static constexpr size_t kMaxBatch = 512;

    WriteQueue(Storage& storage, SeasonCache& cache, std::function<void(const std::string&)> log);
    ~WriteQueue();

    std::future<WriteResult> Submit(WriteOp op);
    // Answers what is still waiting with an error and ends the thread.
    void Stop();

private:
    struct Pending {
        WriteOp op;
        std::promise<WriteResult> done;
    };

    void Run();
    void Apply(std::vector<Pending>& batch);
    WriteResult ApplyOne(WriteSession& session, const WriteOp& op, int64_t now, std::vector<std::string>& touched);

    Storage& storage_;
    SeasonCache& cache_;
    std::function<void(const std::string&)> log_;
    std::unique_ptr<WriteSession> session_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace arena
