#include "menu/PanelCountriesList.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/GlobeCamera.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelMenuHome.h"

namespace Menu {

using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr int TARGETS = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
constexpr float WIDTH = 820.0f;
}  // namespace

void PanelCountriesList::CreateWidgets(engine::Widget& parent) {
    panel = &W::Background(parent, "Panel Countries List");
    auto& sheet = W::Sheet(*panel, "Countries Sheet", Vec2(0.0f), Vec2(WIDTH + 40.0f, 5.7f * CountriesListItem::ROW_HEIGHT + 200.0f));
    W::Label(sheet, "Title", Vec2(0.0f, 5.7f * CountriesListItem::ROW_HEIGHT * 0.5f + 50.0f), 44.0f, "TARGET COUNTRIES").color =
        W::TITLE_COLOUR;
    auto& scroll = sheet.AddChild<engine::ScrollView>("Scroll Rect");
    scroll.Place(Vec2(0.5f), Vec2(0.0f, -10.0f), Vec2(WIDTH, showedItemOnViewport * CountriesListItem::ROW_HEIGHT));
    scroll.raycastTarget = true;
    scrollRect = &scroll;
    scroll.Content().sizeDelta = Vec2(WIDTH, CountriesListItem::ROW_HEIGHT * TARGETS);
    countriesListItems.resize(TARGETS);
    for (int i = 0; i < TARGETS; ++i) {
        CountriesListItem& item = countriesListItems[static_cast<size_t>(i)];
        item.CreateWidgets(scroll.Content(), i, WIDTH);
        item.button->onClick.AddListener([this, i] { SelectCountry(i); });
    }
    buttonClose = &W::PushButton(sheet, "Button Close", Vec2(0.0f, -(5.7f * CountriesListItem::ROW_HEIGHT * 0.5f + 50.0f)), "CLOSE");
    buttonClose->Place(Vec2(0.5f), Vec2(0.0f, -(5.7f * CountriesListItem::ROW_HEIGHT * 0.5f + 50.0f)), Vec2(260.0f, 80.0f));
    buttonClose->onClick.AddListener([this] { ButtonClose(); });
}

void PanelCountriesList::Start() {
    for (CountriesListItem& item : countriesListItems) item.SetItem();
    SetVerticalNormalizedPosition(
        ScrollPositionFor(GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX, showedItemOnViewport));
}

float PanelCountriesList::ScrollPositionFor(int current, float shown) {
    if (current < 0 || current >= TARGETS) current = TARGETS - 1;
    const float p = 1.0f - (static_cast<float>(current) - 0.5f * shown) / (static_cast<float>(TARGETS) - shown);
    return std::clamp(p, 0.0f, 1.0f);
}

float PanelCountriesList::VerticalNormalizedPosition() const {
    if (scrollRect == nullptr) return 1.0f;
    const float max = scrollRect->MaxOffset().y;
    return max <= 0.0f ? 1.0f : 1.0f - scrollRect->ContentOffset().y / max;
}

void PanelCountriesList::SetVerticalNormalizedPosition(float position) {
    if (scrollRect == nullptr) return;
    scrollRect->SetContentOffset(Vec2(0.0f, (1.0f - std::clamp(position, 0.0f, 1.0f)) * scrollRect->MaxOffset().y));
}

bool PanelCountriesList::IsShown() const {
    return panel != nullptr && panel->ActiveSelf();
}

void PanelCountriesList::ShowPanelCountriesList(bool isShow) {
    if (panel != nullptr) panel->SetActive(isShow);
    if (auto* info = PanelCountryInfo::Instance()) info->HideForCountriesList(isShow);
}

void PanelCountriesList::SelectCountry(int countryIndex) {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (auto* cam = GlobeCamera::Instance()) cam->ShowTarget(countryIndex);
    Close();
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(countryIndex);
}

void PanelCountriesList::ButtonClose() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    Close();
}

void PanelCountriesList::Close() {
    // Through the home menu, which shows itself again.
    if (auto* home = PanelMenuHome::Instance()) {
        home->ShowPanelCountriesList(false);
    } else {
        ShowPanelCountriesList(false);
    }
}

}  // namespace Menu
