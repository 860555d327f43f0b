#pragma once
// An engine with input and UI and one canvas whose units are screen pixels
// (reference resolution = screen size), so rectangles read as pixels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace uitest {

constexpr float FRAME = 1.0f / 60.0f;

inline engine::EngineConfig Screen(int width, int height) {
    engine::EngineConfig c;
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

class UIFixture : public ::testing::Test {
protected:
    UIFixture()
        : engine(Screen(1000, 500)),
          input(engine.AddModule<engine::Input>()),
          ui(engine.AddModule<engine::UISystem>()) {
        canvasObject = &engine.CreateObject("Canvas UI");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1000.0f, 500.0f};
    }

    engine::Widget& Root() { return canvas->Root(); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(FRAME);
    }
    // Down in one frame, up in the next: the shortest tap.
    void Tap(engine::Vec2 p, int finger = 0) {
        input.FingerDown(finger, p);
        input.FingerUp(finger, p);
        Tick(2);
    }
    std::string HitName(engine::Vec2 p) const {
        engine::Widget* w = ui.Raycast(p);
        return w != nullptr ? w->Name() : "-";
    }

    engine::Engine engine;
    engine::Input& input;
    engine::UISystem& ui;
    engine::Object* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
