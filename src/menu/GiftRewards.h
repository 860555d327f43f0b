#pragma once
// The rules behind the menu's small gifts, for their panels: the prize wheel's
// result from its angle, the play-in-a-row lamps and streak, and the payments,
// each recorded in the same step as its gold so a stop in between neither
// loses the gift nor pays it twice.
#include <array>

#include "foundation/GameConstants.h"

namespace Menu {

class GiftRewards {
public:
    static constexpr int PRIZE_COUNT = static_cast<int>(Constants::GameConstants::DAILY_GIFT_GOLDS.size());

    // The wheel at z degrees (any value: wrapped into [0, 360)) stops on prize
    // 7 - trunc(z / 45): 0..44.99 pays the last prize, 315..359.99 the first.
    static int WheelPrizeIndex(float zDegrees);
    static int WheelPrize(float zDegrees);

    // Lamps lit for the play-in-a-row days: never more than there are lamps.
    static int LitLamps();
    // The newest war-start day is not the day of the previous daily gift.
    static bool IsStreakBroken();

    // The wheel's prize, with today as the last daily gift day.
    static void PayDailyGift(int gold);
    // The wheel's doubling: the prize once more.
    static void PayDailyGiftDouble(int gold);
    // The play-in-a-row gift: paid as the list is cleared. Returns the gold paid,
    // 0 (and nothing cleared) while fewer days than the streak's length are stored.
    static int PayPlayInARow();
    // The doubling's second half, paid even when its panel has closed.
    static void PayPlayInARowDouble();
    // The rate-us gold with the request marked complete, in one step.
    static void PayRateUs();
};

}  // namespace Menu
