/*
 * Exercises two kinds of single-instance components against a real engine, then the tag-filtered
 * log that relies on the same idea. One kind is created on first use and outlives scene loads; the
 * other has to be placed in a scene, and a later copy removes itself. Each test builds its own
 * engine before asking for an instance, and instances do not carry over from one engine to the
 * next.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/DebugC.h"
#include "foundation/Singleton.h"

namespace GameData {
class HeroDataControl : public Singleton<HeroDataControl> {
public:
    // A plain marker: a value that is still there later proves that the same object answered.
    int value = 0;
};
}  // namespace GameData

namespace {
// Here Instance() gives a pointer, whereas the other kind gives a reference.
class PanelControl : public SceneSingleton<PanelControl> {};
}  // namespace

TEST(Singleton, FirstCallCreatesANamedObjectThatSurvivesSceneLoads) {
    engine::Engine engine;
    engine.RegisterScene(2, "menu", [](engine::Scene&) {});
    engine.RegisterScene(7, "battle", [](engine::Scene&) {});
    engine.LoadScene(2);
    auto& data = GameData::HeroDataControl::Instance();
    // The object is named after the class without its GameData namespace.
    EXPECT_EQ(data.GetGameObject().Name(), "HeroDataControl (Singleton)");
    data.value = 42;
    EXPECT_EQ(&GameData::HeroDataControl::Instance(), &data);
    engine.LoadScene(7);
    EXPECT_EQ(GameData::HeroDataControl::Instance().value, 42);
    EXPECT_EQ(engine.FindObjectsOfType<GameData::HeroDataControl>().size(), 1u);
}

TEST(Singleton, AnExistingObjectIsFoundNotDuplicated) {
    engine::Engine engine;
    // The component is in place before the first Instance() call, which must find it instead of
    // making a second.
    auto& placed = engine.CreateObject("placed by the scene").AddComponent<GameData::HeroDataControl>();
    EXPECT_EQ(&GameData::HeroDataControl::Instance(), &placed);
}

TEST(Singleton, ANewEngineGetsAFreshInstance) {
    int* first = nullptr;
    {
        // Destroyed at the end of the inner block, before the next engine is built, so the two
        // never exist together.
        engine::Engine engine;
        first = &GameData::HeroDataControl::Instance().value;
        *first = 7;
    }
    engine::Engine engine;
    EXPECT_EQ(GameData::HeroDataControl::Instance().value, 0);
}

TEST(Singleton, ConcurrentFirstCallsCreateOneInstance) {
    engine::Engine engine;
    std::vector<GameData::HeroDataControl*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // Each thread writes only its own slot of a vector sized beforehand, so the vector needs
        // no lock.
        threads.emplace_back([&seen, i] { seen[i] = &GameData::HeroDataControl::Instance(); });
    }
    // All threads must be finished before the slots are read and before the engine goes away.
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(engine.FindObjectsOfType<GameData::HeroDataControl>().size(), 1u);
}

TEST(SceneSingleton, ASecondCopyDestroysItself) {
    engine::Engine engine;
    auto& first = engine.CreateObject("a").AddComponent<PanelControl>();
    engine::Object& secondObject = engine.CreateObject("b");
    // Tracks the object and turns false once it is gone, which a plain reference could not tell.
    engine::Ref<engine::Object> second(&secondObject);
    secondObject.AddComponent<PanelControl>();
    // One tick is given for the removal to take effect.
    engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(second);
    EXPECT_EQ(PanelControl::Instance(), &first);
}

TEST(DebugC, LogsOnlyEnabledTagsAndSurvivesSceneLoads) {
    const std::string path = ::testing::TempDir() + "/filters_ai_on.json";
    Vossil::FiltersData data = Vossil::FiltersData::Defaults();
    // Switches on AI alone and leaves the other default tags off.
    for (auto& f : data.filters) f.IS_ENABLE = f.TAG == "AI";
    ASSERT_TRUE(data.SaveFile(path));

    engine::Engine engine;
    // Both scenes place their own copy, so loading the second one tests which of them stays.
    engine.RegisterScene(0, "splash", [&](engine::Scene&) { engine.CreateObject("Debug").AddComponent<Vossil::DebugC>(path); });
    engine.RegisterScene(7, "battle", [&](engine::Scene&) { engine.CreateObject("Debug").AddComponent<Vossil::DebugC>(path); });
    engine.LoadScene(0);
    engine.LoadScene(7);
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(engine.FindObjectsOfType<Vossil::DebugC>().size(), 1u) << "the first one survives, the second goes";

    // Started after the scene loads, so only the three calls below are counted.
    engine::LogCapture log;
    Vossil::DebugC::Log("AI", "Available Shot Grids: 3");
    Vossil::DebugC::Log("Decide", "hidden");
    // A tag that is not in the filters is treated like one that is switched off.
    Vossil::DebugC::Log("Nope", "hidden");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Available Shot Grids: 3");
}
