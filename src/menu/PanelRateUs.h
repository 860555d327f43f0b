#pragma once
// The rate-us request: a store button that opens the game's store page, and
// gold once the player comes back from it (the application returns to the
// foreground). Closing moves the request on to the next country of the
// schedule, or ends it after the last one or after a store visit.
#include <functional>
#include <string>

#include "foundation/Singleton.h"
#include "menu/ButtonActivator.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PanelRateUs : public SceneSingleton<PanelRateUs> {
public:
    // The stored setting that may name another store page (an http(s) link).
    static constexpr const char* STORE_LINK_KEY = "StoreURL";

    void CreateWidgets(engine::Widget& root);

    void ShowPanelRateUs(bool isShow);
    void GoToMarket();
    void CloseRateUs();
    bool IsShown() const;

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    // The store page: the stored setting when it is a plain web link, else the built-in one.
    static std::string StoreLink();
    // An http or https link without spaces or control characters.
    static bool IsWebLink(const std::string& link);

    std::function<void()> onClosed;

    engine::Widget* panel = nullptr;
    engine::Text* TMPRateGolds = nullptr;
    engine::Text* TMPMarketButtonText = nullptr;
    engine::Button* buttonMarket = nullptr;
    engine::Button* buttonClose = nullptr;
    ButtonActivator buttonActivatorClose;
    ButtonActivator buttonActivatorMarket;
    bool isGoToMarketButtonPressed = false;
    bool isGoldGived = false;

private:
    void BackInForeground();

    bool isClosing_ = false;
};

}  // namespace Menu
