#pragma once
// The band at the top of the menu: the game's name (or the arena's), the leading
// nation with its held-country count online, the player's nation, the colour
// legend of the globe and the button to the online list.
#include "engine/core/Math.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelHeader : public SceneSingleton<PanelHeader> {
public:
    void CreateWidgets(engine::Widget& parent);

    engine::Widget* leaderCountry = nullptr;
    engine::Text* TMPLeaderCountry = nullptr;
    engine::Widget* heroCountry = nullptr;
    engine::Text* TMPHeroCountries = nullptr;
    engine::Widget* countryColors = nullptr;
    engine::Button* buttonShowList = nullptr;
    engine::Text* TMPGameHeader = nullptr;
    // Top and bottom colours of the header text's gradient.
    engine::Color vgHeaderOnlineTop{255 / 255.0f, 171 / 255.0f, 0.0f, 1.0f};
    engine::Color vgHeaderOnlineBottom{255 / 255.0f, 254 / 255.0f, 174 / 255.0f, 1.0f};
    engine::Color vgHeaderHeroTop{0.0f, 153 / 255.0f, 1.0f, 1.0f};
    engine::Color vgHeaderHeroBottom{138 / 255.0f, 250 / 255.0f, 1.0f, 1.0f};
    bool isGameOnline = false;

    void SetHeader(bool isGameOnline);
    void ShowCountryColors(bool isShow);
    void ShowButtonShowAllList(bool isShow);

private:
    engine::Text* headerShade_ = nullptr;
};

}  // namespace Menu
