#include "ads/RewardedAdsControl.h"

#include <sstream>

#include "ads/AdProvider.h"
#include "ads/AdsControl.h"
#include "ads/InterstitialAdsControl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ADS {

AdsControl* RewardedAdsControl::Front() const { return GetComponent<AdsControl>(); }

void RewardedAdsControl::Begin(AdProvider& provider, const std::string& unitId, bool isTestUnit) {
    provider_ = &provider;
    adUnitId = unitId;
    isTest = isTestUnit;
    CreateAndLoadRewardedAd();
}

void RewardedAdsControl::Update() {
    if (rewardedRetryAttempt.TakeDue(GetTime().unscaledTime)) CreateAndLoadRewardedAd();
}

void RewardedAdsControl::CreateAndLoadRewardedAd() {
    if (provider_ == nullptr) return;
    rewardedAd = provider_->CreateAd(AdKind::REWARDED, adUnitId);
    AdNotifications& n = rewardedAd->notifications;
    n.loaded = [this] { HandleRewardedAdLoaded(); };
    n.failedToLoad = [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); };
    n.opening = [this] { HandleRewardedAdOpening(); };
    n.earned = [this](const RewardItem& reward) { HandleRewardedAdRewarded(reward); };
    n.closed = [this] { HandleRewardedAdClosed(); };
    n.failedToShow = [this](const std::string& message) { HandleRewardedAdFailedToShow(message); };
    rewardedAd->Load();
}

bool RewardedAdsControl::ShowRewardBasedAd() {
    if (!IsLoaded()) return false;
    isShowing_ = true;
    isEarnedThisShow_ = false;
    rewardedAd->Show();
    return true;
}

void RewardedAdsControl::HandleRewardedAdLoaded() {
    engine::Log::Info("HandleRewardedAdLoaded event received");
    rewardedRetryAttempt.Succeeded();
}

void RewardedAdsControl::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine::Log::Info("HandleRewardedAdFailedToLoad event received");
    engine::Log::Info("REKLAM: rewarded load failed: " + message);
    // Without a retry one failure would leave every rewarded button dead for the run.
    rewardedRetryAttempt.Failed(GetTime().unscaledTime);
}

void RewardedAdsControl::HandleRewardedAdOpening() {
    if (AdsControl* front = Front()) front->AdOpened();
}

void RewardedAdsControl::HandleRewardedAdRewarded(const RewardItem& reward) {
    std::ostringstream line;
    line << "HandleRewardedAdRewarded event received for " << reward.amount << " " << reward.type;
    engine::Log::Info(line.str());
    if (!isShowing_ || isEarnedThisShow_) {
        engine::Log::Warning("REKLAM: a second reward for one advertisement was ignored");
        return;
    }
    isEarnedThisShow_ = true;
    AdsControl* front = Front();
    // No interstitial right after a rewarded advertisement.
    if (front != nullptr && front->interstitialAdsControl != nullptr) front->interstitialAdsControl->ResetCounter();
    if (front != nullptr) front->GiveReward(true);
}

void RewardedAdsControl::HandleRewardedAdClosed() {
    engine::Log::Info("HandleRewardedAdClosed event received");
    const bool wasShowing = isShowing_;
    isShowing_ = false;
    if (AdsControl* front = Front(); front != nullptr && wasShowing) {
        // Closed before the end: the request learns it got nothing.
        front->GiveReward(false);
        front->AdClosed();
    }
    rewardedRetryAttempt.LoadSoon(GetTime().unscaledTime);
}

void RewardedAdsControl::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::Log::Warning("REKLAM: rewarded advertisement could not be shown: " + message);
    isShowing_ = false;
    if (AdsControl* front = Front()) {
        front->GiveReward(false);
        front->AdClosed();
    }
    rewardedRetryAttempt.LoadSoon(GetTime().unscaledTime);
}

}  // namespace ADS
