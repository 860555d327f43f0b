#pragma once
// The front the game calls for advertisements. It lives on one object for the
// whole run with its two controls and the provider beside it, decides when an
// interstitial may show, routes each rewarded request's outcome back to the
// request, and stops the game's time while an advertisement is up.
#include <functional>
#include <optional>
#include <string>

#include "ads/RewardRequest.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace ADS {

class AdProvider;
class InterstitialAdsControl;
class LocalAdProvider;
class RewardedAdsControl;
struct AdsSettings;

class AdsControl : public SceneSingleton<AdsControl> {
public:
    // The player's "no advertisements" switch, kept in the preferences.
    static constexpr const char* ADS_OFF_KEY = "IsAdsOff";

    AdsControl() : SceneSingleton(true) {}

    // The run's advertisement object: the front, its two controls and the local
    // provider set up from the settings, started on `provider` (the local one when
    // null; another must outlive the object) and kept across scene loads.
    static AdsControl& CreateObject(engine::Engine& engine, const AdsSettings& settings,
                                    AdProvider* provider = nullptr);

    InterstitialAdsControl* interstitialAdsControl = nullptr;
    RewardedAdsControl* rewardedAdsControl = nullptr;
    Constants::RewardType rewardType = Constants::RewardType::DOUBLE_GOLDS_VICTORY;

    // Where the analytics events go (the online layer binds it); unset, they are dropped.
    std::function<void(const std::string& eventName)> reportEvent;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Starts both controls on a provider (it must live as long as this object).
    void Begin(AdProvider& provider, const AdsSettings& settings);

    // At a battle start: an interstitial when its rules allow. True when one went up.
    bool ShowInterstitial();
    // Asks for a rewarded advertisement; the request gets exactly one outcome, at
    // once (false) when nothing is loaded. True when the advertisement went up.
    bool ShowRewardedVideo(RewardRequest request);
    // The outcome of the rewarded advertisement on screen, for its request (once).
    void GiveReward(bool isGiveReward);
    void SetInterstitialAdsDuration(int seconds);

    // A rewarded button may show: advertisements are on and one is loaded.
    bool IsRewardedLoaded() const;
    bool IsAdShowing() const { return isTimeStopped_; }
    // The local provider beside it, or null when another provider serves.
    LocalAdProvider* LocalProvider() const;

    // Advertisements switched off by the player or by the developer switch.
    bool IsAdsDisabled() const;
    // The player's switch: off stops interstitials and hides rewarded buttons; kept for later runs.
    void SetAdsDisabled(bool isDisabled);

    // For the controls.
    void Report(const std::string& eventName) const;
    void AdOpened();
    void AdClosed();

private:
    void StartControls();

    AdProvider* provider_ = nullptr;
    std::string interstitialUnitId_;
    std::string rewardedUnitId_;
    bool isTestUnits_ = false;
    bool isStarted_ = false;
    std::optional<RewardRequest> pending_;
    bool isTimeStopped_ = false;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace ADS
