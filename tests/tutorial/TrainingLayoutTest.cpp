#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "scenes/TrainingGround.h"
#include "tutorial/PanelTutorial.h"
#include "tutorial/TrainingFixture.h"

using Tutorial::PanelTutorial;
using Tutorial::TrainingLayout;

namespace {

TEST(TrainingLayout, TheShippedGroundIsSound) {
    const TrainingLayout layout = Scenes::TrainingGround::Layout();
    EXPECT_EQ(layout.Report(PanelTutorial::TARGET_COUNTS), "");
    std::array<int, 4> sizes{};
    for (const auto& t : layout.targets) ++sizes[static_cast<size_t>(t.group)];
    EXPECT_EQ(sizes, (std::array<int, 4>{3, 2, 11, 6}));
}

struct Broken {
    const char* name;
    std::function<void(TrainingLayout&)> breakIt;
    const char* expected;
};

class BrokenGround : public training_test::TrainingTest, public ::testing::WithParamInterface<Broken> {};

// Each fault is named, and the scene refuses to build before anything stands.
TEST_P(BrokenGround, IsRefusedWithItsFaultNamed) {
    TrainingLayout layout = Scenes::TrainingGround::Layout();
    GetParam().breakIt(layout);
    const std::string report = layout.Report(PanelTutorial::TARGET_COUNTS);
    EXPECT_NE(report.find(GetParam().expected), std::string::npos) << report;

    Start();
    const size_t before = Engine().ObjectCount();
    try {
        Scenes::BuildTrainingScene(Engine().ActiveScene(), layout);
        ADD_FAILURE() << "a broken ground was built";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(Engine().ObjectCount(), before);
}

using Volume = TrainingLayout::Volume;
using Constants::TriggerType;

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenGround,
    ::testing::Values(
        Broken{"TargetMissing", [](TrainingLayout& l) { l.targets.pop_back(); },
               "target group 3 has 5 targets, but its stage waits for 6"},
        Broken{"TargetInWrongGroup", [](TrainingLayout& l) { l.targets[0].group = 2; },
               "target group 0 has 2 targets, but its stage waits for 3"},
        Broken{"TargetGroupUnknown", [](TrainingLayout& l) { l.targets[0].group = 4; },
               "target 0 is in group 4, but the script shows groups 0 to 3 only"},
        Broken{"DestinationStepMissing",
               [](TrainingLayout& l) {
                   std::erase_if(l.volumes, [](const Volume& v) { return v.type == TriggerType::TUTORIAL && v.index == 1; });
               },
               "no TUTORIAL volume 1: the script would wait at destination 1 for ever"},
        Broken{"FirstTargetsNeverShown",
               [](TrainingLayout& l) {
                   std::erase_if(l.volumes, [](const Volume& v) { return v.type == TriggerType::TARGET; });
               },
               "no TARGET volume shows target group 0"},
        Broken{"VolumeCallsMissingBoxGroup", [](TrainingLayout& l) { l.volumes.push_back({l.destinations[1], 0.8f, 9, 0.0f, TriggerType::T_BOX}); },
               "calls box group 9, which holds no box"},
        Broken{"StepAwayFromItsDestination",
               [](TrainingLayout& l) {
                   for (Volume& v : l.volumes)
                       if (v.type == TriggerType::TUTORIAL && v.index == 2) v.at = engine::Vec2(0.0f, 0.3f);
               },
               "away from destination 2"},
        Broken{"ScriptBoxGroupEmpty",
               [](TrainingLayout& l) {
                   for (auto& b : l.boxes)
                       std::erase_if(b.steps, [](const TrainingLayout::BoxStep& s) { return s.group == 4; });
               },
               "box group 4 is called by the script but holds no box"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
