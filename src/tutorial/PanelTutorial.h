#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Tutorial {

class TBoxControl;
class TutorialControl;

// The training's script and its screen: the two message boxes, the skip and
// continue buttons, the full-screen tap button, the arrows to the weapon
// buttons, and the steps that taps, trigger volumes, falling targets and the
// weapon buttons move on.
class PanelTutorial : public SceneSingleton<PanelTutorial> {
public:
    static constexpr std::array<int, 4> TARGET_COUNTS = {3, 2, 11, 6};
    // Trigger-volume steps of the script, one per destination.
    static constexpr int TRIGGER_ACTION_COUNT = 3;

    // Default widgets under `parent` (the training's own canvas, above the HUD).
    void CreateWidgets(engine::Widget& parent);
    void Awake() override;
    void Update() override;

    // The scene is built: bind the weapon buttons and start the opening.
    void StartTutorial();
    // Adds the training's handlers to the weapon selector's buttons (theirs stay).
    void BindWeaponButtons();

    void ShowMessage(Constants::MessagePosition messagePosition, int messageIndex);
    void HideMessage(Constants::MessagePosition messagePosition);
    void ButtonTapClick();
    void TriggerAction(int triggerIndex);
    void TargetDeath();
    void ButtonWeaponSelected();
    void ButtonMachineGunSelect();
    void ButtonGrenadeSelect();
    void ButtonContinueClick();
    void FirstBattle();
    void TutorialComplete();

    // What the skip button opens.
    void ButtonSkipClick();

    engine::Widget* messagesTop = nullptr;
    engine::Widget* messagesCenter = nullptr;
    engine::Text* TMPMessageHeaderTop = nullptr;
    engine::Text* TMPMessageDescriptionTop = nullptr;
    engine::Text* TMPMessageHeaderCenter = nullptr;
    engine::Text* TMPMessageDescriptionCenter = nullptr;
    engine::Button* buttonSkip = nullptr;
    engine::Button* buttonContinue = nullptr;
    engine::Button* buttonTap = nullptr;
    engine::Image* arrowIconButtonWeaponSelected = nullptr;
    engine::Image* arrowIconMachineGun = nullptr;
    engine::Image* arrowIconGrenade = nullptr;
    engine::Button* buttonWeaponSelected = nullptr;
    std::vector<engine::Button*> allWeapons;
    // Finger animations draw here, under the messages.
    engine::Widget* fingerLayer = nullptr;
    std::string arrowSprite = "circle";

    TutorialControl* tutorialControl = nullptr;
    TBoxControl* tBoxControl = nullptr;

    int buttonTapIndex = 0;
    int buttonWeaponSelectedClickIndex = 0;
    std::array<int, 4> targetCounts = TARGET_COUNTS;
    int targetCountIndex = 0;
    int deathTargetCount = 0;

    // Which message each box shows now (-1 when the box is hidden), for the looks and tests.
    int shownTopMessage = -1;
    int shownCenterMessage = -1;

private:
    engine::Routine Opening();
    void ShowTapButton();
    void SetWeaponSelectInteractable(bool isInteractable);
    void SetWeaponButtonInteractable(size_t slot, bool isInteractable);
    void PlaceArrow(engine::Image* arrow, const engine::Widget* at, float elapsed);

    float arrowTime_ = 0.0f;
    bool isWeaponButtonsBound_ = false;
};

}  // namespace Tutorial
