// What the shop sells: checked against the gold and what is owned, charged
// once, and saved.
#include "DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/FileNames.h"
#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "data/WeaponsControlData.h"

namespace {

using namespace data_test;
using namespace GameData;
using Constants::BonusTypes;
using Constants::HeroUpgradeType;
using Constants::SKINS;
using Constants::WeaponTypesHero;

class ShopTest : public DataTest {
protected:
    void SetUp() override { Start(); }
    HeroData& H() { return HeroDataControl::Instance().HERO_DATA; }
    void SetGold(int gold) {
        H().GOLD = gold;
        HeroDataControl::Instance().SaveHeroData();
    }
    HeroData Stored() {
        HeroData stored;
        EXPECT_EQ(RecordFromJson(ReadJson(folder_.File(FileNames::HERO_DATA_SAVE_FILE_NAME)), stored), "");
        return stored;
    }
};

TEST_F(ShopTest, GoldEqualToThePriceIsEnoughAndOneGoldLessIsNot) {
    struct Case {
        const char* what;
        std::function<int()> price;
        std::function<ShopResult()> buy;
    };
    const std::vector<Case> cases = {
        {"life", [] { return ShopControl::HeroUpgradePrice(HeroUpgradeType::LIFE); },
         [] { return ShopControl::UpgradeHero(HeroUpgradeType::LIFE); }},
        {"machine gun", [] { return *ShopControl::WeaponBuyPrice(WeaponTypesHero::MACHINE_GUN); },
         [] { return ShopControl::BuyWeapon(WeaponTypesHero::MACHINE_GUN); }},
        {"hand gun upgrade", [] { return ShopControl::WeaponUpgradePrice(WeaponTypesHero::HAND_GUN); },
         [] { return ShopControl::UpgradeWeapon(WeaponTypesHero::HAND_GUN); }},
        {"slot", [] { return ShopControl::SlotPrice(); }, [] { return ShopControl::OpenNewSlot(); }},
        {"skin", [] { return ShopControl::SkinPrice(); }, [] { return ShopControl::UnlockSkin(SKINS::RED); }},
        {"bonus", [] { return ShopControl::BonusPrice(BonusTypes::FREEZE_ALL); },
         [] { return ShopControl::BuyBonus(BonusTypes::FREEZE_ALL); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int price = c.price();
        ASSERT_GT(price, 0);
        SetGold(price - 1);
        EXPECT_EQ(c.buy(), ShopResult::NOT_ENOUGH_GOLD);
        EXPECT_EQ(H().GOLD, price - 1) << "a refusal charges nothing";
        SetGold(price);
        EXPECT_EQ(c.buy(), ShopResult::DONE);
        EXPECT_EQ(H().GOLD, 0);
        EXPECT_EQ(Stored().GOLD, 0) << "saved at once";
    }
}

TEST_F(ShopTest, ASecondPurchaseOfTheSameThingIsRefusedAndChargesNothing) {
    SetGold(100000);
    EXPECT_EQ(ShopControl::BuyWeapon(WeaponTypesHero::SHOT_GUN), ShopResult::DONE);
    EXPECT_EQ(ShopControl::UnlockSkin(SKINS::GREY), ShopResult::DONE);
    EXPECT_EQ(ShopControl::BuyBonus(BonusTypes::SHIELD), ShopResult::DONE);
    const int gold = H().GOLD;
    EXPECT_EQ(ShopControl::BuyWeapon(WeaponTypesHero::SHOT_GUN), ShopResult::ALREADY_OWNED);
    EXPECT_EQ(ShopControl::BuyWeapon(WeaponTypesHero::HAND_GUN), ShopResult::ALREADY_OWNED);
    EXPECT_EQ(ShopControl::UnlockSkin(SKINS::GREY), ShopResult::ALREADY_OWNED);
    EXPECT_EQ(ShopControl::UnlockSkin(SKINS::BLUE), ShopResult::ALREADY_OWNED) << "the first skin comes free";
    EXPECT_EQ(ShopControl::BuyBonus(BonusTypes::SHIELD), ShopResult::ALREADY_OWNED);
    EXPECT_EQ(H().GOLD, gold);
    EXPECT_TRUE(DefaultDataControl::Instance().IsBonusPurchased(BonusTypes::SHIELD));
}

TEST_F(ShopTest, ThingsTheShopDoesNotSellAreRefused) {
    SetGold(100000);
    EXPECT_EQ(ShopControl::BuyWeapon(WeaponTypesHero::KNIFE), ShopResult::NOT_FOR_SALE);
    EXPECT_EQ(ShopControl::BuyWeapon(WeaponTypesHero::NONE), ShopResult::NOT_FOR_SALE);
    EXPECT_EQ(ShopControl::UpgradeWeapon(WeaponTypesHero::GRENADE), ShopResult::NOT_FOR_SALE);
    EXPECT_EQ(ShopControl::BuyBonus(BonusTypes::GRENADE), ShopResult::NOT_FOR_SALE);
    EXPECT_EQ(ShopControl::BuyBonus(BonusTypes::NONE), ShopResult::NOT_FOR_SALE);
    EXPECT_EQ(ShopControl::UpgradeWeapon(WeaponTypesHero::GAUSS_GUN), ShopResult::NOT_OWNED);
    EXPECT_EQ(H().GOLD, 100000);
}

TEST_F(ShopTest, UpgradesStopAtTheirMaximumEvenWhenTheValueIsAlreadyPast) {
    SetGold(1000000);
    H().LIFE_CURRENT = H().LIFE_MAX + 2;  // a lowered maximum leaves it above
    EXPECT_EQ(ShopControl::UpgradeHero(HeroUpgradeType::LIFE), ShopResult::AT_MAXIMUM);
    int upgrades = 0;
    while (ShopControl::UpgradeHero(HeroUpgradeType::SPEED) == ShopResult::DONE)
        ++upgrades;
    EXPECT_EQ(H().SPEED_CURRENT, H().SPEED_MAX);
    EXPECT_EQ(upgrades, (H().SPEED_MAX - H().SPEED_START + H().SPEED_SINGLE_UPGRADE_VALUE - 1) /
                            H().SPEED_SINGLE_UPGRADE_VALUE);
    EXPECT_EQ(ShopControl::CanUpgradeHero(HeroUpgradeType::SPEED), ShopResult::AT_MAXIMUM);

    auto& gun = WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA;
    gun.UPGRADE_LEVEL = gun.TOTAL_UPGRADE_COUNT + 1;
    const int gold = H().GOLD;
    EXPECT_EQ(ShopControl::UpgradeWeapon(WeaponTypesHero::HAND_GUN), ShopResult::AT_MAXIMUM);
    EXPECT_EQ(H().GOLD, gold);
}

TEST_F(ShopTest, WeaponUpgradesCostMoreEachLevelAndRaiseTheLevel) {
    SetGold(1000000);
    auto& gun = WeaponsControlData::Instance().HAND_GUN_UPGRADE_DATA;
    const int first = ShopControl::WeaponUpgradePrice(WeaponTypesHero::HAND_GUN);
    EXPECT_EQ(first, gun.UPGRADE_PRICE * (gun.UPGRADE_LEVEL + 1));
    ASSERT_EQ(ShopControl::UpgradeWeapon(WeaponTypesHero::HAND_GUN), ShopResult::DONE);
    EXPECT_EQ(H().GOLD, 1000000 - first);
    EXPECT_EQ(gun.UPGRADE_LEVEL, 1);
    EXPECT_EQ(ShopControl::WeaponUpgradePrice(WeaponTypesHero::HAND_GUN), gun.UPGRADE_PRICE * 2);
}

TEST_F(ShopTest, SlotsOpenUpToTheirLimitOnly) {
    SetGold(1000000);
    const int ever = std::min(H().WEAPON_SLOT_OPENED_MAX, ShopControl::SlotCount());
    while (ShopControl::OpenNewSlot() == ShopResult::DONE) {
    }
    EXPECT_EQ(H().WEAPON_SLOT_LEVEL, ever - 1);
    const int gold = H().GOLD;
    EXPECT_EQ(ShopControl::OpenNewSlot(), ShopResult::AT_MAXIMUM);
    EXPECT_EQ(H().GOLD, gold);
}

TEST_F(ShopTest, SlotEditsNeedAnOwnedWeaponAnOpenSlotAndKeepOneSlotPerWeapon) {
    H().IS_MACHINE_GUN_OPEN = true;
    H().WEAPON_SLOT_LEVEL = 1;
    H().WEAPON_SLOT_GUNS.assign(5, WeaponTypesHero::NONE);
    H().WEAPON_SLOT_GUNS[0] = WeaponTypesHero::HAND_GUN;

    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::SHOT_GUN, 1), ShopResult::NOT_OWNED);
    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::MACHINE_GUN, 2), ShopResult::SLOT_LOCKED);
    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::MACHINE_GUN, -1), ShopResult::SLOT_LOCKED);
    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::MACHINE_GUN, 9), ShopResult::SLOT_LOCKED);

    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::MACHINE_GUN, 0), ShopResult::DONE);
    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::MACHINE_GUN, 1), ShopResult::DONE);
    EXPECT_EQ(ShopControl::SlotWeapon(0), WeaponTypesHero::NONE) << "moved, not copied";
    EXPECT_EQ(ShopControl::SlotWeapon(1), WeaponTypesHero::MACHINE_GUN);

    EXPECT_EQ(ShopControl::PutWeaponInSlot(WeaponTypesHero::HAND_GUN, 0), ShopResult::DONE);
    EXPECT_EQ(ShopControl::MoveSlotWeapon(0, 1), ShopResult::DONE);
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[0], WeaponTypesHero::MACHINE_GUN) << "swapped and saved";
    EXPECT_EQ(Stored().WEAPON_SLOT_GUNS[1], WeaponTypesHero::HAND_GUN);
    EXPECT_EQ(ShopControl::MoveSlotWeapon(1, 3), ShopResult::SLOT_LOCKED);

    H().WEAPON_SLOT_GUNS[1] = WeaponTypesHero::NONE;
    EXPECT_EQ(ShopControl::MoveSlotWeapon(0, 1), ShopResult::DONE);
    EXPECT_EQ(ShopControl::SlotWeapon(0), WeaponTypesHero::NONE) << "onto an empty slot: moved";
    EXPECT_EQ(ShopControl::MoveSlotWeapon(0, 1), ShopResult::NOT_OWNED) << "nothing to move";
}

TEST_F(ShopTest, SkinsAreWornOnlyWhenOpened) {
    EXPECT_EQ(ShopControl::WearSkin(SKINS::OLIVE), ShopResult::NOT_OWNED);
    EXPECT_EQ(H().SKIN, SKINS::BLUE);
    SetGold(ShopControl::SkinPrice());
    EXPECT_EQ(ShopControl::UnlockSkin(SKINS::OLIVE), ShopResult::DONE);
    EXPECT_EQ(Stored().SKIN, SKINS::OLIVE);
    EXPECT_EQ(ShopControl::WearSkin(SKINS::BLUE), ShopResult::DONE);
    EXPECT_EQ(Stored().SKIN, SKINS::BLUE);
}

TEST_F(ShopTest, NamesAreTrimmedAndHeldToThreeToSixteenPrintableCharacters) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Ace", "Ace"},
        {"  Ace  ", "Ace"},
        {"Ac", std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {" A b ", "A b"},
        {"Sixteen_chars_ok", "Sixteen_chars_ok"},
        {"Seventeen_chars_x", std::nullopt},
        {"Bad\x01name", std::nullopt},
        {"Caf\xc3\xa9", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShopControl::CleanHeroName(text), expected);
    }
    ASSERT_EQ(ShopControl::RenameHero("  Major Tom "), ShopResult::DONE);
    EXPECT_EQ(Stored().HERO_NAME, "Major Tom");
    EXPECT_EQ(ShopControl::RenameHero("Major Tom"), ShopResult::BAD_NAME) << "unchanged";
}

TEST_F(ShopTest, RewardsAddGoldAndNeverWrap) {
    SetGold(10);
    ShopControl::GiveGold(100);
    EXPECT_EQ(Stored().GOLD, 110);
    ShopControl::GiveGold(-50);
    EXPECT_EQ(H().GOLD, 110) << "a reward never takes gold";
    SetGold(INT32_MAX - 5);
    ShopControl::GiveGold(100);
    EXPECT_EQ(H().GOLD, INT32_MAX);
}

}  // namespace
