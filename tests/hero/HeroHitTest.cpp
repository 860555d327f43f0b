#include <gtest/gtest.h>

#include "hero/HeroTestScene.h"

using namespace heroTest;
using Constants::BonusTypes;

namespace {

// One row: the bonuses are switched on first, then the hits land in order, and the remaining
// fields are the state expected at the end.
struct HitCase {
    const char* name;
    std::vector<BonusTypes> bonuses;
    std::vector<BulletTypes> hits;
    bool dontAffectSpecial;
    int livesLeft;
    bool shieldLeft;
    bool fastWalkLeft;
    // 1 means not frozen, 0.5 one freeze, and 0.35 a freeze on top of a freeze.
    float freezeMultipler;
    int flashbangs;
    int locks;
};

}  // namespace

TEST(HeroHits, TableOfHitRules) {
    // Every row starts with three lives. The row with three freezes ends at 0.35, so further ones
    // do not multiply the slowdown. Fast walk and a freeze cancel each other, which leaves the
    // multiplier at 1 and the bonus gone.
    const std::vector<HitCase> cases = {
        {"plain bullet costs a life", {}, {BulletTypes::HAND_GUN}, false, 2, false, false, 1.0f, 0, 0},
        {"knife cut and explosion cost a life", {}, {BulletTypes::NONE, BulletTypes::NONE}, false, 1, false, false,
         1.0f, 0, 0},
        {"shield absorbs one hit", {BonusTypes::SHIELD}, {BulletTypes::SNIPER_GUN}, false, 3, false, false, 1.0f, 0, 0},
        {"shield then second hit", {BonusTypes::SHIELD}, {BulletTypes::MACHINE_GUN, BulletTypes::MACHINE_GUN}, false,
         2, false, false, 1.0f, 0, 0},
        {"special bullets cost no life", {}, {BulletTypes::FREEZER, BulletTypes::FLASHBANG, BulletTypes::LOCKER},
         false, 3, false, false, 0.5f, 1, 1},
        {"special bullets keep the shield", {BonusTypes::SHIELD}, {BulletTypes::FLASHBANG, BulletTypes::LOCKER}, false,
         3, true, false, 1.0f, 1, 1},
        {"freeze on a freeze", {}, {BulletTypes::FREEZER, BulletTypes::FREEZER, BulletTypes::FREEZER}, false, 3, false,
         false, 0.35f, 0, 0},
        {"fast walk takes the freeze", {BonusTypes::FAST_WALK}, {BulletTypes::FREEZER}, false, 3, false, false, 1.0f,
         0, 0},
        {"debug switch ignores special bullets", {}, {BulletTypes::FREEZER, BulletTypes::FLASHBANG, BulletTypes::LOCKER},
         true, 3, false, false, 1.0f, 0, 0},
        {"debug switch still lets bullets hurt", {}, {BulletTypes::GAUSS_GUN}, true, 2, false, false, 1.0f, 0, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for every row, so no life, timer or counter carries over.
        HeroTestScene s;
        s.Begin();
        s.hero->IsDontAffectSpecialBullets = c.dontAffectSpecial;
        for (BonusTypes b : c.bonuses) s.hero->BonusEnable(b, 0);
        for (BulletTypes h : c.hits) s.hero->Death(h);
        EXPECT_EQ(s.hero->lifeCount, c.livesLeft);
        EXPECT_EQ(s.hero->isShieldActive, c.shieldLeft);
        EXPECT_EQ(s.hero->isFastWalkEnable, c.fastWalkLeft);
        EXPECT_FLOAT_EQ(s.hero->freezeMultipler, c.freezeMultipler);
        // The normal speed is 4, so a single freeze gives 2 and a repeated one 1.4.
        EXPECT_FLOAT_EQ(s.movement->moveSpeed, 4.0f * c.freezeMultipler);
        EXPECT_EQ(s.flashbangs, c.flashbangs);
        EXPECT_EQ(s.locks, c.locks);
        EXPECT_FALSE(s.hero->IsDeath);
    }
}

TEST(HeroHits, OneLifeWithShieldSurvivesTheFirstBulletAndDiesOnTheSecond) {
    // Starts with one life, so the first hit that gets past the shield is fatal.
    HeroTestScene s(Constants::ControlTypes::SWIPE, 1);
    s.Begin();
    s.hero->BonusEnable(BonusTypes::SHIELD, 0);
    s.hero->Death(BulletTypes::HAND_GUN);
    EXPECT_FALSE(s.hero->IsDeath);
    EXPECT_EQ(s.CountSound(WarSoundIndex::BONUS_SHIELD_DISABLE), 1);
    s.hero->Death(BulletTypes::HAND_GUN);
    EXPECT_TRUE(s.hero->IsDeath);
    EXPECT_EQ(s.defeats, 1);
    EXPECT_EQ(s.CountSound(WarSoundIndex::DEATH), 1);
    EXPECT_TRUE(s.swipe->IsPause) << "input stops with death";
    EXPECT_TRUE(s.animator->GetBool("IsDeath"));
    // Hits after death are never counted.
    s.hero->Death(BulletTypes::HAND_GUN);
    // Stays at 0 instead of going to -1.
    EXPECT_EQ(s.hero->lifeCount, 0);
    // Three hits but one effect: neither the one the shield took nor the one after death shows
    // any.
    EXPECT_EQ(s.hitEffects, 1);
    EXPECT_EQ(s.lifeTexts, (std::vector<int>{1, 0}));
}

TEST(HeroHits, TwoFreezesTwoSecondsApartThawFiveSecondsAfterTheSecond) {
    HeroTestScene s;
    s.Begin();
    std::vector<engine::Color> paints;
    for (auto* r : s.hero->paint.Parts(*s.heroObject)) paints.push_back(r->GetMaterial().color);
    ASSERT_FALSE(paints.empty());
    s.hero->Death(BulletTypes::FREEZER);
    for (auto* r : s.hero->paint.Parts(*s.heroObject)) EXPECT_EQ(r->GetMaterial().color, s.hero->freezeColor);
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 2.0f);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("RunMultipler"), 0.5f);
    s.Frames(120);
    s.hero->Death(BulletTypes::FREEZER);
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 4.0f * 0.35f);
    s.Frames(60 * 4 + 50);
    EXPECT_FLOAT_EQ(s.hero->freezeMultipler, 0.35f) << "the first freeze's thaw was cancelled";
    s.Frames(20);
    EXPECT_FLOAT_EQ(s.hero->freezeMultipler, 1.0f);
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 4.0f);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("RunMultipler"), 1.0f);
    std::vector<engine::Color> thawed;
    for (auto* r : s.hero->paint.Parts(*s.heroObject)) thawed.push_back(r->GetMaterial().color);
    EXPECT_EQ(thawed, paints) << "each part has its own paint back";
}

TEST(HeroHits, FreezerDuringFastWalkDropsTheFortySecondTimer) {
    HeroTestScene s;
    s.Begin();
    s.hero->BonusEnable(BonusTypes::FAST_WALK, 0);
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 8.0f);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("RunMultipler"), 2.0f);
    s.hero->Death(BulletTypes::FREEZER);
    EXPECT_FALSE(s.hero->isFastWalkEnable);
    // Timers are looked up by method name as text, so renaming the method means changing this
    // string too; otherwise the check would pass without testing anything.
    EXPECT_FALSE(s.hero->IsInvoking("DisableFastWalk"));
    // The freeze was used up by ending the fast walk, so there is nothing to thaw.
    EXPECT_FALSE(s.hero->IsInvoking("UnfreezeHero"));
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 4.0f);
}

TEST(HeroHits, TimedBonusesRestartAndEnd) {
    HeroTestScene s;
    s.Begin();
    s.hero->BonusEnable(BonusTypes::STRONG_BULLET, 0);
    EXPECT_TRUE(s.weapons->IsStrongBullet);
    s.Frames(60 * 30);
    s.hero->BonusEnable(BonusTypes::STRONG_BULLET, 0);
    // Sixty seconds after the first bonus but only thirty after the second.
    s.Frames(60 * 30);
    EXPECT_TRUE(s.weapons->IsStrongBullet) << "the second bonus restarted the 45 s";
    // 46 seconds after the second bonus, one past its end.
    s.Frames(60 * 16);
    EXPECT_FALSE(s.weapons->IsStrongBullet);

    s.hero->Death(BulletTypes::FREEZER);
    s.hero->BonusEnable(BonusTypes::FAST_WALK, 0);
    EXPECT_FLOAT_EQ(s.hero->freezeMultipler, 1.0f) << "fast walk ends a freeze";
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 8.0f);
    // Five frames beyond the 40 seconds leave room for the timer to fire.
    s.Frames(60 * 40 + 5);
    EXPECT_FALSE(s.hero->isFastWalkEnable);
    EXPECT_FLOAT_EQ(s.movement->moveSpeed, 4.0f);
}

TEST(HeroHits, WarOverAndTrainingIgnoreHits) {
    HeroTestScene s;
    s.Begin();
    // Training blocks ordinary and special bullets alike, so neither lives nor speed change.
    s.hero->IsTutorial = true;
    s.hero->Death(BulletTypes::HAND_GUN);
    s.hero->Death(BulletTypes::FREEZER);
    EXPECT_EQ(s.hero->lifeCount, 3);
    EXPECT_FLOAT_EQ(s.hero->freezeMultipler, 1.0f);
    // Cleared first, so that the next hit is ignored because the war is over and not because of
    // training.
    s.hero->IsTutorial = false;
    s.hero->WarOver();
    s.hero->Death(BulletTypes::HAND_GUN);
    EXPECT_EQ(s.hero->lifeCount, 3);
    EXPECT_TRUE(s.swipe->IsPause);
}

TEST(HeroHits, GrenadeBonusFillsUpToCapacity) {
    HeroTestScene s;
    s.Begin();
    // One below the capacity of 5, so adding 3 would give 7 and has to stop at 5.
    s.weapons->Data(WeaponTypesHero::GRENADE).COUNT = 4;
    s.hero->BonusEnable(BonusTypes::GRENADE, 3);
    EXPECT_EQ(s.weapons->Data(WeaponTypesHero::GRENADE).COUNT, 5);
    EXPECT_EQ(s.CountSound(WarSoundIndex::RELOAD), 1);
}
