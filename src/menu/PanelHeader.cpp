#include "menu/PanelHeader.h"

#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/GlobeControl.h"
#include "menu/PanelCountryInfo.h"
#include "menu/PanelMenuHome.h"

namespace Menu {

using engine::Color;
using engine::Vec2;
namespace W = Game::PanelWidgets;

void PanelHeader::CreateWidgets(engine::Widget& parent) {
    auto& band = parent.AddChild<engine::Widget>("Panel Header");
    band.Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -70.0f), Vec2(1000.0f, 140.0f));
    // Two copies of the title: the lower colour whole, the upper colour over its top
    // half, for the two-tone look of the header.
    headerShade_ = &W::Label(band, "TMP Game Header Shade", Vec2(0.0f, 28.0f), 50.0f, "KARVELON");
    headerShade_->Place(Vec2(0.5f), Vec2(0.0f, 28.0f), Vec2(1000.0f, 80.0f));
    auto& clip = band.AddChild<engine::Widget>("Header Top Half");
    clip.Place(Vec2(0.5f), Vec2(0.0f, 49.0f), Vec2(1000.0f, 40.0f));
    clip.clipChildren = true;
    TMPGameHeader = &W::Label(clip, "TMP Game Header", Vec2(0.0f, -21.0f), 50.0f, "KARVELON");
    TMPGameHeader->Place(Vec2(0.5f), Vec2(0.0f, -21.0f), Vec2(1000.0f, 80.0f));
    leaderCountry = &band.AddChild<engine::Widget>("Leader Country");
    leaderCountry->Place(Vec2(0.5f), Vec2(-230.0f, -32.0f), Vec2(440.0f, 44.0f));
    TMPLeaderCountry = &W::Label(*leaderCountry, "TMP Leader Country", Vec2(0.0f), 30.0f);
    TMPLeaderCountry->color = Color(1.0f, 0.55f, 0.5f, 1.0f);
    heroCountry = &band.AddChild<engine::Widget>("Hero Country");
    heroCountry->Place(Vec2(0.5f), Vec2(230.0f, -32.0f), Vec2(440.0f, 44.0f));
    TMPHeroCountries = &W::Label(*heroCountry, "TMP Hero Countries", Vec2(0.0f), 30.0f);
    TMPHeroCountries->color = Color(0.55f, 0.8f, 1.0f, 1.0f);

    countryColors = &parent.AddChild<engine::Widget>("Country Colors");
    countryColors->Place(Vec2(0.0f, 0.0f), Vec2(150.0f, 250.0f), Vec2(260.0f, 150.0f));
    const GlobeControl defaults;
    const std::pair<const char*, Color> legend[] = {{"YOUR NATION", defaults.matHeroConqueredCountries},
                                                    {"OTHER NATIONS", defaults.matOnlineConqueredCountries},
                                                    {"LEADER", defaults.matLeaderConqueredCountries}};
    for (int i = 0; i < 3; ++i) {
        const float y = 45.0f - 45.0f * static_cast<float>(i);
        auto& swatch = countryColors->AddChild<engine::Image>(std::string("Swatch ") + legend[i].first, legend[i].second);
        swatch.spriteId = W::SHEET_SPRITE;
        swatch.Place(Vec2(0.5f), Vec2(-105.0f, y), Vec2(34.0f, 26.0f));
        auto& t = W::Label(*countryColors, std::string("Legend ") + legend[i].first, Vec2(25.0f, y), 24.0f, legend[i].first);
        t.Place(Vec2(0.5f), Vec2(25.0f, y), Vec2(210.0f, 36.0f));
        t.alignment = engine::TextAlign::LEFT;
    }
    buttonShowList = &W::PushButton(parent, "Button Show List", Vec2(0.0f), "ARENA LIST");
    buttonShowList->Place(Vec2(1.0f, 1.0f), Vec2(-150.0f, -190.0f), Vec2(250.0f, 70.0f));
    if (auto* t = W::ButtonText(*buttonShowList)) t->fontSize = 28.0f;
    buttonShowList->onClick.AddListener([] {
        if (auto* home = PanelMenuHome::Instance()) home->ShowPanelOnlineList(true);
    });
    SetHeader(false);
}

void PanelHeader::SetHeader(bool online) {
    isGameOnline = online;
    const auto& cdc = GameData::CountriesDataControl::Instance();
    const std::string title = online ? "WORLD ARENA ONLINE" : "KARVELON";
    if (TMPGameHeader != nullptr) {
        TMPGameHeader->text = title;
        TMPGameHeader->color = online ? vgHeaderOnlineTop : vgHeaderHeroTop;
    }
    if (headerShade_ != nullptr) {
        headerShade_->text = title;
        headerShade_->color = online ? vgHeaderOnlineBottom : vgHeaderHeroBottom;
    }
    if (leaderCountry != nullptr) {
        const bool show = online && !cdc.LeaderCountryOnline.empty();
        leaderCountry->SetActive(show);
        if (show && TMPLeaderCountry != nullptr)
            TMPLeaderCountry->text = cdc.LeaderCountryOnline + " (" + std::to_string(cdc.LeaderCountryConqueredCount) + ")";
    }
    const int flag = GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX;
    if (TMPHeroCountries != nullptr) TMPHeroCountries->text = cdc.GetCountryNameFromIndex(flag, true);
    if (heroCountry != nullptr) heroCountry->SetActive(!(online && flag == cdc.LeaderCountryIndexOnline));
    // Legend and list button stand aside while a country's info is up.
    const PanelCountryInfo* info = PanelCountryInfo::Instance();
    const bool infoShown = info != nullptr && info->isShowed;
    ShowButtonShowAllList(online && !infoShown);
    ShowCountryColors(!infoShown);
}

void PanelHeader::ShowCountryColors(bool isShow) {
    if (countryColors != nullptr) countryColors->SetActive(isShow && isGameOnline);
}

void PanelHeader::ShowButtonShowAllList(bool isShow) {
    if (buttonShowList != nullptr) buttonShowList->SetActive(isShow && isGameOnline);
}

}  // namespace Menu
