#pragma once
// An engine with the standard modules over a fresh data folder, the run's
// advertisement object on a provider the test picks, and a provider of its own
// whose advertisements the test drives notification by notification.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdProvider.h"
#include "ads/AdsControl.h"
#include "ads/AdsSettings.h"
#include "ads/InterstitialAdsControl.h"
#include "ads/LocalAdProvider.h"
#include "ads/RewardedAdsControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"

namespace ads_test {

// An advertisement that does what the test says, when it says.
class ScriptedAd : public ADS::AdUnit {
public:
    ScriptedAd(ADS::AdKind k, std::vector<ScriptedAd*>& live, std::vector<double>& loads, const engine::Time& time)
        : kind(k), live_(live), loads_(loads), time_(time) {
        live_.push_back(this);
    }
    ~ScriptedAd() override { std::erase(live_, this); }

    void Load() override { loads_.push_back(time_.unscaledTime); }
    bool IsLoaded() const override { return isLoaded; }
    void Show() override { ++shows; }

    ADS::AdKind kind;
    bool isLoaded = false;
    int shows = 0;

    void Loaded() {
        isLoaded = true;
        notifications.loaded();
    }
    void Failed() { notifications.failedToLoad("no fill"); }
    void Opens() {
        isLoaded = false;
        notifications.opening();
    }

private:
    std::vector<ScriptedAd*>& live_;
    std::vector<double>& loads_;
    const engine::Time& time_;
};

class ScriptedProvider : public ADS::AdProvider {
public:
    explicit ScriptedProvider(const engine::Time& time) : time_(time) {}
    std::unique_ptr<ADS::AdUnit> CreateAd(ADS::AdKind kind, const std::string&) override {
        auto& loads = kind == ADS::AdKind::REWARDED ? rewardedLoads : interstitialLoads;
        return std::make_unique<ScriptedAd>(kind, live, loads, time_);
    }
    // The newest advertisement of a kind.
    ScriptedAd* Last(ADS::AdKind kind) const {
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            if ((*it)->kind == kind) return *it;
        }
        return nullptr;
    }

    std::vector<ScriptedAd*> live;
    // Real times at which loads were asked for.
    std::vector<double> interstitialLoads;
    std::vector<double> rewardedLoads;

private:
    const engine::Time& time_;
};

class AdsTest : public data_test::DataTest {
protected:
    void SetUp() override { Boot(); }
    // The advertisements go with the engine, before the provider they were made by.
    void TearDown() override { Stop(); }

    void Boot() {
        Start();
        engine::AddStandardModules(E());
    }
    engine::Engine& E() { return run_->Engine(); }
    void Frames(int n, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) E().Tick(seconds);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The advertisement object on the local provider.
    ADS::AdsControl& Local(ADS::LocalAdMode mode, float loadDelay = 0.0f) {
        ADS::AdsSettings settings;
        settings.local.mode = mode;
        settings.local.loadDelaySeconds = loadDelay;
        settings.local.interstitialCountdownSeconds = 2.0f;
        settings.local.rewardedCountdownSeconds = 3.0f;
        ads_ = &ADS::AdsControl::CreateObject(E(), settings);
        Track();
        return *ads_;
    }
    // The advertisement object on the scripted provider.
    ADS::AdsControl& Scripted() {
        scripted_ = std::make_unique<ScriptedProvider>(E().GetTime());
        ads_ = &ADS::AdsControl::CreateObject(E(), ADS::AdsSettings{}, scripted_.get());
        Track();
        return *ads_;
    }
    void Track() {
        ads_->reportEvent = [this](const std::string& name) { events_.push_back(name); };
    }
    ADS::InterstitialAdsControl& Interstitial() { return *ads_->interstitialAdsControl; }
    ADS::RewardedAdsControl& Rewarded() { return *ads_->rewardedAdsControl; }

    // A battle of this country starts, the first of the run or a later one.
    void BattleOf(int country, bool isLaterBattle) {
        GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX = country;
        GameData::DefaultDataControl::Instance().IsFirstPlayCompleteForInterstitial = isLaterBattle;
    }

    // Each call is one request; the outcomes it got, in order.
    struct Outcomes {
        std::vector<bool> got;
        std::function<void(bool)> Callback() {
            return [this](bool earned) { got.push_back(earned); };
        }
    };
    ADS::RewardRequest Request(Outcomes& outcomes,
                               Constants::RewardType type = Constants::RewardType::DOUBLE_GOLDS_VICTORY) {
        ADS::RewardRequest request;
        request.type = type;
        request.onOutcome = outcomes.Callback();
        return request;
    }

    ADS::AdsControl* ads_ = nullptr;
    std::unique_ptr<ScriptedProvider> scripted_;
    std::vector<std::string> events_;
};

}  // namespace ads_test
