#pragma once
// Rewarded advertisements on request. Loads one ahead and loads the next when one
// closes; a failed load is tried again with the same growing delays as the
// interstitials. "Earned" counts once per show, whatever the provider reports.
#include <memory>
#include <string>

#include "ads/AdUnit.h"
#include "ads/LoadRetry.h"
#include "engine/core/Component.h"

namespace ADS {

class AdProvider;
class AdsControl;

class RewardedAdsControl : public engine::Component {
public:
    std::unique_ptr<AdUnit> rewardedAd;
    bool isTest = false;
    std::string adUnitId;
    // Failed loads in a row and when the next try is due.
    LoadRetry rewardedRetryAttempt;

    void Begin(AdProvider& provider, const std::string& unitId, bool isTestUnit);
    void Update() override;

    void CreateAndLoadRewardedAd();
    // Shows the loaded advertisement; false (nothing shown) when none is loaded.
    bool ShowRewardBasedAd();
    bool IsLoaded() const { return !isShowing_ && rewardedAd != nullptr && rewardedAd->IsLoaded(); }
    bool IsShowing() const { return isShowing_; }

private:
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdRewarded(const RewardItem& reward);
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToShow(const std::string& message);
    AdsControl* Front() const;

    AdProvider* provider_ = nullptr;
    bool isShowing_ = false;
    bool isEarnedThisShow_ = false;
};

}  // namespace ADS
