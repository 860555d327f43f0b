#pragma once
// What is known about the selected country: its name (or, once conquered, the
// conqueror's nation over the old name), power, rank, soldiers by kind and, in the
// online view, the hero who holds it.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelCountryInfo : public SceneSingleton<PanelCountryInfo> {
public:
    static constexpr int KINDS = 11;
    // Sprite of each enemy kind's icon, in kind order (set before CreateWidgets).
    std::array<std::string, KINDS> soldierIconSprites;
    void CreateWidgets(engine::Widget& parent);

    engine::Widget* panel = nullptr;
    engine::Widget* infoUp = nullptr;
    engine::Widget* countryName = nullptr;
    engine::Widget* conquerorName = nullptr;
    engine::Text* TMPConquerorName = nullptr;
    std::array<engine::Image*, KINDS> imageSoldierIcons{};
    std::array<engine::Text*, KINDS> TMPSoldierCount{};
    engine::Image* imageCountryNameBackground = nullptr;
    engine::Image* imageFlag = nullptr;
    engine::Text* TMPCountryNameCurrent = nullptr;
    engine::Text* TMPCountryNameOld = nullptr;
    engine::Text* TMPTotalPower = nullptr;
    engine::Text* TMPRank = nullptr;
    engine::Color colorCountryNameBGHero{0.10f, 0.34f, 0.62f, 0.95f};
    engine::Color colorCountryNameBGOnline{0.62f, 0.16f, 0.14f, 0.95f};
    int selectedCountryIndex = -1;
    bool isShowed = false;
    bool isHiddenForList = false;

    void ShowPanelCountryInfo(bool isShow, int countryIndex, bool isGloebeStatusOnline);
    void ShowConquerorName(bool isGloebeStatusOnline);
    void SetCountryNames(bool isGlobeStatusOnline);
    void HideForCountriesList(bool isShow);

private:
    void FillPowerAndSoldiers();
};

}  // namespace Menu
