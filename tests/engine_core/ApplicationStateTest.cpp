// Focus and pause reported by the platform reach the components once per change,
// early in the next frame, and only the active ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& log) : log_(log) {}
    void OnApplicationFocus(bool hasFocus) override { log_.push_back(Name() + (hasFocus ? " focus" : " blur")); }
    void OnApplicationPause(bool isPaused) override { log_.push_back(Name() + (isPaused ? " pause" : " resume")); }
    void Update() override {
        if (!logsUpdate) return;
        log_.push_back(Name() + " update");
        logsUpdate = false;
    }
    std::string Name() const { return GetGameObject().Name(); }
    bool logsUpdate = false;

private:
    std::vector<std::string>& log_;
};

TEST(ApplicationState, ChangesReachActiveComponentsOnceEachEarlyInTheNextFrame) {
    engine::Engine engine;
    std::vector<std::string> log;
    auto& a = engine.CreateObject("a").AddComponent<Listener>(log);
    engine::Object& hidden = engine.CreateObject("hidden");
    hidden.AddComponent<Listener>(log);
    hidden.SetActive(false);
    auto& off = engine.CreateObject("off").AddComponent<Listener>(log);
    off.SetEnabled(false);
    engine.Tick(FRAME);
    EXPECT_TRUE(engine.HasApplicationFocus());
    EXPECT_FALSE(engine.IsApplicationPaused());

    struct Step {
        bool isFocus;
        bool value;
    };
    // Repeats (focus while focused, a second pause) are not changes.
    const std::vector<Step> steps = {{true, true}, {true, false}, {true, false}, {false, true},
                                     {false, true}, {false, false}, {true, true}};
    for (const Step& s : steps) {
        if (s.isFocus) {
            engine.SetApplicationFocus(s.value);
        } else {
            engine.SetApplicationPaused(s.value);
        }
    }
    EXPECT_TRUE(log.empty()) << "nothing is heard outside a frame";
    a.logsUpdate = true;
    engine.Tick(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"a blur", "a pause", "a resume", "a focus", "a update"}));
    log.clear();
    engine.Tick(FRAME);
    EXPECT_TRUE(log.empty()) << "each change is heard once";
}

}  // namespace
