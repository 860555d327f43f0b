#pragma once
// The player's settings and general progress: the profile (DefaultData), the
// bought bonuses (BonusData) and the daily gift dates (DailyGiftData). Each
// record field is mirrored in a member of the same meaning; every change goes
// through an operation that writes its record at once.
#include <string>
#include <vector>

#include "data/JsonDateTime.h"
#include "data/PlayerRecords.h"
#include "foundation/Enums.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace GameData {

class DefaultDataControl : public Singleton<DefaultDataControl> {
public:
    DefaultData DEFAULT_DATA;
    BonusData BONUS_DATA;
    DailyGiftData DAILY_GIFT_DATA;

    // Mirrored from DefaultData.
    int Version = -1;
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsMenuHomeFirstOpen = false;
    bool IsTutorialCompleted = false;
    bool IsRateUsComplete = false;
    int RateUsScreenShowCountryIndex = -1;
    bool IsGameStatusBarHelpScreenShowed = false;
    bool IsGameWeaponSwitchHelpScreenShowed = false;
    bool IsMenuHomeButtonHelpShowed = false;
    Constants::ControlTypes ControlType = Constants::ControlTypes::JOYSTICK_DYNAMIC;
    Constants::Qualities Quality = Constants::Qualities::MEDIUM;
    std::string GameSeason;
    bool IsFirstBattleCompleted = false;
    int InterstitialAdsDuration = -1;
    Constants::DifficultyTypes GameDifficulty = Constants::DifficultyTypes::NORMAL;
    int TotalWarCount = -1;
    int LastCountryReadyIndex = -1;

    // Mirrored from BonusData.
    bool IsShieldPurchased = false;
    bool IsFastWalkPurchased = false;
    bool IsFreezeAllPurchased = false;
    bool IsStrongBulletPurchased = false;
    bool IsGhostEyePurchased = false;
    bool IsGoldPurchased = false;

    // Mirrored from DailyGiftData, as local dates.
    DateTime LastPlayedDate;
    std::vector<DateTime> PlayedInARowDates;
    bool IsDailyGiftFirstTimeShowed = false;

    // For this run only.
    bool isTodayAddedToPlayedInARowDates = false;
    bool IsScrollAnimatedAtBonusScreen = false;
    bool IsFirstPlayCompleteForInterstitial = false;

    void LoadData();
    void LoadDefaultData();
    void LoadBonusData();
    void LoadDailyGiftData();
    // Copies the members back (LAST_COUNTRY_READY_INDEX keeps its stored value) and writes.
    void SaveDefaultData();
    void SaveBonusData();
    void SaveDailyGiftData();

    void SetSoundOnOff(bool isOn);
    void SetMusicOnOff(bool isOn);
    void SetMenuHomeFirstOpen(bool isOpen);
    void SetMenuHomeButtonsHelpShowed(bool isShowed);
    void SetFirstBattleComplete(bool isComplete);
    void SetTutorialComplete(bool isComplete);
    void SetControlType(Constants::ControlTypes type);
    void SetRateUsComplete();
    // Moves to entry i of the rate-us country indices.
    void SetRateUsShowCountryIndex(int i);
    void SetGameHelpScreenShowed(Constants::GameHelpScreens screen);
    // Stores, applies, saves and reloads the menu; nothing when unchanged.
    void ChangeQuality(Constants::Qualities quality);
    void SetBonusPurchased(Constants::BonusTypes type);
    bool IsBonusPurchased(Constants::BonusTypes type) const;
    // A war starts: one more in the count.
    void WarStart();

    void SetLastPlayedDate(const DateTime& date);
    // Adds today to the play-in-a-row days unless it is already there.
    void AddPlayedInARowDate();
    void ResetPlayedInARowDates();
    void SetDailyGiftFirstTimeShowed(bool isShowed);
    void ApplyRemoteConfigsChanges(const RemoteConfigsData& data);

    // "Now" for the day rules: the developer test date when enabled, else the clock.
    static DateTime Today();
};

}  // namespace GameData
