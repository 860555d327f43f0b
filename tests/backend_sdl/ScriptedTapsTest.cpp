// The command line's taps for pictures of panels: parsed, then played through
// the engine's input on the widgets they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ScriptedTaps.h"
#include "engine/core/Engine.h"
#include "engine/platform/StandardModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

TEST(AppOptions, DensityAndTapsAreTakenAndBadValuesNamed) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        float dpi;
        size_t taps;
    };
    const std::vector<Case> cases = {
        {{"--dpi", "320"}, true, 320.0f, 0},
        {{"--dpi", "96", "--tap", "Button Settings", "--tap", "Button Quality"}, true, 96.0f, 2},
        {{"--dpi", "0"}, false, 0.0f, 0},
        {{"--dpi", "5000"}, false, 0.0f, 0},
        {{"--dpi", "high"}, false, 0.0f, 0},
        {{"--dpi"}, false, 0.0f, 0},
        {{"--tap", ""}, false, 0.0f, 0},
        {{"--tap"}, false, 0.0f, 0},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        karvelon::AppOptions options;
        std::string error;
        ASSERT_EQ(karvelon::ParseAppOptions(c.args, options, error), c.ok) << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.args.front()), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(options.dpi, c.dpi);
        EXPECT_EQ(options.taps.size(), c.taps);
    }
}

TEST(ScriptedTaps, EachNamedButtonIsTappedOnceInTurnAndAMissingOneIsPassedOver) {
    engine::Engine engine;
    engine::AddStandardModules(engine);
    engine.SetScreenSize(800, 600);
    auto& canvas = engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
    std::vector<std::string> clicked;
    for (const char* name : {"First", "Second"}) {
        auto& b = canvas.Root().AddChild<engine::Button>(name);
        b.Place(engine::Vec2(0.5f), engine::Vec2(name[0] == 'F' ? -200.0f : 200.0f, 0.0f), engine::Vec2(150.0f));
        b.raycastTarget = true;
        b.onClick.AddListener([&clicked, name] { clicked.emplace_back(name); });
    }
    auto& taps = engine.CreateObject("Taps").AddComponent<karvelon::ScriptedTaps>();
    taps.names = {"Second", "Nowhere", "First"};
    for (int i = 0; i < 600 && !taps.Done(); ++i)
        engine.Tick(1.0f / 60.0f);
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(taps.Done());
    EXPECT_EQ(clicked, (std::vector<std::string>{"Second", "First"}));
}

}  // namespace
