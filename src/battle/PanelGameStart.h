#pragma once
#include <array>
#include <string>

#include "data/PlayerRecords.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Game {

// The start screen: introduces the war (who holds the country online, its
// rank, power and soldiers) and starts it.
class PanelGameStart : public SceneSingleton<PanelGameStart> {
public:
    // Sizes both soldier arrays and bounds their loops. A new enemy kind needs a larger value here
    // and a new row layout in CreateWidgets, which wraps after 11.
    static constexpr size_t SOLDIER_KINDS = 11;

    void CreateWidgets(engine::Widget& parent);

    void ShowStartScreen();
    void LoadCountryInfos();
    void ButtonStart();
    void ButtonExit();
    // Hides the background, and with it every widget of the panel, since all are built beneath it.
    void Hide();

    engine::Widget* background = nullptr;
    engine::Widget* worldArenaScreen = nullptr;
    engine::Widget* conquerorHeroScreen = nullptr;
    engine::Widget* firstBattleScreen = nullptr;
    engine::Widget* conqueredInfo = nullptr;
    engine::Widget* notConquered = nullptr;
    engine::Widget* onlineLoadFailed = nullptr;
    engine::Text* conquerorCountryName = nullptr;
    engine::Text* conquerorHeroName = nullptr;
    engine::Text* conquerorTime = nullptr;
    engine::Image* conquerorFlag = nullptr;
    engine::Text* conqueredText = nullptr;
    engine::Text* countryNameText = nullptr;
    engine::Text* countryNameText2 = nullptr;
    engine::Text* rankText = nullptr;
    engine::Text* powerText = nullptr;
    engine::Text* startButtonText = nullptr;
    engine::Image* countryFlag = nullptr;
    // Indexed by the enemy type's value, in step with soldierIconCounts.
    std::array<engine::Image*, SOLDIER_KINDS> soldierIcons{};
    std::array<engine::Text*, SOLDIER_KINDS> soldierIconCounts{};
    engine::Widget* soldierIconLine1 = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* exitButton = nullptr;
    // The pause panel's exit, disabled in the first battle.
    engine::Button* pauseExitButton = nullptr;
    engine::Color colorConqueredText{0.3f, 0.9f, 0.3f, 1.0f};
    engine::Color colorNotConqueredText{0.95f, 0.3f, 0.25f, 1.0f};

    // Held by value, so it does not depend on how long the online record lives.
    GameData::ConqueredData conqueredData;
    int selectedCountryIndex = 0;
    int currentCountryIndex = 0;
    // Looks up the hero's own country name, which labels a conquered country.
    int heroFlagIndex = 0;
    Constants::CountryStatus countryStatus = Constants::CountryStatus::LOCKED;
    std::string countryName;

private:
    // Flag and name side by side, centred together, the name never under the flag.
    void PlaceFlagAndName();
    void SetSoldierIcons(int countryIndex, bool isFirstBattle);
};

}  // namespace Game
