#include "menu/PanelSelectTarget.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/GlobeCamera.h"

namespace Menu {

using Constants::CountryStatus;
using engine::Vec2;
namespace W = Game::PanelWidgets;

namespace {
constexpr int TARGETS = Constants::GameConstants::TOTAL_TARGET_COUNTRY;
}

bool PanelSelectTarget::IsBeforeFirstBattle() {
    const int current = GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX;
    return !GameData::DefaultDataControl::Instance().IsFirstBattleCompleted || current < 0 || current >= TARGETS;
}

void PanelSelectTarget::CreateWidgets(engine::Widget& parent) {
    panel = &parent.AddChild<engine::Widget>("Panel Select Target");
    panel->Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 200.0f), Vec2(900.0f, 130.0f));
    buttonGo = &W::PushButton(*panel, "Button Go", Vec2(120.0f, 0.0f), "GO!");
    buttonGo->Place(Vec2(0.5f), Vec2(130.0f, 0.0f), Vec2(340.0f, 110.0f));
    TMPButtonGoText = W::ButtonText(*buttonGo);
    if (TMPButtonGoText != nullptr) TMPButtonGoText->fontSize = 48.0f;
    auto& ad = W::Picture(*buttonGo, "Watch Ads Icon", Vec2(-130.0f, 0.0f), Vec2(60.0f, 44.0f));
    ad.color = engine::Color(0.15f, 0.15f, 0.2f, 1.0f);
    ad.spriteId = "round_rect";
    W::Label(ad, "Ad", Vec2(0.0f), 22.0f, "AD").color = engine::Color(1.0f);
    buttonGoWatchAdsIcon = &ad;
    buttonGo->onClick.AddListener([this] { ButtonGo(); });
    buttonBack = &W::PushButton(*panel, "Button Back", Vec2(-200.0f, 0.0f), "BACK");
    buttonBack->Place(Vec2(0.5f), Vec2(-200.0f, 0.0f), Vec2(260.0f, 96.0f));
    buttonBack->color = engine::Color(0.8f, 0.84f, 0.9f, 1.0f);
    buttonBack->onClick.AddListener([this] { ResetCamera(); });
    panel->SetActive(false);

    buttonNextTarget = &W::PushButton(parent, "Button Next Target", Vec2(0.0f), "NEXT TARGET");
    buttonNextTarget->Place(Vec2(1.0f, 0.0f), Vec2(-180.0f, 200.0f), Vec2(300.0f, 90.0f));
    if (auto* t = W::ButtonText(*buttonNextTarget)) t->fontSize = 32.0f;
    buttonNextTarget->onClick.AddListener([this] { NextTarget(); });
}

void PanelSelectTarget::Start() {
    currentCountryIndex = GameData::HeroDataControl::Instance().HERO_DATA.CURRENT_COUNTRY_INDEX;
    if (buttonNextTarget != nullptr) {
        if (auto* t = W::ButtonText(*buttonNextTarget)) t->text = IsBeforeFirstBattle() ? "FIRST BATTLE" : "NEXT TARGET";
    }
}

void PanelSelectTarget::ShowButtonGoBack(bool isShow, int index) {
    if (panel != nullptr) panel->SetActive(isShow);
    if (index == -1) return;
    selectedCountryIndex = index;
    SetButtonGo(!IsBeforeFirstBattle() &&
                GameData::CountriesDataControl::Instance().GetCountryStatus(index) == CountryStatus::LOCKED);
}

void PanelSelectTarget::SetButtonGo(bool isLocked) {
    if (TMPButtonGoText != nullptr) TMPButtonGoText->text = isLocked ? "UNLOCK!" : IsBeforeFirstBattle() ? "FIRST BATTLE" : "GO!";
    if (buttonGoWatchAdsIcon != nullptr) buttonGoWatchAdsIcon->SetActive(isLocked);
    isSelectedCountryLocked = isLocked;
}

void PanelSelectTarget::NextTarget() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (IsBeforeFirstBattle()) {
        StartBattle(TARGETS);
        return;
    }
    if (auto* cam = GlobeCamera::Instance()) cam->ShowTarget(currentCountryIndex);
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(currentCountryIndex);
}

void PanelSelectTarget::ResetCamera() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (auto* cam = GlobeCamera::Instance()) cam->ResetCamera();
}

void PanelSelectTarget::ButtonGo() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (IsBeforeFirstBattle()) {
        StartBattle(TARGETS);
        return;
    }
    if (selectedCountryIndex < 0 || selectedCountryIndex >= TARGETS) return;
    if (!isSelectedCountryLocked) {
        StartBattle(selectedCountryIndex);
        return;
    }
    auto& hooks = Game::BattleHooks::Get();
    if (!hooks.showRewarded) {
        engine::Log::Info("UNLOCK: no rewarded advertisement available");
        return;
    }
    // The country asked for, not whatever is selected when the answer comes.
    const int index = selectedCountryIndex;
    engine::Ref<PanelSelectTarget> self(this);
    hooks.showRewarded(Constants::RewardType::UNLOCK_COUNTRY, [self, index](bool earned) {
        if (earned && index >= 0 && index < TARGETS &&
            GameData::CountriesDataControl::Instance().GetCountryStatus(index) == CountryStatus::LOCKED)
            GameData::CountriesDataControl::Instance().UnlockCountry(index);
        if (PanelSelectTarget* p = self.Get()) p->GiveRevard(earned, index);
    });
}

void PanelSelectTarget::GiveRevard(bool isGiveReward, int countryIndex) {
    if (!isGiveReward || countryIndex != selectedCountryIndex) return;
    SetButtonGo(false);
}

void PanelSelectTarget::StartBattle(int countryIndex) {
    // One load however often GO is tapped before the scene changes.
    if (isLoading_) return;
    isLoading_ = true;
    GameData::HeroDataControl::Instance().SetSelectedCountryIndex(countryIndex);
    Game::BattleHooks::PlayMusic(Constants::MusicIndex::GAME);
    GetEngine().LoadScene(Constants::SceneIndex::GAME);
}

}  // namespace Menu
