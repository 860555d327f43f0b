#pragma once
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace Game {

// The two one-time help screens of the battle.
class PanelHelp : public SceneSingleton<PanelHelp> {
public:
    void CreateWidgets(engine::Widget& parent);

    void ShowHelpScreen(Constants::GameHelpScreens screen);
    // Its button: stores that the screen was seen and goes on to the start screen.
    void CloseHelpScreen();

    engine::Widget* background = nullptr;
    engine::Widget* weaponSwitchHelpScreen = nullptr;
    engine::Widget* statusBarHelpScreen = nullptr;
    engine::Widget* pauseButton = nullptr;
    engine::Button* closeButton = nullptr;
    Constants::GameHelpScreens helpScreen = Constants::GameHelpScreens::WEAPON_SWITCH;
};

}  // namespace Game
