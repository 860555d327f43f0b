#include "app/WarAutoStart.h"

#include "battle/GameControl.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "bot/HeroBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Widget.h"

namespace karvelon {

void WarAutoStart::Update() {
    // The battle under way needs nothing more; only a new one is looked for.
    if (startedFor_.Get() != nullptr) return;
    Game::GameControl* control = Game::GameControl::Find();
    if (control == nullptr || !control->isGameCreated) return;
    if (auto* help = Game::PanelHelp::Instance(); help != nullptr && help->background->ActiveSelf()) {
        help->CloseHelpScreen();
        return;
    }
    auto* start = Game::PanelGameStart::Instance();
    if (start == nullptr || !start->background->ActiveSelf()) return;
    start->ButtonStart();
    if (!botSkill) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    startedFor_ = control;
    // Made in the battle's scene, so a reload takes it away with the battle.
    auto& bot = GetEngine().CreateObject("Bot").AddComponent<Bot::HeroBot>();
    bot.skill = *botSkill;
    bot.seed = botSeed * 7919u + 17u;
}

}  // namespace karvelon
