#include "arena/WriteQueue.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace arena {
namespace {

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

WriteQueue::WriteQueue(Storage& storage, SeasonCache& cache, std::function<void(const std::string&)> log)
    : storage_(storage), cache_(cache), log_(std::move(log)), session_(storage.OpenWriteSession()) {
    thread_ = std::thread([this] { Run(); });
}

WriteQueue::~WriteQueue() { Stop(); }

std::future<WriteResult> WriteQueue::Submit(WriteOp op) {
    Pending p{std::move(op), {}};
    std::future<WriteResult> f = p.done.get_future();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            p.done.set_value(WriteResult{false, "the server is stopping", {}, 0});
            return f;
        }
        queue_.push_back(std::move(p));
    }
    wake_.notify_one();
    return f;
}

void WriteQueue::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WriteQueue::Run() {
    std::vector<Pending> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const size_t n = std::min(queue_.size(), kMaxBatch);
            for (size_t i = 0; i < n; ++i) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        Apply(batch);
        batch.clear();
    }
}

WriteResult WriteQueue::ApplyOne(WriteSession& session, const WriteOp& op, int64_t now,
                                 std::vector<std::string>& touched) {
    WriteResult r;
    r.ok = true;
    switch (op.kind) {
        case WriteOp::Kind::SignIn:
            session.InsertPlayer(op.uid, op.secretHash, now);
            break;
        case WriteOp::Kind::Conquest:
            r.conquest = session.Conquer(op.season, op.country, op.entry, now);
            if (r.conquest.accepted) touched.push_back(op.season);
            break;
        case WriteOp::Kind::Rename:
            r.changed = session.Rename(op.uid, op.name);
            if (r.changed > 0) touched.push_back(Storage::kEverything);
            break;
        case WriteOp::Kind::Events:
            session.InsertEvents(op.uid, op.events, now);
            break;
    }
    return r;
}

void WriteQueue::Apply(std::vector<Pending>& batch) {
    // Rows are locked in one order (conquests by season and country, then the
    // rest) so that two servers' batches over one database never deadlock.
    // The sort is stable: writes to one country keep their order.
    std::stable_sort(batch.begin(), batch.end(), [](const Pending& a, const Pending& b) {
        const bool ca = a.op.kind == WriteOp::Kind::Conquest;
        const bool cb = b.op.kind == WriteOp::Kind::Conquest;
        if (ca != cb) return ca;
        return ca && std::tie(a.op.season, a.op.country) < std::tie(b.op.season, b.op.country);
    });
    const int64_t now = UnixNow();
    std::vector<WriteResult> results(batch.size());
    std::vector<std::string> touched;
    auto runBatch = [&](size_t from, size_t to) {
        session_->Begin();
        for (size_t i = from; i < to; ++i) results[i] = ApplyOne(*session_, batch[i].op, now, touched);
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
        for (const std::string& season : touched) session_->AnnounceChange(season);
        session_->Commit();
    };
    try {
        runBatch(0, batch.size());
    } catch (const StorageError&) {
        session_->Rollback();
        touched.clear();
        // One bad write must not sink the others: try each alone.
        for (size_t i = 0; i < batch.size(); ++i) {
            std::vector<std::string> mine;
            try {
                session_->Begin();
                results[i] = ApplyOne(*session_, batch[i].op, now, mine);
                for (const std::string& season : mine) session_->AnnounceChange(season);
                session_->Commit();
                touched.insert(touched.end(), mine.begin(), mine.end());
            } catch (const StorageError& one) {
                session_->Rollback();
                results[i] = WriteResult{false, one.what(), {}, 0};
                if (log_) log_(std::string("write failed: ") + one.what());
            }
        }
        std::sort(touched.begin(), touched.end());
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    }
    try {
        if (std::find(touched.begin(), touched.end(), Storage::kEverything) != touched.end()) {
            cache_.ReloadAll();
        } else {
            for (const std::string& season : touched) cache_.Reload(season);
        }
    } catch (const StorageError& e) {
        // The writes are committed; the cache catches up at the next change.
        if (log_) log_(std::string("cache reload failed: ") + e.what());
    }
    for (size_t i = 0; i < batch.size(); ++i) batch[i].done.set_value(std::move(results[i]));
}

}  // namespace arena
