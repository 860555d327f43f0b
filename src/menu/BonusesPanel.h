#pragma once
// The bonus screen: the six bonus kinds the shop sells with name, description
// and price, the bought ones marked, the gold, a rewarded +100 gold button
// and the way back. A bought kind can drop from enemies in every later war.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/Enums.h"
#include "menu/ShopHeader.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PopupHost;

class BonusesPanel : public engine::Component {
public:
    static constexpr std::array<Constants::BonusTypes, 6> KINDS = {
        Constants::BonusTypes::SHIELD,        Constants::BonusTypes::FAST_WALK, Constants::BonusTypes::FREEZE_ALL,
        Constants::BonusTypes::STRONG_BULLET, Constants::BonusTypes::GHOST_EYE, Constants::BonusTypes::GOLD};

    std::function<void()> onBack;

    // A tall screen: one column (set before Build).
    bool portrait = false;

    void Build(engine::Widget& root, PopupHost& popups);
    void Refresh();
    // The rewarded button comes and goes as advertisements load.
    void Update() override { header_.RefreshRewarded(); }
    static std::string RowName(Constants::BonusTypes type);

private:
    struct Row {
        Constants::BonusTypes type{};
        engine::Button* buy = nullptr;
        engine::Text* purchased = nullptr;
    };

    void BuyPressed(Constants::BonusTypes type);
    void WatchAdsForGolds();

    PopupHost* popups_ = nullptr;
    ShopHeader header_;
    std::array<Row, 6> rows_{};
};

}  // namespace Menu
