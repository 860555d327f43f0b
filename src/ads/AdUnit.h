#pragma once
// One advertisement as a provider hands it out: made for an advertisement unit,
// loaded, then shown once. Its notifications arrive on the main thread, never
// from inside Load or Show, so a handler may drop the advertisement that called it.
#include <functional>
#include <string>

namespace ADS {

enum class AdKind { INTERSTITIAL, REWARDED };

// What a rewarded advertisement says it paid.
struct RewardItem {
    double amount = 0.0;
    std::string type;
};

struct AdNotifications {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    // Show was asked but the advertisement could not go up (expired, already shown).
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> closed;
    // Rewarded advertisements only.
    std::function<void(const RewardItem& reward)> earned;
};

class AdUnit {
public:
    virtual ~AdUnit() = default;

    // Set before Load.
    AdNotifications notifications;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace ADS
