#include "ads/InterstitialAdsControl.h"

#include "ads/AdProvider.h"
#include "ads/AdsControl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ADS {

AdsControl* InterstitialAdsControl::Front() const { return GetComponent<AdsControl>(); }

void InterstitialAdsControl::Begin(AdProvider& provider, const std::string& unitId, bool isTestUnit) {
    provider_ = &provider;
    adUnitId = unitId;
    isTest = isTestUnit;
    LoadInterstitial();
    isCounting_ = true;
}

void InterstitialAdsControl::Update() {
    const engine::Time& time = GetTime();
    if (isCounting_) {
        // Game seconds: a paused game (or one under an advertisement) does not count.
        countedSeconds_ += time.deltaTime;
        while (countedSeconds_ + engine::Time::EPSILON >= 1.0) {
            countedSeconds_ -= 1.0;
            ++adCounter;
        }
    }
    if (rewardedRetryAttempt.TakeDue(time.unscaledTime)) LoadInterstitial();
}

void InterstitialAdsControl::LoadInterstitial() {
    if (provider_ == nullptr) return;
    interstitial = provider_->CreateAd(AdKind::INTERSTITIAL, adUnitId);
    AdNotifications& n = interstitial->notifications;
    n.loaded = [this] { HandleAdLoaded(); };
    n.failedToLoad = [this](const std::string& message) { HandleFailedToReceiveAd(message); };
    n.opening = [this] { HandleAdOpening(); };
    n.closed = [this] { HandleAdClosed(); };
    n.failedToShow = [this](const std::string& message) { HandleFailedToShow(message); };
    interstitial->Load();
}

bool InterstitialAdsControl::ShowInterstitialVideo() {
    if (isShowing_ || !IsLoaded() || adCounter < adShowDuration) return false;
    isShowing_ = true;
    if (AdsControl* front = Front()) front->Report("c_interstitial_show");
    interstitial->Show();
    return true;
}

void InterstitialAdsControl::ResetCounter() {
    adCounter = 0;
    countedSeconds_ = 0.0;
}

void InterstitialAdsControl::HandleAdLoaded() {
    engine::Log::Info("HandleAdLoaded event received");
    rewardedRetryAttempt.Succeeded();
}

void InterstitialAdsControl::HandleFailedToReceiveAd(const std::string& message) {
    engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    rewardedRetryAttempt.Failed(GetTime().unscaledTime);
}

void InterstitialAdsControl::HandleAdOpening() {
    engine::Log::Info("HandleAdOpening event received");
    if (AdsControl* front = Front()) front->AdOpened();
}

void InterstitialAdsControl::HandleAdClosed() {
    isShowing_ = false;
    ResetCounter();
    engine::Log::Info("REKLAM: Ads Closed.. Last Ad Show Time Reset");
    if (AdsControl* front = Front()) front->AdClosed();
    // Not from inside the advertisement's own notification.
    rewardedRetryAttempt.LoadSoon(GetTime().unscaledTime);
}

void InterstitialAdsControl::HandleFailedToShow(const std::string& message) {
    isShowing_ = false;
    engine::Log::Warning("REKLAM: interstitial could not be shown: " + message);
    if (AdsControl* front = Front()) front->AdClosed();
    rewardedRetryAttempt.LoadSoon(GetTime().unscaledTime);
}

}  // namespace ADS
