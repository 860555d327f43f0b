#include "battle/PanelVictory.h"

#include "battle/BattleHooks.h"
#include "battle/PanelStatusBar.h"
#include "battle/PanelWidgets.h"
#include "battle/VictoryEffect.h"
#include "data/CountriesDataControl.h"
#include "data/HeroDataControl.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "foundation/Constants.h"

namespace Game {

using engine::Vec2;

void PanelVictory::CreateWidgets(engine::Widget& parent) {
    using namespace PanelWidgets;
    background = &Background(parent, "Panel Victory");
    Sheet(*background, "Sheet", Vec2(0.0f, 40.0f), Vec2(900.0f, 940.0f));
    Label(*background, "Title", Vec2(0.0f, 420.0f), 80.0f, "VICTORY!").color = TITLE_COLOUR;
    countryFlag = &Picture(*background, "Country Flag", Vec2(-200.0f, 300.0f), Vec2(150.0f, 100.0f));
    heroFlag = &Picture(*background, "Hero Flag", Vec2(200.0f, 300.0f), Vec2(150.0f, 100.0f));
    countryNameText = &Label(*background, "Country Name", Vec2(-200.0f, 220.0f), 30.0f);
    heroCountryNameText = &Label(*background, "Hero Country Name", Vec2(200.0f, 220.0f), 30.0f);
    timeText = &Label(*background, "Time", Vec2(0.0f, 150.0f), 40.0f);
    // Numbers on the right of the middle, what they count on the left.
    auto goldLine = [this](const char* name, const char* caption, float y, float size) {
        engine::Text& label =
            Label(*background, std::string(name) + " Caption", Vec2(-215.0f, y), size * 0.8f, caption);
        label.sizeDelta.x = 400.0f;
        label.alignment = engine::TextAlign::RIGHT;
        label.color = engine::Color(0.78f, 0.82f, 0.86f, 1.0f);
        engine::Text& value = Label(*background, name, Vec2(215.0f, y), size);
        value.sizeDelta.x = 400.0f;
        value.alignment = engine::TextAlign::LEFT;
        return &value;
    };
    countryGoldText = goldLine("Country Gold", "COUNTRY GOLD", 90.0f, 34.0f);
    bonusGoldText = goldLine("Bonus Gold", "BONUS GOLD", 40.0f, 34.0f);
    totalGoldText = goldLine("Total Gold", "TOTAL", -15.0f, 48.0f);
    totalGoldText->color = TITLE_COLOUR;
    onlineLoad = &background->AddChild<engine::Widget>("Online Load");
    onlineLoad->Stretch();
    onlineLoadText = &Label(*onlineLoad, "Text", Vec2(0.0f, -90.0f), 32.0f);
    onlineLoad->SetActive(false);
    conqueredInfo = &background->AddChild<engine::Widget>("Conquered Info");
    conqueredInfo->Stretch();
    conquerorMessage = &Label(*conqueredInfo, "Message", Vec2(0.0f, -90.0f), 36.0f);
    conqueredInfo->SetActive(false);
    homeButton = &PushButton(*background, "Home", Vec2(-200.0f, -300.0f), "HOME");
    homeButton->onClick.AddListener([this] {
        BattleHooks::PlayMusic(Constants::MusicIndex::MENU);
        GetEngine().LoadScene(Constants::SceneIndex::MENU);
    });
    doubleGoldButton = &PushButton(*background, "Double Gold", Vec2(200.0f, -300.0f), "x2 GOLD");
    doubleGoldButton->color = engine::Color(0.45f, 0.85f, 0.35f, 1.0f);
    // Side by side with a gap between them.
    homeButton->sizeDelta.x = 370.0f;
    doubleGoldButton->sizeDelta.x = 370.0f;
    doubleGoldButton->onClick.AddListener([this] { WatchAdsForDoubleGolds(); });
    // Behind the sheet, round the title.
    victoryEffect = &GetGameObject().AddComponent<VictoryEffect>().CreateWidgets(*background, Vec2(0.0f, 360.0f));
}

void PanelVictory::ShowPanelVictory(bool isConquered) {
    isCountryConquered = isConquered;
    const auto& countries = GameData::CountriesDataControl::Instance();
    const auto& hero = GameData::HeroDataControl::Instance();
    selectedCountryIndex = hero.SELECTED_COUNTRY_INDEX;
    heroFlagIndex = hero.HERO_DATA.PLAYER_FLAG_INDEX;
    currentCountryName = countries.GetCountryNameFromIndex(selectedCountryIndex, false);
    heroCountryName = countries.GetCountryNameFromIndex(heroFlagIndex, true);
    const PanelStatusBar* bar = PanelStatusBar::Instance();
    heroConqueredTime = bar != nullptr ? bar->GameTime : 0;
    isGoldDoubled = false;
    SetOnlineInfo();
    SetHeroInfo();
    RefreshDoubleGoldButton();
    if (background != nullptr) background->SetActive(true);
}

void PanelVictory::Update() {
    if (background != nullptr && background->ActiveSelf()) RefreshDoubleGoldButton();
}

void PanelVictory::RefreshDoubleGoldButton() {
    if (doubleGoldButton == nullptr) return;
    const BattleHooks& hooks = BattleHooks::Get();
    const bool offered = static_cast<bool>(hooks.showRewarded) && (!hooks.isRewardedReady || hooks.isRewardedReady());
    // After doubling the button stays, greyed, to say the offer was taken.
    const bool shown = isGoldDoubled || (offered && !isCountryConquered);
    doubleGoldButton->SetActive(shown);
    if (homeButton != nullptr) homeButton->anchoredPosition.x = shown ? -200.0f : 0.0f;
}

void PanelVictory::SetOnlineInfo() {
    // Offline (or online use switched off): the local result is saved all the same.
    const bool online =
        !Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableOnline && BattleHooks::IsOnlineDataLoaded();
    if (!online) {
        if (conqueredInfo != nullptr) conqueredInfo->SetActive(false);
        if (onlineLoad != nullptr) onlineLoad->SetActive(true);
        if (onlineLoadText != nullptr)
            onlineLoadText->text = std::string(Constants::Messages::ONLINE_LOAD_FAILED);
        return;
    }
    const auto* record =
        GameData::CountriesDataControl::Instance().GetConqueredDataOnline(selectedCountryIndex);
    conqueredData = record != nullptr ? *record : GameData::ConqueredData{};
    const bool beaten =
        conqueredData.CONQUERED_TIME == -1 || heroConqueredTime < conqueredData.CONQUERED_TIME;
    if (beaten) {
        // The upload needs the online client; without it the panel says the load failed.
        if (onlineLoad != nullptr) onlineLoad->SetActive(true);
        if (onlineLoadText != nullptr)
            onlineLoadText->text = std::string(Constants::Messages::ONLINE_LOAD_FAILED);
        return;
    }
    const Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    const bool mine = saveLoad != nullptr && conqueredData.DEVICE_ID == saveLoad->DeviceUniqueIdentifier();
    if (onlineLoad != nullptr) onlineLoad->SetActive(false);
    if (conqueredInfo != nullptr) conqueredInfo->SetActive(true);
    if (conquerorMessage != nullptr) {
        conquerorMessage->text = std::string(mine ? Constants::Messages::THIS_IS_YOUR_LAND
                                                  : Constants::Messages::YOU_ARE_NOT_GOOD_ENOUGH);
    }
}

void PanelVictory::SetHeroInfo() {
    if (countryFlag != nullptr) countryFlag->spriteId = "flag/" + currentCountryName;
    if (heroFlag != nullptr) heroFlag->spriteId = "flag/" + heroCountryName;
    if (countryNameText != nullptr) countryNameText->text = currentCountryName;
    if (heroCountryNameText != nullptr) heroCountryNameText->text = heroCountryName;
    if (timeText != nullptr) timeText->text = "Time: " + PanelStatusBar::TimeText(heroConqueredTime);
    SetGolds();
    isVictoryEffectShown = false;
    if (!isCountryConquered) {
        Invoke("ShowVictoryEffect", 0.2f, [this] {
            isVictoryEffectShown = true;
            if (victoryEffect != nullptr) victoryEffect->SetActive(true);
        });
    }
}

void PanelVictory::SetGolds() {
    int countryGold = GameData::CountriesDataControl::Instance().GetCountryGolds(selectedCountryIndex);
    const PanelStatusBar* bar = PanelStatusBar::Instance();
    int bonusGold = bar != nullptr ? bar->BonusGold : 0;
    if (isCountryConquered) {
        countryGold = 0;
        bonusGold = 0;
        if (doubleGoldButton != nullptr) doubleGoldButton->interactable = false;
    } else if (doubleGoldButton != nullptr) {
        doubleGoldButton->interactable = true;
    }
    totalGolds = countryGold + bonusGold;
    if (countryGoldText != nullptr) countryGoldText->text = std::to_string(countryGold);
    if (bonusGoldText != nullptr) bonusGoldText->text = std::to_string(bonusGold);
    if (totalGoldText != nullptr) totalGoldText->text = std::to_string(totalGolds);
}

void PanelVictory::WatchAdsForDoubleGolds() {
    if (BattleHooks::Get().showRewarded) {
        BattleHooks::Get().showRewarded(Constants::RewardType::DOUBLE_GOLDS_VICTORY,
                                        [ref = engine::Ref<PanelVictory>(this)](bool earned) {
                                            if (PanelVictory* panel = ref.Get()) panel->GiveRevard(earned);
                                        });
    }
}

void PanelVictory::GiveRevard(bool isGiveReward) {
    if (!isGiveReward || isGoldDoubled || isCountryConquered) return;
    isGoldDoubled = true;
    if (doubleGoldButton != nullptr) doubleGoldButton->interactable = false;
    GameData::HeroDataControl::Instance().SetHeroDataGold(totalGolds);
    if (totalGoldText != nullptr) totalGoldText->text = std::to_string(2 * totalGolds);
}

}  // namespace Game
