#include "tutorial/TrainingLayout.h"

#include <algorithm>
#include <cmath>

#include "foundation/EnumTraits.h"

namespace Tutorial {

using Constants::TriggerType;

namespace {

// The groups the script itself calls, besides those the volumes call.
constexpr std::array<int, 3> SCRIPT_BOX_GROUPS = {0, 2, 4};
constexpr int SCRIPT_TARGET_FIRST_SHOWN = 1;  // groups 1..3 are shown by the script
constexpr int TUTORIAL_STEPS = 3;

bool Inside(engine::Vec2 at) { return std::abs(at.x) <= 0.5f && std::abs(at.y) <= 0.5f; }

std::string Where(engine::Vec2 at) {
    auto f = [](float v) {
        std::string s = std::to_string(std::round(v * 100.0f) / 100.0f);
        return s.substr(0, s.find('.') + 3);
    };
    return "(" + f(at.x) + ", " + f(at.y) + ")";
}

}  // namespace

int TrainingLayout::BoxGroupCount() const {
    int n = 0;
    for (const Box& b : boxes)
        for (const BoxStep& s : b.steps) n = std::max(n, s.group + 1);
    return n;
}

int TrainingLayout::TargetGroupCount() const {
    int n = 0;
    for (const Target& t : targets) n = std::max(n, t.group + 1);
    return n;
}

std::vector<std::string> TrainingLayout::Problems(const std::array<int, 4>& targetCounts) const {
    std::vector<std::string> out;
    const int boxGroups = BoxGroupCount();

    // Targets: every stage waits for exactly the targets of its group.
    std::array<int, 4> perGroup{};
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        if (t.group < 0 || t.group >= static_cast<int>(perGroup.size())) {
            out.push_back("target " + std::to_string(i) + " is in group " + std::to_string(t.group) +
                          ", but the script shows groups 0 to 3 only");
            continue;
        }
        ++perGroup[static_cast<size_t>(t.group)];
        if (!Inside(t.at)) out.push_back("target " + std::to_string(i) + " stands outside the area at " + Where(t.at));
    }
    for (size_t g = 0; g < perGroup.size(); ++g) {
        if (perGroup[g] != targetCounts[g])
            out.push_back("target group " + std::to_string(g) + " has " + std::to_string(perGroup[g]) +
                          " targets, but its stage waits for " + std::to_string(targetCounts[g]));
    }

    // Boxes: the groups the script calls must be there; steps must be sane.
    for (int g : SCRIPT_BOX_GROUPS) {
        const bool used = std::any_of(boxes.begin(), boxes.end(), [g](const Box& b) {
            return std::any_of(b.steps.begin(), b.steps.end(), [g](const BoxStep& s) { return s.group == g; });
        });
        if (!used) out.push_back("box group " + std::to_string(g) + " is called by the script but holds no box");
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!Inside(boxes[i].at)) out.push_back("box " + std::to_string(i) + " stands outside the area at " + Where(boxes[i].at));
        for (const BoxStep& s : boxes[i].steps) {
            if (s.group < 0 || s.order < 0)
                out.push_back("box " + std::to_string(i) + " has a step with group " + std::to_string(s.group) +
                              " and order " + std::to_string(s.order) + " (both must be 0 or more)");
        }
    }

    // Volumes: each names something that exists; the tutorial steps stand on their destinations.
    std::array<int, TUTORIAL_STEPS> steps{};
    bool firstTargetsShown = false;
    for (size_t i = 0; i < volumes.size(); ++i) {
        const Volume& v = volumes[i];
        const std::string name = "volume " + std::to_string(i) + " (" + std::string(Constants::EnumName(v.type)) +
                                 " " + std::to_string(v.index) + ")";
        if (!Inside(v.at)) out.push_back(name + " lies outside the area at " + Where(v.at));
        if (v.delay < 0.0f) out.push_back(name + " has a negative delay");
        if (v.radius <= 0.0f) out.push_back(name + " has no size");
        switch (v.type) {
            case TriggerType::T_BOX:
                if (v.index < 0 || v.index >= boxGroups)
                    out.push_back(name + " calls box group " + std::to_string(v.index) + ", which holds no box");
                break;
            case TriggerType::TARGET:
                if (v.index < 0 || v.index >= static_cast<int>(perGroup.size()) ||
                    perGroup[static_cast<size_t>(v.index)] == 0)
                    out.push_back(name + " shows target group " + std::to_string(v.index) + ", which holds no target");
                if (v.index == 0) firstTargetsShown = true;
                if (v.index >= SCRIPT_TARGET_FIRST_SHOWN && v.index < static_cast<int>(perGroup.size()))
                    out.push_back(name + " shows target group " + std::to_string(v.index) +
                                  " before its stage: the script shows that group itself");
                break;
            case TriggerType::TUTORIAL:
                if (v.index < 0 || v.index >= TUTORIAL_STEPS) {
                    out.push_back(name + " calls step " + std::to_string(v.index) + ", but the script has steps 0 to " +
                                  std::to_string(TUTORIAL_STEPS - 1));
                    break;
                }
                ++steps[static_cast<size_t>(v.index)];
                if (glm::length(v.at - destinations[static_cast<size_t>(v.index)]) > 0.02f)
                    out.push_back(name + " lies at " + Where(v.at) + ", away from destination " +
                                  std::to_string(v.index) + " at " + Where(destinations[static_cast<size_t>(v.index)]));
                break;
        }
    }
    for (int s = 0; s < TUTORIAL_STEPS; ++s) {
        if (steps[static_cast<size_t>(s)] == 0)
            out.push_back("no TUTORIAL volume " + std::to_string(s) + ": the script would wait at destination " +
                          std::to_string(s) + " for ever");
        if (steps[static_cast<size_t>(s)] > 1)
            out.push_back(std::to_string(steps[static_cast<size_t>(s)]) + " TUTORIAL volumes " + std::to_string(s) +
                          ": the step would run more than once");
    }
    if (!firstTargetsShown) out.push_back("no TARGET volume shows target group 0: its targets would never stand");
    for (size_t d = 0; d < destinations.size(); ++d) {
        if (!Inside(destinations[d]))
            out.push_back("destination " + std::to_string(d) + " lies outside the area at " + Where(destinations[d]));
    }
    if (!Inside(heroStart)) out.push_back("the hero starts outside the area at " + Where(heroStart));
    return out;
}

std::string TrainingLayout::Report(const std::array<int, 4>& targetCounts) const {
    const std::vector<std::string> problems = Problems(targetCounts);
    if (problems.empty()) return {};
    std::string text = "The training ground is broken:";
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

}  // namespace Tutorial
