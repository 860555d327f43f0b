#include "ads/RewardRequest.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/EnumTraits.h"

namespace ADS {

RewardRequest RewardRequest::ForScreen(engine::Component& screen, Constants::RewardType type,
                                       std::function<void(bool)> onOutcome, std::function<void()> payIfScreenGone) {
    RewardRequest request;
    request.type = type;
    request.onOutcome = std::move(onOutcome);
    request.screen = &screen;
    request.isForScreen = true;
    request.payIfScreenGone = std::move(payIfScreenGone);
    return request;
}

void RewardRequest::Deliver(bool isEarned) const {
    if (isForScreen && screen.Get() == nullptr) {
        const std::string name(Constants::EnumName(type));
        if (isEarned && payIfScreenGone) {
            engine::Log::Info("REKLAM: " + name + " earned after its screen closed; paid all the same");
            payIfScreenGone();
        } else if (isEarned) {
            engine::Log::Info("REKLAM: " + name + " earned after its screen closed; dropped");
        }
        return;
    }
    if (onOutcome) onOutcome(isEarned);
}

}  // namespace ADS
