#include "online/OnlineHooks.h"

#include "battle/BattleHooks.h"
#include "data/DataEvents.h"
#include "online/ArenaDB.h"
#include "online/OnlineEvents.h"

namespace Online {

void OnlineHooks::Bind() {
    Game::BattleHooks& battle = Game::BattleHooks::Get();
    battle.isOnlineDataLoaded = [] { return ArenaDB::Instance().IsDataLoaded; };
    battle.loadOnlineData = [](std::function<void(bool)> callback) { ArenaDB::Instance().LoadData(std::move(callback)); };
    battle.uploadConquest = [](int country, int time, std::function<void(const Game::ConquestVerdict&)> callback) {
        ArenaDB::Instance().HeroConqueredCountry(country, time, [callback](const ConquestResult& result) {
            Game::ConquestVerdict verdict;
            verdict.holder = result.holder;
            verdict.outcome = result.outcome == ConquestOutcome::ACCEPTED  ? Game::ConquestVerdict::Outcome::ACCEPTED
                              : result.outcome == ConquestOutcome::REFUSED ? Game::ConquestVerdict::Outcome::REFUSED
                                                                           : Game::ConquestVerdict::Outcome::FAILED;
            if (callback) callback(verdict);
        });
    };
    battle.reportConquered = [](int country) { OnlineEvents::Instance().Conquered(country); };
    battle.reportDefeat = [](int country) { OnlineEvents::Instance().Defeat(country); };

    GameData::DataEvents& data = GameData::DataEvents::Current();
    data.HeroUpgrade = [](Constants::HeroUpgradeType type, const std::string& value) {
        OnlineEvents::Instance().HeroUpgrade(type, value);
    };
    data.UnlockSkin = [] { OnlineEvents::Instance().UnlockSkin(); };
    data.BuyWeapon = [](Constants::WeaponTypesHero type) { OnlineEvents::Instance().BuyWeapon(type); };
    data.UpgradeWeapon = [](Constants::WeaponTypesHero type, int level) {
        OnlineEvents::Instance().UpgradeWeapon(type, level);
    };
    data.PlayedInARowResult = [](int days) { OnlineEvents::Instance().SetPlayedInARowResult(days); };
    data.BuyBonus = [](Constants::BonusTypes type) { OnlineEvents::Instance().BuyBonus(type); };
    data.OpenNewSlot = [] { OnlineEvents::Instance().OpenNewSlot(); };
    data.HeroNameChanged = [] { OnlineEvents::Instance().HeroNameChanged(); };
    data.SelectedPlayerFlagCountry = [](int flagIndex) { OnlineEvents::Instance().SelectedPlayerFlagCountry(flagIndex); };
    data.SetControlType = [] { OnlineEvents::Instance().SetControlType(); };
    data.Rate = [](bool isGoToMarketButtonPressed) { OnlineEvents::Instance().Rate(isGoToMarketButtonPressed); };
}

}  // namespace Online
