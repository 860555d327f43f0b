#include "app/ScriptedTaps.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace karvelon {

namespace {

constexpr int FINGER = 7;

engine::Widget* FindShown(engine::Engine& engine, const std::string& name) {
    auto* ui = engine::UISystem::Of(engine);
    if (ui == nullptr) return nullptr;
    for (engine::Canvas* canvas : ui->Canvases()) {
        engine::Widget* w = canvas->Root().Find(name);
        if (w == nullptr) w = canvas->Root().FindDeep(name);
        if (w != nullptr && w->ActiveInHierarchy()) return w;
    }
    return nullptr;
}

}  // namespace

void ScriptedTaps::Update() {
    engine::Input* input = engine::Input::Of(GetEngine());
    if (input == nullptr) return;
    if (down_) {
        input->FingerUp(FINGER, lastPoint_);
        down_ = false;
        wait_ = WAIT_FRAMES;
        return;
    }
    if (next_ >= names.size() || --wait_ > 0) return;
    engine::Widget* w = FindShown(GetEngine(), names[next_]);
    if (w == nullptr) {
        if (++waited_ < GIVE_UP_FRAMES) return;
        engine::Log::Warning("--tap: no widget '" + names[next_] + "' in view; passed over");
        ++next_;
        waited_ = 0;
        return;
    }
    lastPoint_ = w->ScreenRect().Center();
    input->FingerDown(FINGER, lastPoint_);
    down_ = true;
    waited_ = 0;
    ++next_;
}

}  // namespace karvelon
