#pragma once
#include "engine/core/Component.h"

namespace karvelon {

// For measuring a battle at its busiest: closes the help screens, makes the war
// start at its largest attack (the attack counter at that attack, the enemy counter
// past the soldiers of the attacks before it, so the kinds are the planned ones),
// presses start and gives the hero lives no attack can shoot away, so the soldiers
// fight on while frames are timed. Lives in the persistent scene; Ready() once
// every soldier of that attack stands inside the area. While the war runs it keeps
// a season read of the online arena in flight, so the timed frames show what the
// network costs the main thread (nothing, when the arena is slow or absent).
class LargestWaveStart : public engine::Component {
public:
    static constexpr int UNLOSABLE_LIVES = 1000000;

    void Update() override;

    bool Ready() const;
    // The war was started (the battle may wait a moment for the online load first).
    bool Started() const { return started_; }
    // Soldiers of the largest attack; 0 until the war has started.
    int Wave() const { return wave_; }
    // Living soldiers inside the area now.
    static int InsideCount();

private:
    bool started_ = false;
    bool isReading_ = false;
    int wave_ = 0;
};

}  // namespace karvelon
