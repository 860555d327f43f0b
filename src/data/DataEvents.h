#pragma once
// What the data owners tell the rest of the game without depending on it:
// analytics reports, the interstitial timer and the sound switches. Each hook
// is optional; the online, advertisement and audio layers set the ones they
// serve at start-up. Main thread only.
#include <functional>
#include <string>

#include "foundation/Enums.h"

namespace GameData {

struct DataEvents {
    // Analytics reports.
    std::function<void(Constants::HeroUpgradeType type, const std::string& value)> HeroUpgrade;
    std::function<void()> UnlockSkin;
    std::function<void(Constants::WeaponTypesHero type)> BuyWeapon;
    std::function<void(Constants::WeaponTypesHero type, int level)> UpgradeWeapon;
    std::function<void(int totalDays)> PlayedInARowResult;
    std::function<void(Constants::BonusTypes type)> BuyBonus;
    std::function<void()> OpenNewSlot;
    std::function<void()> HeroNameChanged;
    // The player chose a home nation (alphabetical index).
    std::function<void(int flagIndex)> SelectedPlayerFlagCountry;
    // The control chooser closed on another scheme than it opened with.
    std::function<void()> SetControlType;
    // The rate-us request closed, after a store visit or not.
    std::function<void(bool isGoToMarketButtonPressed)> Rate;

    // A new interstitial interval in seconds, to apply at once.
    std::function<void(int seconds)> InterstitialIntervalChanged;
    // The stored sound and music switches, applied when the first scene starts.
    std::function<void(bool isSoundOn, bool isMusicOn)> ApplySoundSettings;

    // A save failed: the screen shows the text to the player (once per run of
    // failures; the next change retries the save).
    static constexpr const char* SAVE_FAILED_TEXT = "progress could not be saved";
    std::function<void(const std::string& text)> SaveFailed;

    // The process-wide hooks.
    static DataEvents& Current();
    // Clears every hook (tests).
    static void Reset() { Current() = DataEvents{}; }
};

}  // namespace GameData
