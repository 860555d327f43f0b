/*
 * Stores a fixed-size grid in one vector, with cell bounds checked by assert, so builds with
 * NDEBUG do no checking.
 */
#pragma once
#include <cassert>
#include <vector>

namespace AStar {

// A [x, y] array stored flat, y fastest (the order the grid is built in).
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int countX, int countY, const T& fill = T())
        : countX_(countX), countY_(countY), data_(static_cast<size_t>(countX) * countY, fill) {}

    int CountX() const { return countX_; }
    int CountY() const { return countY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < countX_ && y < countY_; }

    T& operator()(int x, int y) {
        assert(Contains(x, y));
        // With countY_ = 20, cell (2, 3) is slot 2 * 20 + 3 = 43. PathFinder::FindPath steps
        // between neighbours with this same stride, so the two must change together.
        return data_[static_cast<size_t>(x) * countY_ + y];
    }
    const T& operator()(int x, int y) const {
        assert(Contains(x, y));
        return data_[static_cast<size_t>(x) * countY_ + y];
    }
    std::vector<T>& Data() { return data_; }
    const std::vector<T>& Data() const { return data_; }

private:
    int countX_ = 0;
    int countY_ = 0;
    std::vector<T> data_;
};

}  // namespace AStar
