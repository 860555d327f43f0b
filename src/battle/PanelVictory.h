#pragma once
#include <string>

#include "battle/BattleHooks.h"
#include "data/PlayerRecords.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Game {

// Closes a won war: time, gold, the double-gold offer and the online arena,
// where the arena's verdict on the uploaded time decides what is shown.
class PanelVictory : public SceneSingleton<PanelVictory> {
public:
    void CreateWidgets(engine::Widget& parent);
    void Update() override;

    // The parameter has the same name as the member isCountryConquered and hides it in the body,
    // so reaching the member there takes this->.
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
    engine::Image* conquerorFlag = nullptr;
    engine::Text* conquerorCountryName = nullptr;
    engine::Text* conquerorHeroName = nullptr;
    engine::Text* conquerorTime = nullptr;
    engine::Widget* onlineConqueredEffect = nullptr;
    // Sending the conquest, home button disabled.
    bool isUploading = false;
    engine::Button* homeButton = nullptr;
    engine::Button* doubleGoldButton = nullptr;
    engine::Widget* victoryEffect = nullptr;

private:
    void SetOnlineInfo();
    void UploadConquest();
    void UploadFinished(const ConquestVerdict& verdict);
    void ShowLoadLine(std::string_view text);
    void ShowConqueror(std::string_view message);
    std::string_view HolderMessage() const;
    void SetHeroInfo();
    void SetGolds();
    // x2 GOLD shows only while an advertisement can be had for it.
    void RefreshDoubleGoldButton();
};

}  // namespace Game
