#pragma once
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

namespace Game {

// The status bar's battle clock and killed/total counter, and the two numbers
// the end of the war needs: the war's duration and the gold from bonuses.
class PanelStatusBar : public SceneSingleton<PanelStatusBar> {
public:
    // Default widgets under `parent` (the battle scene's HUD canvas).
    void CreateWidgets(engine::Widget& parent);

    void SetStartValues();
    void SetTimer(bool isStart);
    void SetTimeOnline(int time);
    void SetEnemyCountText();
    void EnemyDeath();

    // hours:minutes:seconds, two digits each.
    static std::string TimeText(int seconds);

    int GameTime = 0;
    int BonusGold = 0;
    int totalEnemyCount = 0;
    int killedEnemyCount = 0;

    engine::Text* heroTimeText = nullptr;
    engine::Text* onlineTimeText = nullptr;
    engine::Text* enemyCountText = nullptr;
    engine::Text* lifeText = nullptr;

private:
    engine::Routine Timer();
    engine::RoutineHandle timer_;
};

}  // namespace Game
