#include "menu/CountriesListItem.h"

#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/FlagSprites.h"

namespace Menu {

using Constants::CountryStatus;
using engine::Vec2;
namespace W = Game::PanelWidgets;

void CountriesListItem::CreateWidgets(engine::Widget& content, int index, float width) {
    countryIndex = index;
    auto& row = content.AddChild<engine::Button>("Countries List Item " + std::to_string(index), colorDefault);
    row.spriteId = W::SHEET_SPRITE;
    row.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -ROW_HEIGHT * (static_cast<float>(index) + 0.5f)),
              Vec2(width - 16.0f, ROW_HEIGHT - 8.0f));
    row.raycastTarget = true;
    button = &row;
    imageBackgorund = &row;
    TMPRank = &W::Label(row, "TMP Rank", Vec2(0.0f), 34.0f);
    TMPRank->Place(Vec2(0.0f, 0.5f), Vec2(50.0f, 0.0f), Vec2(80.0f, 50.0f));
    imageFlag = &W::Picture(row, "Image Flag", Vec2(0.0f), Vec2(88.0f, 66.0f));
    imageFlag->Place(Vec2(0.0f, 0.5f), Vec2(150.0f, 0.0f), Vec2(88.0f, 66.0f));
    TMPCountryName = &W::Label(row, "TMP Country Name", Vec2(0.0f), 32.0f);
    TMPCountryName->Place(Vec2(0.0f, 0.5f), Vec2(210.0f, 0.0f), Vec2(width - 420.0f, 50.0f), Vec2(0.0f, 0.5f));
    TMPCountryName->alignment = engine::TextAlign::LEFT;
    TMPTotalPower = &W::Label(row, "TMP Total Power", Vec2(0.0f), 30.0f);
    TMPTotalPower->Place(Vec2(1.0f, 0.5f), Vec2(-90.0f, 0.0f), Vec2(150.0f, 50.0f));
    TMPTotalPower->color = W::TITLE_COLOUR;
}

void CountriesListItem::SetItem() {
    const auto& cdc = GameData::CountriesDataControl::Instance();
    countryName = cdc.GetCountryNameFromIndex(countryIndex, false);
    if (TMPRank != nullptr) TMPRank->text = std::to_string(countryIndex + 1);
    if (TMPCountryName != nullptr) TMPCountryName->text = countryName;
    if (imageFlag != nullptr) imageFlag->spriteId = FlagSprites::GetSprite(countryName);
    if (TMPTotalPower != nullptr) TMPTotalPower->text = std::to_string(cdc.GetCountryData(countryIndex).TOTAL_SOLDIER);
    if (imageBackgorund == nullptr) return;
    const CountryStatus status = cdc.GetCountryStatus(countryIndex);
    if (status == CountryStatus::CURRENT) imageBackgorund->color = colorCurrentCountry;
    if (status == CountryStatus::CONQUERED) imageBackgorund->color = colorConqueredCountry;
}

}  // namespace Menu
