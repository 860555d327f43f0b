#include "battle/PanelGameStart.h"

#include <algorithm>

#include "battle/BattleHooks.h"
#include "battle/GameControl.h"
#include "battle/PanelPause.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace Game {

using engine::Vec2;

namespace {
constexpr float NAME_FONT_SIZE = 60.0f;
constexpr float FLAG_WIDTH = 120.0f;
constexpr float FLAG_GAP = 24.0f;
// Room for the name beside the flag on the sheet.
constexpr float NAME_ROOM = 740.0f;
// A generous guess of a glyph's width in ems: long names shrink a little early.
constexpr float GLYPH_EMS = 0.62f;
}  // namespace

void PanelGameStart::CreateWidgets(engine::Widget& parent) {
    using namespace PanelWidgets;
    background = &Background(parent, "Panel Game Start");
    Sheet(*background, "Sheet", Vec2(0.0f, 20.0f), Vec2(1000.0f, 1000.0f));
    worldArenaScreen = &background->AddChild<engine::Widget>("World Arena");
    worldArenaScreen->Stretch();
    conqueredInfo = &worldArenaScreen->AddChild<engine::Widget>("Conquered Info");
    conqueredInfo->Stretch();
    conquerorCountryName = &Label(*conqueredInfo, "Conqueror Country", Vec2(0.0f, 420.0f));
    conquerorHeroName = &Label(*conqueredInfo, "Conqueror Hero", Vec2(0.0f, 370.0f));
    conquerorTime = &Label(*conqueredInfo, "Conqueror Time", Vec2(0.0f, 320.0f));
    conquerorFlag = &Picture(*conqueredInfo, "Conqueror Flag", Vec2(-300.0f, 370.0f), Vec2(120.0f, 80.0f));
    notConquered =
        &Label(*worldArenaScreen, "Not Conquered", Vec2(0.0f, 370.0f), 36.0f, "NOBODY HOLDS THIS LAND");
    onlineLoadFailed = &Label(*worldArenaScreen, "Online Load Failed", Vec2(0.0f, 370.0f), 36.0f,
                              std::string(Constants::Messages::ONLINE_LOAD_FAILED));
    conquerorHeroScreen = &background->AddChild<engine::Widget>("Conqueror Hero Screen");
    conquerorHeroScreen->Stretch();
    conqueredText = &Label(*conquerorHeroScreen, "Conquered Text", Vec2(0.0f, 240.0f), 44.0f);
    countryNameText = &Label(*conquerorHeroScreen, "Country Name", Vec2(0.0f, 180.0f), 60.0f);
    countryNameText->color = TITLE_COLOUR;
    countryNameText->wrap = false;
    countryNameText->alignment = engine::TextAlign::LEFT;
    countryNameText->sizeDelta.x = NAME_ROOM;
    countryNameText2 = &Label(*conquerorHeroScreen, "Country Name 2", Vec2(0.0f, 130.0f), 32.0f);
    countryFlag = &Picture(*conquerorHeroScreen, "Country Flag", Vec2(-320.0f, 180.0f), Vec2(120.0f, 80.0f));
    countryFlag->color = engine::Color(0.85f, 0.85f, 0.8f, 1.0f);
    rankText = &Label(*conquerorHeroScreen, "Rank", Vec2(-150.0f, 70.0f), 32.0f);
    powerText = &Label(*conquerorHeroScreen, "Power", Vec2(150.0f, 70.0f), 32.0f);
    engine::Text& firstBattle =
        Label(*background, "First Battle Screen", Vec2(0.0f, 240.0f), 60.0f, "YOUR FIRST BATTLE");
    firstBattle.color = TITLE_COLOUR;
    firstBattleScreen = &firstBattle;
    engine::Widget& icons = background->AddChild<engine::Widget>("Soldier Icons");
    icons.Place(Vec2(0.5f), Vec2(0.0f, -40.0f), Vec2(900.0f, 200.0f));
    for (size_t i = 0; i < SOLDIER_KINDS; ++i) {
        float x = -400.0f + 80.0f * static_cast<float>(i % 11);
        auto kind = static_cast<Constants::EnemyTypes>(i);
        soldierIcons[i] =
            &Picture(icons, std::string(Constants::EnumName(kind)), Vec2(x, 30.0f), Vec2(64.0f, 64.0f));
        // Busts the battle's look draws in each kind's colours.
        soldierIcons[i]->spriteId = "soldier/" + std::string(Constants::EnumName(kind));
        soldierIcons[i]->color = engine::Color(1.0f);
        soldierIcons[i]->raycastTarget = false;
        soldierIconCounts[i] = &Label(*soldierIcons[i], "Count", Vec2(0.0f, -54.0f), 30.0f);
    }
    engine::Image& line = Picture(icons, "Line 1", Vec2(0.0f, -40.0f), Vec2(880.0f, 4.0f));
    line.color = engine::Color(1.0f, 1.0f, 1.0f, 0.35f);
    soldierIconLine1 = &line;
    startButton = &PushButton(*background, "Start", Vec2(0.0f, -260.0f), "");
    // The longest label of all ("START THE BATTLE!") fits on one line.
    startButton->sizeDelta = Vec2(560.0f, 110.0f);
    startButton->onClick.AddListener([this] { ButtonStart(); });
    startButtonText = ButtonText(*startButton);
    exitButton = &PushButton(*background, "Exit", Vec2(0.0f, -380.0f), "EXIT");
    exitButton->onClick.AddListener([this] { ButtonExit(); });
    if (pauseExitButton == nullptr) {
        if (PanelPause* pause = PanelPause::Instance()) pauseExitButton = pause->exitButton;
    }
}

void PanelGameStart::ShowStartScreen() {
    if (background != nullptr) background->SetActive(true);
    // The war has not begun: nothing to pause, so no pause button that looks live.
    if (PanelPause* pause = PanelPause::Instance(); pause != nullptr && pause->pauseButton != nullptr)
        pause->pauseButton->SetActive(false);
    LoadCountryInfos();
}

void PanelGameStart::Hide() {
    if (background != nullptr) background->SetActive(false);
    if (PanelPause* pause = PanelPause::Instance(); pause != nullptr && pause->pauseButton != nullptr)
        pause->pauseButton->SetActive(true);
}

void PanelGameStart::LoadCountryInfos() {
    auto& countries = GameData::CountriesDataControl::Instance();
    const auto& hero = GameData::HeroDataControl::Instance();
    selectedCountryIndex = hero.SELECTED_COUNTRY_INDEX;
    currentCountryIndex = hero.HERO_DATA.CURRENT_COUNTRY_INDEX;
    heroFlagIndex = hero.HERO_DATA.PLAYER_FLAG_INDEX;

    if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) {
        worldArenaScreen->SetActive(false);
        conquerorHeroScreen->SetActive(false);
        firstBattleScreen->SetActive(true);
        exitButton->SetActive(false);
        if (pauseExitButton != nullptr) pauseExitButton->interactable = false;
        startButtonText->text = "START THE BATTLE!";
        SetSoldierIcons(Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1, true);
        return;
    }
    worldArenaScreen->SetActive(true);
    conquerorHeroScreen->SetActive(true);
    firstBattleScreen->SetActive(false);
    exitButton->SetActive(true);
    if (pauseExitButton != nullptr) pauseExitButton->interactable = true;
    countryStatus = countries.GetCountryStatus(selectedCountryIndex);

    // Online part.
    const bool online =
        !Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableOnline && BattleHooks::IsOnlineDataLoaded();
    const GameData::ConqueredData* record =
        online ? countries.GetConqueredDataOnline(selectedCountryIndex) : nullptr;
    conqueredData = record != nullptr ? *record : GameData::ConqueredData{};
    onlineLoadFailed->SetActive(!online);
    notConquered->SetActive(online && conqueredData.CONQUERED_TIME == -1);
    conqueredInfo->SetActive(online && conqueredData.CONQUERED_TIME != -1);
    if (online && conqueredData.CONQUERED_TIME != -1) {
        std::string holder = countries.GetCountryNameFromIndex(conqueredData.HERO_FLAG_INDEX, true);
        conquerorCountryName->text = holder;
        conquerorFlag->spriteId = "flag/" + holder;
        conquerorHeroName->text = conqueredData.HERO_NAME;
        conquerorTime->text = PanelStatusBar::TimeText(conqueredData.CONQUERED_TIME);
    }

    // Hero part.
    const bool conquered = countryStatus == Constants::CountryStatus::CONQUERED;
    conqueredText->text = conquered ? "CONQUERED!" : "NOT CONQUERED YET!";
    conqueredText->color = conquered ? colorConqueredText : colorNotConqueredText;
    countryName = countries.GetCountryNameFromIndex(selectedCountryIndex, false);
    if (conquered) {
        std::string own = countries.GetCountryNameFromIndex(heroFlagIndex, true);
        countryNameText->text = own;
        countryNameText2->text = "(" + countryName + ")";
        countryFlag->spriteId = "flag/" + own;
    } else {
        countryNameText->text = countryName;
        countryNameText2->text = "";
        countryFlag->spriteId = "flag/" + countryName;
    }
    PlaceFlagAndName();
    rankText->text = "RANK: " + std::to_string(selectedCountryIndex + 1);
    powerText->text = "POWER: " + std::to_string(countries.GetTotalEnemyCount(selectedCountryIndex));
    SetSoldierIcons(selectedCountryIndex, false);
    startButtonText->text = conquered ? "PLAY AGAIN!" : "START THE WAR!";
}

void PanelGameStart::PlaceFlagAndName() {
    // The name starts right of the flag, so the flag never covers its first letters;
    // the pair is centred, and a long name gets a smaller font to stay on the sheet.
    const float chars = static_cast<float>(countryNameText->text.size());
    float size = NAME_FONT_SIZE;
    float width = chars * GLYPH_EMS * size;
    if (width > NAME_ROOM) {
        size = std::max(32.0f, size * NAME_ROOM / width);
        width = std::min(chars * GLYPH_EMS * size, NAME_ROOM);
    }
    countryNameText->fontSize = size;
    const float left = -(FLAG_WIDTH + FLAG_GAP + width) * 0.5f;
    const float y = countryFlag->anchoredPosition.y;
    countryFlag->anchoredPosition = Vec2(left + FLAG_WIDTH * 0.5f, y);
    countryNameText->anchoredPosition = Vec2(left + FLAG_WIDTH + FLAG_GAP + NAME_ROOM * 0.5f, y);
}

void PanelGameStart::SetSoldierIcons(int countryIndex, bool isFirstBattle) {
    // Held by value, so the rookie count put in below changes what is shown here and not the
    // stored list.
    auto counts = GameData::CountriesDataControl::Instance().GetSoldierCountList(countryIndex);
    if (isFirstBattle) {
        counts[static_cast<size_t>(Constants::EnemyTypes::ROOKIE)] =
            Constants::GameConstants::TOTAL_ENEMY_COUNT_AT_FIRST_BATTLE;
    }
    for (size_t i = 0; i < SOLDIER_KINDS; ++i) {
        // Kinds with no soldiers are hidden but keep their place, so the row can have gaps.
        soldierIcons[i]->SetActive(counts[i] > 0);
        soldierIconCounts[i]->text = std::to_string(counts[i]);
    }
    // The line depends on the smoker count alone, not on the other kinds.
    soldierIconLine1->SetActive(counts[static_cast<size_t>(Constants::EnemyTypes::SMOKER)] > 0);
}

void PanelGameStart::ButtonStart() {
    // The panel hides even if WarStart turns back because enemy attacks are disabled, or if no
    // controller is found.
    if (GameControl* control = GameControl::Find()) control->WarStart();
    Hide();
}

void PanelGameStart::ButtonExit() {
    BattleHooks::PlayMusic(Constants::MusicIndex::MENU);
    GetEngine().LoadScene(Constants::SceneIndex::MENU);
}

}  // namespace Game
