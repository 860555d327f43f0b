#pragma once
// The two helps of the home menu. The weapon help points the player at the weapon
// shop with the gold they have; it can be skipped and is then not forced again in
// this run. The button help lifts the four main buttons above a dark sheet with a
// word on each, until OK.
#include <array>
#include <vector>

#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelMenuHomeHelp : public SceneSingleton<PanelMenuHomeHelp> {
public:
    void CreateWidgets(engine::Widget& parent);

    // Weapon help.
    engine::Widget* animBuyWeaponHelp = nullptr;
    engine::Text* TMPYourGolds = nullptr;
    engine::Widget* arrow = nullptr;
    engine::Button* buttonWeaponUpgrade = nullptr;
    engine::Button* buttonSkip = nullptr;
    // Button help.
    engine::Widget* imageDisableTouch = nullptr;
    engine::Widget* backgroundMenuHomeButtons = nullptr;
    engine::Button* buttonOk = nullptr;
    // Globe view, countries list, hero upgrade, bonuses (set by the scene).
    std::array<engine::Button*, 4> buttons{};
    std::array<engine::Widget*, 4> buttonParents{};

    void ShowPanelMenuHomeHelp(Constants::MenuHomeHelpTypes helpTypes);
    void ShowMenuHomeButtonsHelp();
    void ButtonOk();
    void ButtonSkip();
    bool IsWeaponHelpShown() const;

    // Skipped once, the weapon help waits for the next run.
    static bool& WeaponHelpSkipped();

private:
    std::vector<engine::Widget*> captions_;
};

}  // namespace Menu
