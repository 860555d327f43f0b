#pragma once
// The go/back controls under a selected country: GO! (or UNLOCK! for a locked one,
// through a rewarded advertisement), back to the turning globe, and the jump to the
// campaign's next target. Before the first battle is won there is no target on the
// globe yet: GO and the next-target button both start the first battle.
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelSelectTarget : public SceneSingleton<PanelSelectTarget> {
public:
    void CreateWidgets(engine::Widget& parent);
    void Start() override;

    engine::Widget* panel = nullptr;
    engine::Button* buttonGo = nullptr;
    engine::Text* TMPButtonGoText = nullptr;
    engine::Widget* buttonGoWatchAdsIcon = nullptr;
    engine::Button* buttonBack = nullptr;
    engine::Button* buttonNextTarget = nullptr;
    int currentCountryIndex = 99;
    int selectedCountryIndex = -1;
    bool isSelectedCountryLocked = false;

    // The first battle is still to be won (the campaign has no target yet).
    static bool IsBeforeFirstBattle();

    void ShowButtonGoBack(bool isShow, int selectedCountryIndex);
    void SetButtonGo(bool isLocked);
    void NextTarget();
    void ResetCamera();
    void ButtonGo();
    // The unlock advertisement's outcome for the country it was asked for.
    void GiveRevard(bool isGiveReward, int countryIndex);

private:
    void StartBattle(int countryIndex);
    bool isLoading_ = false;
};

}  // namespace Menu
