// Only the patches of the sun's map that movers drew over are copied back from the
// kept map: every texel they touched must lie in exactly one handed-out rectangle.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "backend/sdl/ShadowMapPatches.h"

using engine::ShadowMapPatches;

namespace {

struct Mark {
    float x0, y0, x1, y1;
};

struct Case {
    const char* name;
    int size;
    std::vector<Mark> marks;
    size_t mostRects;  // merging keeps the copies few
};

const int T = ShadowMapPatches::TILE;

const Case CASES[] = {
    {"Nothing", 256, {}, 0},
    {"OneInsideATile", 256, {{3.2f, 4.0f, 7.5f, 9.0f}}, 1},
    {"OneAcrossTiles", 256, {{10.0f, 10.0f, 70.0f, 40.0f}}, 1},
    {"OverlappingMakeOneBlock", 256, {{0.0f, 0.0f, 40.0f, 40.0f}, {20.0f, 20.0f, 47.0f, 47.0f}}, 3},
    {"FarApart", 512, {{0.0f, 0.0f, 5.0f, 5.0f}, {500.0f, 500.0f, 510.0f, 510.0f}, {0.0f, 500.0f, 3.0f, 511.0f}}, 3},
    {"PastTheEdgesIsClamped", 200, {{-50.0f, -50.0f, 20.0f, 20.0f}, {190.0f, 150.0f, 900.0f, 260.0f}}, 2},
    {"WhollyOutsideOrEmpty", 256, {{-40.0f, 0.0f, -1.0f, 30.0f}, {300.0f, 0.0f, 400.0f, 30.0f}, {50.0f, 50.0f, 50.0f, 60.0f}}, 0},
    {"AnL", 256, {{0.0f, 0.0f, 16.0f, 64.0f}, {0.0f, 48.0f, 64.0f, 64.0f}}, 2},
    {"AStaircase", 256, {{0.0f, 0.0f, 32.0f, 16.0f}, {16.0f, 16.0f, 48.0f, 32.0f}, {32.0f, 32.0f, 64.0f, 48.0f}}, 3},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ShadowMapPatchesCase : public ::testing::TestWithParam<Case> {};

TEST_P(ShadowMapPatchesCase, RectanglesCoverEveryTouchedTexelOnceAndStayInTheMap) {
    const Case& c = GetParam();
    ShadowMapPatches patches;
    patches.Reset(c.size);
    for (const Mark& m : c.marks)
        patches.Mark(m.x0, m.y0, m.x1, m.y1);
    std::vector<int> covered(static_cast<size_t>(c.size) * c.size, 0);
    for (const ShadowMapPatches::Rect& r : patches.Rects()) {
        ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= c.size && r.y1 <= c.size && r.x0 < r.x1 && r.y0 < r.y1)
            << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1;
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x)
                ++covered[static_cast<size_t>(y) * c.size + x];
        }
    }
    int64_t texels = 0;
    for (int y = 0; y < c.size; ++y) {
        for (int x = 0; x < c.size; ++x) {
            const int n = covered[static_cast<size_t>(y) * c.size + x];
            ASSERT_LE(n, 1) << "copied twice at " << x << "," << y;
            texels += n;
            bool touched = false;
            for (const Mark& m : c.marks)
                touched = touched || (x + 1 > m.x0 && x < m.x1 && y + 1 > m.y0 && y < m.y1);
            if (touched) {
                ASSERT_EQ(n, 1) << "touched but not copied at " << x << "," << y;
            }
            // Nothing farther than a tile from a mark is copied.
            bool near = false;
            for (const Mark& m : c.marks)
                near = near || (m.x1 > m.x0 && m.y1 > m.y0 && x + 1 > m.x0 - T && x < m.x1 + T &&
                                y + 1 > m.y0 - T && y < m.y1 + T);
            if (!near) {
                ASSERT_EQ(n, 0) << "copied far from any mark at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(patches.Texels(), texels);
    EXPECT_LE(patches.Rects().size(), c.mostRects);
}

INSTANTIATE_TEST_SUITE_P(Marks, ShadowMapPatchesCase, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ShadowMapPatches, ResetForgetsWhatWasTouched) {
    ShadowMapPatches patches;
    patches.Reset(128);
    patches.Mark(0.0f, 0.0f, 100.0f, 100.0f);
    ASSERT_FALSE(patches.Rects().empty());
    patches.Reset(128);
    EXPECT_TRUE(patches.Rects().empty());
    patches.Mark(1.0f, 1.0f, 2.0f, 2.0f);
    EXPECT_EQ(patches.Texels(), T * T);
}

}  // namespace
