#include "backend/sdl/ShadowMapPatches.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ShadowMapPatches::Reset(int size) {
    size_ = std::max(size, 0);
    tiles_ = (size_ + TILE - 1) / TILE;
    touched_.assign(static_cast<size_t>(tiles_) * static_cast<size_t>(tiles_), 0);
    rects_.clear();
    merged_ = true;
}

void ShadowMapPatches::Mark(float x0, float y0, float x1, float y1) {
    if (!(x1 > x0 && y1 > y0) || tiles_ == 0) return;
    const float limit = static_cast<float>(size_);
    x0 = std::clamp(x0, 0.0f, limit);
    y0 = std::clamp(y0, 0.0f, limit);
    x1 = std::clamp(x1, 0.0f, limit);
    y1 = std::clamp(y1, 0.0f, limit);
    if (x1 <= x0 || y1 <= y0) return;
    const int tx0 = static_cast<int>(x0) / TILE;
    const int ty0 = static_cast<int>(y0) / TILE;
    // The last texel touched is the one before the end.
    const int tx1 = std::min(tiles_ - 1, (static_cast<int>(std::ceil(x1)) - 1) / TILE);
    const int ty1 = std::min(tiles_ - 1, (static_cast<int>(std::ceil(y1)) - 1) / TILE);
    for (int ty = ty0; ty <= ty1; ++ty) {
        uint8_t* row = &touched_[static_cast<size_t>(ty) * static_cast<size_t>(tiles_)];
        std::fill(row + tx0, row + tx1 + 1, uint8_t{1});
    }
    merged_ = false;
}

const std::vector<ShadowMapPatches::Rect>& ShadowMapPatches::Rects() {
    if (merged_) return rects_;
    merged_ = true;
    rects_.clear();
    // Runs of touched tiles along each row; a run continues the rectangle above it
    // when it spans the same columns. In tiles until the end.
    std::vector<Rect> open;
    std::vector<Rect> next;
    for (int ty = 0; ty <= tiles_; ++ty) {
        next.clear();
        size_t o = 0;
        const uint8_t* row = ty < tiles_ ? &touched_[static_cast<size_t>(ty) * static_cast<size_t>(tiles_)] : nullptr;
        for (int tx = 0; row != nullptr && tx < tiles_;) {
            if (row[tx] == 0) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tiles_ && row[end] != 0)
                ++end;
            while (o < open.size() && open[o].x0 < tx)
                rects_.push_back(open[o++]);
            if (o < open.size() && open[o].x0 == tx && open[o].x1 == end) {
                Rect r = open[o++];
                r.y1 = ty + 1;
                next.push_back(r);
            } else {
                next.push_back({tx, ty, end, ty + 1});
            }
            tx = end;
        }
        while (o < open.size())
            rects_.push_back(open[o++]);
        open.swap(next);
    }
    for (Rect& r : rects_) {
        r.x0 *= TILE;
        r.y0 *= TILE;
        r.x1 = std::min(r.x1 * TILE, size_);
        r.y1 = std::min(r.y1 * TILE, size_);
    }
    return rects_;
}

int64_t ShadowMapPatches::Texels() {
    int64_t n = 0;
    for (const Rect& r : Rects())
        n += static_cast<int64_t>(r.x1 - r.x0) * (r.y1 - r.y0);
    return n;
}

}  // namespace engine
