#include "app/WarAutoStart.h"

#include "battle/GameControl.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Widget.h"

namespace karvelon {

void WarAutoStart::Update() {
    Game::GameControl* control = Game::GameControl::Find();
    if (control == nullptr || !control->isGameCreated) return;
    if (auto* help = Game::PanelHelp::Instance(); help != nullptr && help->background->ActiveSelf()) {
        help->CloseHelpScreen();
        return;
    }
    auto* start = Game::PanelGameStart::Instance();
    if (start == nullptr || !start->background->ActiveSelf()) return;
    start->ButtonStart();
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace karvelon
