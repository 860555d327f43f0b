#pragma once
// A pool of scene items (components on objects) with hooks for making, taking,
// returning and dropping an item. Items whose objects were destroyed elsewhere
// (a scene load) are forgotten. At most maxSize returned items are kept; one
// returned beyond that is dropped. With collectionCheck, returning an item that
// is already in the pool is a programming error.
//
// The engine's ObjectPool reuses whole template instances; this one lets the
// owner set up each new item (its colours, its way home) as it is made.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace Game {

template <class T>
class PooledObjects {
public:
    struct Actions {
        std::function<T&()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    PooledObjects() = default;
    PooledObjects(Actions actions, bool collectionCheck, size_t defaultCapacity, size_t maxSize)
        : actions_(std::move(actions)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        free_.reserve(defaultCapacity);
    }

    // A kept item if there is one, else a new one.
    T& Get() {
        while (!free_.empty()) {
            T* item = free_.back().Get();
            free_.pop_back();
            if (item == nullptr) continue;
            if (actions_.onGet) actions_.onGet(*item);
            return *item;
        }
        T& item = actions_.create();
        ++countAll_;
        if (actions_.onGet) actions_.onGet(item);
        return item;
    }

    void Release(T& item) {
        engine::Ref<T> ref(&item);
        if (collectionCheck_) {
            assert(std::find(free_.begin(), free_.end(), ref) == free_.end() &&
                   "an item returned to its pool twice");
            if (std::find(free_.begin(), free_.end(), ref) != free_.end()) return;
        }
        if (actions_.onRelease) actions_.onRelease(item);
        Prune();
        if (free_.size() < maxSize_) {
            free_.push_back(ref);
        } else {
            --countAll_;
            if (actions_.onDestroy) actions_.onDestroy(item);
        }
    }

    // Items waiting in the pool.
    size_t CountInactive() {
        Prune();
        return free_.size();
    }
    // Items the pool has made and not dropped (destroyed ones included until noticed).
    size_t CountAll() const { return countAll_; }

private:
    void Prune() {
        const size_t before = free_.size();
        std::erase_if(free_, [](const engine::Ref<T>& r) { return r.Get() == nullptr; });
        countAll_ -= std::min(countAll_, before - free_.size());
    }

    Actions actions_;
    bool collectionCheck_ = true;
    size_t maxSize_ = 10000;
    size_t countAll_ = 0;
    std::vector<engine::Ref<T>> free_;
};

}  // namespace Game
