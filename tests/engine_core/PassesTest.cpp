// The frame passes skip components whose Update, FixedUpdate or LateUpdate is
// the empty default, and run the rest in creation order. These cases mix kinds
// of components and destroy and create them between and during frames, where a
// pass that lost track of a component would skip it or run it out of order.
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "engine/core/Engine.h"

using engine::Engine;
using engine::Object;
using enginetest::Journal;
using enginetest::Recorder;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// Overrides Update alone.
class UpdateOnly : public engine::Component {
public:
    UpdateOnly(Journal& j, std::string tag) : journal(j), name(std::move(tag)) {}
    void Update() override {
        journal.Add(name + ":Update");
        if (onUpdate) onUpdate();
    }
    Journal& journal;
    std::string name;
    std::function<void()> onUpdate;
};

// Overrides LateUpdate alone.
class LateOnly : public engine::Component {
public:
    LateOnly(Journal& j, std::string tag) : journal(j), name(std::move(tag)) {}
    void LateUpdate() override { journal.Add(name + ":LateUpdate"); }
    Journal& journal;
    std::string name;
};

// Overrides no pass at all.
class Quiet : public engine::Component {};

class PassesTest : public ::testing::Test {
protected:
    PassesTest() { engine.GetTime().fixedDeltaTime = FRAME; }  // one fixed step per frame

    std::vector<std::string> Frame() {
        journal.lines.clear();
        engine.Tick(FRAME);
        std::vector<std::string> out;
        // Drop the frame numbers: the order is what is checked.
        for (const std::string& l : journal.lines)
            out.push_back(l.substr(0, l.find('@')));
        return out;
    }
    template <class T, class... Args>
    T& Add(const std::string& objectName, Args&&... args) {
        return engine.CreateObject(objectName).AddComponent<T>(std::forward<Args>(args)...);
    }

    Journal journal;
    Engine engine;
};

}  // namespace

TEST_F(PassesTest, MixedKindsRunInCreationOrderEveryFrame) {
    Add<Recorder>("a", journal, "a");
    Add<UpdateOnly>("b", journal, "b");
    Add<Quiet>("c");
    Add<LateOnly>("d", journal, "d");
    Add<Recorder>("e", journal, "e");
    const std::vector<std::string> steady = {
        "a:FixedUpdate", "e:FixedUpdate", "a:Update",     "b:Update",
        "e:Update",      "a:LateUpdate",  "d:LateUpdate", "e:LateUpdate",
    };
    std::vector<std::string> first = Frame();
    EXPECT_EQ(std::vector<std::string>(first.begin() + 2, first.end()), steady);  // after both Starts
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(Frame(), steady) << "frame " << f;
}

TEST_F(PassesTest, ComponentsKeepTheirPassesAcrossDestroysAndLateArrivals) {
    Quiet& quiet = Add<Quiet>("quiet");
    std::vector<Recorder*> r;
    for (const char* n : {"r0", "r1", "r2", "r3"})
        r.push_back(&Add<Recorder>(n, journal, n));
    Add<Quiet>("quiet too");
    Frame();
    Frame();
    // Gone at once (outside a frame): the survivors move up in the engine's list.
    engine.Destroy(&quiet.GetGameObject());
    engine.Destroy(r[2]);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"r0:FixedUpdate", "r1:FixedUpdate", "r3:FixedUpdate",
                                                 "r0:Update", "r1:Update", "r3:Update", "r0:LateUpdate",
                                                 "r1:LateUpdate", "r3:LateUpdate"}));
    Add<Recorder>("late", journal, "late");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"late:Start", "r0:FixedUpdate", "r1:FixedUpdate",
                                                 "r3:FixedUpdate", "late:FixedUpdate", "r0:Update",
                                                 "r1:Update", "r3:Update", "late:Update", "r0:LateUpdate",
                                                 "r1:LateUpdate", "r3:LateUpdate", "late:LateUpdate"}));
    // Destroyed during a frame: gone from the next one; then one more arrival.
    r[3]->Invoke("cull", 0.0f, [&] {
        engine.Destroy(r[0]);
        engine.Destroy(&r[1]->GetGameObject());
    });
    Frame();
    Add<LateOnly>("tail", journal, "tail");
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"r3:FixedUpdate", "late:FixedUpdate", "r3:Update", "late:Update",
                                        "r3:LateUpdate", "late:LateUpdate", "tail:LateUpdate"}));
}

TEST_F(PassesTest, ChangesDuringAPassApplyAtTheCallOrTheNextFrame) {
    UpdateOnly& first = Add<UpdateOnly>("first", journal, "first");
    Recorder& second = Add<Recorder>("second", journal, "second");
    Frame();
    // A component disabled by one earlier in the pass misses the rest of the frame.
    first.onUpdate = [&] { second.SetEnabled(false); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"second:FixedUpdate", "first:Update", "second:OnDisable"}));
    // One created during a pass starts and runs from the next frame.
    first.onUpdate = [&] {
        Add<Recorder>("born", journal, "born");
        first.onUpdate = nullptr;
    };
    second.SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"second:FixedUpdate", "first:Update", "born:Awake",
                                                 "born:OnEnable", "second:Update", "second:LateUpdate"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"born:Start", "second:FixedUpdate", "born:FixedUpdate",
                                                 "first:Update", "second:Update", "born:Update",
                                                 "second:LateUpdate", "born:LateUpdate"}));
}

TEST_F(PassesTest, ComponentOnAnInactiveObjectJoinsThePassesWhenActivated) {
    Object& o = engine.CreateObject("sleeper");
    o.SetActive(false);
    o.AddComponent<Recorder>(journal, "s");
    Add<Recorder>("awake", journal, "w");
    Frame();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"w:FixedUpdate", "w:Update", "w:LateUpdate"}));
    o.SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"s:Start", "s:FixedUpdate", "w:FixedUpdate", "s:Update",
                                                 "w:Update", "s:LateUpdate", "w:LateUpdate"}));
    o.SetActive(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"w:FixedUpdate", "w:Update", "w:LateUpdate"}));
}
