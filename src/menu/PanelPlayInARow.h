#pragma once
// The play-in-a-row reward: wars started on five days pay a gift. It is paid as
// the streak is cleared, when the panel opens, so neither a stop before the
// close nor a second showing pays it twice; an advertisement can double it, and
// a doubling that arrives after the panel closed still pays.
#include <functional>

#include "foundation/Singleton.h"
#include "menu/ButtonActivator.h"
#include "menu/DoubleGoldOffer.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class GoldShowEffect;

class PanelPlayInARow : public SceneSingleton<PanelPlayInARow> {
public:
    // From the doubling to the gold burst, and from there to the new total.
    static constexpr float EFFECT_DELAY = 0.2f;

    void CreateWidgets(engine::Widget& root);
    void Update() override;

    void ShowPanelPlayInARow(bool isShow);
    void WatchAdsForDoubleGolds();
    void GiveRevard(bool isGiveReward);
    void ClosePanel();
    bool IsShown() const;

    std::function<void()> onClosed;

    engine::Widget* panel = nullptr;
    engine::Text* TMPGolds = nullptr;
    engine::Button* buttonDoubleGolds = nullptr;
    engine::Button* buttonClose = nullptr;
    DoubleGoldOffer doubleGolds;
    ButtonActivator buttonActivatorClose;
    GoldShowEffect* goldShowEffect = nullptr;
    int totalGiftGolds = 0;

private:
    void SetText();

    bool isClosing_ = false;
};

}  // namespace Menu
