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
    conquerorFlag = &Picture(*conqueredInfo, "Conqueror Flag", Vec2(-300.0f, -175.0f), Vec2(90.0f, 60.0f));
    conquerorCountryName = &Label(*conqueredInfo, "Conqueror Country", Vec2(-300.0f, -225.0f), 24.0f);
    conquerorHeroName = &Label(*conqueredInfo, "Conqueror Hero", Vec2(80.0f, -160.0f), 30.0f);
    conquerorTime = &Label(*conqueredInfo, "Conqueror Time", Vec2(80.0f, -205.0f), 28.0f);
    conqueredInfo->SetActive(false);
    onlineConqueredEffect = &background->AddChild<engine::Widget>("Online Conquered Effect");
    onlineConqueredEffect->Stretch();
    onlineConqueredEffect->SetActive(false);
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
    const bool disabled = Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableOnline;
    const auto& upload = BattleHooks::Get().uploadConquest;
    if (disabled || !BattleHooks::IsOnlineDataLoaded()) {
        ShowLoadLine(Constants::Messages::ONLINE_LOAD_FAILED);
        // The arena has not heard of this time: it waits for the next load, and the arena decides then.
        if (!disabled && upload) upload(selectedCountryIndex, heroConqueredTime, nullptr);
        return;
    }
    const auto* record =
        GameData::CountriesDataControl::Instance().GetConqueredDataOnline(selectedCountryIndex);
    conqueredData = record != nullptr ? *record : GameData::ConqueredData{};
    const bool beaten =
        conqueredData.CONQUERED_TIME == -1 || heroConqueredTime < conqueredData.CONQUERED_TIME;
    if (!beaten) {
        ShowConqueror(HolderMessage());
        return;
    }
    if (!upload) {
        ShowLoadLine(Constants::Messages::ONLINE_LOAD_FAILED);
        return;
    }
    UploadConquest();
}

void PanelVictory::UploadConquest() {
    isUploading = true;
    if (homeButton != nullptr) homeButton->interactable = false;
    ShowLoadLine(Constants::Messages::PLEASE_WAIT);
    BattleHooks::Get().uploadConquest(selectedCountryIndex, heroConqueredTime,
                                      [ref = engine::Ref<PanelVictory>(this)](const ConquestVerdict& verdict) {
                                          if (PanelVictory* panel = ref.Get()) panel->UploadFinished(verdict);
                                      });
}

void PanelVictory::UploadFinished(const ConquestVerdict& verdict) {
    using Outcome = ConquestVerdict::Outcome;
    if (verdict.outcome == Outcome::ACCEPTED) {
        conqueredData = verdict.holder;
        if (onlineConqueredEffect != nullptr) onlineConqueredEffect->SetActive(true);
        Invoke("ShowConquered", 0.5f, [this] {
            ShowConqueror(Constants::Messages::THIS_IS_YOUR_LAND_NOW);
            isUploading = false;
            if (homeButton != nullptr) homeButton->interactable = true;
        });
        return;
    }
    isUploading = false;
    if (homeButton != nullptr) homeButton->interactable = true;
    if (verdict.outcome == Outcome::REFUSED) {
        // Someone holds it with a better or equal time, perhaps since this war began.
        conqueredData = verdict.holder;
        ShowConqueror(HolderMessage());
        return;
    }
    // No verdict: read the season again and show whoever holds the country.
    if (!BattleHooks::Get().loadOnlineData) {
        ShowLoadLine(Constants::Messages::ONLINE_LOAD_FAILED);
        return;
    }
    BattleHooks::Get().loadOnlineData([ref = engine::Ref<PanelVictory>(this)](bool isLoaded) {
        PanelVictory* panel = ref.Get();
        if (panel == nullptr) return;
        const auto* record = isLoaded ? GameData::CountriesDataControl::Instance().GetConqueredDataOnline(
                                            panel->selectedCountryIndex)
                                      : nullptr;
        // Still nobody's: there is no holder to show.
        if (record == nullptr || record->CONQUERED_TIME == -1) {
            panel->ShowLoadLine(Constants::Messages::ONLINE_LOAD_FAILED);
            return;
        }
        panel->conqueredData = *record;
        panel->ShowConqueror(panel->HolderMessage());
    });
}

std::string_view PanelVictory::HolderMessage() const {
    const Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    const bool mine = saveLoad != nullptr && !conqueredData.DEVICE_ID.empty() &&
                      conqueredData.DEVICE_ID == saveLoad->DeviceUniqueIdentifier();
    return mine ? Constants::Messages::THIS_IS_YOUR_LAND : Constants::Messages::YOU_ARE_NOT_GOOD_ENOUGH;
}

void PanelVictory::ShowLoadLine(std::string_view text) {
    if (conqueredInfo != nullptr) conqueredInfo->SetActive(false);
    if (onlineLoad != nullptr) onlineLoad->SetActive(true);
    if (onlineLoadText != nullptr) onlineLoadText->text = std::string(text);
}

void PanelVictory::ShowConqueror(std::string_view message) {
    const auto& countries = GameData::CountriesDataControl::Instance();
    const std::string home = countries.GetCountryNameFromIndex(conqueredData.HERO_FLAG_INDEX, true);
    if (onlineLoad != nullptr) onlineLoad->SetActive(false);
    if (conqueredInfo != nullptr) conqueredInfo->SetActive(true);
    if (conquerorFlag != nullptr) conquerorFlag->spriteId = home.empty() ? std::string() : "flag/" + home;
    if (conquerorCountryName != nullptr) conquerorCountryName->text = home;
    if (conquerorHeroName != nullptr) conquerorHeroName->text = conqueredData.HERO_NAME;
    if (conquerorTime != nullptr)
        conquerorTime->text = conqueredData.CONQUERED_TIME > 0 ? PanelStatusBar::TimeText(conqueredData.CONQUERED_TIME) : "";
    if (conquerorMessage != nullptr) conquerorMessage->text = std::string(message);
}

void PanelVictory::SetHeroInfo() {
    if (countryFlag != nullptr) countryFlag->spriteId = "flag/" + currentCountryName;
    if (heroFlag != nullptr) heroFlag->spriteId = "flag/" + heroCountryName;
    if (countryNameText != nullptr) countryNameText->text = currentCountryName;
    if (heroCountryNameText != nullptr) heroCountryNameText->text = heroCountryName;
    if (timeText != nullptr) timeText->text = "Time: " + PanelStatusBar::TimeText(heroConqueredTime);
    SetGolds();
    isVictoryEffectShown = false;
    // The effect is kept for a country that was not conquered before; it starts 0.2 s after the
    // panel is filled.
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
    // A country already conquered pays nothing: country gold and bonus both become 0, and with
    // nothing to double the button is switched off. The other branch switches it on again, as an
    // earlier showing may have left it off.
    if (isCountryConquered) {
        countryGold = 0;
        bonusGold = 0;
        if (doubleGoldButton != nullptr) doubleGoldButton->interactable = false;
    } else if (doubleGoldButton != nullptr) {
        doubleGoldButton->interactable = true;
    }
    // Kept in a member for GiveRevard. Country gold of 500 and a bonus of 120 give 620.
    totalGolds = countryGold + bonusGold;
    if (countryGoldText != nullptr) countryGoldText->text = std::to_string(countryGold);
    if (bonusGoldText != nullptr) bonusGoldText->text = std::to_string(bonusGold);
    if (totalGoldText != nullptr) totalGoldText->text = std::to_string(totalGolds);
}

void PanelVictory::WatchAdsForDoubleGolds() {
    // With no rewarded-ad hook set, pressing the button does nothing.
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
