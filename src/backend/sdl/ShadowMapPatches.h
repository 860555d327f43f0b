#pragma once
// The parts of the sun's map that moving casters drew over the kept map's depths.
// Next frame only those are copied back from the kept map, not the whole map: a
// few soldiers' shadows are a small share of a map that spans the view. Touched
// texel rectangles are gathered on a grid of square tiles and handed out merged
// into few rectangles, each touched tile in exactly one of them.
#include <cstdint>
#include <vector>

namespace engine {

class ShadowMapPatches {
public:
    static constexpr int TILE = 16;
    // Texels [x0, x1) x [y0, y1).
    struct Rect {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };

    // A map of `size` x `size` texels, nothing touched.
    void Reset(int size);
    int Size() const { return size_; }
    // Texel coordinates (fractions allowed), clamped to the map; empty ones touch nothing.
    void Mark(float x0, float y0, float x1, float y1);
    // The touched tiles as rectangles, within the map.
    const std::vector<Rect>& Rects();
    // Texels the rectangles cover.
    int64_t Texels();

private:
    int size_ = 0;
    int tiles_ = 0;
    bool merged_ = true;
    std::vector<uint8_t> touched_;
    std::vector<Rect> rects_;
};

}  // namespace engine
