#pragma once
// An on/off switch of the settings: a track with a knob that slides to the right
// for on. "IsOn" is where the knob is going; the animation speed says how fast it
// gets there (1 slides, 100 is there at once). Whenever the switch comes into
// view it jumps to the saved setting it shows.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class ButtonSwitch : public engine::Component {
public:
    // Seconds the knob takes from one end to the other at speed 1.
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float SNAP_SPEED = 100.0f;

    Constants::ButtonSwitchType buttonSwitchType = Constants::ButtonSwitchType::SOUND_ON_OFF;
    engine::Button* button = nullptr;
    engine::Image* knob = nullptr;
    engine::Text* label = nullptr;

    // Builds the switch under `parent` at `position` (canvas units).
    engine::Button& CreateWidgets(engine::Widget& parent, const char* name, engine::Vec2 position);

    void SetStatus(bool isOn, float animSpeed);
    // "IsOn" as last set.
    bool IsOn() const { return isOn_; }
    // 0 knob at the off end .. 1 at the on end.
    float KnobProgress() const { return progress_; }
    // The saved setting this switch shows.
    bool SavedState() const;

    void Update() override;

private:
    void Apply();

    bool isOn_ = false;
    float progress_ = 0.0f;
    float speed_ = SNAP_SPEED;
    bool wasVisible_ = false;
};

}  // namespace Menu
