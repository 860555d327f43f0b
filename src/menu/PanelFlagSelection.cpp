#include "menu/PanelFlagSelection.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/DataEvents.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menu/SplashControl.h"

namespace Menu {

using engine::Color;
using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr float SIDE_MARGIN = 30.0f;
constexpr float TOP_BAND = 250.0f;
constexpr float BOTTOM_BAND = 190.0f;

void Click() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
}
}  // namespace

int PanelFlagSelection::ColumnsFor(float width) {
    return std::max(2, static_cast<int>((width - 2.0f * SIDE_MARGIN) / ButtonFlagSelect::WIDTH));
}

void PanelFlagSelection::CreateWidgets(engine::Widget& root, const std::vector<std::string>& countryNames) {
    names_ = countryNames;
    auto& flags = root.AddChild<engine::Widget>("Background Flags");
    flags.Stretch();
    backgroundFlags = &flags;
    auto& title = flags.AddChild<engine::Text>("Title", "CHOOSE YOUR NATION", 64.0f);
    title.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -50.0f), Vec2(1000.0f, 90.0f), Vec2(0.5f, 1.0f));
    title.color = W::TITLE_COLOUR;
    title.wrap = false;
    auto& hint = flags.AddChild<engine::Text>("Hint", "Your hero fights under this flag", 34.0f);
    hint.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -150.0f), Vec2(1000.0f, 50.0f), Vec2(0.5f, 1.0f));
    hint.color = Color(0.85f, 0.88f, 0.92f, 1.0f);

    auto& sheet = flags.AddChild<engine::Image>("Flags Sheet", W::SHEET_COLOUR);
    sheet.spriteId = W::SHEET_SPRITE;
    sheet.raycastTarget = false;
    sheet.Stretch(SIDE_MARGIN * 0.5f, BOTTOM_BAND - 20.0f, SIDE_MARGIN * 0.5f, TOP_BAND - 20.0f);
    auto& scroll = flags.AddChild<engine::ScrollView>("Scroll Flags");
    scroll.Stretch(SIDE_MARGIN, BOTTOM_BAND, SIDE_MARGIN, TOP_BAND);
    scroll.raycastTarget = true;
    scrollFlags = &scroll;
    buttonFlagSelects.clear();
    for (size_t i = 0; i < names_.size(); ++i) {
        auto cell = std::make_unique<ButtonFlagSelect>();
        cell->CreateWidgets(scroll.Content(), static_cast<int>(i), names_[i], *this);
        buttonFlagSelects.push_back(std::move(cell));
    }

    auto& select = W::PushButton(root, "Button Select", Vec2(0.0f), "SELECT");
    select.Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 50.0f), Vec2(420.0f, 100.0f), Vec2(0.5f, 0.0f));
    select.onClick.AddListener([this] { Select(); });
    select.SetActive(false);
    buttonSelect = &select;

    auto& confirm = root.AddChild<engine::Image>("Background Selection Confirm", Color(0.01f, 0.02f, 0.03f, 0.55f));
    confirm.Stretch();
    confirm.raycastTarget = true;
    confirm.SetActive(false);
    backgroundSelectionConfirm = &confirm;
    auto& card = W::Sheet(confirm, "Confirm Sheet", Vec2(0.0f), Vec2(900.0f, 900.0f));
    auto& question = W::Label(card, "Question", Vec2(0.0f, 360.0f), 46.0f, "YOUR HOME NATION?");
    question.color = W::TITLE_COLOUR;
    auto& big = W::Picture(card, "Image Selected Flag", Vec2(0.0f, 90.0f), Vec2(480.0f, 360.0f));
    big.raycastTarget = false;
    imageSelectedFlag = &big;
    auto& name = W::Label(card, "Selected Country Name", Vec2(0.0f, -170.0f), 56.0f);
    name.sizeDelta = Vec2(860.0f, 140.0f);
    TMPSelectedCountryName = &name;
    auto& cancel = W::PushButton(card, "Button Cancel", Vec2(-210.0f, -340.0f), "CANCEL");
    cancel.sizeDelta = Vec2(360.0f, 100.0f);
    cancel.color = Color(0.62f, 0.64f, 0.68f, 1.0f);
    cancel.onClick.AddListener([this] { ConfirmCancel(); });
    buttonConfirmCancel = &cancel;
    auto& ok = W::PushButton(card, "Button Ok", Vec2(210.0f, -340.0f), "OK");
    ok.sizeDelta = Vec2(360.0f, 100.0f);
    ok.onClick.AddListener([this] { ConfirmOk(); });
    buttonConfirmOk = &ok;
}

void PanelFlagSelection::Start() {
    Arrange();
}

void PanelFlagSelection::LateUpdate() {
    Arrange();
}

void PanelFlagSelection::Arrange() {
    const auto* canvas = GetComponent<engine::Canvas>();
    if (canvas == nullptr || scrollFlags == nullptr) return;
    const Vec2 size = canvas->Size();
    if (size == arrangedFor_) return;
    arrangedFor_ = size;
    const float width = size.x - 2.0f * SIDE_MARGIN;
    const int columns = ColumnsFor(size.x);
    const int rows = (static_cast<int>(buttonFlagSelects.size()) + columns - 1) / columns;
    const float left = std::max(0.0f, (width - static_cast<float>(columns) * ButtonFlagSelect::WIDTH) * 0.5f) + 7.0f;
    scrollFlags->Content().sizeDelta = Vec2(width, static_cast<float>(rows) * ButtonFlagSelect::HEIGHT + 14.0f);
    for (size_t i = 0; i < buttonFlagSelects.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        buttonFlagSelects[i]->button->anchoredPosition =
            Vec2(left + static_cast<float>(column) * ButtonFlagSelect::WIDTH,
                 -7.0f - static_cast<float>(row) * ButtonFlagSelect::HEIGHT);
    }
    // A new shape keeps the scroll inside the new bounds.
    scrollFlags->SetContentOffset(scrollFlags->ContentOffset());
}

void PanelFlagSelection::SetSelectedFlag(ButtonFlagSelect* button, int flagIndex, const std::string& flagSprite) {
    Click();
    if (selectedButtonFlagSelect != nullptr && selectedButtonFlagSelect != button) selectedButtonFlagSelect->UnSelect();
    selectedButtonFlagSelect = button;
    selectedFlagIndex = flagIndex;
    spSelectedFlag = flagSprite;
    if (buttonSelect != nullptr) buttonSelect->SetActive(true);
}

void PanelFlagSelection::Select() {
    Click();
    if (selectedFlagIndex < 0 || selectedFlagIndex >= static_cast<int>(names_.size())) return;
    backgroundFlags->SetActive(false);
    buttonSelect->SetActive(false);
    imageSelectedFlag->spriteId = spSelectedFlag;
    TMPSelectedCountryName->text = names_[static_cast<size_t>(selectedFlagIndex)];
    backgroundSelectionConfirm->SetActive(true);
}

void PanelFlagSelection::ConfirmCancel() {
    Click();
    backgroundSelectionConfirm->SetActive(false);
    backgroundFlags->SetActive(true);
    buttonSelect->SetActive(true);
}

void PanelFlagSelection::ConfirmOk() {
    // One choice however often OK is tapped before the scene changes.
    if (isLoading_ || selectedFlagIndex < 0) return;
    isLoading_ = true;
    Click();
    GameData::HeroDataControl::Instance().SetSelectedFlagIndex(selectedFlagIndex);
    if (const auto& report = GameData::DataEvents::Current().SelectedPlayerFlagCountry) report(selectedFlagIndex);
    // The splash's own rule: a player who has not won the first battle never lands on the menu.
    SplashControl::LoadNextScene(GetEngine());
}

}  // namespace Menu
