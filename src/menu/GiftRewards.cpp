#include "menu/GiftRewards.h"

#include <algorithm>
#include <cmath>

#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/RecordChange.h"
#include "data/ShopControl.h"

namespace Menu {

using Constants::GameConstants;
using GameData::DefaultDataControl;

int GiftRewards::WheelPrizeIndex(float zDegrees) {
    if (!std::isfinite(zDegrees)) zDegrees = 0.0f;
    float z = std::fmod(zDegrees, 360.0f);
    if (z < 0.0f) z += 360.0f;
    // fmod of a value just below 0 can round up to 360 itself.
    if (z >= 360.0f) z = 0.0f;
    const int sector = 360 / PRIZE_COUNT;
    const int index = PRIZE_COUNT - 1 - static_cast<int>(z / static_cast<float>(sector));
    return std::clamp(index, 0, PRIZE_COUNT - 1);
}

int GiftRewards::WheelPrize(float zDegrees) {
    return GameConstants::DAILY_GIFT_GOLDS[static_cast<size_t>(WheelPrizeIndex(zDegrees))];
}

int GiftRewards::LitLamps() {
    const int count = static_cast<int>(DefaultDataControl::Instance().PlayedInARowDates.size());
    return std::min(count, GameConstants::TOTAL_DAYS_PLAYED_IN_A_ROW);
}

bool GiftRewards::IsStreakBroken() {
    const auto& data = DefaultDataControl::Instance();
    if (data.PlayedInARowDates.empty()) return false;
    return GameData::DateTime::CalendarDaysBetween(data.PlayedInARowDates.back(), data.LastPlayedDate) != 0;
}

void GiftRewards::PayDailyGift(int gold) {
    GameData::RecordChange gift;
    GameData::HeroDataControl::Instance().SetHeroDataGold(std::max(gold, 0));
    DefaultDataControl::Instance().SetLastPlayedDate(DefaultDataControl::Today());
    gift.Commit();
}

void GiftRewards::PayDailyGiftDouble(int gold) {
    GameData::ShopControl::GiveGold(std::max(gold, 0));
}

int GiftRewards::PayPlayInARow() {
    auto& data = DefaultDataControl::Instance();
    if (static_cast<int>(data.PlayedInARowDates.size()) < GameConstants::TOTAL_DAYS_PLAYED_IN_A_ROW) return 0;
    GameData::RecordChange gift;
    const int gold = GameConstants::PLAY_IN_A_ROW_GOLDS;
    GameData::HeroDataControl::Instance().SetHeroDataGold(gold);
    DefaultDataControl::Instance().ResetPlayedInARowDates();
    gift.Commit();
    return gold;
}

void GiftRewards::PayPlayInARowDouble() {
    GameData::ShopControl::GiveGold(GameConstants::PLAY_IN_A_ROW_GOLDS);
}

void GiftRewards::PayRateUs() {
    GameData::RecordChange gift;
    GameData::HeroDataControl::Instance().SetHeroDataGold(GameConstants::GOLDS_FOR_RATE_THE_GAME);
    DefaultDataControl::Instance().SetRateUsComplete();
    gift.Commit();
}

}  // namespace Menu
