#pragma once
// Full-screen advertisements at the start of a battle, no more often than
// adShowDuration seconds of game time apart. Loads one ahead; a failed load is
// tried again with growing delays.
#include <memory>
#include <string>

#include "ads/AdUnit.h"
#include "ads/LoadRetry.h"
#include "engine/core/Component.h"
#include "foundation/OnlineConstants.h"

namespace ADS {

class AdProvider;
class AdsControl;

class InterstitialAdsControl : public engine::Component {
public:
    int adShowDuration = Constants::RemoteConstants::INTERSTITIAL_ADS_DURATION;
    bool isTest = false;
    std::unique_ptr<AdUnit> interstitial;
    // Failed loads in a row and when the next try is due.
    LoadRetry rewardedRetryAttempt;
    std::string adUnitId;
    // Whole game seconds since the last interstitial closed (or since start).
    int adCounter = 0;

    // Picks the unit, loads the first advertisement and starts the counter.
    void Begin(AdProvider& provider, const std::string& unitId, bool isTestUnit);
    void Update() override;

    void LoadInterstitial();
    // Shows the loaded advertisement if the interval has passed; nothing is queued otherwise.
    bool ShowInterstitialVideo();
    bool IsLoaded() const { return interstitial != nullptr && interstitial->IsLoaded(); }
    bool IsShowing() const { return isShowing_; }
    void SetDuration(int seconds) { adShowDuration = seconds; }
    void ResetCounter();

private:
    void HandleAdLoaded();
    void HandleFailedToReceiveAd(const std::string& message);
    void HandleAdOpening();
    void HandleAdClosed();
    void HandleFailedToShow(const std::string& message);
    AdsControl* Front() const;

    AdProvider* provider_ = nullptr;
    bool isCounting_ = false;
    bool isShowing_ = false;
    double countedSeconds_ = 0.0;
};

}  // namespace ADS
