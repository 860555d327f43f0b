#pragma once
#include <algorithm>
#include <vector>

namespace AStar {

// Binary heap of items that know their own slot (HeapIndex / SetHeapIndex)
// and rank themselves with CompareTo (greater ranks higher). Sized once: it
// never grows during a search.
template <class T>
class Heap {
public:
    explicit Heap(int maxHeapSize) : items_(static_cast<size_t>(maxHeapSize), nullptr) {}

    void Add(T& item) {
        item.SetHeapIndex(currentItemCount_);
        items_[static_cast<size_t>(currentItemCount_)] = &item;
        SortUp(item);
        ++currentItemCount_;
    }

    T& RemoveFirst() {
        T* first = items_[0];
        --currentItemCount_;
        T* last = items_[static_cast<size_t>(currentItemCount_)];
        items_[0] = last;
        last->SetHeapIndex(0);
        SortDown(*last);
        return *first;
    }

    // Costs only ever drop, so an update only sifts up.
    void UpdateItem(T& item) { SortUp(item); }

    int Count() const { return currentItemCount_; }

    bool Contains(const T& item) const {
        int i = item.HeapIndex();
        return i >= 0 && i < static_cast<int>(items_.size()) && items_[static_cast<size_t>(i)] == &item;
    }

    // Empties the heap for another search without reallocating.
    void Clear() {
        std::fill(items_.begin(), items_.end(), nullptr);
        currentItemCount_ = 0;
    }

    // Empties the heap in O(1). Old slots keep their pointers, so Contains may
    // answer true for an item of an earlier round: callers that Reset must tell
    // membership themselves (the path finder does, with its search number).
    void Reset() { currentItemCount_ = 0; }
    int Capacity() const { return static_cast<int>(items_.size()); }

private:
    void SortDown(T& item) {
        for (;;) {
            int left = item.HeapIndex() * 2 + 1;
            int right = item.HeapIndex() * 2 + 2;
            if (left >= currentItemCount_) return;
            int swapIndex = left;
            if (right < currentItemCount_ && items_[left]->CompareTo(*items_[right]) < 0) swapIndex = right;
            if (item.CompareTo(*items_[static_cast<size_t>(swapIndex)]) < 0) {
                Swap(item, *items_[static_cast<size_t>(swapIndex)]);
            } else {
                return;
            }
        }
    }

    void SortUp(T& item) {
        for (;;) {
            // (index - 1) / 2 truncates toward zero: slot 0 is its own parent.
            T& parent = *items_[static_cast<size_t>((item.HeapIndex() - 1) / 2)];
            if (item.CompareTo(parent) > 0) {
                Swap(item, parent);
            } else {
                return;
            }
        }
    }

    void Swap(T& a, T& b) {
        int ia = a.HeapIndex();
        int ib = b.HeapIndex();
        items_[static_cast<size_t>(ia)] = &b;
        items_[static_cast<size_t>(ib)] = &a;
        a.SetHeapIndex(ib);
        b.SetHeapIndex(ia);
    }

    std::vector<T*> items_;
    int currentItemCount_ = 0;
};

}  // namespace AStar
