/*
 * Plans which enemies a battle sends, in what order and in how many attacks, then runs those
 * attacks one after another. CalculateSoldierData comes first: it resets progress and, for a new
 * country, builds the type order, the attack sizes and the grenade counts. Attack then requests
 * one group of enemies through the action queue, and EnemyDeath counts the fallen until the group
 * is gone, starting the next attack or ending the war. EnemyTypeOrder and GrenadeCounts run in
 * parallel, one entry per enemy.
 */
#include "battle/AttackControl.h"

#include <algorithm>
#include <string>

#include "battle/ActionManager.h"
#include "battle/GameControl.h"
#include "battle/IEnemyCreator.h"
#include "battle/PanelStatusBar.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/Constants.h"
#include "foundation/RND.h"

namespace Game {

using Constants::EnemyTypes;

namespace {
// The type's number serves as index into soldierCountList and as the stored value in
// enemyTypeOrderIndex, where -1 marks a free slot.
int Slot(EnemyTypes type) {
    return static_cast<int>(type);
}
}  // namespace

void AttackControl::Awake() {
    // Only a root object can outlive its scene.
    GetTransform().SetParent(nullptr);
    SceneSingleton<AttackControl>::Awake();
}

// Clears the progress of the battle but not the plan, which a retry of the same country uses
// again.
void AttackControl::ResetValues() {
    isHeroDefeat_ = false;
    attackIndex = 0;
    killedEnemyCountAtCurrentAttack = 0;
    totalEnemyCountAtCurrentAttack = 0;
}

void AttackControl::CalculateSoldierData(GameControl* control) {
    gameControl = control;
    const int s = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    // Must come before the early return below, or a retry would carry on from the attack and kill
    // counts of the previous try.
    ResetValues();
    // A retry of the same country meets the same enemies in the same order.
    if (s == countryIndex) return;
    countryIndex = s;
    const auto& countries = GameData::CountriesDataControl::Instance();
    const bool firstBattleCompleted = GameData::DefaultDataControl::Instance().IsFirstBattleCompleted;
    if (firstBattleCompleted) {
        totalEnemyCount = countries.GetTotalEnemyCount(s);
        auto counts = countries.GetSoldierCountList(s);
        soldierCountList.assign(counts.begin(), counts.end());
        totalEnemyBossCount = soldierCountList[Slot(EnemyTypes::BOSS)];
        totalEnemyCountWithoutBoss = totalEnemyCount - totalEnemyBossCount;
        // A negative total would turn into a huge size when cast, so it is raised to zero first.
        GrenadeCounts.assign(static_cast<size_t>(std::max(totalEnemyCount, 0)), 0);
        engine::Log::Info("Total Enemy Count: " + std::to_string(totalEnemyCount));
    } else {
        totalEnemyCount = Constants::GameConstants::TOTAL_ENEMY_COUNT_AT_FIRST_BATTLE;
        auto counts = countries.GetSoldierCountList(Constants::GameConstants::TOTAL_TARGET_COUNTRY - 1);
        soldierCountList.assign(counts.begin(), counts.end());
        // The rookie count is set to the whole total, so rookies take every slot that the special
        // soldiers leave free and the types placed after them find none.
        soldierCountList[Slot(EnemyTypes::ROOKIE)] = totalEnemyCount;
        totalEnemyBossCount = 0;
        totalEnemyCountWithoutBoss = totalEnemyCount;
        GrenadeCounts.assign(static_cast<size_t>(totalEnemyCount), 0);
    }
    CreateEnemyOrder();
    CalculateSoldierAttackCount();
    // Both steps read EnemyTypeOrder, so they follow CreateEnemyOrder. Smoke bombs come second
    // because the grenade step sets smokers back to zero. In the first battle both are skipped and
    // the counts stay at zero.
    if (firstBattleCompleted) {
        CalculateGrenadeOrder();
        CreateSmokerBombs(countryIndex);
    }
}

// Special soldiers are placed first, while there is still room to choose from, and the remaining
// types then fill the gaps.
void AttackControl::CreateEnemyOrder() {
    const int total = std::max(totalEnemyCount, 0);
    enemyTypeOrderIndex.assign(static_cast<size_t>(total), -1);
    const int w = totalEnemyCountWithoutBoss;
    // Special soldiers go at random into slots 5..W-2: never among the first
    // five nor as the last one before the bosses.
    for (EnemyTypes type : {EnemyTypes::FREEZER, EnemyTypes::LOCKER, EnemyTypes::FLASHBANG,
                            EnemyTypes::SMOKER, EnemyTypes::SNIPER}) {
        int c = soldierCountList[Slot(type)];
        for (int placed = 0; placed < c; ++placed) {
            // With 20 enemies, one of them a boss, w is 19 and the range is 5 to 17. Slot 18 stays
            // free of special soldiers and the boss takes 19.
            int lo = 5;
            int hi = std::min(w - 2, total - 1);
            bool anyFree = false;
            for (int i = lo; i <= hi; ++i)
                anyFree = anyFree || enemyTypeOrderIndex[static_cast<size_t>(i)] == -1;
            // Inconsistent data: no room left for this soldier.
            if (!anyFree) break;
            // Draws again until a free slot comes up. The check above has found at least one,
            // without which this loop could not end.
            for (;;) {
                rndIndex = RND::GetInt(lo, hi, true);
                if (enemyTypeOrderIndex[static_cast<size_t>(rndIndex)] == -1) break;
            }
            enemyTypeOrderIndex[static_cast<size_t>(rndIndex)] = Slot(type);
        }
    }
    // The others fill the first free slots in order; bosses come last.
    for (EnemyTypes type : {EnemyTypes::ROOKIE, EnemyTypes::NORMAL, EnemyTypes::EXPERT,
                            EnemyTypes::EXPERT_HEAL, EnemyTypes::GHOST, EnemyTypes::BOSS}) {
        // Types are placed in the listed order, so early slots get the first types and BOSS takes
        // what remains at the end. Soldiers beyond the total find no slot and are left out.
        int c = soldierCountList[Slot(type)];
        for (int i = 0; i < total && c > 0; ++i) {
            if (enemyTypeOrderIndex[static_cast<size_t>(i)] != -1) continue;
            enemyTypeOrderIndex[static_cast<size_t>(i)] = Slot(type);
            --c;
        }
    }
    EnemyTypeOrder.clear();
    for (int v : enemyTypeOrderIndex) {
        // A slot the data left empty gets a rookie rather than garbage.
        EnemyTypeOrder.push_back(v < 0 ? EnemyTypes::ROOKIE : static_cast<EnemyTypes>(v));
    }
}

// Splits the enemies into attacks of 1, 2, 3 and so on, none larger than m, with the bosses
// together in one extra attack at the end. With m = 4, 12 ordinary enemies and one boss, the sizes
// are 2, 3, 3, 4 and 1.
void AttackControl::CalculateSoldierAttackCount() {
    const int m = Constants::GamePlayConstants::MAX_CREATE_ENEMY_COUNT;
    int w = std::max(totalEnemyCountWithoutBoss, 0);
    const int b = totalEnemyBossCount;
    int n = 0;
    // Finds how many growing attacks fit into w: for m = 4 and w = 12, 1 + 2 + 3 + 4 = 10 fits and
    // another 4 would not, so n is 4. The loop needs m to be at least 1 to end.
    for (int sum = 0; sum + std::min(n + 1, m) <= w;)
        sum += std::min(++n, m);
    SoldierAttackCounts.assign(static_cast<size_t>(n + (b > 0 ? 1 : 0)), 0);
    for (int k = 0; k < n; ++k) {
        SoldierAttackCounts[static_cast<size_t>(k)] = std::min(k + 1, m);
        // After this loop w holds the enemies not yet assigned, 2 in the example. That rest is
        // smaller than the next attack would have been, so it is at most n and one extra each is
        // enough.
        w -= SoldierAttackCounts[static_cast<size_t>(k)];
    }
    // The rest enlarges the first attacks by one each.
    for (int k = 0; k < w && k < n; ++k)
        SoldierAttackCounts[static_cast<size_t>(k)] += 1;
    if (b > 0) SoldierAttackCounts.back() = b;
    totalAttackCount = static_cast<int>(SoldierAttackCounts.size());
}

// Gives up to g randomly chosen soldiers a random number of grenades. Every entry gets a number
// first, and those not chosen are set back to zero at the end.
void AttackControl::CalculateGrenadeOrder() {
    const int g = GameData::CountriesDataControl::Instance().GetGrenadeSoldierCount(countryIndex);
    if (g <= 0) return;
    for (int& count : GrenadeCounts) {
        count = RND::GetInt(Constants::EnemyConstants::GRENADE_COUNT_MIN,
                            Constants::EnemyConstants::GRENADE_COUNT_MAX, true);
    }
    auto canThrow = [](EnemyTypes t) {
        return t == EnemyTypes::ROOKIE || t == EnemyTypes::NORMAL || t == EnemyTypes::EXPERT ||
               t == EnemyTypes::EXPERT_HEAL || t == EnemyTypes::GHOST;
    };
    const int candidates =
        static_cast<int>(std::count_if(EnemyTypeOrder.begin(), EnemyTypeOrder.end(), canThrow));
    // Asking for more throwers than there are candidates would keep the loop below drawing
    // forever, so the number is capped.
    const int wanted = std::min(g, candidates);
    std::vector<bool> chosen(EnemyTypeOrder.size(), false);
    for (int picked = 0; picked < wanted;) {
        // The upper end is excluded, as totalEnemyCount itself is one past the last index. A draw
        // that hits an unsuitable or already chosen soldier doesn't count as a pick.
        rndIndex = RND::GetInt(0, totalEnemyCount, false);
        if (!canThrow(EnemyTypeOrder[static_cast<size_t>(rndIndex)]) || chosen[static_cast<size_t>(rndIndex)])
            continue;
        chosen[static_cast<size_t>(rndIndex)] = true;
        ++picked;
    }
    for (size_t i = 0; i < GrenadeCounts.size(); ++i) {
        if (!chosen[i]) GrenadeCounts[i] = 0;
    }
}

void AttackControl::CreateSmokerBombs(int selectedCountryIndex) {
    const int b = GameData::CountriesDataControl::Instance().GetSmokeBombCount(selectedCountryIndex);
    if (b <= 0) return;
    // Each smoker gets the country's full number of bombs, written over whatever the entry held.
    for (size_t i = 0; i < EnemyTypeOrder.size(); ++i) {
        if (EnemyTypeOrder[i] == EnemyTypes::SMOKER) GrenadeCounts[i] = b;
    }
}

// Does nothing once the attacks are used up. While an attack runs, attackIndex already points to
// the next one, which is what EnemyDeath tests.
void AttackControl::Attack() {
    if (attackIndex >= totalAttackCount) return;
    totalEnemyCountAtCurrentAttack = SoldierAttackCounts[static_cast<size_t>(attackIndex)];
    // Start positions are prepared for the whole group before its enemies are requested.
    if (IEnemyCreator* creator = Creator())
        creator->SetAvailableEnemyStartPos(totalEnemyCountAtCurrentAttack);
    CreateEnemy();
    attackIndex += 1;
}

// Queues one action per enemy, so a large group is spread over several frames. Without an action
// manager they are created at once. The actions hold a plain pointer to this object, which must
// still exist when they run.
void AttackControl::CreateEnemy() {
    ActionManager* actions = ActionManager::Instance();
    for (int i = 0; i < totalEnemyCountAtCurrentAttack; ++i) {
        // The creator is looked up when the action runs: the scene may have changed.
        auto create = [this] {
            if (IEnemyCreator* creator = Creator()) creator->CreateEnemy();
        };
        if (actions != nullptr) {
            actions->AddAction(create);
        } else {
            create();
        }
    }
}

// Must be called once per fallen enemy, because the attack ends when the count exactly equals its
// planned size: in a group of 3, the third death starts the next attack.
void AttackControl::EnemyDeath() {
    if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->EnemyDeath();
    killedEnemyCountAtCurrentAttack += 1;
    if (killedEnemyCountAtCurrentAttack != totalEnemyCountAtCurrentAttack) return;
    if (attackIndex < totalAttackCount) {
        // Reset before Attack, so that deaths in the new group count from zero.
        killedEnemyCountAtCurrentAttack = 0;
        Attack();
        return;
    }
    // After the last attack the war ends here unless the hero was defeated. The control is fetched
    // and tested because it may be gone by then.
    if (!isHeroDefeat_) {
        if (GameControl* control = gameControl.Get()) control->WarOver();
    }
}

// The index is the enemy's place in EnemyTypeOrder. Places outside the plan yield 0; the negative
// test comes first because the cast would turn -1 into a huge number.
int AttackControl::GetGrenadeCount(int enemyIndex) const {
    if (enemyIndex < 0 || static_cast<size_t>(enemyIndex) >= GrenadeCounts.size()) return 0;
    return GrenadeCounts[static_cast<size_t>(enemyIndex)];
}

// Searches anew on each call and may find nothing, so callers test the result before using it.
IEnemyCreator* AttackControl::Creator() {
    return GetEngine().FindObjectOfType<IEnemyCreator>();
}

}  // namespace Game
