#include "app/LargestWaveStart.h"

#include <algorithm>

#include "battle/AttackControl.h"
#include "battle/BattleHooks.h"
#include "battle/GameControl.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyCreator.h"
#include "engine/core/Object.h"
#include "engine/ui/Widget.h"
#include "hero/Hero.h"

namespace karvelon {

void LargestWaveStart::Update() {
    if (started_) {
        const auto& load = Game::BattleHooks::Get().loadOnlineData;
        if (!isReading_ && load) {
            isReading_ = true;
            load([ref = engine::Ref<LargestWaveStart>(this)](bool) {
                if (LargestWaveStart* self = ref.Get()) self->isReading_ = false;
            });
        }
        return;
    }
    Game::GameControl* control = Game::GameControl::Find();
    if (control == nullptr || !control->isGameCreated) return;
    if (auto* help = Game::PanelHelp::Instance(); help != nullptr && help->background->ActiveSelf()) {
        help->CloseHelpScreen();
        return;
    }
    auto* start = Game::PanelGameStart::Instance();
    auto* attack = Game::AttackControl::Instance();
    auto* creator = EnemyControl::EnemyCreator::Instance();
    if (start == nullptr || !start->background->ActiveSelf() || attack == nullptr || creator == nullptr ||
        attack->SoldierAttackCounts.empty())
        return;
    const std::vector<int>& counts = attack->SoldierAttackCounts;
    auto largest = std::max_element(counts.begin(), counts.end());
    wave_ = *largest;
    attack->attackIndex = static_cast<int>(largest - counts.begin());
    int before = 0;
    for (auto it = counts.begin(); it != largest; ++it)
        before += *it;
    creator->enemyCount = before;
    start->ButtonStart();
    engine::Object* heroObject = control->hero.Get();
    if (auto* hero = heroObject != nullptr ? heroObject->GetComponent<HeroControl::Hero>() : nullptr)
        hero->lifeCount = UNLOSABLE_LIVES;
    started_ = true;
}

bool LargestWaveStart::Ready() const {
    // Without started_ this would hold from the outset, since wave_ is still 0 and 0 >= 0.
    return started_ && InsideCount() >= wave_;
}

int LargestWaveStart::InsideCount() {
    auto* creator = EnemyControl::EnemyCreator::Instance();
    if (creator == nullptr) return 0;
    int n = 0;
    for (EnemyControl::BaseEnemy* enemy : creator->GetActiveEnemies())
        n += !enemy->IsDeath && enemy->F.IS_INSIDE_THE_GAME ? 1 : 0;
    return n;
}

}  // namespace karvelon
