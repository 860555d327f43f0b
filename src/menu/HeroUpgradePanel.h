#pragma once
// The hero screen: four upgrade rows (life, speed, grenade and mine capacity)
// with level bars, prices and the maxed state, the hero's name with its change
// button, the gold, a rewarded +100 gold button, and the skin chooser (a
// 3D figure in the browsed skin on its grass, arrows that wrap both ways, the unlock button
// for a locked skin). Purchases ask first in a popup and are charged by the
// shop operations at the confirm.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/Enums.h"
#include "menu/ShopHeader.h"

namespace engine {
class Button;
class Image;
class Panel;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PopupHost;

class HeroUpgradePanel : public engine::Component {
public:
    // Shows the browsed skin on the hero figure (the scene's 3D model).
    std::function<void(Constants::SKINS)> showSkin;
    std::function<void()> onBack;
    // Opens the rename popup; the button is hidden without it.
    std::function<void()> onChangeName;

    // A tall screen: one column (set before Build).
    bool portrait = false;

    void Build(engine::Widget& root, PopupHost& popups);
    void Refresh();
    // The rewarded button comes and goes as advertisements load.
    void Update() override { header_.RefreshRewarded(); }
    // The name on screen, after a rename.
    void SetHeroName();

    Constants::SKINS CurrentSkin() const { return currentSkin_; }
    // Where the figure stands on the screen.
    engine::Widget* SkinStage() const { return stage_; }
    static std::string RowName(Constants::HeroUpgradeType type);

private:
    struct Row {
        Constants::HeroUpgradeType type{};
        engine::Text* value = nullptr;
        engine::Image* bar = nullptr;
        engine::Button* button = nullptr;
    };

    void BuildRow(engine::Widget& parent, size_t index);
    void BuildSkins(engine::Widget& root);
    void UpgradePressed(Constants::HeroUpgradeType type);
    void ChangeSkin(int step);
    void UnlockPressed();
    void ShowSkin();
    void WatchAdsForGolds();

    PopupHost* popups_ = nullptr;
    ShopHeader header_;
    engine::Text* name_ = nullptr;
    std::array<Row, 4> rows_{};
    engine::Widget* stage_ = nullptr;
    engine::Text* skinName_ = nullptr;
    engine::Button* unlock_ = nullptr;
    Constants::SKINS currentSkin_ = Constants::SKINS::BLUE;
};

}  // namespace Menu
