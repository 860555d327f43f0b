/*
 * Picks a sniper's decision from the side of the ring it stands on, using one percent draw per
 * call. Inside, escape flags come first, then ammunition, sight and knowledge of the hero's
 * location; outside, the sniper waits without bullets and otherwise slides along or comes back in.
 */
#include "ai/DecideSniper.h"

#include "ai/AIControl.h"
#include "enemies/BaseEnemy.h"

namespace AI {

using Constants::DecideMoves;

void DecideSniper::SetDecide() {
    if (Enemy == nullptr) return;
    EnemyControl::Features& f = Enemy->F;
    if (f.IS_TEST_ENABLE) return;
    DrawPercent();
    // The outside case comes first, so escape flags raised there are not cleared here and are
    // served once the sniper is inside.
    if (!f.IS_SNIPER_IS_INSIDE) {
        Outside();
    } else if (f.IS_NEXT_TIME_ESCAPE_FROM_BULLET || f.IS_NEXT_TIME_ESCAPE_FROM_GRENADE) {
        // One move answers both threats, so both flags are cleared together.
        f.IS_NEXT_TIME_ESCAPE_FROM_BULLET = false;
        f.IS_NEXT_TIME_ESCAPE_FROM_GRENADE = false;
        Move(DecideMoves::SNIPER_ESCAPE_FROM_BULLET);
    } else {
        Inside();
    }
}

void DecideSniper::Inside() {
    const EnemyControl::Features& f = Enemy->F;
    const int p = decidePercent;
    const bool crowd = IsCrowd();
    if (!HasBullets()) {
        Move(DecideMoves::SNIPER_TO_OUTSIDE);
    } else if (f.IS_SEE_HERO) {
        // Until IS_SNIPER_SHOT is set the sniper shoots whatever p is. After that it shoots in 51
        // of 100 draws, or 76 in a crowd, and otherwise leaves.
        if (!f.IS_SNIPER_SHOT || p <= (crowd ? 75 : 50)) {
            Shoot();
        } else {
            Move(DecideMoves::SNIPER_TO_OUTSIDE);
        }
    } else if (f.IS_HERO_LOCATION_KNOW) {
        if (crowd) {
            // A set IS_SNIPER_SHOT cuts the share of shots from 49 to 34 of 100.
            if (p >= (f.IS_SNIPER_SHOT ? 66 : 51)) {
                Shoot();
            } else {
                Watch();
            }
        } else if (p <= (f.IS_SNIPER_SHOT ? 45 : 50)) {
            Watch();
        } else if (p <= (f.IS_SNIPER_SHOT ? 80 : 90)) {
            Shoot();
        } else {
            Move(DecideMoves::SNIPER_TO_OUTSIDE);
        }
    } else if (p <= 30) {
        Move(DecideMoves::SNIPER_SHORT_AT_INSIDE);
    } else if (p >= 86 || !TryLook()) {
        // The query runs only for p from 31 to 85, and too few free directions also send the
        // sniper out.
        Move(DecideMoves::SNIPER_TO_OUTSIDE);
    }
}

void DecideSniper::Outside() {
    const EnemyControl::Features& f = Enemy->F;
    const int p = decidePercent;
    if (!HasBullets()) {
        Watch();
    } else if (f.IS_SNIPER_JUST_OUTSIDE) {
        if (f.IS_HERO_LOCATION_KNOW) {
            Move(p <= 75 ? DecideMoves::SNIPER_SHORT_AT_OUTSIDE : DecideMoves::SNIPER_NORMAL_AT_OUTSIDE);
        } else if (p <= 10) {
            Move(DecideMoves::SNIPER_TO_INSIDE);
        } else {
            Move(p <= 85 ? DecideMoves::SNIPER_SHORT_AT_OUTSIDE : DecideMoves::SNIPER_NORMAL_AT_OUTSIDE);
        }
    } else if (!f.IS_HERO_LOCATION_KNOW) {
        Move(DecideMoves::SNIPER_TO_INSIDE);
    } else {
        AIControl* control = Control();
        // A missing control counts as no shot, which keeps the sniper sliding outside.
        const bool isShotAvailable =
            control != nullptr && control->IsSniperTargetGridAvailableForShot(*Enemy);
        Move(isShotAvailable ? DecideMoves::SNIPER_TO_INSIDE : DecideMoves::SNIPER_SHORT_AT_OUTSIDE);
    }
}

}  // namespace AI
