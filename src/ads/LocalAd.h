#pragma once
// An advertisement of the local provider. It only keeps its state; the provider
// runs its loads and shows and sends its notifications from its own frame work.
#include <string>

#include "ads/AdUnit.h"
#include "engine/core/Handle.h"

namespace ADS {

class LocalAdProvider;

class LocalAd : public AdUnit {
public:
    enum class State { IDLE, LOADING, LOADED, SHOWING, SHOWN };

    LocalAd(LocalAdProvider& provider, int id, AdKind kind, std::string adUnitId);
    ~LocalAd() override;
    LocalAd(const LocalAd&) = delete;
    LocalAd& operator=(const LocalAd&) = delete;

    void Load() override;
    bool IsLoaded() const override { return state == State::LOADED; }
    void Show() override;

    int Id() const { return id_; }
    AdKind Kind() const { return kind_; }
    const std::string& AdUnitId() const { return adUnitId_; }

    State state = State::IDLE;

private:
    engine::Ref<LocalAdProvider> provider_;
    int id_;
    AdKind kind_;
    std::string adUnitId_;
};

}  // namespace ADS
