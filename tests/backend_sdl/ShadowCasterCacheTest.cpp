// Which casters the kept shadow map takes in: only those that never changed, so
// that a soldier pausing now and then does not make the map again and again.
#include <gtest/gtest.h>

#include "backend/sdl/ShadowCasterCache.h"

using engine::ShadowCasterCache;
using engine::ShadowCasterState;

namespace {

ShadowCasterState At(float x) {
    ShadowCasterState s;
    s.model[3][0] = x;
    return s;
}

struct Casters {
    ShadowCasterCache cache;
    int wall = 0;
    int soldier = 0;
    float soldierX = 0.0f;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            cache.BeginFrame();
            cache.Add(&wall, At(5.0f));
            cache.Add(&soldier, At(soldierX));
            cache.EndFrame();
        }
    }
};

}  // namespace

TEST(ShadowCasterCache, ACasterThatEverMovedStaysOutOfTheKeptMap) {
    Casters c;
    c.Frames(ShadowCasterCache::STILL_FRAMES + 1);
    ASSERT_TRUE(c.cache.Settled(&c.wall));
    ASSERT_TRUE(c.cache.Settled(&c.soldier)) << "still since it came";
    c.cache.MapMade();
    EXPECT_EQ(c.cache.InMapCount(), 2);

    // The soldier walks off (the map breaks once), then stands for a long while.
    c.soldierX = 1.0f;
    c.Frames(1);
    EXPECT_TRUE(c.cache.Broken());
    EXPECT_TRUE(c.cache.Moved(&c.soldier));
    c.cache.MapMade();
    EXPECT_EQ(c.cache.InMapCount(), 1) << "the wall alone";
    c.Frames(4 * ShadowCasterCache::STILL_FRAMES);
    EXPECT_FALSE(c.cache.Settled(&c.soldier));
    EXPECT_FALSE(c.cache.WantsRemake()) << "nothing new to take in";
    EXPECT_FALSE(c.cache.Broken());
    EXPECT_TRUE(c.cache.InMap(&c.wall));
    EXPECT_FALSE(c.cache.Moved(&c.wall));
}
