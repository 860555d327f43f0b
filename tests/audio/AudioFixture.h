#pragma once
// An engine with the recording audio backend, the player's settings object and
// a way to run game code inside a frame's Update, where the game calls it.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "data/DefaultDataControl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace audio_test {

inline constexpr float FRAME = 1.0f / 60.0f;

// Runs what it is given in its next Update.
class FrameRunner : public engine::Component {
public:
    std::vector<std::function<void()>> pending;
    void Update() override {
        auto now = std::move(pending);
        pending.clear();
        for (auto& fn : now)
            fn();
    }
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : runner(engine.CreateObject("Test Runner").AddComponent<FrameRunner>()) {}

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(FRAME);
    }
    // Ticks one frame that runs fn in its Update.
    void InFrame(std::function<void()> fn) {
        runner.pending.push_back(std::move(fn));
        Tick();
    }

    engine::Engine engine{engine::EngineConfig{.seed = 7}};
    FrameRunner& runner;
};

class AudioTest : public EngineTest {
protected:
    AudioTest()
        : audio(engine.AddModule<engine::AudioSystem>(engine)),
          recorder(*audio.Recorder()),
          settings(GameData::DefaultDataControl::Instance()) {}

    engine::AudioSystem& audio;
    engine::NullAudioBackend& recorder;
    GameData::DefaultDataControl& settings;
};

}  // namespace audio_test
