#include "menu/PanelSettings.h"

#include "audio/MusicControl.h"
#include "audio/SoundControl.h"
#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShowHideAnimator.h"
#include "engine/ui/Text.h"
#include "foundation/EnumTraits.h"
#include "menu/ButtonSwitch.h"
#include "menu/PanelChangeControl.h"
#include "menu/PanelMenuHome.h"

namespace Menu {

using Constants::ControlTypes;
using Constants::Qualities;
using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr Vec2 SHEET_SIZE{760.0f, 800.0f};
constexpr float LABEL_X = -180.0f;
constexpr float CONTROL_X = 170.0f;
constexpr float ROW_Y[] = {210.0f, 90.0f, -30.0f, -150.0f};

engine::Text& RowLabel(engine::Widget& sheet, const char* name, const char* text, float y) {
    auto& label = W::Label(sheet, name, Vec2(LABEL_X, y), 38.0f, text);
    label.Place(Vec2(0.5f), Vec2(LABEL_X, y), Vec2(300.0f, 60.0f));
    label.alignment = engine::TextAlign::LEFT;
    return label;
}

engine::Button& RowButton(engine::Widget& sheet, const char* name, float y) {
    auto& b = W::PushButton(sheet, name, Vec2(CONTROL_X, y), "");
    b.Place(Vec2(0.5f), Vec2(CONTROL_X, y), Vec2(300.0f, 84.0f));
    if (auto* t = W::ButtonText(b)) t->fontSize = 32.0f;
    return b;
}
}  // namespace

std::string PanelSettings::ControlTypeText(ControlTypes type) {
    switch (type) {
        case ControlTypes::SWIPE:
            return "SWIPE";
        case ControlTypes::JOYSTICK_DYNAMIC:
            return "JOYSTICK (M)";
        case ControlTypes::JOYSTICK_FIXED:
            return "JOYSTICK (F)";
    }
    return "";
}

void PanelSettings::CreateWidgets(engine::Widget& parent) {
    background = &W::Background(parent, "Panel Settings");
    engine::ShowHideSettings motion;
    motion.duration = 0.2f;
    motion.hiddenScale = Vec2(0.9f);
    anim = &background->AddAnimator(motion);
    auto& sheet = W::Sheet(*background, "Settings Sheet", Vec2(0.0f), SHEET_SIZE);
    W::Label(sheet, "Title", Vec2(0.0f, SHEET_SIZE.y * 0.5f - 70.0f), 50.0f, "SETTINGS").color = W::TITLE_COLOUR;

    RowLabel(sheet, "Label Sound", "SOUND", ROW_Y[0]);
    RowLabel(sheet, "Label Music", "MUSIC", ROW_Y[1]);
    RowLabel(sheet, "Label Controls", "CONTROLS", ROW_Y[2]);
    RowLabel(sheet, "Label Quality", "QUALITY", ROW_Y[3]);

    engine::Object& owner = GetGameObject();
    buttonSwitchSoundOnOff = &owner.AddComponent<ButtonSwitch>();
    buttonSwitchSoundOnOff->buttonSwitchType = Constants::ButtonSwitchType::SOUND_ON_OFF;
    buttonSwitchSoundOnOff->CreateWidgets(sheet, "Button Sound", Vec2(CONTROL_X, ROW_Y[0]))
        .onClick.AddListener([this] { SoundOnOff(); });
    buttonSwitchMusicOnOff = &owner.AddComponent<ButtonSwitch>();
    buttonSwitchMusicOnOff->buttonSwitchType = Constants::ButtonSwitchType::MUSIC_ON_OFF;
    buttonSwitchMusicOnOff->CreateWidgets(sheet, "Button Music", Vec2(CONTROL_X, ROW_Y[1]))
        .onClick.AddListener([this] { MusicOnOff(); });

    buttonControlType = &RowButton(sheet, "Button Control Type", ROW_Y[2]);
    TMPCurrentControlType = W::ButtonText(*buttonControlType);
    buttonControlType->onClick.AddListener([this] { ShowPanelChangeControl(); });
    buttonQuality = &RowButton(sheet, "Button Quality", ROW_Y[3]);
    TMPCurrentQuality = W::ButtonText(*buttonQuality);
    buttonQuality->onClick.AddListener([this] { ChangeQuality(); });

    buttonClose = &W::PushButton(sheet, "Button Settings Close", Vec2(0.0f), "CLOSE");
    buttonClose->Place(Vec2(0.5f), Vec2(0.0f, -SHEET_SIZE.y * 0.5f + 90.0f), Vec2(300.0f, 90.0f));
    buttonClose->onClick.AddListener([this] {
        if (auto* home = PanelMenuHome::Instance()) {
            home->ShowPanelSettings(false);
        } else {
            Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
            ShowPanelSettings(false);
        }
    });
    SetControlType();
    currentQuality = GameData::DefaultDataControl::Instance().Quality;
    SetQualityText();
}

bool PanelSettings::IsShown() const {
    return anim != nullptr && anim->IsShowing();
}

void PanelSettings::ShowPanelSettings(bool isShow) {
    if (anim == nullptr) return;
    if (isShow) {
        anim->SetBool(engine::ShowHideAnimator::IS_SHOW, true);
        SetControlType();
        currentQuality = GameData::DefaultDataControl::Instance().Quality;
        SetQualityText();
        return;
    }
    if (!anim->IsShowing()) return;
    anim->SetBool(engine::ShowHideAnimator::IS_SHOW, false);
    // Changing the quality reloads the menu: the last thing this panel does.
    GameData::DefaultDataControl::Instance().ChangeQuality(currentQuality);
}

void PanelSettings::SetControlType() {
    if (TMPCurrentControlType != nullptr)
        TMPCurrentControlType->text = ControlTypeText(GameData::DefaultDataControl::Instance().ControlType);
}

void PanelSettings::SoundOnOff() {
    auto& profile = GameData::DefaultDataControl::Instance();
    profile.SetSoundOnOff(!profile.IsSoundOn);
    Game::SoundControl::Instance().SetSound();
    if (buttonSwitchSoundOnOff != nullptr) buttonSwitchSoundOnOff->SetStatus(profile.IsSoundOn, 1.0f);
    // After the switch: turning sound off is silent.
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
}

void PanelSettings::MusicOnOff() {
    auto& profile = GameData::DefaultDataControl::Instance();
    profile.SetMusicOnOff(!profile.IsMusicOn);
    Game::MusicControl::Instance().SetMusic();
    if (buttonSwitchMusicOnOff != nullptr) buttonSwitchMusicOnOff->SetStatus(profile.IsMusicOn, 1.0f);
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
}

void PanelSettings::ShowPanelChangeControl() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (auto* chooser = PanelChangeControl::Instance()) chooser->ShowPanelChangeControl(true);
}

void PanelSettings::ChangeQuality() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    currentQuality = static_cast<Qualities>((static_cast<int>(currentQuality) + 1) % 3);
    SetQualityText();
}

void PanelSettings::SetQualityText() {
    if (TMPCurrentQuality != nullptr) TMPCurrentQuality->text = std::string(Constants::EnumName(currentQuality));
}

}  // namespace Menu
