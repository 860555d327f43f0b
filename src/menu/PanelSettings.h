#pragma once
// The player's settings over the home menu: sound and music switches, the
// control scheme (opens the chooser) and the drawing quality. Sound, music and
// the scheme are saved as they change; the quality is picked in the panel and
// applied and saved when the panel closes.
#include <string>

#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class ShowHideAnimator;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class ButtonSwitch;

class PanelSettings : public SceneSingleton<PanelSettings> {
public:
    void CreateWidgets(engine::Widget& parent);

    engine::Widget* background = nullptr;
    ButtonSwitch* buttonSwitchSoundOnOff = nullptr;
    ButtonSwitch* buttonSwitchMusicOnOff = nullptr;
    engine::Button* buttonControlType = nullptr;
    engine::Button* buttonQuality = nullptr;
    engine::Button* buttonClose = nullptr;
    engine::Text* TMPCurrentControlType = nullptr;
    engine::Text* TMPCurrentQuality = nullptr;
    engine::ShowHideAnimator* anim = nullptr;
    // The level being picked; saved only when the panel closes.
    Constants::Qualities currentQuality = Constants::Qualities::MEDIUM;

    void ShowPanelSettings(bool isShow);
    bool IsShown() const;
    // The scheme's name on the controls button.
    void SetControlType();
    void SoundOnOff();
    void MusicOnOff();
    void ShowPanelChangeControl();
    void ChangeQuality();

    // "SWIPE", "JOYSTICK (M)", "JOYSTICK (F)".
    static std::string ControlTypeText(Constants::ControlTypes type);

private:
    void SetQualityText();
};

}  // namespace Menu
