#pragma once
// What the home menu's gift panels share: a dimmed panel that slides in with
// its card and title, their buttons with dimmers, the double-gold request
// through the advertisements, and the sounds and gold counter they touch.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "foundation/OtherEnums.h"
#include "menu/ButtonActivator.h"

namespace engine {
class Button;
class Component;
class Image;
class Widget;
}  // namespace engine

namespace Menu::GiftPanelParts {

// A hidden full-screen dimmer that keeps taps off the menu, with a card of
// `size` and a title on it; returns the card. The dimmer slides and fades in
// and out by its animator ("IsShow").
engine::Image& Frame(engine::Widget& root, const std::string& name, engine::Vec2 size, const std::string& title,
                     engine::Widget*& panel);
// A button on the card, and its dimmer (the button and its label fade with it).
engine::Button& Button(engine::Widget& card, const std::string& name, const std::string& text, engine::Vec2 position,
                       engine::Vec2 size, ButtonActivator& activator);
// Shows or hides a panel made by Frame.
void Show(engine::Widget* panel, bool isShow);
bool IsShown(const engine::Widget* panel);

// A rewarded advertisement ready to be offered (a double-gold button shows only then).
bool IsRewardedReady();
// Asks for a rewarded advertisement for `screen`; `onOutcome` gets its one answer
// while the screen lives, `payIfScreenGone` pays an earned one after it has gone.
// False when no advertisement could be asked for (the answer came at once).
bool RequestDouble(engine::Component& screen, Constants::RewardType type, std::function<void(bool)> onOutcome,
                   std::function<void()> payIfScreenGone);

void Click();
// The home menu's gold counter after a payment.
void RefreshGold();

}  // namespace Menu::GiftPanelParts
