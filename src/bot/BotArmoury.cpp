#include "bot/BotArmoury.h"

#include <algorithm>
#include <cmath>

#include "battle/PanelWeaponSelect.h"
#include "bot/BotHand.h"
#include "bot/BotMap.h"
#include "data/HeroDataControl.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/GameConstants.h"
#include "hero/BaseInputControl.h"
#include "hero/WeaponControl.h"
#include "weapons/GrenadeControl.h"
#include "weapons/WeaponGrenadeHero.h"

namespace Bot {

using Constants::GamePlayConstants;
using Constants::WeaponTypesHero;
using engine::Vec2;
using engine::Vec3;

namespace {

// The selector gives up on a switch that has not happened by then (locked weapons).
constexpr double SWITCH_TIMEOUT = 1.5;
// Taps on a weapon just taken wait for the touch plane to settle at its height.
constexpr double PLANE_SETTLE = 0.3;
// A better gun is taken only this long after the last change.
constexpr double SWITCH_CALM = 1.2;

// The grenade's fuse runs from the first tap; the throw takes its release time and
// the flight about a second more. Thrown after this hold it lands shortly before it goes off.
constexpr double GRENADE_HOLD = 1.5;
constexpr double GRENADE_LAST_MOMENT = 2.4;
// Blast radius of the hero's own grenade and mine, with a margin.
constexpr float GRENADE_SAFE_DISTANCE = 4.2f;
constexpr float GRENADE_MAX_DISTANCE = 10.0f;
// Soldiers that must stand together to be worth a grenade.
constexpr int GRENADE_GROUP = 3;
constexpr float GROUP_RADIUS = 2.2f;
constexpr float MINE_DISTANCE = 2.65f;
constexpr float MINE_SPACING = 2.0f;
constexpr double MINE_INTERVAL = 3.0;
constexpr double EXPLOSIVE_INTERVAL = 2.0;

bool IsGun(WeaponTypesHero type) {
    return type == WeaponTypesHero::HAND_GUN || type == WeaponTypesHero::MACHINE_GUN ||
           type == WeaponTypesHero::SHOT_GUN || type == WeaponTypesHero::GAUSS_GUN;
}

// Which loaded gun the bot prefers: rapid fire, then the piercing gauss gun.
int GunRank(WeaponTypesHero type, bool isClose) {
    switch (type) {
        case WeaponTypesHero::MACHINE_GUN: return 4;
        case WeaponTypesHero::GAUSS_GUN: return 3;
        case WeaponTypesHero::SHOT_GUN: return isClose ? 5 : 1;
        case WeaponTypesHero::HAND_GUN: return 2;
        default: return 0;
    }
}

float Flat(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void BotArmoury::Bind(HeroControl::WeaponControl& weapons, HeroControl::BaseInputControl& scheme,
                      Game::PanelWeaponSelect& panel) {
    weapons_ = &weapons;
    scheme_ = &scheme;
    panel_ = &panel;
    auto grenades = weapons.GetGameObject().GetComponentsInChildren<GameWeapons::WeaponGrenadeHero>(true);
    grenadeWeapon_ = grenades.empty() ? nullptr : grenades.front();
}

WeaponTypesHero BotArmoury::Active() const {
    return weapons_ != nullptr ? weapons_->activeWeaponType : WeaponTypesHero::NONE;
}

int BotArmoury::Count(WeaponTypesHero type) const {
    return weapons_ != nullptr ? weapons_->Data(type).COUNT : 0;
}

float BotArmoury::BulletSpeed() const {
    return weapons_ != nullptr ? weapons_->Data(Active()).SPEED : 0.0f;
}

bool BotArmoury::IsGunReady() const { return IsGun(Active()) && Count(Active()) > 0; }

bool BotArmoury::IsKnifeOnly() const { return panel_ != nullptr && panel_->isWeaponsLocked; }

int BotArmoury::SlotOf(WeaponTypesHero type) const {
    if (panel_ == nullptr) return -1;
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    for (size_t i = 0; i < slots.size() && i < panel_->buttonAllWeapons.size(); ++i) {
        if (slots[i] == type && panel_->buttonAllWeapons[i]->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

bool BotArmoury::HasLoadedGun() const {
    if (IsGunReady()) return true;
    for (WeaponTypesHero type : {WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::SHOT_GUN,
                                 WeaponTypesHero::GAUSS_GUN}) {
        if (Count(type) > 0 && SlotOf(type) >= 0) return true;
    }
    return false;
}

int BotArmoury::BestLoadedGunSlot(const BotView& view) const {
    bool isClose = false;
    for (const SeenSoldier& s : view.soldiers) isClose = isClose || (s.isNoticed && s.distance < 4.0f);
    int best = -1;
    int bestRank = 0;
    for (WeaponTypesHero type : {WeaponTypesHero::HAND_GUN, WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::SHOT_GUN,
                                 WeaponTypesHero::GAUSS_GUN}) {
        const int slot = SlotOf(type);
        if (slot < 0 || Count(type) <= 0) continue;
        const int rank = GunRank(type, isClose);
        if (rank > bestRank) {
            bestRank = rank;
            best = slot;
        }
    }
    return best;
}

void BotArmoury::StartSwitch(int slot, double now, Plan after) {
    plan_ = Plan::SWITCH;
    afterSwitch_ = after;
    switchSlot_ = slot;
    planStart_ = now;
    stepStart_ = now;
}

bool BotArmoury::StepSwitch(BotHand& hand, double now) {
    const auto& slots = GameData::HeroDataControl::Instance().HERO_DATA.WEAPON_SLOT_GUNS;
    const WeaponTypesHero wanted = slots[static_cast<size_t>(switchSlot_)];
    if (panel_->selectedWeaponSlotIndex == switchSlot_ && panel_->activeWeapon == wanted && Active() == wanted)
        return true;
    if (!hand.CanPress() || now - stepStart_ < 0.05) return false;
    if (panel_->IsListShown()) {
        engine::Button* button = panel_->buttonAllWeapons[static_cast<size_t>(switchSlot_)];
        if (hand.Press(*button)) stepStart_ = now;
    } else if (panel_->bigButton != nullptr && hand.Press(*panel_->bigButton)) {
        stepStart_ = now;
    }
    return false;
}

void BotArmoury::Finish() {
    plan_ = Plan::NONE;
    afterSwitch_ = Plan::NONE;
    attempts_ = 0;
}

bool BotArmoury::FindGrenadeTarget(const BotView& view, Vec3& target) const {
    // The point where most noticed soldiers will stand together when the grenade goes off.
    const float ahead = static_cast<float>(GamePlayConstants::HERO_THROW_GRENADE_EXPLODE_TIME - GRENADE_HOLD);
    int bestCount = 0;
    float bestDistance = 0.0f;
    for (const SeenSoldier& a : view.soldiers) {
        if (!a.isNoticed || !a.canBeHit) continue;
        const Vec3 pa = a.position + a.velocity * (ahead * 0.5f);
        const float d = Flat(pa, view.hero);
        if (d < GRENADE_SAFE_DISTANCE || d > GRENADE_MAX_DISTANCE) continue;
        int count = 0;
        Vec3 sum(0.0f);
        for (const SeenSoldier& b : view.soldiers) {
            if (!b.isNoticed || !b.canBeHit) continue;
            const Vec3 pb = b.position + b.velocity * (ahead * 0.5f);
            if (Flat(pa, pb) < GROUP_RADIUS) {
                ++count;
                sum += pb;
            }
        }
        const Vec3 centre = sum / static_cast<float>(std::max(count, 1));
        if (Flat(centre, view.hero) < GRENADE_SAFE_DISTANCE) continue;
        if (count > bestCount || (count == bestCount && d < bestDistance)) {
            bestCount = count;
            bestDistance = d;
            target = Vec3(centre.x, 0.0f, centre.z);
        }
    }
    return bestCount >= GRENADE_GROUP;
}

bool BotArmoury::FindMineSpot(const BotMap& map, const BotView& view, Vec3& spot) const {
    // A soldier walking at the hero: the mine goes in his way, just inside the laying circle.
    const SeenSoldier* coming = nullptr;
    for (const SeenSoldier& s : view.soldiers) {
        if (!s.isNoticed || s.distance > 7.0f || s.distance < MINE_DISTANCE + 0.8f) continue;
        const Vec3 toHero = view.hero - s.position;
        const float closing = (s.velocity.x * toHero.x + s.velocity.z * toHero.z) / std::max(s.distance, 0.1f);
        if (closing < 0.8f) continue;
        if (coming == nullptr || s.distance < coming->distance) coming = &s;
    }
    if (coming == nullptr) return false;
    const Vec3 d = coming->position - view.hero;
    const float length = Flat(coming->position, view.hero);
    spot = view.hero + Vec3(d.x, 0.0f, d.z) / length * MINE_DISTANCE;
    spot.y = 0.0f;
    if (!map.IsWalkable(map.CellOf(spot))) return false;
    for (const Hazard& h : view.hazards) {
        if (Flat(h.position, spot) < MINE_SPACING) return false;
    }
    return true;
}

void BotArmoury::Update(BotHand& hand, const BotMap& map, const BotView& view, const BotSkill& skill,
                        engine::Random& random, float planeHeight) {
    if (weapons_ == nullptr || panel_ == nullptr) return;
    const double now = view.time;
    // A locker hit forces the knife and takes the selector away until the lock ends.
    if (panel_->isWeaponsLocked) {
        if (plan_ != Plan::GRENADE_HOLD) Finish();
        return;
    }
    switch (plan_) {
        case Plan::NONE: {
            const bool isEmpty = IsGun(Active()) && Count(Active()) <= 0;
            const bool isCalm = now - lastSwitch_ > SWITCH_CALM;
            const int grenadeSlot = SlotOf(WeaponTypesHero::GRENADE);
            const int mineSlot = SlotOf(WeaponTypesHero::MINE);
            Vec3 target(0.0f);
            if (skill.useExplosives && grenadeSlot >= 0 && Count(WeaponTypesHero::GRENADE) > 0 &&
                now - lastGrenade_ > EXPLOSIVE_INTERVAL && FindGrenadeTarget(view, target)) {
                StartSwitch(grenadeSlot, now, Plan::GRENADE_TAKE);
                return;
            }
            const bool isTargetInSight = view.AnyShootable();
            // Laying a mine takes the gun out of the hand: only while there is nobody to shoot.
            if (skill.useExplosives && mineSlot >= 0 && Count(WeaponTypesHero::MINE) > 0 && !isTargetInSight &&
                now - lastMine_ > MINE_INTERVAL && FindMineSpot(map, view, target)) {
                StartSwitch(mineSlot, now, Plan::MINE_LAY);
                return;
            }
            if (Active() == WeaponTypesHero::GRENADE || Active() == WeaponTypesHero::MINE) {
                // Left over from an interrupted plan: back to a gun.
                plan_ = Plan::GRENADE_BACK;
                stepStart_ = now;
                return;
            }
            const int best = BestLoadedGunSlot(view);
            if (best < 0 || best == panel_->selectedWeaponSlotIndex) return;
            if (isEmpty || (isCalm && !isTargetInSight)) {
                StartSwitch(best, now, Plan::NONE);
                lastSwitch_ = now;
            }
            return;
        }
        case Plan::SWITCH:
            if (now - planStart_ > SWITCH_TIMEOUT) {
                Finish();
                return;
            }
            if (!StepSwitch(hand, now)) return;
            ++switches_;
            lastSwitch_ = now;
            plan_ = afterSwitch_;
            afterSwitch_ = Plan::NONE;
            planStart_ = now;
            stepStart_ = now;
            countBefore_ = Count(Active());
            return;
        case Plan::GRENADE_TAKE: {
            if (Active() != WeaponTypesHero::GRENADE || now - planStart_ > 2.0) {
                plan_ = Plan::GRENADE_BACK;
                return;
            }
            if (weapons_->isGrenadeReady) {
                plan_ = Plan::GRENADE_HOLD;
                planStart_ = now;
                return;
            }
            if (now - stepStart_ < PLANE_SETTLE || !hand.CanTap() || scheme_->IsShooting ||
                !weapons_->IsFireAvailable)
                return;
            Vec3 target(0.0f);
            if (!FindGrenadeTarget(view, target)) target = view.hero + Vec3(0.0f, 0.0f, 3.0f);
            if (auto p = hand.FreeTapPoint(target, view.hero, planeHeight)) {
                hand.Tap(*p);
                stepStart_ = now;
            }
            return;
        }
        case Plan::GRENADE_HOLD: {
            const double held = now - planStart_;
            if (!weapons_->isGrenadeReady) {
                // Thrown (or gone off in the hand): back to a gun once it has left the hand.
                if (grenadeWeapon_ == nullptr || grenadeWeapon_->GrenadeInHand() == nullptr) {
                    if (Count(WeaponTypesHero::GRENADE) < countBefore_) ++grenades_;
                    lastGrenade_ = now;
                    plan_ = Plan::GRENADE_BACK;
                    stepStart_ = now;
                }
                return;
            }
            Vec3 target(0.0f);
            bool hasTarget = FindGrenadeTarget(view, target);
            const bool isLastMoment = held >= GRENADE_LAST_MOMENT;
            if (!hasTarget && isLastMoment) {
                // Nowhere good, but it must not go off in the hand: as far off as can be.
                float best = 0.0f;
                for (const SeenSoldier& s : view.soldiers) {
                    const float d = Flat(s.position, view.hero);
                    if (d > GRENADE_SAFE_DISTANCE && (best == 0.0f || d < best)) {
                        best = d;
                        target = s.position;
                    }
                }
                if (best == 0.0f) {
                    const Vec2 dir = random.InsideUnitCircle();
                    const float length = std::max(glm::length(dir), 0.1f);
                    target = view.hero + Vec3(dir.x, 0.0f, dir.y) / length * 6.0f;
                }
                hasTarget = true;
            }
            if (!hasTarget || (held < GRENADE_HOLD && !isLastMoment)) return;
            if (!hand.CanTap() || scheme_->IsShooting || now - stepStart_ < 0.1) return;
            // Lead the group by the time until it lands.
            target.y = 0.0f;
            if (auto p = hand.FreeTapPoint(target, view.hero, planeHeight)) {
                hand.Tap(*p);
                stepStart_ = now;
            }
            return;
        }
        case Plan::MINE_LAY: {
            if (Active() != WeaponTypesHero::MINE || now - planStart_ > 1.5) {
                plan_ = Plan::MINE_BACK;
                stepStart_ = now;
                return;
            }
            if (Count(WeaponTypesHero::MINE) < countBefore_) {
                ++mines_;
                lastMine_ = now;
                plan_ = Plan::MINE_BACK;
                stepStart_ = now;
                return;
            }
            if (now - stepStart_ < PLANE_SETTLE || !hand.CanTap() || scheme_->IsShooting) return;
            Vec3 spot(0.0f);
            if (!FindMineSpot(map, view, spot) || ++attempts_ > 4) {
                lastMine_ = now;
                plan_ = Plan::MINE_BACK;
                return;
            }
            if (auto p = hand.FreeTapPoint(spot, view.hero, planeHeight)) {
                hand.Tap(*p);
                stepStart_ = now;
            }
            return;
        }
        case Plan::GRENADE_BACK:
        case Plan::MINE_BACK: {
            if (Active() != WeaponTypesHero::GRENADE && Active() != WeaponTypesHero::MINE) {
                Finish();
                return;
            }
            if (now - stepStart_ > SWITCH_TIMEOUT) {
                Finish();
                return;
            }
            // With a grenade or mine in hand the big button goes back to the gun before.
            if (hand.CanPress() && !scheme_->IsGrenadeThrow && panel_->bigButton != nullptr &&
                now - stepStart_ > 0.05 && hand.Press(*panel_->bigButton))
                stepStart_ = now;
            return;
        }
    }
}

}  // namespace Bot
