#pragma once
// Loads the world arena's data through the online door: a loading overlay while
// it runs, and after a failed retry a failure overlay with TRY AGAIN that keeps
// the globe's touches off while it shows. A failed first load says nothing.
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace Menu {

class PanelOnline : public SceneSingleton<PanelOnline> {
public:
    void CreateWidgets(engine::Widget& parent);

    engine::Widget* loadingScreen = nullptr;
    engine::Widget* loadFailScreen = nullptr;
    engine::Button* buttonTryAgain = nullptr;
    bool isShowFailScreenWhenLoadComplete = false;

    void LoadOnline();
    void LoadResult(bool isLoaded);
    void ShowLoadFailScreen(bool isShow);
    void TryAgain();
    bool IsLoading() const { return isLoading_; }

private:
    bool isLoading_ = false;
};

}  // namespace Menu
