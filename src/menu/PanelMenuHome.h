#pragma once
// The home menu over the globe: the player's gold, flag, hero name and the season,
// the buttons to the side scenes, the countries list, the online list and the
// globe's view button, and the chooser of the screen the menu opens with.
// A side scene that this build does not have keeps its button, dimmed and marked.
#include <functional>
#include <set>

#include "engine/core/Routine.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"
#include "menu/ButtonActivator.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class GlobeControl;

class PanelMenuHome : public SceneSingleton<PanelMenuHome> {
public:
    // Opens a start screen made elsewhere (daily gift, play in a row, rate us) and
    // calls `closed` when it closes; false when there is no such screen.
    using StartScreenDoor = std::function<bool(Constants::MenuHomeStartScreen, std::function<void()> closed)>;
    static StartScreenDoor& StartScreens();

    void CreateWidgets(engine::Widget& parent);
    void Start() override;
    // Places the badge and the info for a tall or a wide screen.
    void LateUpdate() override;

    engine::Widget* panel = nullptr;
    engine::Image* imageHeroFlag = nullptr;
    engine::Text* TMPTotalGolds = nullptr;
    engine::Text* TMPHeroName = nullptr;
    engine::Text* TMPSeasonName = nullptr;
    engine::Button* buttonHeroUpgrade = nullptr;
    engine::Button* buttonWeaponUpgrade = nullptr;
    engine::Button* buttonBonusses = nullptr;
    engine::Button* buttonSettings = nullptr;
    engine::Button* buttonCountries = nullptr;
    engine::Button* buttonChangeGlobeStatus = nullptr;
    engine::Button* buttonResetGlobeCamera = nullptr;
    ButtonActivator buttonActivatorButtonCountries;
    GlobeControl* globeControl = nullptr;
    bool isShowWeaponUpgradeHelpSceneWhenPressWeaponUpgradeButton = false;
    // The start screens already offered in this visit, in order.
    std::vector<Constants::MenuHomeStartScreen> shownStartScreens;

    void SetMenuHomeStartScreen();
    void ShowStartScreen(Constants::MenuHomeStartScreen targetScreen);
    void ShowPanelMenuHome(bool isShow);
    void SetTotalGolds();
    void SetHeroFlag();
    void SetHeroName();
    void SetSeasonName();
    void LoadOnlineData();
    void ShowGlobeOnline();
    void SetButtonCountriesEnable(bool isEnable);

    void HeroUpgrade();
    void WeaponUpgrade();
    void BonussesScene();
    void ShowPanelSettings(bool isShow);
    void ShowPanelOnlineList(bool isShow);
    void ShowPanelCountriesList(bool isShow);

    // A button to a scene this build does not have yet: dimmed, marked "SOON".
    static bool SceneAvailable(const engine::Engine& engine, int sceneIndex);

private:
    engine::Button& SideButton(engine::Widget& row, const char* name, const char* label, float x, int sceneIndex);
    void LoadSideScene(int sceneIndex);
    std::set<Constants::MenuHomeStartScreen> offered_;
    engine::Widget* badge_ = nullptr;
    bool layoutDone_ = false;
    bool portrait_ = false;
    bool isLoading_ = false;
};

}  // namespace Menu
