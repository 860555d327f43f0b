#include "ads/AdsControl.h"

#include "ads/AdProvider.h"
#include "ads/AdsSettings.h"
#include "ads/InterstitialAdsControl.h"
#include "ads/LocalAdProvider.h"
#include "ads/RewardedAdsControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/EnumTraits.h"
#include "foundation/OnlineConstants.h"

namespace ADS {

using Constants::AdsConstants;
using Constants::RemoteConstants;

AdsControl& AdsControl::CreateObject(engine::Engine& engine, const AdsSettings& settings, AdProvider* provider) {
    engine::Object* object = nullptr;
    {
        // The front takes its controls when it wakes: all of them are there by then.
        engine::Engine::ConstructionScope scope(engine);
        object = &engine.CreateObject("Ads Control");
        object->AddComponent<LocalAdProvider>().Configure(settings.local);
        object->AddComponent<InterstitialAdsControl>();
        object->AddComponent<RewardedAdsControl>();
        object->AddComponent<AdsControl>();
    }
    AdsControl& front = *object->GetComponent<AdsControl>();
    front.Begin(provider != nullptr ? *provider : *object->GetComponent<LocalAdProvider>(), settings);
    return front;
}

void AdsControl::Awake() {
    SceneSingleton::Awake();
    if (IsDuplicate()) return;
    interstitialAdsControl = GetComponent<InterstitialAdsControl>();
    rewardedAdsControl = GetComponent<RewardedAdsControl>();
}

void AdsControl::Start() {
    if (IsDuplicate()) return;
    // The last remote value, stored in the profile, governs from the start.
    SetInterstitialAdsDuration(GameData::DefaultDataControl::Instance().InterstitialAdsDuration);
}

LocalAdProvider* AdsControl::LocalProvider() const { return GetComponent<LocalAdProvider>(); }

void AdsControl::Begin(AdProvider& provider, const AdsSettings& settings) {
    if (IsDuplicate()) return;
    provider_ = &provider;
    interstitialUnitId_ = settings.InterstitialUnitId();
    rewardedUnitId_ = settings.RewardedUnitId();
    isTestUnits_ = settings.isTest;
    if (!IsAdsDisabled()) StartControls();
}

void AdsControl::StartControls() {
    if (isStarted_ || provider_ == nullptr) return;
    isStarted_ = true;
    if (interstitialAdsControl != nullptr) interstitialAdsControl->Begin(*provider_, interstitialUnitId_, isTestUnits_);
    if (rewardedAdsControl != nullptr) rewardedAdsControl->Begin(*provider_, rewardedUnitId_, isTestUnits_);
}

bool AdsControl::ShowInterstitial() {
    if (IsAdsDisabled() || interstitialAdsControl == nullptr || IsAdShowing()) return false;
    const int selected = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    // Never in the first battle of a run, nor in the first countries of the campaign.
    if (selected > AdsConstants::INTERSTITIAL_ADS_SHOW_COUNTRY_START_INDEX) return false;
    if (!GameData::DefaultDataControl::Instance().IsFirstPlayCompleteForInterstitial) return false;
    return interstitialAdsControl->ShowInterstitialVideo();
}

bool AdsControl::ShowRewardedVideo(RewardRequest request) {
    rewardType = request.type;
    Report("c_rewarded_show");
    Report("c_rewarded_show_" + std::string(Constants::EnumName(request.type)));
    const bool canShow = !IsAdsDisabled() && !pending_.has_value() && !IsAdShowing() &&
                         rewardedAdsControl != nullptr && rewardedAdsControl->IsLoaded();
    if (!canShow) {
        request.Deliver(false);
        return false;
    }
    pending_ = std::move(request);
    if (!rewardedAdsControl->ShowRewardBasedAd()) {
        GiveReward(false);
        return false;
    }
    return true;
}

void AdsControl::GiveReward(bool isGiveReward) {
    if (!pending_.has_value()) return;
    // Taken out first: the outcome may ask for the next advertisement.
    RewardRequest request = std::move(*pending_);
    pending_.reset();
    request.Deliver(isGiveReward);
}

void AdsControl::SetInterstitialAdsDuration(int seconds) {
    // The profile holds -1 until a value was ever stored.
    if (seconds < 0) seconds = RemoteConstants::INTERSTITIAL_ADS_DURATION;
    if (interstitialAdsControl != nullptr) interstitialAdsControl->SetDuration(seconds);
}

bool AdsControl::IsRewardedLoaded() const {
    return !IsAdsDisabled() && !IsAdShowing() && rewardedAdsControl != nullptr && rewardedAdsControl->IsLoaded();
}

bool AdsControl::IsAdsDisabled() const {
    if (Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableAds) return true;
    Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    return saveLoad != nullptr && saveLoad->GetBool(ADS_OFF_KEY);
}

void AdsControl::SetAdsDisabled(bool isDisabled) {
    if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) saveLoad->SetBool(ADS_OFF_KEY, isDisabled);
    if (!IsAdsDisabled()) StartControls();
}

void AdsControl::Report(const std::string& eventName) const {
    if (reportEvent) reportEvent(eventName);
}

void AdsControl::AdOpened() {
    engine::Time& time = GetEngine().GetTime();
    if (!isTimeStopped_) timeScaleBefore_ = time.timeScale;
    isTimeStopped_ = true;
    time.timeScale = 0.0f;
}

void AdsControl::AdClosed() {
    if (!isTimeStopped_) return;
    isTimeStopped_ = false;
    GetEngine().GetTime().timeScale = timeScaleBefore_;
}

void AdsControl::LateUpdate() {
    if (!isTimeStopped_) return;
    engine::Time& time = GetEngine().GetTime();
    // Something underneath changed the time: keep its wish for when the advertisement closes.
    if (time.timeScale != 0.0f) {
        timeScaleBefore_ = time.timeScale;
        time.timeScale = 0.0f;
    }
}

}  // namespace ADS
