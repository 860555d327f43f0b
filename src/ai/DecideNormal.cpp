/*
 * Walks a probability tree and writes one decision into the enemy's F.DECIDE. Pending escape and
 * reposition flags are served first and bypass the draw; otherwise one percent p is drawn and the
 * tree splits on sight, distance class, ammunition and the lock flag. Grid queries run only in the
 * branch that needs them, and a query without enough places falls back to another move. Some
 * branches draw p again for enemies with grenades, and the new value then decides the rest of that
 * branch.
 */
#include "ai/DecideNormal.h"

#include "enemies/BaseEnemy.h"
#include "foundation/DebugC.h"
#include "hero/Hero.h"

namespace AI {

using Constants::DecideMoves;
using Constants::DistanceType;
using Constants::EnemyTypes;

void DecideNormal::SetDecide() {
    if (Enemy == nullptr || HERO == nullptr) return;
    EnemyControl::Features& f = Enemy->F;
    // EnemyAI resets the decision before this call, so an early return leaves the root at NONE.
    if (f.IS_TEST_ENABLE) return;
    // The three flags are tested in a fixed order, and each is cleared as it is served, so it
    // causes one decision. A second flag raised at the same time stays set for the next call.
    if (f.IS_NEXT_TIME_ESCAPE_FROM_BULLET) {
        Vossil::DebugC::Log("AI", "Enemy Will Escape From Bullet..");
        f.IS_NEXT_TIME_ESCAPE_FROM_BULLET = false;
        // The query looks for firing positions, but the move is recorded as an escape; EnemyAI
        // then draws its destination from the same AVAILABLE_GRIDS list.
        if (!TrySpot(DecideMoves::ESCAPE_FROM_BULLET)) Move(DecideMoves::SHORT);
        return;
    }
    if (f.IS_NEXT_TIME_ESCAPE_FROM_GRENADE) {
        Vossil::DebugC::Log("AI", "Enemy Will Escape From Grenade..");
        f.IS_NEXT_TIME_ESCAPE_FROM_GRENADE = false;
        // Needs no query here, because EnemyAI picks this destination the same way as for SHORT.
        Move(DecideMoves::ESCAPE_FROM_GRENADE);
        return;
    }
    if (f.IS_NEXT_TIME_CHANGE_SHOT_POSITION) {
        f.IS_NEXT_TIME_CHANGE_SHOT_POSITION = false;
        if (!TrySpot()) Move(DecideMoves::SHORT);
        return;
    }
    // Comes after the flags, so an escape uses up no draw; a scripted percentDraw must count on
    // that.
    DrawPercent();
    if (f.IS_SEE_HERO) {
        SeesHero();
    } else {
        DoesNotSeeHero();
    }
}

void DecideNormal::SeesHero() {
    distanceType = DistanceFromHero(*HERO);
    // A smoker blinds the hero first, unless the hero already stands in smoke.
    if (Enemy->enemyType == EnemyTypes::SMOKER && !HERO->IsAreaInSmoke && HasGrenades()) {
        Throw();
        return;
    }
    switch (distanceType) {
        case DistanceType::CLOSE:
            SeesHeroClose();
            break;
        case DistanceType::NORMAL:
            SeesHeroNormal();
            break;
        case DistanceType::FAR_AWAY:
            SeesHeroFarAway();
            break;
    }
}

void DecideNormal::SeesHeroClose() {
    const EnemyControl::Features& f = Enemy->F;
    const int p = decidePercent;
    if (HasBullets()) {
        // With the lock flag set and bullets left the enemy shoots whatever p is, even when
        // IS_FIRE_AVAILABLE is false.
        if (f.IS_HERO_LOCKED) {
            Shoot();
        } else if (f.IS_FIRE_AVAILABLE) {
            // 91 of 100 draws shoot; only 91 to 99 start the hiding query.
            if (p <= 90) {
                Shoot();
            } else if (!TryHide()) {
                Move(DecideMoves::SHORT);
            }
        } else if (p <= 50) {
            Move(DecideMoves::SHORT);
        } else if (!TrySpot()) {
            Move(DecideMoves::SAFETY_SHORT);
        }
        return;
    }
    // From here on the enemy has no bullets, so no branch below may shoot.
    if (f.IS_HERO_LOCKED) {
        if (!TrySpot()) Move(DecideMoves::SHORT);
    } else if (p <= 40) {
        Move(DecideMoves::ESCAPE_FROM_HERO);
    } else if (p >= 91) {
        Watch();
    } else if (!TryHide()) {
        // Reached for p from 41 to 90 when no hiding cell was found.
        Move(DecideMoves::SHORT);
    }
}

void DecideNormal::SeesHeroNormal() {
    const EnemyControl::Features& f = Enemy->F;
    const bool crowd = IsCrowd();
    int p = decidePercent;
    if (HasBullets()) {
        if (f.IS_HERO_LOCKED) {
            Shoot();
        } else if (f.IS_FIRE_AVAILABLE && !crowd) {
            // The p >= 91 test stands before TryHide, so the query runs only for 76 to 90.
            // Swapping them would let a successful query set a hide move for the values meant for
            // RANDOM.
            if (p <= 75) {
                Shoot();
            } else if (p >= 91) {
                Move(DecideMoves::RANDOM);
            } else if (!TryHide()) {
                Move(DecideMoves::SHORT);
            }
        } else if (f.IS_FIRE_AVAILABLE) {
            // A crowd raises the share of shots from 76 to 86 of 100 and drops the hiding option.
            if (p <= 85) {
                Shoot();
            } else {
                Move(DecideMoves::SHORT);
            }
        } else if (!crowd) {
            // Up to 35 a firing position is wanted first. Above that hiding comes first, and the
            // firing query runs only when no hiding cell exists.
            if (p <= 35) {
                if (!TrySpot()) Move(DecideMoves::SHORT);
            } else if (!TryHide() && !TrySpot()) {
                Move(DecideMoves::SAFETY_SHORT);
            }
        } else if (p <= 55) {
            if (!TrySpot()) Move(DecideMoves::SHORT);
        } else if (p >= 76 || !TryHide()) {
            // Taken without a query for p from 76, and for 56 to 75 when no hiding cell turns up.
            Move(DecideMoves::SAFETY_SHORT);
        }
        return;
    }
    if (f.IS_HERO_LOCKED) {
        if (p <= 75) {
            if (!TrySpot()) Move(DecideMoves::TO_SEE_HERO);
        } else {
            Move(DecideMoves::CLOSE_TO_HERO);
        }
    } else if (!crowd) {
        if (p <= 45) {
            Move(DecideMoves::ESCAPE_FROM_HERO);
        } else if (p >= 91) {
            Move(DecideMoves::RANDOM);
        } else if (!TryHide()) {
            Move(DecideMoves::ESCAPE_FROM_HERO);
        }
    } else {
        if (HasGrenades()) {
            // The new value replaces the local p, so it also decides the escape below. A first
            // draw of 10 followed by 65 throws nothing and goes on to try hiding.
            p = DrawPercent();
            if (p <= 29) {
                Throw();
                return;
            }
        } else if (p <= 20) {
            Watch();
            return;
        }
        // TryHide runs only for p above 60. When it succeeds it has already written the move, so
        // nothing may be set after it.
        if (p <= 60 || !TryHide()) Move(DecideMoves::ESCAPE_FROM_HERO);
    }
}

void DecideNormal::SeesHeroFarAway() {
    const EnemyControl::Features& f = Enemy->F;
    const bool crowd = IsCrowd();
    int p = decidePercent;
    // Three blocks follow: bullets with a ready weapon, bullets without one, and no bullets. Each
    // of the first two returns, so the later ones can rely on what has been ruled out.
    if (HasBullets() && f.IS_FIRE_AVAILABLE) {
        if (f.IS_HERO_LOCKED) {
            if (p <= 70) {
                Shoot();
            } else {
                Move(DecideMoves::CLOSE_TO_HERO);
            }
        } else if (!crowd) {
            if (p <= 75) {
                Shoot();
            } else if (p >= 91) {
                Move(DecideMoves::RANDOM);
            } else if (!TryHide()) {
                Move(DecideMoves::SHORT);
            }
        } else {
            if (HasGrenades()) {
                // After this second draw 0 to 29 throws, 30 to 80 shoots and 81 to 99 moves, which
                // makes 30, 51 and 19 of 100.
                p = DrawPercent();
                if (p <= 29) {
                    Throw();
                    return;
                }
            }
            if (p <= 80) {
                Shoot();
            } else if (p <= 90 || !TrySpot()) {
                Move(DecideMoves::SHORT);
            }
        }
        return;
    }
    if (HasBullets()) {
        if (f.IS_HERO_LOCKED) {
            if (p <= 75) {
                if (!TrySpot()) Move(DecideMoves::TO_SEE_HERO);
            } else {
                Move(DecideMoves::CLOSE_TO_HERO);
            }
        } else if (p <= (crowd ? 80 : 65)) {
            // A firing position is tried in 66 of 100 draws, or 81 in a crowd.
            if (!TrySpot()) Move(DecideMoves::SHORT);
        } else {
            Move(DecideMoves::SAFETY_SHORT);
        }
        return;
    }
    if (f.IS_HERO_LOCKED) {
        if (p <= 75) {
            if (!TrySpot()) Move(DecideMoves::TO_SEE_HERO);
        } else {
            Move(DecideMoves::CLOSE_TO_HERO);
        }
    } else if (crowd) {
        if (HasGrenades()) {
            p = DrawPercent();
            if (p <= 29) {
                Throw();
                return;
            }
        } else if (p <= 15) {
            Watch();
            return;
        }
        // For a grenade carrier p is the second draw and at least 30 here; for the others it is
        // the first and at least 16. From 86 on both move at RANDOM.
        Move(p <= 85 ? DecideMoves::SHORT : DecideMoves::RANDOM);
    } else {
        if (HasGrenades()) {
            p = DrawPercent();
            // Without a crowd 40 of 100 draws throw, against 30 with one.
            if (p <= 39) {
                Throw();
                return;
            }
        } else if (p <= 5) {
            Watch();
            return;
        }
        Move(p >= 81 ? DecideMoves::RANDOM : DecideMoves::SAFETY_SHORT);
    }
}

void DecideNormal::DoesNotSeeHero() {
    const EnemyControl::Features& f = Enemy->F;
    int p = decidePercent;
    // Tested before the location flag, so this enemy heads for the hero even when
    // IS_HERO_LOCATION_KNOW is false.
    if (f.IS_HERO_LOCKED) {
        Move(p <= 75 ? DecideMoves::TO_SEE_HERO : DecideMoves::CLOSE_TO_HERO);
        return;
    }
    if (!f.IS_HERO_LOCATION_KNOW) {
        if (!HasBullets()) {
            // Above 70 the look-around query is skipped; up to 70 it must find enough free
            // directions or the enemy moves instead.
            if (p > 70 || !TryLook()) Move(DecideMoves::SAFETY_SHORT);
        } else if (p <= 50) {
            Move(DecideMoves::RANDOM);
        } else if (p <= 75) {
            Move(DecideMoves::SHORT);
        } else if (!TryLook()) {
            Move(DecideMoves::RANDOM);
        }
        return;
    }
    // The distance is measured to the hero's real position, so it is used only after the location
    // counts as known.
    distanceType = DistanceFromHero(*HERO);
    switch (distanceType) {
        case DistanceType::CLOSE:
            if (!HasBullets()) {
                if (p <= 50) {
                    Move(DecideMoves::ESCAPE_FROM_HERO);
                } else if (p >= 71) {
                    Watch();
                } else {
                    Move(DecideMoves::SAFETY_SHORT);
                }
            } else if (p <= 20) {
                Move(DecideMoves::ESCAPE_FROM_HERO);
            } else if (p <= 45) {
                Move(DecideMoves::SHORT);
            } else if (p >= 71) {
                Watch();
            } else {
                // Left for p from 46 to 70, since the higher values were taken by the test above.
                Clear();
            }
            break;
        case DistanceType::NORMAL:
            if (HasGrenades()) {
                // A carrier that does not throw goes on with a second draw of at least 30. With
                // bullets it then clears for 30 to 40, moves for 41 to 65 and watches from 66.
                p = DrawPercent();
                if (p <= 29) {
                    Throw();
                    return;
                }
            }
            if (!HasBullets()) {
                if (p <= 55) {
                    Watch();
                } else if (p <= 75) {
                    Move(DecideMoves::ESCAPE_FROM_HERO);
                } else {
                    Move(DecideMoves::SAFETY_SHORT);
                }
            } else if (p <= 15) {
                Move(DecideMoves::CLOSE_TO_HERO);
            } else if (p <= 40) {
                Clear();
            } else if (p >= 66) {
                Watch();
            } else {
                Move(DecideMoves::SHORT);
            }
            break;
        case DistanceType::FAR_AWAY:
            if (HasGrenades()) {
                // The second draw is at least 40 when it gets past the throw, so a carrier without
                // bullets watches for 40 to 50 and moves to safety above that.
                p = DrawPercent();
                if (p <= 39) {
                    Throw();
                    return;
                }
            }
            if (!HasBullets()) {
                if (p <= 20) {
                    Move(DecideMoves::CLOSE_TO_HERO);
                } else if (p <= 50) {
                    Watch();
                } else {
                    Move(DecideMoves::SAFETY_SHORT);
                }
            } else if (p <= 20) {
                Move(DecideMoves::CLOSE_TO_HERO);
            } else if (p <= 50) {
                Clear();
            } else if (p <= 70) {
                Move(DecideMoves::SHORT);
            } else {
                Watch();
            }
            break;
    }
}

}  // namespace AI
