// Wars in a row with the bot, the gold spent between them through the shop
// screens' buttons, and the next war carrying what was bought.
#include <algorithm>

#include "WarFixture.h"
#include "ads/AdsSettings.h"
#include "bot/ShoppingCampaign.h"
#include "data/DefaultDataControl.h"
#include "data/ShopControl.h"
#include "foundation/OnlineConstants.h"
#include "scenes/AdsObject.h"
#include "scenes/ShopScenes.h"

namespace {

using Constants::WeaponTypesHero;
using GameData::ShopControl;

class ShoppingCampaignTest : public war_test::WarTest {
protected:
    void TearDown() override { Scenes::UnbindAds(); }
};

TEST_F(ShoppingCampaignTest, TwoWarsWithAShopVisitBetweenThemAndTheSecondWarUsesWhatWasBought) {
    engine::Engine& e = Start().Engine();
    engine::AddStandardModules(e);
    ADS::AdsSettings ads;
    ads.local.mode = ADS::LocalAdMode::INSTANT;
    Scenes::CreateAdsObject(e, ads);
    Scenes::RegisterBattleScene(e);
    Scenes::RegisterShopScenes(e);
    e.SetScreenSize(1280, 720);

    const int livesAtStart = GameData::HeroDataControl::Instance().HERO_DATA.LIFE_CURRENT;
    Bot::CampaignOptions options;
    options.wars = 2;
    options.seed = 5;
    options.maxSeconds = 300.0f;
    // The first battle's gold alone buys nothing: rewarded gold tops it up, as a player may.
    options.shop.rewardedPerScreen = 25;
    const std::vector<Bot::CampaignWar> wars = Bot::PlayShoppingCampaign(e, options);

    ASSERT_EQ(wars.size(), 2u);
    EXPECT_EQ(wars[0].country, Constants::GameConstants::TOTAL_TARGET_COUNTRY);
    EXPECT_EQ(wars[1].country, Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1);
    const Bot::ShopTripReport& shop = wars[0].shop;
    auto bought = [&](const std::string& what) {
        return std::find(shop.bought.begin(), shop.bought.end(), what) != shop.bought.end();
    };
    for (const char* what : {"WEAPON MACHINE_GUN", "SLOT", "HERO LIFE", "BONUS SHIELD"})
        EXPECT_TRUE(bought(what)) << what;
    EXPECT_TRUE(std::any_of(shop.bought.begin(), shop.bought.end(),
                            [](const std::string& s) { return s.rfind("SKIN ", 0) == 0; }));
    EXPECT_EQ(shop.goldBefore, wars[0].goldAfterWar);
    EXPECT_EQ(shop.goldFromAds, 3 * 25 * Constants::AdsConstants::ADS_BONUS_GOLDS);
    EXPECT_LT(shop.goldAfter, shop.goldBefore + shop.goldFromAds) << "spent";
    EXPECT_GE(shop.goldAfter, 0);
    EXPECT_TRUE(GameData::DefaultDataControl::Instance().IsBonusPurchased(Constants::BonusTypes::SHIELD));

    // The second war: the hero starts with the bought life and carries the bought gun.
    EXPECT_EQ(wars[0].heroLives, livesAtStart);
    EXPECT_GT(wars[1].heroLives, wars[0].heroLives);
    EXPECT_EQ(std::count(wars[0].weaponList.begin(), wars[0].weaponList.end(), WeaponTypesHero::MACHINE_GUN), 0);
    EXPECT_EQ(std::count(wars[1].weaponList.begin(), wars[1].weaponList.end(), WeaponTypesHero::MACHINE_GUN), 1);
    EXPECT_GT(wars[1].weaponList.size(), wars[0].weaponList.size());
}

}  // namespace
