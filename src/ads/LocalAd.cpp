#include "ads/LocalAd.h"

#include "ads/LocalAdProvider.h"

namespace ADS {

LocalAd::LocalAd(LocalAdProvider& provider, int id, AdKind kind, std::string adUnitId)
    : provider_(&provider), id_(id), kind_(kind), adUnitId_(std::move(adUnitId)) {}

LocalAd::~LocalAd() {
    if (LocalAdProvider* provider = provider_.Get()) provider->Forget(*this);
}

void LocalAd::Load() {
    LocalAdProvider* provider = provider_.Get();
    // One load at a time, and none while on screen.
    if (provider == nullptr || state == State::LOADING || state == State::SHOWING) return;
    state = State::LOADING;
    provider->StartLoad(*this);
}

void LocalAd::Show() {
    if (LocalAdProvider* provider = provider_.Get()) provider->StartShow(*this);
}

}  // namespace ADS
