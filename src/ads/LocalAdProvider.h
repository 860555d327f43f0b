#pragma once
// The game's own advertisement network: it "loads" after a set delay with a set
// fill rate, and shows house advertisements for the game's weapons, bonuses and
// skins on a screen of its own above everything else. Notifications go out from
// its Update, on the main thread, in the order they were raised.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/AdProvider.h"
#include "ads/AdsSettings.h"
#include "ads/HouseAd.h"
#include "engine/core/Component.h"

namespace ADS {

class HouseAdScreen;
class LocalAd;

class LocalAdProvider : public engine::Component, public AdProvider {
public:
    // Takes effect for the loads and shows that follow.
    void Configure(const LocalAdSettings& settings);
    const LocalAdSettings& Settings() const { return settings_; }
    // What the house advertisements offer, shown in turn; a built-in offer stands in when empty.
    std::vector<HouseAd> houseAds;

    std::unique_ptr<AdUnit> CreateAd(AdKind kind, const std::string& adUnitId) override;
    void Update() override;

    // The screen while an advertisement is up (or was, last), else null.
    HouseAdScreen* Screen() const;
    size_t LiveAdCount() const { return ads_.size(); }

    // For LocalAd.
    void StartLoad(LocalAd& ad);
    void StartShow(LocalAd& ad);
    void Forget(LocalAd& ad);

private:
    enum class Event { LOADED, FAILED_TO_LOAD, OPENING, FAILED_TO_SHOW, EARNED, CLOSED };
    struct Pending {
        int adId;
        Event event;
        double due;
        uint64_t seq;
        std::string message;
    };

    double Now() const;
    void Queue(int adId, Event event, double delaySeconds, std::string message = {});
    void Fire(const Pending& pending);
    void OpenScreen(LocalAd& ad);
    const HouseAd& NextHouseAd();

    LocalAdSettings settings_;
    std::mt19937 fill_{1};
    std::map<int, LocalAd*> ads_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
    uint64_t seq_ = 0;
    size_t nextHouseAd_ = 0;
    engine::Ref<HouseAdScreen> screen_;
};

}  // namespace ADS
