#pragma once
// A gift's "x2 GOLD" offer: shown only while a rewarded advertisement can be had
// (or once asked for or taken), asked for once at a time, and taken at most once
// per showing. The panel that owns it pays; the offer keeps the button honest.
#include <functional>

#include "engine/core/Math.h"
#include "foundation/OtherEnums.h"
#include "menu/ButtonActivator.h"

namespace engine {
class Button;
class Component;
class Widget;
}  // namespace engine

namespace Menu {

class DoubleGoldOffer {
public:
    engine::Button* button = nullptr;
    ButtonActivator activator;

    // The "x2 GOLD" button on a gift's card; a press runs `onPress`.
    engine::Button& Build(engine::Widget& card, engine::Vec2 position, engine::Vec2 size, std::function<void()> onPress);
    // A new showing: nothing asked or taken; the button live when `open`.
    void Reset(bool open);
    // Opens the offer once the base gift is paid (not after it was taken).
    void Open();
    // Shows the button while the offer means something.
    void Refresh();
    // Asks for the advertisement when the offer is open: the button goes off at
    // once (a double tap asks once). `answer` hears the one outcome while `screen`
    // lives (call Answered first); `payIfScreenGone` pays a reward earned after it went.
    bool Ask(engine::Component& screen, Constants::RewardType type, std::function<void(bool)> answer,
             std::function<void()> payIfScreenGone);
    // The outcome: true when this is the one doubling to pay.
    bool Answered(bool isEarned);

    bool IsTaken() const { return isTaken_; }
    bool IsPending() const { return isPending_; }

private:
    bool isOpen_ = false;
    bool isPending_ = false;
    bool isTaken_ = false;
};

}  // namespace Menu
