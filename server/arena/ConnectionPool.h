#pragma once
// Idle database connections kept for reuse by the reading threads.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace arena {

template <class Connection>
class ConnectionPool {
public:
    explicit ConnectionPool(std::function<std::unique_ptr<Connection>()> open, size_t keep = 16)
        : open_(std::move(open)), keep_(keep) {}

    // A connection for the life of one lease.
    class Lease {
    public:
        explicit Lease(ConnectionPool& pool) : pool_(pool), c_(pool.Acquire()) {}
        ~Lease() {
            if (c_) pool_.Release(std::move(c_));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection* operator->() { return c_.get(); }
        Connection& operator*() { return *c_; }
        // A connection that failed is dropped, not handed to the next reader.
        void Discard() { c_.reset(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> c_;
    };

private:
    std::unique_ptr<Connection> Acquire() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto c = std::move(idle_.back());
                idle_.pop_back();
                return c;
            }
        }
        return open_();
    }
    void Release(std::unique_ptr<Connection> c) {
        std::lock_guard lock(mutex_);
        if (idle_.size() < keep_) idle_.push_back(std::move(c));
    }

    std::function<std::unique_ptr<Connection>()> open_;
    size_t keep_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace arena
