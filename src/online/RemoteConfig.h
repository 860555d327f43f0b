#pragma once
// Two values the team can change for every player without a release: the game
// difficulty and the seconds between interstitial advertisements. Fetched
// from the arena once per run after the online start-up, activated, checked,
// and handed to the profile, which stores and applies them. Without a fetch
// the values stored from the last run stay in force.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/PlayerRecords.h"
#include "foundation/Singleton.h"

namespace Online {

class RemoteConfig : public Singleton<RemoteConfig> {
public:
    // Values outside these are refused (the stored ones stay): an interval of
    // 0 would show an advertisement at every battle.
    static constexpr int MIN_INTERSTITIAL_SECONDS = 10;
    static constexpr int MAX_INTERSTITIAL_SECONDS = 3600;

    enum class FetchStatus { NONE, SUCCESS, THROTTLED, FAILURE, PENDING };

    bool isRemoteConfigReady = false;

    void Awake() override;

    void InitializeRemoteConfig();
    void FetchDataAsync();
    // Reads the two keys from the active values and applies them when both are usable.
    void LoadData();

    FetchStatus LastFetchStatus() const { return lastFetchStatus_; }
    // The active values (in-app defaults until a fetch is activated).
    const nlohmann::json& Active() const { return active_; }
    // Whether the last LoadData applied its values.
    bool IsApplied() const { return applied_; }

private:
    void FetchComplete(int status, const std::string& body, const std::string& error, const std::string& retryAfter);
    void Activate();

    nlohmann::json defaults_;
    nlohmann::json fetched_;
    nlohmann::json active_;
    FetchStatus lastFetchStatus_ = FetchStatus::NONE;
    std::string lastFetchTime_;
    bool applied_ = false;
    bool fetching_ = false;
};

}  // namespace Online
