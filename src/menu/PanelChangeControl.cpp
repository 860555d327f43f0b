#include "menu/PanelChangeControl.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/DataEvents.h"
#include "data/DefaultDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/PanelSettings.h"

namespace Menu {

using Constants::ControlTypes;
using engine::Color;
using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr Vec2 SHEET_SIZE{1020.0f, 700.0f};
constexpr Vec2 FRAME_SIZE{310.0f, 400.0f};
constexpr float FRAME_GAP = 330.0f;
const Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

void PanelChangeControl::CreateWidgets(engine::Widget& parent) {
    background = &W::Background(parent, "Panel Change Control");
    // Opaque: the settings under it would show through and blur the pictures.
    auto& sheet = W::Sheet(*background, "Change Control Sheet", Vec2(0.0f), SHEET_SIZE,
                           Color(W::SHEET_COLOUR.x, W::SHEET_COLOUR.y, W::SHEET_COLOUR.z, 1.0f));
    W::Label(sheet, "Title", Vec2(0.0f, SHEET_SIZE.y * 0.5f - 56.0f), 46.0f, "CONTROLS").color = W::TITLE_COLOUR;
    W::Label(sheet, "Hint", Vec2(0.0f, SHEET_SIZE.y * 0.5f - 106.0f), 26.0f, "TAP THE ONE YOU WANT TO PLAY WITH")
        .color = Color(0.8f, 0.84f, 0.9f, 1.0f);
    for (size_t i = 0; i < SCHEMES; ++i) {
        const auto type = static_cast<ControlTypes>(i);
        const float x = (static_cast<float>(i) - 1.0f) * FRAME_GAP;
        auto& frame = sheet.AddChild<engine::Button>("Frame " + std::string(Constants::EnumName(type)), CLEAR);
        frame.spriteId = W::SHEET_SPRITE;
        frame.Place(Vec2(0.5f), Vec2(x, -10.0f), FRAME_SIZE);
        frame.raycastTarget = true;
        frame.pressedTint = Color(0.85f, 0.85f, 0.85f, 1.0f);
        const int index = static_cast<int>(i);
        frame.onClick.AddListener([this, index] { SelectControl(index); });
        auto& picture = frame.AddChild<engine::Image>("Image");
        picture.spriteId = pictureSprites[i];
        picture.Place(Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(270.0f));
        picture.raycastTarget = false;
        auto& name = W::Label(frame, "Name", Vec2(0.0f, -152.0f), 32.0f, PanelSettings::ControlTypeText(type));
        name.Place(Vec2(0.5f), Vec2(0.0f, -152.0f), Vec2(300.0f, 50.0f));
        frames[i] = &frame;
        images[i] = &picture;
        names[i] = &name;
    }
    buttonClose = &W::PushButton(sheet, "Button Change Control Close", Vec2(0.0f), "CLOSE");
    buttonClose->Place(Vec2(0.5f), Vec2(0.0f, -SHEET_SIZE.y * 0.5f + 70.0f), Vec2(300.0f, 86.0f));
    buttonClose->onClick.AddListener([this] { Close(); });
    buttonClose->SetActive(false);
}

bool PanelChangeControl::IsShown() const {
    return background != nullptr && background->ActiveSelf();
}

void PanelChangeControl::ShowPanelChangeControl(bool isShow) {
    if (background == nullptr) return;
    background->SetActive(isShow);
    if (!isShow) return;
    savedControlType = GameData::DefaultDataControl::Instance().ControlType;
    if (buttonClose != nullptr) buttonClose->SetActive(false);
    if (isSetItems) SetItems();
}

void PanelChangeControl::SetItems() {
    const auto current = static_cast<size_t>(GameData::DefaultDataControl::Instance().ControlType);
    for (size_t i = 0; i < SCHEMES; ++i) {
        if (frames[i] != nullptr) frames[i]->color = i == current ? colorSelected : CLEAR;
        if (images[i] != nullptr) images[i]->color = i == current ? Color(1.0f) : colorDisable;
        if (names[i] != nullptr) names[i]->color = i == current ? W::BUTTON_TEXT_COLOUR : colorDisable;
    }
}

void PanelChangeControl::SelectControl(int controlIndex) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (controlIndex < 0 || controlIndex >= static_cast<int>(SCHEMES)) return;
    GameData::DefaultDataControl::Instance().SetControlType(static_cast<ControlTypes>(controlIndex));
    SetItems();
    if (buttonClose != nullptr) buttonClose->SetActive(true);
}

void PanelChangeControl::Close() {
    if (!IsShown()) return;
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (GameData::DefaultDataControl::Instance().ControlType != savedControlType) {
        if (auto& report = GameData::DataEvents::Current().SetControlType) report();
    }
    ShowPanelChangeControl(false);
    if (auto* settings = PanelSettings::Instance()) settings->SetControlType();
}

}  // namespace Menu
