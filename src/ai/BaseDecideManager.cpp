/*
 * Turns a chosen behaviour into the decision fields of the enemy's F.DECIDE, and supplies the
 * distance, ammunition and grid checks the decision trees branch on. SetDecideValues has to run
 * first, since the helpers work through Enemy. The Try helpers run a grid query that leaves its
 * places in the enemy's Features, and write a decision only when enough were found; the target is
 * later drawn from those places.
 */
#include "ai/BaseDecideManager.h"

#include "ai/AIControl.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/Transform.h"
#include "foundation/AIConstants.h"
#include "foundation/RND.h"
#include "hero/Hero.h"
#include "navigation/AreaData.h"

namespace AI {

using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;
using Constants::DistanceType;

void BaseDecideManager::Start() {
    Control();
}

AIControl* BaseDecideManager::Control() {
    // Looked up on first need, so a decision made before Start still finds it. It stays null when
    // the object has none, and the Try helpers then count zero places.
    if (AI_Control == nullptr) AI_Control = GetComponent<AIControl>();
    return AI_Control;
}

void BaseDecideManager::ResetDecide() {
    SetEnemyDecide(DecideRoots::NONE, DecideWaits::NONE, DecideMoves::NONE, DecideShots::NONE);
    // SetEnemyDecide does not touch this flag. Without this line a sniper move that cleared it
    // would also switch off the path search of the next decision.
    Enemy->F.DECIDE.IsNeedFindPath = true;
}

void BaseDecideManager::SetEnemyDecide(DecideRoots root, DecideWaits wait, DecideMoves move,
                                       DecideShots shot) {
    DecideReturn& d = Enemy->F.DECIDE;
    d.Root = root;
    d.Wait = wait;
    d.Move = move;
    d.Shot = shot;
}

DistanceType BaseDecideManager::DistanceFromHero(const HeroControl::Hero& hero) {
    // Without area data the last diagonal stays in use; at its initial 0 every distance is
    // FAR_AWAY.
    if (const AStar::AreaData* area = AStar::AreaData::Instance())
        areaDiagonalDistance = area->AreaDiagonalDistance;
    const float s = glm::distance(Enemy->GetTransform().Position(), hero.GetTransform().Position());
    // Both limits are exclusive: with a diagonal of 30, a distance of 9.9 is CLOSE, 10 is NORMAL
    // and 20 is FAR_AWAY.
    if (s < areaDiagonalDistance / 3.0f) return DistanceType::CLOSE;
    if (s < areaDiagonalDistance * 2.0f / 3.0f) return DistanceType::NORMAL;
    return DistanceType::FAR_AWAY;
}

void BaseDecideManager::SetDecideValues(EnemyControl::BaseEnemy& baseEnemy, HeroControl::Hero* hero) {
    Enemy = &baseEnemy;
    HERO = hero;
}

int BaseDecideManager::DrawPercent() {
    // The values run from 0 to 99, so a test such as p <= 75 covers 76 of 100 draws.
    decidePercent = percentDraw ? percentDraw() : RND::GetInt(0, 100);
    return decidePercent;
}

void BaseDecideManager::Shoot() {
    SetEnemyDecide(DecideRoots::SHOT, DecideWaits::NONE, DecideMoves::NONE, DecideShots::GUN);
}

void BaseDecideManager::Throw() {
    SetEnemyDecide(DecideRoots::SHOT, DecideWaits::NONE, DecideMoves::NONE, DecideShots::GRENADE);
}

void BaseDecideManager::Watch() {
    SetEnemyDecide(DecideRoots::WAIT, DecideWaits::LOOK_HERO, DecideMoves::NONE, DecideShots::NONE);
}

void BaseDecideManager::LookAround() {
    SetEnemyDecide(DecideRoots::WAIT, DecideWaits::CHECK_AROUND, DecideMoves::NONE, DecideShots::NONE);
}

void BaseDecideManager::Move(DecideMoves move) {
    SetEnemyDecide(DecideRoots::MOVE, DecideWaits::NONE, move, DecideShots::NONE);
}

bool BaseDecideManager::TryHide() {
    AIControl* control = Control();
    availableAreaCount = control != nullptr ? control->AvailableHideOrClearGrids(*Enemy, false) : 0;
    if (availableAreaCount <= 0) return false;
    Move(DecideMoves::SHORT_TO_HIDDEN_AREA);
    return true;
}

bool BaseDecideManager::TrySpot(DecideMoves whenFound) {
    AIControl* control = Control();
    availableAreaCount = control != nullptr ? control->AvailableChangeSeeHeroPositions(*Enemy) : 0;
    if (availableAreaCount <= 0) return false;
    Move(whenFound);
    return true;
}

bool BaseDecideManager::TryLook() {
    AIControl* control = Control();
    availableAreaCount = control != nullptr ? control->AvailableCheckAround(*Enemy) : 0;
    // Fewer than three free directions make a poor look-around.
    if (availableAreaCount < 3) return false;
    LookAround();
    return true;
}

// Unlike the Try helpers this sets a move in either case, so callers need no fallback.
void BaseDecideManager::Clear() {
    AIControl* control = Control();
    availableAreaCount = control != nullptr ? control->AvailableSameDistanceFromHeroGrids(*Enemy, true) : 0;
    Move(availableAreaCount > 0 ? DecideMoves::SHORT_TO_CLEAR_AREA : DecideMoves::TO_SEE_HERO);
}

bool BaseDecideManager::HasBullets() const {
    return Enemy->F.BULLET_COUNT >= 1;
}

bool BaseDecideManager::HasGrenades() const {
    return Enemy->F.GRENADE_COUNT >= 1;
}

bool BaseDecideManager::IsCrowd() const {
    // A null hero counts as no crowd, so a tree that does not check HERO can still ask.
    return HERO != nullptr &&
           HERO->SeeEnemyCount >= Constants::DecideConstants::ENEMY_COUNT_FOR_SAFETY_ATTACK;
}

}  // namespace AI
