// The gift rules: the wheel's result at every edge, the lamps, the streak and
// payments that record their day with their gold.
#include <cmath>
#include <limits>

#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "menu/GiftRewards.h"

namespace {

using GameData::DateTime;
using GameData::DefaultDataControl;
using Menu::GiftRewards;

class Gifts : public data_test::DataTest {
protected:
    void SetUp() override { Start(); }
    int Gold() { return GameData::HeroDataControl::Instance().HERO_DATA.GOLD; }
    static DateTime Day(int d) {
        DateTime t;
        t.Year = 2024, t.Month = 3, t.Day = d;
        return t;
    }
};

TEST_F(Gifts, TheWheelPaysBySectorAndWrapsAtAFullTurn) {
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 7},     {44.99f, 7},  {45.0f, 6},    {315.0f, 0},          {359.99f, 0},
        {360.0f, 7},   {720.5f, 7},  {-0.001f, 0},  {-45.5f, 1},          {-360.0f, 7},
        {1e9f, GiftRewards::WheelPrizeIndex(std::fmod(1e9f, 360.0f))},
        {std::numeric_limits<float>::quiet_NaN(), 7},
    };
    for (const auto& [z, index] : cases) {
        SCOPED_TRACE(z);
        EXPECT_EQ(GiftRewards::WheelPrizeIndex(z), index);
    }
    EXPECT_EQ(GiftRewards::WheelPrize(10.0f), 50);
    EXPECT_EQ(GiftRewards::WheelPrize(330.0f), 25);
}

TEST_F(Gifts, LampsNeverExceedFiveAndTheStreakBreaksOnAnotherDay) {
    auto& data = DefaultDataControl::Instance();
    data.PlayedInARowDates = {Day(1), Day(2), Day(3), Day(4), Day(5), Day(6), Day(7)};
    EXPECT_EQ(GiftRewards::LitLamps(), 5);
    data.LastPlayedDate = Day(7);
    EXPECT_FALSE(GiftRewards::IsStreakBroken());
    data.LastPlayedDate = Day(5);
    EXPECT_TRUE(GiftRewards::IsStreakBroken());
    data.PlayedInARowDates.clear();
    EXPECT_FALSE(GiftRewards::IsStreakBroken());
    EXPECT_EQ(GiftRewards::LitLamps(), 0);
}

TEST_F(Gifts, TheDailyGiftRecordsItsDayWhenItPays) {
    const int gold = Gold();
    GiftRewards::PayDailyGift(75);
    EXPECT_EQ(Gold(), gold + 75);
    const DateTime today = DefaultDataControl::Today();
    EXPECT_EQ(DateTime::CalendarDaysBetween(DefaultDataControl::Instance().LastPlayedDate, today), 0);
    Start();  // what the next run reads
    EXPECT_EQ(Gold(), gold + 75);
    EXPECT_EQ(DateTime::CalendarDaysBetween(DefaultDataControl::Instance().LastPlayedDate, today), 0);
}

TEST_F(Gifts, PlayInARowPaysAsItClearsAndADoublingAfterTheCloseStillPays) {
    auto& data = DefaultDataControl::Instance();
    // Four days are no streak yet: nothing paid, nothing cleared.
    data.PlayedInARowDates = {Day(1), Day(2), Day(3), Day(4)};
    const int before = Gold();
    EXPECT_EQ(GiftRewards::PayPlayInARow(), 0);
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(data.PlayedInARowDates.size(), 4u);
    data.PlayedInARowDates = {Day(1), Day(2), Day(3), Day(4), Day(5)};
    const int gold = Gold();
    EXPECT_EQ(GiftRewards::PayPlayInARow(), 500);
    EXPECT_TRUE(data.PlayedInARowDates.empty());
    GiftRewards::PayPlayInARowDouble();
    EXPECT_EQ(Gold(), gold + 1000);
    Start();
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_TRUE(DefaultDataControl::Instance().PlayedInARowDates.empty());
}

}  // namespace
