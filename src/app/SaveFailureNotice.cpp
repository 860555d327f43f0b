#include "app/SaveFailureNotice.h"

#include "data/DataEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace karvelon {

SaveFailureNotice& SaveFailureNotice::Install(engine::Engine& engine) {
    engine::Object& object = engine.CreateObject("Save Failure Notice");
    object.AddComponent<engine::Canvas>();
    auto& notice = object.AddComponent<SaveFailureNotice>();
    engine.DontDestroyOnLoad(object);
    engine::Ref<SaveFailureNotice> ref(&notice);
    GameData::DataEvents::Current().SaveFailed = [ref](const std::string& text) {
        if (SaveFailureNotice* shown = ref.Get()) shown->Show(text);
    };
    return notice;
}

void SaveFailureNotice::Awake() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr) return;
    canvas->referenceResolution = engine::Vec2(1920.0f, 1080.0f);
    canvas->matchWidthOrHeight = 0.5f;
    // Over every scene's own panels.
    canvas->sortOrder = 1000;
    auto& band = canvas->Root().AddChild<engine::Panel>("Save Failure Band", engine::Color(0.35f, 0.05f, 0.05f, 0.85f));
    band.Place({0.5f, 1.0f}, {0.0f, -20.0f}, {1100.0f, 70.0f}, {0.5f, 1.0f});
    line_ = &band.AddChild<engine::Text>("Save Failure Line", "", 40.0f);
    line_->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 60.0f});
    line_->wrap = false;
    canvas->Root().SetActive(false);
}

void SaveFailureNotice::Show(const std::string& text) {
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr || line_ == nullptr) return;
    line_->text = text;
    canvas->Root().SetActive(true);
    secondsLeft_ = SHOW_SECONDS;
}

void SaveFailureNotice::Update() {
    if (secondsLeft_ <= 0.0f) return;
    secondsLeft_ -= GetTime().unscaledDeltaTime;
    if (secondsLeft_ > 0.0f) return;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->Root().SetActive(false);
}

}  // namespace karvelon
