/*
 * Builds an attack's enemies in two stages. SetAvailableEnemyStartPos fills a queue with distinct
 * indices of spawn points, and each CreateEnemy call takes the front index together with the kind
 * that enemyCount selects from the attack's order. The draw has to come first, because CreateEnemy
 * only logs an error when the queue is empty. Created enemies are listed by references that can
 * turn null, so the lock and ghost changes go through GetActiveEnemies, which filters them.
 */
#include "enemies/EnemyCreator.h"

#include <algorithm>
#include <string>

#include "area/AreaControl.h"
#include "battle/AttackControl.h"
#include "battle/BonusControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "enemies/BaseEnemy.h"
#include "enemies/Flashbang.h"
#include "enemies/Locker.h"
#include "foundation/RND.h"

namespace EnemyControl {

using Constants::EnemyTypes;

void EnemyCreator::Awake() {
    SceneSingleton<EnemyCreator>::Awake();
    if (IsDuplicate()) return;
    areaControl = Game::AreaControl::Instance();
}

void EnemyCreator::SetAvailableEnemyStartPos(int creatingEnemyCount) {
    // Looked up again in case the area control did not exist yet when Awake ran.
    if (areaControl == nullptr) areaControl = Game::AreaControl::Instance();
    availableEnemyCreateDatas =
        areaControl != nullptr ? areaControl->GetAvailableEnemyCreateDatas() : std::vector<Game::EnemyCreateData>{};
    // The queue holds indices into the spawn data fetched above, so the two are always renewed
    // together.
    createPositionOrder.clear();
    const int available = static_cast<int>(availableEnemyCreateDatas.size());
    if (creatingEnemyCount > available) {
        // Attack sizes are kept below the spawn point count; never spin on a draw that cannot finish.
        engine::Log::Warning("Enemy attack of " + std::to_string(creatingEnemyCount) + " has only " +
                             std::to_string(available) + " spawn points");
        creatingEnemyCount = available;
    }
    // A repeated index is simply drawn again: for three enemies, draws of 4, 1, 4, 0 leave the
    // queue 4, 1, 0. A count of zero or less leaves it empty.
    while (static_cast<int>(createPositionOrder.size()) < creatingEnemyCount) {
        const int i = RND::GetInt(0, available);
        if (std::find(createPositionOrder.begin(), createPositionOrder.end(), i) == createPositionOrder.end())
            createPositionOrder.push_back(i);
    }
}

void EnemyCreator::CreateEnemy() {
    Game::AttackControl* attack = Game::AttackControl::Instance();
    if (attack == nullptr || enemyCount < 0 || static_cast<size_t>(enemyCount) >= attack->EnemyTypeOrder.size() ||
        createPositionOrder.empty()) {
        engine::Log::Error("Enemy creation without a planned enemy or spawn point");
        return;
    }
    const EnemyTypes kind = attack->EnemyTypeOrder[static_cast<size_t>(enemyCount)];
    const Game::EnemyCreateData point = availableEnemyCreateDatas[static_cast<size_t>(createPositionOrder.front())];
    // The point is used up before the template is checked. If creation then fails, enemyCount
    // stays, and the next call tries the same kind at the next point.
    createPositionOrder.pop_front();
    const engine::TemplateRef& prefab = prefabEnemies[Constants::EnumIndex(kind)];
    if (!prefab) {
        engine::Log::Error("No enemy template for " + std::string(Constants::EnumName(kind)));
        return;
    }
    engine::Object& object = GetEngine().Instantiate(*prefab, point.CREATE_POS, point.ROTATION);
    object.SetName(std::string(Constants::EnumName(kind)) + " (" + std::to_string(enemyCount) + ")");
    BaseEnemy* enemy = object.GetComponent<BaseEnemy>();
    if (enemy == nullptr) {
        engine::Log::Error("Enemy template " + prefab->name + " has no enemy component");
        GetEngine().Destroy(&object);
        return;
    }
    enemy->F.CREATE_INDEX = enemyCount;
    // The enemy picks its gun for the lock when it starts.
    enemy->F.IS_HERO_LOCKED = isHeroLocked;
    if (Game::BonusControl* bonus = Game::BonusControl::Instance()) enemy->Bonus = bonus->GetCurrentEnemyBonus(enemyCount);
    // Raised only after the name, CREATE_INDEX and the bonus have used it, so all three agree on
    // the index.
    enemyCount += 1;
    activeEnemyList_.emplace_back(enemy);
}

std::vector<BaseEnemy*> EnemyCreator::GetActiveEnemies() const {
    std::vector<BaseEnemy*> out;
    for (const auto& ref : activeEnemyList_)
        if (BaseEnemy* e = ref.Get()) out.push_back(e);
    return out;
}

// References whose enemy is already gone are dropped in the same pass, so passing null removes
// just those.
void EnemyCreator::RemoveEnemy(BaseEnemy* enemy) {
    std::erase_if(activeEnemyList_, [enemy](const engine::Ref<BaseEnemy>& ref) {
        return ref.Get() == nullptr || ref.Get() == enemy;
    });
}

// The flag is also stored, because CreateEnemy copies it into enemies that arrive later.
void EnemyCreator::SendEnemiesHeroLocked(bool isLocked) {
    isHeroLocked = isLocked;
    for (BaseEnemy* enemy : GetActiveEnemies()) {
        if (enemy->IsDeath) continue;
        enemy->F.IS_HERO_LOCKED = isLocked;
        if (enemy->enemyType == EnemyTypes::LOCKER) {
            if (auto* locker = dynamic_cast<Locker*>(enemy)) locker->SetHeroLocked(isLocked);
        } else if (enemy->enemyType == EnemyTypes::FLASHBANG) {
            if (auto* flash = dynamic_cast<Flashbang*>(enemy)) flash->SetHeroLocked(isLocked);
        }
    }
}

void EnemyCreator::ShowGhosts(bool isShow) {
    for (BaseEnemy* enemy : GetActiveEnemies()) {
        if (!enemy->IsDeath && enemy->enemyType == EnemyTypes::GHOST) enemy->IsShowInvisibleEnabled = isShow;
    }
}

}  // namespace EnemyControl
