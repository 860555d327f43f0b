#include "bot/ShoppingCampaign.h"

#include "battle/GameControl.h"
#include "battle/PanelWeaponSelect.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "hero/Hero.h"

namespace Bot {

using Constants::WeaponTypesHero;

namespace {

// What the battle gave the hero: its lives and the weapons its weapon list shows.
void LookAtTheBattle(engine::Engine& e, CampaignWar& war) {
    (void)e;
    if (Game::GameControl* game = Game::GameControl::Find()) {
        if (engine::Object* heroObject = game->hero.Get()) {
            if (auto* hero = heroObject->GetComponent<HeroControl::Hero>()) war.heroLives = hero->lifeCount;
        }
    }
    Game::PanelWeaponSelect* select = Game::PanelWeaponSelect::Instance();
    if (select == nullptr) return;
    for (engine::Button* button : select->buttonAllWeapons) {
        if (button == nullptr || !button->ActiveSelf()) continue;
        // An empty open slot shows no weapon.
        for (size_t type = 1; type < select->weaponIcons.size(); ++type) {
            if (static_cast<WeaponTypesHero>(type) == WeaponTypesHero::NONE) continue;
            if (!select->weaponIcons[type].empty() && select->weaponIcons[type] == button->spriteId) {
                war.weaponList.push_back(static_cast<WeaponTypesHero>(type));
                break;
            }
        }
    }
}

}  // namespace

std::vector<CampaignWar> PlayShoppingCampaign(engine::Engine& e, const CampaignOptions& options) {
    std::vector<CampaignWar> wars;
    auto& hero = GameData::HeroDataControl::Instance();
    for (int i = 0; i < options.wars; ++i) {
        CampaignWar war;
        war.country = hero.HERO_DATA.CURRENT_COUNTRY_INDEX;
        hero.SetSelectedCountryIndex(war.country);
        WarOptions w;
        w.seed = options.seed + static_cast<uint64_t>(i);
        w.maxSeconds = options.maxSeconds;
        w.skill = options.skill;
        bool looked = false;
        w.onFrame = [&](engine::Engine& engine, int) {
            if (looked) return;
            looked = true;
            LookAtTheBattle(engine, war);
        };
        const WarResult result = PlayWar(e, w);
        war.outcome = result.outcome;
        war.gameTime = result.gameTime;
        war.killed = result.killed;
        war.total = result.total;
        war.weaponSwitches = result.weaponSwitches;
        war.goldAfterWar = hero.HERO_DATA.GOLD;
        if (result.outcome == WarOutcome::VICTORY) war.shop = VisitShops(e, options.shop);
        wars.push_back(std::move(war));
        if (result.outcome != WarOutcome::VICTORY) break;
    }
    return wars;
}

}  // namespace Bot
