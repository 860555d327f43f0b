#pragma once
// One request for a rewarded advertisement. It carries its own answer: exactly
// one outcome per request (true when earned; false when closed early, failed or
// nothing was loaded), so no screen waits forever and no reward goes to a screen
// other than the one that asked.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/OtherEnums.h"

namespace ADS {

struct RewardRequest {
    Constants::RewardType type = Constants::RewardType::DOUBLE_GOLDS_VICTORY;
    std::function<void(bool isEarned)> onOutcome;
    // With a screen, the outcome reaches onOutcome only while that screen lives.
    engine::Ref<engine::Component> screen;
    bool isForScreen = false;
    // Pays an earned reward whose screen is gone meanwhile, so the player keeps
    // what they watched for (gold). Without it such a reward is dropped.
    std::function<void()> payIfScreenGone;

    static RewardRequest ForScreen(engine::Component& screen, Constants::RewardType type,
                                   std::function<void(bool isEarned)> onOutcome,
                                   std::function<void()> payIfScreenGone = {});

    // Hands the outcome to whoever is still there.
    void Deliver(bool isEarned) const;
};

}  // namespace ADS
