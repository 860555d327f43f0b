#include "battle/PanelStatusBar.h"

#include <cstdio>
#include <string>

#include "battle/BattleHooks.h"
#include "data/CountriesDataControl.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/Constants.h"

namespace Game {

void PanelStatusBar::CreateWidgets(engine::Widget& parent) {
    // A dark strip keeps the texts readable on snow and sand.
    engine::Widget& bar =
        parent.AddChild<engine::Image>("Status Bar", engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
    bar.Place(engine::Vec2(0.5f, 1.0f), engine::Vec2(0.0f, -40.0f), engine::Vec2(900.0f, 70.0f));
    heroTimeText = &bar.AddChild<engine::Text>("Hero Time", "00:00:00", 32.0f);
    heroTimeText->Place(engine::Vec2(0.5f), engine::Vec2(-300.0f, 0.0f), engine::Vec2(200.0f, 60.0f));
    onlineTimeText = &bar.AddChild<engine::Text>("Online Time", "", 24.0f);
    onlineTimeText->Place(engine::Vec2(0.5f), engine::Vec2(-120.0f, 0.0f), engine::Vec2(160.0f, 60.0f));
    enemyCountText = &bar.AddChild<engine::Text>("Enemy Count", "0/0", 32.0f);
    enemyCountText->Place(engine::Vec2(0.5f), engine::Vec2(80.0f, 0.0f), engine::Vec2(160.0f, 60.0f));
    lifeText = &bar.AddChild<engine::Text>("Life", "", 32.0f);
    lifeText->Place(engine::Vec2(0.5f), engine::Vec2(300.0f, 0.0f), engine::Vec2(120.0f, 60.0f));
}

std::string PanelStatusBar::TimeText(int seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    return buffer;
}

void PanelStatusBar::SetStartValues() {
    const int selected = GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX;
    const bool firstBattleCompleted = GameData::DefaultDataControl::Instance().IsFirstBattleCompleted;
    totalEnemyCount = firstBattleCompleted
                          ? GameData::CountriesDataControl::Instance().GetTotalEnemyCount(selected)
                          : Constants::GameConstants::TOTAL_ENEMY_COUNT_AT_FIRST_BATTLE;
    if (firstBattleCompleted && BattleHooks::IsOnlineDataLoaded()) {
        if (const auto* online =
                GameData::CountriesDataControl::Instance().GetConqueredDataOnline(selected)) {
            SetTimeOnline(online->CONQUERED_TIME);
        }
    }
    SetEnemyCountText();
}

void PanelStatusBar::SetTimeOnline(int time) {
    if (time == -1 || onlineTimeText == nullptr) return;
    onlineTimeText->text = "(" + TimeText(time) + ")";
}

void PanelStatusBar::SetEnemyCountText() {
    if (enemyCountText != nullptr) {
        enemyCountText->text = std::to_string(killedEnemyCount) + "/" + std::to_string(totalEnemyCount);
    }
}

void PanelStatusBar::EnemyDeath() {
    killedEnemyCount += 1;
    SetEnemyCountText();
}

void PanelStatusBar::SetTimer(bool isStart) {
    // The first battle has no clock.
    if (!GameData::DefaultDataControl::Instance().IsFirstBattleCompleted) return;
    StopRoutine(timer_);
    if (isStart) timer_ = StartRoutine(Timer());
}

engine::Routine PanelStatusBar::Timer() {
    for (;;) {
        if (heroTimeText != nullptr) heroTimeText->text = TimeText(GameTime);
        co_await engine::WaitSeconds(1.0f);
        GameTime += 1;
    }
}

}  // namespace Game
