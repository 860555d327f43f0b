#include "ads/LocalAdProvider.h"

#include <algorithm>

#include "ads/HouseAdScreen.h"
#include "ads/LocalAd.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace ADS {

void LocalAdProvider::Configure(const LocalAdSettings& settings) {
    settings_ = settings;
    fill_.seed(settings.seed);
}

std::unique_ptr<AdUnit> LocalAdProvider::CreateAd(AdKind kind, const std::string& adUnitId) {
    auto ad = std::make_unique<LocalAd>(*this, nextId_++, kind, adUnitId);
    ads_[ad->Id()] = ad.get();
    return ad;
}

void LocalAdProvider::Forget(LocalAd& ad) {
    ads_.erase(ad.Id());
    std::erase_if(pending_, [&ad](const Pending& p) { return p.adId == ad.Id(); });
    if (HouseAdScreen* screen = screen_.Get(); screen != nullptr && screen->AdId() == ad.Id()) screen->Close();
}

double LocalAdProvider::Now() const { return GetTime().unscaledTime; }

void LocalAdProvider::Queue(int adId, Event event, double delaySeconds, std::string message) {
    pending_.push_back(Pending{adId, event, Now() + delaySeconds, ++seq_, std::move(message)});
}

void LocalAdProvider::StartLoad(LocalAd& ad) {
    const bool instant = settings_.mode == LocalAdMode::INSTANT;
    const double delay = instant ? 0.0 : settings_.loadDelaySeconds;
    if (settings_.mode == LocalAdMode::FAIL) {
        Queue(ad.Id(), Event::FAILED_TO_LOAD, delay, "The local provider is set to fail every load");
        return;
    }
    // Drawn now, from the provider's own generator, so the outcome does not hang on frame timing.
    const double draw = static_cast<double>(fill_()) / 4294967296.0;
    if (draw >= settings_.fillRate) {
        Queue(ad.Id(), Event::FAILED_TO_LOAD, delay, "No fill");
        return;
    }
    Queue(ad.Id(), Event::LOADED, delay);
}

void LocalAdProvider::StartShow(LocalAd& ad) {
    if (ad.state != LocalAd::State::LOADED) {
        Queue(ad.Id(), Event::FAILED_TO_SHOW, 0.0, "The advertisement is not loaded");
        return;
    }
    ad.state = LocalAd::State::SHOWING;
    Queue(ad.Id(), Event::OPENING, 0.0);
    if (settings_.mode == LocalAdMode::INSTANT) {
        // Watched to the end at once.
        if (ad.Kind() == AdKind::REWARDED) Queue(ad.Id(), Event::EARNED, 0.0);
        Queue(ad.Id(), Event::CLOSED, 0.0);
    }
}

void LocalAdProvider::Update() {
    const double now = Now();
    // Handlers may load, show or drop advertisements: take what is due first.
    std::vector<Pending> due;
    for (const Pending& p : pending_) {
        if (p.due <= now + 1e-9) due.push_back(p);
    }
    if (due.empty()) return;
    std::erase_if(pending_, [now](const Pending& p) { return p.due <= now + 1e-9; });
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (const Pending& p : due) Fire(p);
}

void LocalAdProvider::Fire(const Pending& p) {
    auto found = ads_.find(p.adId);
    if (found == ads_.end()) return;
    LocalAd& ad = *found->second;
    // A copy: the handler may destroy the advertisement and its notifications.
    AdNotifications n = ad.notifications;
    switch (p.event) {
    case Event::LOADED:
        ad.state = LocalAd::State::LOADED;
        if (n.loaded) n.loaded();
        break;
    case Event::FAILED_TO_LOAD:
        ad.state = LocalAd::State::IDLE;
        if (n.failedToLoad) n.failedToLoad(p.message);
        break;
    case Event::FAILED_TO_SHOW:
        if (n.failedToShow) n.failedToShow(p.message);
        break;
    case Event::OPENING:
        if (settings_.mode != LocalAdMode::INSTANT) OpenScreen(ad);
        if (n.opening) n.opening();
        break;
    case Event::EARNED:
        if (n.earned) n.earned(RewardItem{1.0, ad.AdUnitId()});
        break;
    case Event::CLOSED:
        ad.state = LocalAd::State::SHOWN;
        if (n.closed) n.closed();
        break;
    }
}

HouseAdScreen* LocalAdProvider::Screen() const { return screen_.Get(); }

const HouseAd& LocalAdProvider::NextHouseAd() {
    static const HouseAd fallback{"KARVELON", "Conquer the world, one country at a time.", "", {}};
    if (houseAds.empty()) return fallback;
    const HouseAd& ad = houseAds[nextHouseAd_ % houseAds.size()];
    ++nextHouseAd_;
    return ad;
}

void LocalAdProvider::OpenScreen(LocalAd& ad) {
    HouseAdScreen* screen = screen_.Get();
    if (screen == nullptr) {
        engine::Object& o = GetEngine().CreateObject("House Ad Canvas", &GetTransform());
        auto& canvas = o.AddComponent<engine::Canvas>();
        screen = &o.AddComponent<HouseAdScreen>();
        screen->Build(canvas);
        screen_ = screen;
    }
    const bool rewarded = ad.Kind() == AdKind::REWARDED;
    const float countdown =
        rewarded ? settings_.rewardedCountdownSeconds : settings_.interstitialCountdownSeconds;
    const int id = ad.Id();
    HouseAdScreen::Callbacks callbacks;
    if (rewarded) callbacks.completed = [this, id] { Queue(id, Event::EARNED, 0.0); };
    callbacks.closed = [this, id] { Queue(id, Event::CLOSED, 0.0); };
    screen->Open(id, rewarded, countdown, NextHouseAd(), std::move(callbacks));
}

}  // namespace ADS
