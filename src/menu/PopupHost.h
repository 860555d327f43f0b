#pragma once
// The shop screens' popups: one at a time, over a blocker that keeps taps off
// the screen behind. A confirm acts once: its first press switches it off
// before the action runs, so a double tap (or two taps in one frame) buys once.
// Opening another popup replaces the one shown.
#include <functional>
#include <string>

#include "data/ShopControl.h"
#include "engine/core/Component.h"
#include "foundation/OtherEnums.h"

namespace engine {
class Button;
class Panel;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class PopupHost : public engine::Component {
public:
    static constexpr const char* NOT_ENOUGH_GOLD_TEXT = "You do not have enough gold.\nWin more wars!";

    // Builds the (hidden) popup under the root; call once.
    void Build(engine::Widget& root);

    // A confirmation: title, body and an action for the confirm button.
    void ShowConfirm(Constants::PopupType type, const std::string& title, const std::string& body,
                     std::function<void()> onConfirm);
    // Close only.
    void ShowMessage(Constants::PopupType type, const std::string& title, const std::string& body);
    void ShowNotEnoughGold();
    // A purchase: refused at once with the not-enough-gold popup (or silently
    // for anything else), else a confirmation whose confirm runs `buy` (which
    // checks again) and then `after` with its result.
    void OfferPurchase(GameData::ShopResult check, Constants::PopupType type, const std::string& title,
                       const std::string& body, std::function<GameData::ShopResult()> buy,
                       std::function<void()> after);
    void Close();

    bool IsOpen() const;
    Constants::PopupType Type() const { return type_; }
    engine::Widget* Root() const;
    engine::Button* ConfirmButton() const { return confirm_; }
    engine::Button* CloseButton() const { return close_; }
    // Where custom popups (the rename) put their own content.
    engine::Widget* Box() const;
    // The button sounds.
    static void Click();
    static void Ok();

private:
    void Open(Constants::PopupType type, const std::string& title, const std::string& body, bool withConfirm);

    engine::Panel* blocker_ = nullptr;
    engine::Panel* box_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* body_ = nullptr;
    engine::Button* confirm_ = nullptr;
    engine::Button* close_ = nullptr;
    Constants::PopupType type_ = Constants::PopupType::NOT_ENOUGH_GOLD;
    std::function<void()> onConfirm_;
    bool confirmUsed_ = true;
};

}  // namespace Menu
