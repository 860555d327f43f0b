#pragma once
// Analytics: what the player does, reported as event names without
// parameters (the details are written into the name). Events are queued in
// the data folder, so they survive a run without network, and sent to the
// arena in batches once the player is signed in. The queue is bounded; the
// oldest events go first when it is full. Nothing is queued while online is
// off. Main thread only.
#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace Online {

class OnlineEvents : public Singleton<OnlineEvents> {
public:
    static constexpr const char* FILE_NAME = "arena_events.json";
    static constexpr std::size_t MAX_QUEUED = 1000;
    static constexpr std::size_t BATCH = 100;
    static constexpr std::chrono::seconds SEND_EVERY{10};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Defeat(int countryIndex);
    void Conquered(int countryIndex);
    void HeroUpgrade(Constants::HeroUpgradeType type, const std::string& value);
    void UnlockSkin();
    void BuyWeapon(Constants::WeaponTypesHero type);
    void BuyBonus(Constants::BonusTypes type);
    void UpgradeWeapon(Constants::WeaponTypesHero type, int level);
    void OpenNewSlot();
    void HeroNameChanged();
    void SelectedPlayerFlagCountry(int countryIndex);
    void Rate(bool isComplete);
    void SetControlType();
    void SetTutorialStart();
    void SetTutorialComplete(bool isComplete);
    void SetPlayedInARowResult(int totalDays);

    // Sends the next batch now if the player is signed in and none is on its way.
    void Flush();

    // The form the arena takes: lower case, letters, digits and "_", at most 66 characters.
    static std::string WireName(const std::string& name);
    // The home country part of "c_player_country_": cut to 20 characters past
    // 21, spaces as "_". Empty when the index names no country.
    static std::string PlayerCountryName(int countryIndex);

    const std::deque<std::string>& Queued();

    // Queues one event by its full name; the advertisements name their own.
    void LogEvent(const std::string& name);

private:
    void Load();
    void Save();

    std::filesystem::path path_;
    std::deque<std::string> queue_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool sending_ = false;
    std::size_t dropped_ = 0;
    std::chrono::steady_clock::time_point nextSend_{};
};

}  // namespace Online
