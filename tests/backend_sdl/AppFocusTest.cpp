// The desktop backend turns the platform's window focus and background /
// foreground notifications into the engine's application events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "OffscreenStart.h"
#include "engine/core/Engine.h"

namespace {

class Heard : public engine::Component {
public:
    void OnApplicationFocus(bool hasFocus) override { log.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { log.push_back(isPaused ? "pause" : "resume"); }
    std::vector<std::string> log;
};

void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

void PushApp(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

TEST(AppFocus, WindowFocusAndForegroundNotificationsReachTheComponents) {
    engine::Engine engine;
    engine::SdlBackend backend;
    std::string error;
    ASSERT_TRUE(sdl_test::StartOffscreen(backend, engine, 320, 240, error)) << error;
    auto& heard = engine.CreateObject("Heard").AddComponent<Heard>();
    backend.RunFrame();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushApp(SDL_APP_WILLENTERBACKGROUND);
    PushApp(SDL_APP_DIDENTERBACKGROUND);
    backend.RunFrame();
    EXPECT_FALSE(engine.HasApplicationFocus());
    EXPECT_TRUE(engine.IsApplicationPaused());
    PushApp(SDL_APP_WILLENTERFOREGROUND);
    PushApp(SDL_APP_DIDENTERFOREGROUND);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend.RunFrame();
    EXPECT_EQ(heard.log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
