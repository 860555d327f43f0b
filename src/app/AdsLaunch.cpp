#include "app/AdsLaunch.h"

#include <string_view>

#include "ads/AdsControl.h"
#include "ads/AdsSettings.h"
#include "ads/LocalAdProvider.h"
#include "battle/BattleHooks.h"
#include "data/DataEvents.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "foundation/EnumTraits.h"
#include "foundation/WeaponConstants.h"
#include "scenes/LooksIcons.h"

namespace karvelon {

using Constants::WeaponTypesHero;

std::vector<ADS::HouseAd> HouseAds() {
    std::vector<ADS::HouseAd> ads;
    for (WeaponTypesHero weapon :
         {WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::SHOT_GUN, WeaponTypesHero::GAUSS_GUN,
          WeaponTypesHero::MISSILE_RAIN, WeaponTypesHero::FREEZE_CIRCLE, WeaponTypesHero::GRENADE,
          WeaponTypesHero::MINE}) {
        std::string title(Constants::EnumName(weapon));
        for (char& c : title) {
            if (c == '_') c = ' ';
        }
        ADS::HouseAd ad;
        ad.title = title;
        ad.line = std::string(Constants::WeaponDescriptions::BUY_DESC[Constants::EnumIndex(weapon)]) + " In the weapon shop now.";
        ad.spriteId = Scenes::Looks::WeaponIcon(weapon);
        ads.push_back(std::move(ad));
    }
    return ads;
}

ADS::AdsControl& LaunchAds(engine::Engine& engine, const std::string& mode, bool headless) {
    ADS::AdsSettings settings;
    // The data folder the data owners use (tests give theirs), else the run's one.
    const Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance();
    const engine::DataFolder folder = saveLoad != nullptr ? saveLoad->Folder() : engine::DataFolder();
    if (!folder.Root().empty()) settings = ADS::AdsSettings::LoadFile(folder.Root() / ADS::AdsSettings::FILE_NAME);
    // Nobody would see a house advertisement without a window.
    if (headless) settings.local.mode = ADS::LocalAdMode::INSTANT;
    ADS::AdsSettings::ParseMode(mode, settings.local.mode);

    // The player's switch first, so that nothing loads when it is off.
    if (mode == "off" || mode == "on") {
        if (Vossil::SaveLoad* store = Vossil::SaveLoad::Instance())
            store->SetBool(ADS::AdsControl::ADS_OFF_KEY, mode == "off");
    }
    ADS::AdsControl& ads = ADS::AdsControl::CreateObject(engine, settings);
    if (ADS::LocalAdProvider* provider = ads.LocalProvider()) provider->houseAds = HouseAds();
    // Until the online layer takes them, the events go to the log.
    ads.reportEvent = [](const std::string& name) { engine::Log::Info("Analytics event: " + name); };

    Game::BattleHooks& hooks = Game::BattleHooks::Get();
    hooks.showInterstitial = [] {
        if (ADS::AdsControl* front = ADS::AdsControl::Instance()) front->ShowInterstitial();
    };
    hooks.showRewarded = [](Constants::RewardType type, std::function<void(bool)> done) {
        ADS::AdsControl* front = ADS::AdsControl::Instance();
        if (front == nullptr) {
            if (done) done(false);
            return;
        }
        ADS::RewardRequest request;
        request.type = type;
        request.onOutcome = std::move(done);
        front->ShowRewardedVideo(std::move(request));
    };
    hooks.isRewardedReady = [] {
        const ADS::AdsControl* front = ADS::AdsControl::Instance();
        return front != nullptr && front->IsRewardedLoaded();
    };
    GameData::DataEvents::Current().InterstitialIntervalChanged = [](int seconds) {
        if (ADS::AdsControl* front = ADS::AdsControl::Instance()) front->SetInterstitialAdsDuration(seconds);
    };
    return ads;
}

void UnbindAds() {
    Game::BattleHooks& hooks = Game::BattleHooks::Get();
    hooks.showInterstitial = nullptr;
    hooks.showRewarded = nullptr;
    hooks.isRewardedReady = nullptr;
    GameData::DataEvents::Current().InterstitialIntervalChanged = nullptr;
}

}  // namespace karvelon
