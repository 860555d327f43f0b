/*
 * Checks the random helpers, which all draw from one shared generator. The fixture seeds that
 * generator before each test, so every result is repeatable and no test depends on what ran
 * earlier. Some tests draw many times and look at the set of results, while others compare with a
 * second generator started from the same seed. The number of draws is part of the behaviour too,
 * since an extra draw shifts everything that follows it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/Enums.h"
#include "foundation/RND.h"

namespace {

// Enough for a small range to show every value: with 11 values, the chance that a given one is
// missed is (10/11) to the power of 2000, which is practically zero.
constexpr int DRAWS = 2000;

class RNDTest : public ::testing::Test {
protected:
    // The tests that prove nothing was drawn pass this same seed to PeekAfterSeed, so the two
    // numbers must change together.
    void SetUp() override { engine::SharedRandom().InitState(20240601); }

    // The next raw draw of the shared generator, to see whether an operation drew at all.
    static uint32_t PeekAfterSeed(uint64_t seed) {
        // A separate generator, so peeking does not advance the shared one.
        engine::Random fresh(seed);
        return fresh.NextU32();
    }
};

// The two expected ends are both inclusive, whatever the flag says about v2.
struct IntRangeCase {
    int v1;
    int v2;
    bool isIncludeV2;
    int expectedMin;
    int expectedMax;
};

TEST_F(RNDTest, GetIntCoversExactlyItsRange) {
    // From 0 to 5 gives 0 to 4 without the flag and 0 to 5 with it. Equal ends such as 7 and 7
    // give 7 in both modes, although the range without its upper end would be empty.
    const IntRangeCase cases[] = {
        {0, 5, false, 0, 4}, {0, 5, true, 0, 5},  {-3, 2, true, -3, 2}, {-3, 2, false, -3, 1},
        {7, 8, false, 7, 7}, {7, 7, false, 7, 7}, {7, 7, true, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.v1) + ".." + std::to_string(c.v2) +
                     (c.isIncludeV2 ? " inclusive" : ""));
        std::set<int> seen;
        for (int i = 0; i < DRAWS; ++i)
            seen.insert(RND::GetInt(c.v1, c.v2, c.isIncludeV2));
        std::set<int> expected;
        for (int v = c.expectedMin; v <= c.expectedMax; ++v)
            expected.insert(v);
        // Comparing whole sets catches a value outside the range as well as one that never comes
        // up.
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(RNDTest, GetFloatStaysInsideBothEnds) {
    for (int i = 0; i < DRAWS; ++i) {
        float f = RND::GetFloat(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
    }
    // With equal ends the value must come back exactly, which the rounding test below relies on.
    EXPECT_EQ(RND::GetFloat(1.75f, 1.75f), 1.75f);
    float v = RND::Value();
    EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
}

struct RoundCase {
    float value;
    int roundDigit;
    float expected;
};

// The draws are pinned with an empty range so the rounding alone is seen.
TEST_F(RNDTest, GetFloatRoundedHalvesGoToEven) {
    // The halves are exact in binary, so they are true ties: 0.125 lies midway between 0.12 and
    // 0.13 and goes to the even 2, while 0.375 goes up to 0.38. Digit counts of 0, -1 and 20 leave
    // the value unrounded, so 2.5 stays 2.5 instead of becoming 2.
    const RoundCase cases[] = {
        {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f},   {-0.125f, 2, -0.12f},       {0.25f, 1, 0.2f},
        {0.75f, 1, 0.8f},   {1.0625f, 3, 1.062f}, {1.23456f, 3, 1.235f},      {3.0f, 2, 3.0f},
        {2.5f, 0, 2.5f},    {2.5f, -1, 2.5f},     {0.123456f, 20, 0.123456f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(RND::GetFloatRounded(c.value, c.value, c.roundDigit), c.expected)
            << c.value << " to " << c.roundDigit << " digits";
    }
}

TEST_F(RNDTest, GetFloatRoundedKeepsTheAskedDecimals) {
    for (int i = 0; i < DRAWS; ++i) {
        float f = RND::GetFloatRounded(0.0f, 10.0f, 1);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 10.0f);
        double tenths = static_cast<double>(f) * 10.0;
        // Most tenths have no exact float form, hence the tolerance. Near 10 the error, multiplied
        // by ten, is about 0.000005, well below the limit.
        ASSERT_NEAR(tenths, std::round(tenths), 1e-4) << f;
    }
}

TEST_F(RNDTest, GetEnumDrawsEveryValueAndNothingElse) {
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i)
        seen.insert(static_cast<int>(RND::GetEnum<Constants::EnemyTypes>()));
    // Eleven different numbers with 0 as the lowest and 10 as the highest can only be the full run
    // from 0 to 10.
    EXPECT_EQ(seen.size(), Constants::EnumCount<Constants::EnemyTypes>);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 10);
}

TEST_F(RNDTest, GetListItemHandsOutElementsOfTheList) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    std::set<std::string> seen;
    for (int i = 0; i < DRAWS; ++i) {
        std::string& item = RND::GetListItem(list);
        // The address has to lie inside the vector's storage, which proves that the caller gets
        // the element itself and can change it.
        ASSERT_GE(&item, list.data());
        ASSERT_LT(&item, list.data() + list.size());
        seen.insert(item);
    }
    EXPECT_EQ(seen.size(), list.size());
}

TEST_F(RNDTest, GetListLeavesAShortListAloneWithoutDrawing) {
    std::vector<int> list{4, 8, 15};
    std::vector<int>& result = RND::GetList(list, 5);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(list, (std::vector<int>{4, 8, 15}));
    // The boundary case: a list that already has the asked length is not touched either.
    RND::GetList(list, 3);
    EXPECT_EQ(list, (std::vector<int>{4, 8, 15}));
    EXPECT_EQ(engine::SharedRandom().NextU32(), PeekAfterSeed(20240601));
}

TEST_F(RNDTest, GetListRemovesDownToLengthKeepingOrder) {
    for (int lenght : {0, 1, 4, 9}) {
        std::vector<int> list(10);
        std::iota(list.begin(), list.end(), 0);
        RND::GetList(list, lenght);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(lenght));
        // Sorted and without equal neighbours means strictly ascending, so the survivors kept
        // their order and none was doubled.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    }
}

TEST_F(RNDTest, ShuffleIsAReproduciblePermutation) {
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 100);

    engine::SharedRandom().InitState(7);
    std::vector<int> first = original;
    std::vector<int>& result = RND::Shuffle(first);
    EXPECT_EQ(&result, &first);
    engine::SharedRandom().InitState(7);
    std::vector<int> second = original;
    RND::Shuffle(second);

    EXPECT_EQ(first, second);
    // A shuffle may in principle return the starting order; the fixed seed makes this check
    // stable.
    EXPECT_NE(first, original);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Sorting restores the original, so no element was lost or repeated.
    EXPECT_EQ(sorted, original);
}

// The swap partner comes from the whole list at every step; a textbook
// Fisher-Yates (partner from 0..k) gives other orders for the same seed.
TEST_F(RNDTest, ShuffleDrawsPartnersFromTheWholeList) {
    std::vector<int> list(12);
    std::iota(list.begin(), list.end(), 0);
    std::vector<int> reference = list;

    engine::SharedRandom().InitState(99);
    RND::Shuffle(list);

    engine::Random draws(99);
    // Twelve elements take eleven steps, from k = 11 down to 1, and each partner is drawn from 0
    // to 11. An extra draw or another step order would give a different list.
    for (int k = static_cast<int>(reference.size()) - 1; k >= 1; --k) {
        int j = draws.Range(0, static_cast<int>(reference.size()));
        std::swap(reference[static_cast<std::size_t>(j)], reference[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(list, reference);
}

TEST_F(RNDTest, ShuffleOfTinyListsDrawsNothing) {
    std::vector<int> empty;
    std::vector<int> single{42};
    RND::Shuffle(empty);
    RND::Shuffle(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{42});
    EXPECT_EQ(engine::SharedRandom().NextU32(), PeekAfterSeed(20240601));
}

TEST_F(RNDTest, PointsAndRotations) {
    bool sawDepth = false;
    for (int i = 0; i < DRAWS; ++i) {
        engine::Vec2 p = RND::V2();
        // The dot product of a vector with itself is its squared length, so at most 1 means inside
        // the unit circle, without a square root.
        ASSERT_LE(glm::dot(p, p), 1.0f);
        engine::Vec3 flat = RND::V3(false);
        ASSERT_EQ(flat.z, 0.0f);
        ASSERT_LE(glm::dot(flat, flat), 1.0f);
        engine::Vec3 full = RND::V3(true);
        ASSERT_LE(glm::dot(full, full), 1.0f);
        // A single non-zero depth is enough to show that the flag is not ignored.
        sawDepth = sawDepth || full.z != 0.0f;
        engine::Quat q = RND::Rotation();
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(sawDepth);
}

TEST_F(RNDTest, SameSeedSameDraws) {
    // Mixes three kinds of draws, so a helper that kept random state outside the shared generator
    // would show up as a difference.
    auto sequence = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(RND::GetInt(0, 1000)));
            out.push_back(RND::GetFloat(-1.0f, 1.0f));
            out.push_back(RND::V3(true).y);
        }
        return out;
    };
    engine::SharedRandom().InitState(3);
    auto a = sequence();
    engine::SharedRandom().InitState(3);
    auto b = sequence();
    EXPECT_EQ(a, b);
}

}  // namespace
