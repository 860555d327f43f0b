#include "menu/ButtonFlagSelect.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/FlagSprites.h"
#include "menu/PanelFlagSelection.h"

namespace Menu {

using engine::Vec2;

void ButtonFlagSelect::CreateWidgets(engine::Widget& content, int index, const std::string& countryName,
                                      PanelFlagSelection& owner) {
    flagIndex = index;
    panel_ = &owner;
    auto& cell = content.AddChild<engine::Button>("Flag " + countryName, UNSELECTED_COLOUR);
    cell.spriteId = "round_rect";
    cell.raycastTarget = true;
    cell.Place(Vec2(0.0f, 1.0f), Vec2(0.0f), Vec2(WIDTH - 14.0f, HEIGHT - 14.0f), Vec2(0.0f, 1.0f));
    button = &cell;
    imageButton = &cell;

    auto& flag = cell.AddChild<engine::Image>("Flag Image");
    flag.spriteId = FlagSprites::GetSprite(countryName);
    flag.raycastTarget = false;
    flag.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -16.0f), Vec2(160.0f, 120.0f), Vec2(0.5f, 1.0f));
    imageFlag = &flag;

    auto& name = cell.AddChild<engine::Text>("Country Name", countryName, 27.0f);
    name.Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f), Vec2(WIDTH - 26.0f, 72.0f), Vec2(0.5f, 0.0f));
    name.alignment = engine::TextAlign::TOP;
    TMPCountryName = &name;

    cell.onClick.AddListener([this] { SelectFlag(); });
    UnSelect();
}

void ButtonFlagSelect::SelectFlag() {
    if (isSelected) return;
    isSelected = true;
    if (imageButton != nullptr) imageButton->color = SELECTED_COLOUR;
    if (TMPCountryName != nullptr) TMPCountryName->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    if (panel_ != nullptr) panel_->SetSelectedFlag(this, flagIndex, imageFlag != nullptr ? imageFlag->spriteId : "");
}

void ButtonFlagSelect::UnSelect() {
    isSelected = false;
    if (imageButton != nullptr) imageButton->color = UNSELECTED_COLOUR;
    if (TMPCountryName != nullptr) TMPCountryName->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace Menu
