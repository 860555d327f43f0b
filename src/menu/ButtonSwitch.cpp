#include "menu/ButtonSwitch.h"

#include <algorithm>

#include "battle/PanelWidgets.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Menu {

using engine::Color;
using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr Vec2 TRACK_SIZE{150.0f, 64.0f};
constexpr float KNOB_SIZE = 52.0f;
constexpr float KNOB_TRAVEL = (TRACK_SIZE.x - KNOB_SIZE) * 0.5f - 6.0f;
const Color TRACK_ON{0.28f, 0.74f, 0.36f, 1.0f};
const Color TRACK_OFF{0.34f, 0.37f, 0.42f, 1.0f};
}  // namespace

engine::Button& ButtonSwitch::CreateWidgets(engine::Widget& parent, const char* name, Vec2 position) {
    auto& track = parent.AddChild<engine::Button>(name, TRACK_OFF);
    track.spriteId = W::SHEET_SPRITE;
    track.Place(Vec2(0.5f), position, TRACK_SIZE);
    track.raycastTarget = true;
    label = &track.AddChild<engine::Text>("Text", "OFF", 24.0f);
    label->Stretch();
    knob = &track.AddChild<engine::Image>("Knob", Color(0.97f, 0.97f, 0.95f, 1.0f));
    knob->spriteId = "circle";
    knob->raycastTarget = false;
    knob->Place(Vec2(0.5f), Vec2(-KNOB_TRAVEL, 0.0f), Vec2(KNOB_SIZE));
    button = &track;
    Apply();
    return track;
}

bool ButtonSwitch::SavedState() const {
    const auto& profile = GameData::DefaultDataControl::Instance();
    return buttonSwitchType == Constants::ButtonSwitchType::SOUND_ON_OFF ? profile.IsSoundOn : profile.IsMusicOn;
}

void ButtonSwitch::SetStatus(bool isOn, float animSpeed) {
    isOn_ = isOn;
    speed_ = std::max(animSpeed, 0.0f);
    if (label != nullptr) label->text = isOn ? "ON" : "OFF";
    // Fast enough to get there within the first frame: there, before anything is drawn.
    if (speed_ >= SNAP_SPEED) progress_ = isOn ? 1.0f : 0.0f;
    Apply();
}

void ButtonSwitch::Update() {
    const bool visible = button != nullptr && button->ActiveInHierarchy();
    if (visible && !wasVisible_) SetStatus(SavedState(), SNAP_SPEED);
    wasVisible_ = visible;
    if (!visible) return;
    const float goal = isOn_ ? 1.0f : 0.0f;
    if (progress_ == goal) return;
    // Real time: the settings work the same whatever the game's time scale.
    const float step = GetTime().unscaledDeltaTime * speed_ / SLIDE_SECONDS;
    progress_ = progress_ < goal ? std::min(goal, progress_ + step) : std::max(goal, progress_ - step);
    Apply();
}

void ButtonSwitch::Apply() {
    if (knob != nullptr) knob->anchoredPosition = Vec2(KNOB_TRAVEL * (progress_ * 2.0f - 1.0f), 0.0f);
    if (button != nullptr) button->color = TRACK_OFF + (TRACK_ON - TRACK_OFF) * progress_;
    if (label != nullptr) {
        // The word sits on the side the knob has left.
        label->alignment = isOn_ ? engine::TextAlign::LEFT : engine::TextAlign::RIGHT;
        label->Stretch(isOn_ ? 18.0f : 0.0f, 0.0f, isOn_ ? 0.0f : 18.0f, 0.0f);
    }
}

}  // namespace Menu
