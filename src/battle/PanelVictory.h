#pragma once
#include <string>

#include "data/PlayerRecords.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Game {

// Closes a won war: time, gold, the double-gold offer and the online arena
// (until the online client lands it always takes the offline path).
class PanelVictory : public SceneSingleton<PanelVictory> {
public:
    void CreateWidgets(engine::Widget& parent);
    void Update() override;

    void ShowPanelVictory(bool isCountryConquered);
    void WatchAdsForDoubleGolds();
    void GiveRevard(bool isGiveReward);

    int selectedCountryIndex = 0;
    int heroFlagIndex = 0;
    std::string currentCountryName;
    std::string heroCountryName;
    bool isCountryConquered = false;
    int heroConqueredTime = 0;
    int totalGolds = 0;
    GameData::ConqueredData conqueredData;
    bool isVictoryEffectShown = false;
    // The double-gold offer was taken: it pays once per victory.
    bool isGoldDoubled = false;

    engine::Widget* background = nullptr;
    engine::Image* countryFlag = nullptr;
    engine::Image* heroFlag = nullptr;
    engine::Text* countryNameText = nullptr;
    engine::Text* heroCountryNameText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* countryGoldText = nullptr;
    engine::Text* bonusGoldText = nullptr;
    engine::Text* totalGoldText = nullptr;
    engine::Widget* onlineLoad = nullptr;
    engine::Text* onlineLoadText = nullptr;
    engine::Widget* conqueredInfo = nullptr;
    engine::Text* conquerorMessage = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Button* doubleGoldButton = nullptr;
    engine::Widget* victoryEffect = nullptr;

private:
    void SetOnlineInfo();
    void SetHeroInfo();
    void SetGolds();
    // x2 GOLD shows only while an advertisement can be had for it.
    void RefreshDoubleGoldButton();
};

}  // namespace Game
