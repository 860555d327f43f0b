#include "scenes/AdsObject.h"

#include <string>

#include "ads/AdsControl.h"
#include "ads/LocalAdProvider.h"
#include "battle/BattleHooks.h"
#include "data/DataEvents.h"
#include "foundation/EnumTraits.h"
#include "foundation/WeaponConstants.h"
#include "scenes/LooksIcons.h"

namespace Scenes {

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
        ad.line = std::string(Constants::WeaponDescriptions::BUY_DESC[Constants::EnumIndex(weapon)]) +
                  " In the weapon shop now.";
        ad.spriteId = Looks::WeaponIcon(weapon);
        ads.push_back(std::move(ad));
    }
    return ads;
}

ADS::AdsControl& CreateAdsObject(engine::Engine& engine, const ADS::AdsSettings& settings) {
    ADS::AdsControl& ads = ADS::AdsControl::CreateObject(engine, settings);
    if (ADS::LocalAdProvider* provider = ads.LocalProvider()) provider->houseAds = HouseAds();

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

}  // namespace Scenes
