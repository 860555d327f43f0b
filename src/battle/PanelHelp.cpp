#include "battle/PanelHelp.h"

#include "battle/GameControl.h"
#include "battle/PanelPause.h"
#include "battle/PanelWidgets.h"
#include "data/DefaultDataControl.h"

namespace Game {

using engine::Vec2;

void PanelHelp::CreateWidgets(engine::Widget& parent) {
    background = &PanelWidgets::Background(parent, "Panel Help");
    PanelWidgets::Sheet(*background, "Help Sheet", Vec2(0.0f, 0.0f), Vec2(900.0f, 520.0f));
    PanelWidgets::Label(*background, "Help Title", Vec2(0.0f, 190.0f), 52.0f, "HOW TO PLAY").color =
        PanelWidgets::TITLE_COLOUR;
    weaponSwitchHelpScreen = &PanelWidgets::Label(*background, "Weapon Switch Help", Vec2(0.0f, 60.0f),
                                                  42.0f, "TAP THE BIG BUTTON TO SWITCH WEAPONS");
    weaponSwitchHelpScreen->SetActive(false);
    statusBarHelpScreen = &PanelWidgets::Label(*background, "Status Bar Help", Vec2(0.0f, 60.0f), 42.0f,
                                               "ENEMIES AND LIVES ARE SHOWN ON TOP; FROM THE NEXT WAR ON, ITS TIME TOO");
    statusBarHelpScreen->SetActive(false);
    closeButton = &PanelWidgets::PushButton(*background, "Close", Vec2(0.0f, -140.0f), "OK");
    closeButton->onClick.AddListener([this] { CloseHelpScreen(); });
    if (pauseButton == nullptr) {
        if (PanelPause* pause = PanelPause::Instance()) pauseButton = pause->pauseButton;
    }
}

void PanelHelp::ShowHelpScreen(Constants::GameHelpScreens screen) {
    // CloseHelpScreen gets no argument and reads the screen to record from here.
    helpScreen = screen;
    if (background != nullptr) background->SetActive(true);
    if (pauseButton != nullptr) pauseButton->SetActive(false);
    if (weaponSwitchHelpScreen != nullptr) {
        weaponSwitchHelpScreen->SetActive(screen == Constants::GameHelpScreens::WEAPON_SWITCH);
    }
    if (statusBarHelpScreen != nullptr)
        statusBarHelpScreen->SetActive(screen == Constants::GameHelpScreens::STATUS_BAR);
}

void PanelHelp::CloseHelpScreen() {
    if (background != nullptr) background->SetActive(false);
    if (weaponSwitchHelpScreen != nullptr) weaponSwitchHelpScreen->SetActive(false);
    if (statusBarHelpScreen != nullptr) statusBarHelpScreen->SetActive(false);
    if (pauseButton != nullptr) pauseButton->SetActive(true);
    GameData::DefaultDataControl::Instance().SetGameHelpScreenShowed(helpScreen);
    if (GameControl* control = GameControl::Find()) control->ShowStartScreen();
}

}  // namespace Game
