#include "menu/PanelCountryInfo.h"

#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/FlagSprites.h"
#include "menu/PanelHeader.h"

namespace Menu {

using Constants::CountryStatus;
using engine::Color;
using engine::Vec2;
using GameData::CountriesDataControl;
namespace W = Game::PanelWidgets;

void PanelCountryInfo::CreateWidgets(engine::Widget& parent) {
    panel = &parent.AddChild<engine::Widget>("Panel Country Info");
    panel->Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -250.0f), Vec2(760.0f, 300.0f));
    countryName = &panel->AddChild<engine::Widget>("Country Name");
    countryName->Place(Vec2(0.5f), Vec2(0.0f, 80.0f), Vec2(760.0f, 120.0f));
    imageCountryNameBackground = &W::Sheet(*countryName, "Country Name Background", Vec2(0.0f), Vec2(740.0f, 116.0f),
                                           colorCountryNameBGHero);
    imageFlag = &W::Picture(*countryName, "Image Flag", Vec2(-300.0f, 0.0f), Vec2(96.0f, 72.0f));
    TMPCountryNameCurrent = &W::Label(*countryName, "TMP Country Name Current", Vec2(40.0f, 14.0f), 44.0f);
    TMPCountryNameCurrent->Place(Vec2(0.5f), Vec2(45.0f, 16.0f), Vec2(600.0f, 60.0f));
    TMPCountryNameOld = &W::Label(*countryName, "TMP Country Name Old", Vec2(40.0f, -30.0f), 26.0f);
    TMPCountryNameOld->Place(Vec2(0.5f), Vec2(45.0f, -30.0f), Vec2(600.0f, 36.0f));
    TMPCountryNameOld->color = Color(0.85f, 0.88f, 0.92f, 1.0f);

    infoUp = &panel->AddChild<engine::Widget>("Info Up");
    infoUp->Place(Vec2(0.5f), Vec2(0.0f, -50.0f), Vec2(760.0f, 130.0f));
    W::Sheet(*infoUp, "Info Background", Vec2(0.0f), Vec2(740.0f, 126.0f));
    TMPTotalPower = &W::Label(*infoUp, "TMP Total Power", Vec2(-180.0f, 36.0f), 30.0f);
    TMPTotalPower->Place(Vec2(0.5f), Vec2(-180.0f, 36.0f), Vec2(340.0f, 40.0f));
    TMPRank = &W::Label(*infoUp, "TMP Rank", Vec2(180.0f, 36.0f), 30.0f);
    TMPRank->Place(Vec2(0.5f), Vec2(180.0f, 36.0f), Vec2(340.0f, 40.0f));
    TMPTotalPower->color = W::TITLE_COLOUR;
    TMPRank->color = W::TITLE_COLOUR;
    for (int k = 0; k < KINDS; ++k) {
        auto& icon = W::Picture(*infoUp, "Soldier Icon " + std::to_string(k),
                                Vec2(-330.0f + 66.0f * static_cast<float>(k), -22.0f), Vec2(56.0f, 56.0f));
        icon.spriteId = soldierIconSprites[static_cast<size_t>(k)];
        imageSoldierIcons[static_cast<size_t>(k)] = &icon;
        auto& count = W::Label(icon, "TMP Soldier Count", Vec2(0.0f, -34.0f), 22.0f);
        count.Place(Vec2(0.5f), Vec2(0.0f, -36.0f), Vec2(70.0f, 28.0f));
        TMPSoldierCount[static_cast<size_t>(k)] = &count;
    }

    conquerorName = &panel->AddChild<engine::Widget>("Conqueror Name");
    conquerorName->Place(Vec2(0.5f), Vec2(0.0f, -140.0f), Vec2(760.0f, 50.0f));
    W::Sheet(*conquerorName, "Conqueror Background", Vec2(0.0f), Vec2(520.0f, 46.0f),
             Color(0.30f, 0.06f, 0.06f, 0.9f));
    TMPConquerorName = &W::Label(*conquerorName, "TMP Conqueror Name", Vec2(0.0f), 28.0f);
    TMPConquerorName->Place(Vec2(0.5f), Vec2(0.0f), Vec2(500.0f, 40.0f));
    infoUp->SetActive(false);
    countryName->SetActive(false);
    conquerorName->SetActive(false);
}

void PanelCountryInfo::ShowPanelCountryInfo(bool isShow, int countryIndex, bool online) {
    selectedCountryIndex = countryIndex;
    isShowed = isShow;
    if (infoUp != nullptr) infoUp->SetActive(false);
    if (countryName != nullptr) countryName->SetActive(false);
    if (conquerorName != nullptr) conquerorName->SetActive(false);
    if (auto* header = PanelHeader::Instance()) {
        header->ShowCountryColors(!isShow);
        header->ShowButtonShowAllList(!isShow);
    }
    if (!isShow || countryIndex < 0 || countryIndex >= Constants::GameConstants::TOTAL_TARGET_COUNTRY) return;
    if (infoUp != nullptr) infoUp->SetActive(true);
    if (countryName != nullptr) countryName->SetActive(true);
    FillPowerAndSoldiers();
    ShowConquerorName(online);
    SetCountryNames(online);
}

void PanelCountryInfo::FillPowerAndSoldiers() {
    const CountriesDataControl& cdc = CountriesDataControl::Instance();
    if (TMPTotalPower != nullptr)
        TMPTotalPower->text = "Power: " + std::to_string(cdc.GetCountryData(selectedCountryIndex).TOTAL_SOLDIER);
    if (TMPRank != nullptr) TMPRank->text = "Rank: " + std::to_string(selectedCountryIndex + 1);
    const auto counts = cdc.GetSoldierCountList(selectedCountryIndex);
    int shown = 0;
    for (int k = 0; k < KINDS; ++k) {
        engine::Image* icon = imageSoldierIcons[static_cast<size_t>(k)];
        const int n = counts[static_cast<size_t>(k)];
        if (icon == nullptr) continue;
        icon->SetActive(n > 0);
        if (n <= 0) continue;
        icon->color = Color(1.0f);
        // The icons that show close up from the left.
        icon->Place(Vec2(0.5f), Vec2(-330.0f + 66.0f * static_cast<float>(shown++), -22.0f), Vec2(56.0f, 56.0f));
        if (engine::Text* t = TMPSoldierCount[static_cast<size_t>(k)]) t->text = std::to_string(n);
    }
}

void PanelCountryInfo::ShowConquerorName(bool online) {
    if (conquerorName == nullptr) return;
    conquerorName->SetActive(false);
    if (!online || !isShowed) return;
    const GameData::ConqueredData* d = CountriesDataControl::Instance().GetConqueredDataOnline(selectedCountryIndex);
    if (d == nullptr || d->CONQUERED_TIME == -1) return;
    conquerorName->SetActive(true);
    if (TMPConquerorName != nullptr) TMPConquerorName->text = d->HERO_NAME;
}

void PanelCountryInfo::SetCountryNames(bool online) {
    const CountriesDataControl& cdc = CountriesDataControl::Instance();
    const std::string name = cdc.GetCountryNameFromIndex(selectedCountryIndex, false);
    std::string current = name;
    std::string old;
    if (online) {
        const GameData::ConqueredData* d = cdc.GetConqueredDataOnline(selectedCountryIndex);
        // An arena entry names its holder's nation; one we cannot name keeps the country's own.
        const std::string holder = d != nullptr ? cdc.GetCountryNameFromIndex(d->HERO_FLAG_INDEX, true) : "";
        if (d != nullptr && d->CONQUERED_TIME != -1 && !holder.empty()) {
            current = holder;
            old = "( OLD: " + name + " )";
        }
    } else if (cdc.GetCountryStatus(selectedCountryIndex) == CountryStatus::CONQUERED) {
        current = cdc.GetCountryNameFromIndex(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, true);
        old = "( OLD: " + name + " )";
    }
    if (TMPCountryNameCurrent != nullptr) TMPCountryNameCurrent->text = current;
    if (TMPCountryNameOld != nullptr) TMPCountryNameOld->text = old;
    if (imageFlag != nullptr) imageFlag->spriteId = FlagSprites::GetSprite(current);
    if (imageCountryNameBackground != nullptr)
        imageCountryNameBackground->color = online ? colorCountryNameBGOnline : colorCountryNameBGHero;
}

void PanelCountryInfo::HideForCountriesList(bool isShow) {
    isHiddenForList = isShow;
    if (isShowed && panel != nullptr) panel->SetActive(!isShow);
}

}  // namespace Menu
