#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/OtherEnums.h"

namespace Tutorial {

// What the training ground holds, before it is placed. Places are fractions of
// the battle area (x across, z in depth, each -0.5 .. 0.5 from the centre), so the
// ground fits every screen shape; offsets and sizes are world units.
struct TrainingLayout {
    struct BoxStep {
        int group = 0;
        Constants::TBoxAnimateType type = Constants::TBoxAnimateType::UP_FULL;
        int order = 0;
    };
    struct Box {
        engine::Vec2 at{0.0f};
        engine::Vec3 size{1.0f};
        float yaw = 0.0f;
        // Every group the box moves with, and how.
        std::vector<BoxStep> steps;
    };
    struct Target {
        engine::Vec2 at{0.0f};
        engine::Vec2 offset{0.0f};
        int group = 0;
    };
    struct Volume {
        engine::Vec2 at{0.0f};
        float radius = 0.8f;
        int index = 0;
        float delay = 0.0f;
        Constants::TriggerType type = Constants::TriggerType::TUTORIAL;
    };

    engine::Vec2 heroStart{0.0f, -0.3f};
    std::array<engine::Vec2, 3> destinations{};
    std::vector<Box> boxes;
    std::vector<Target> targets;
    std::vector<Volume> volumes;

    int BoxGroupCount() const;
    int TargetGroupCount() const;
    // Everything that would leave the script waiting for ever, or call on
    // something that is not there; empty when the ground is sound.
    // `targetCounts` are the targets the script waits for in its shooting stages.
    std::vector<std::string> Problems(const std::array<int, 4>& targetCounts) const;
    // Problems() in one line each, after a heading; empty when sound.
    std::string Report(const std::array<int, 4>& targetCounts) const;
};

}  // namespace Tutorial
