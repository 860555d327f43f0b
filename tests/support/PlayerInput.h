#pragma once
// Plays the game the way a player does, through the engine's input only: taps and
// drags at the screen places of named widgets, keys and typed text, then frames.
// Header-only, shared by every test that drives screens.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace test_support {

class PlayerInput {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit PlayerInput(engine::Engine& engine) : engine_(engine) {}

    engine::Engine& Engine() { return engine_; }
    // How one frame runs: the engine's tick, unless a backend runs the frames
    // (a window's events and presentation come with them).
    std::function<void()> frame;

    engine::Input& In() {
        engine::Input* input = engine::Input::Of(engine_);
        if (input == nullptr) input = &engine_.AddModule<engine::Input>();
        return *input;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (frame) {
                frame();
            } else {
                engine_.Tick(FRAME_SECONDS);
            }
        }
    }
    // Runs frames until `done` holds; false (and a test failure naming `what`) after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        if (done()) return true;
        ADD_FAILURE() << "gave up after " << maxFrames << " frames waiting for " << what;
        return false;
    }

    // Runs frames until `done` holds, for an answer that comes from another thread
    // (the arena over loopback): bounded by the clock, not by frames, since a quick
    // build runs thousands of frames before a busy machine answers.
    bool RunUntilAnswered(const std::function<bool()>& done, double seconds, const std::string& what) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) {
                ADD_FAILURE() << "gave up after " << seconds << " s waiting for " << what;
                return false;
            }
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The first visible widget with this path (or, failing that, this name) on any live canvas.
    engine::Widget* Find(const std::string& pathOrName) {
        auto* ui = engine::UISystem::Of(engine_);
        if (ui == nullptr) return nullptr;
        for (engine::Canvas* canvas : ui->Canvases()) {
            engine::Widget* w = canvas->Root().Find(pathOrName);
            if (w == nullptr) w = canvas->Root().FindDeep(pathOrName);
            if (w != nullptr) return w;
        }
        return nullptr;
    }
    engine::Widget& W(const std::string& pathOrName) {
        engine::Widget* w = Find(pathOrName);
        if (w == nullptr) {
            ADD_FAILURE() << "no widget " << pathOrName;
            static engine::Widget none;
            return none;
        }
        return *w;
    }

    static engine::Vec2 Centre(engine::Widget& w) { return w.ScreenRect().Center(); }

    void TapAt(engine::Vec2 p, int finger = 0) {
        In().FingerDown(finger, p);
        Frames(1);
        In().FingerUp(finger, p);
        Frames(1);
    }
    void Tap(engine::Widget& w) { TapAt(Centre(w)); }
    void Tap(const std::string& pathOrName) { Tap(W(pathOrName)); }
    // Two quick taps within two frames.
    void DoubleTapAt(engine::Vec2 p) {
        In().FingerDown(0, p);
        In().FingerUp(0, p);
        Frames(1);
        In().FingerDown(1, p);
        In().FingerUp(1, p);
        Frames(1);
    }
    // Down, a straight drag in `steps` moves (one frame each), then up.
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 8, int finger = 0) {
        In().FingerDown(finger, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            In().FingerMove(finger, from + (to - from) * t);
            Frames(1);
        }
        In().FingerUp(finger, to);
        Frames(1);
    }
    void Drag(engine::Widget& from, engine::Widget& to) { DragTo(Centre(from), Centre(to)); }
    // A drag in pieces, to look at the screen while the finger is still down.
    void Press(engine::Vec2 p, int finger = 0) {
        In().FingerDown(finger, p);
        Frames(1);
    }
    void MoveTo(engine::Vec2 from, engine::Vec2 to, int steps = 8, int finger = 0) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            In().FingerMove(finger, from + (to - from) * t);
            Frames(1);
        }
    }
    void Release(engine::Vec2 p, int finger = 0) {
        In().FingerUp(finger, p);
        Frames(1);
    }

    void PressKey(engine::Key key) {
        In().KeyDown(key);
        Frames(1);
        In().KeyUp(key);
        Frames(1);
    }
    void Type(const std::string& text) {
        In().TypeText(text);
        Frames(1);
    }

private:
    engine::Engine& engine_;
};

}  // namespace test_support
