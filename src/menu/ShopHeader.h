#pragma once
// The top of every shop screen: the way back, the title, the gold and the
// rewarded +100 gold button (shown only while an advertisement is loaded).
#include <functional>
#include <string>

#include "foundation/OtherEnums.h"

namespace engine {
class Button;
class Component;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class ShopHeader {
public:
    // `titleName` names the title widget, e.g. "Hero Title".
    void Build(engine::Widget& root, const std::string& titleName, const std::string& title,
               std::function<void()> onBack, std::function<void()> onRewarded);
    void Refresh();
    // Shows the rewarded button exactly while an advertisement is ready.
    void RefreshRewarded();

    // A rewarded advertisement for ADS_BONUS_GOLDS: paid (and `refresh` run) while
    // the screen lives, still paid when the screen has gone meanwhile.
    static void WatchAdsForGolds(engine::Component& screen, Constants::RewardType type, std::function<void()> refresh);

private:
    engine::Text* gold_ = nullptr;
    engine::Button* rewarded_ = nullptr;
};

}  // namespace Menu
