#pragma once
// The guided first visit of the weapon screen: a dark sheet over the screen
// that walks the player through buying the machine gun and dragging it into
// the open slot, one step at a time (OK, buy, drag, drop, OK, back to the
// menu). Only the row or the slot row the step needs is lifted above the
// sheet. The texts name the player's real gold and the gun's real price; when
// the gold is short the help says so instead of asking for a purchase that
// cannot happen, and SKIP leaves at any step (not shown again in this run).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Panel;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class WeaponsUpgradePanel;

class PanelWeaponUpgradeHelp : public engine::Component {
public:
    enum class Step {
        WELCOME,  // the sheet and, after a moment, OK
        BUY,      // press the machine gun's buy button
        DRAG,     // drag the bought gun into the open slot
        DONE,     // OK goes back to the menu
        LEFT,     // the menu is loading
    };

    static constexpr float OK_DELAY_START = 1.5f;
    static constexpr float OK_DELAY_DONE = 1.0f;
    // The OK button grows to full size at this rate per second.
    static constexpr float OK_GROW_RATE = 20.0f;
    // The finger's loop: grow, wait, move, wait, shrink.
    static constexpr float FINGER_GROW = 0.25f;
    static constexpr float FINGER_PAUSE = 0.3f;
    static constexpr float FINGER_MOVE = 0.75f;

    static constexpr const char* DRAG_TEXT = "Now drag and drop the weapon\ninto the open slot.";
    static constexpr const char* DONE_TEXT = "Excellent!\nYou can now use two weapons at war.";
    static constexpr const char* SLOT_NOTE_TEXT = "Need more? Buy a new slot\nwith the + SLOT button.";

    // The finger's picture and the way back to the menu (set by the scene).
    std::string fingerSprite;
    std::function<void()> onBack;

    // Builds the sheet over `root` and hooks into the panel's purchase and
    // drag events; call after the panel's Build. The two live on one object
    // and go together.
    void Build(engine::Widget& root, WeaponsUpgradePanel& panel);

    Step CurrentStep() const { return step_; }
    bool IsFingerMoving() const;
    // The words of the first step, from the gold and the price.
    static std::string BuyText(int gold, int price);
    static std::string ShortText(int gold, int price);

private:
    void OkPressed();
    void SkipPressed();
    void StartBuy();
    void BuyCompleted();
    void DragStarted();
    void Dropped();
    void DragEnded();
    void ShowOk(float delay);
    void Lift(engine::Widget& widget, engine::Widget*& parent, int& sibling);
    void PutBack(engine::Widget* widget, engine::Widget*& parent, int sibling);
    void StartFinger();
    void StopFinger();
    engine::Routine GrowOk(float delay);
    engine::Routine FingerLoop();
    engine::Routine Tween(float seconds, std::function<void(float)> apply);

    WeaponsUpgradePanel* panel_ = nullptr;
    engine::Panel* sheet_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::Text* slotNote_ = nullptr;
    engine::Widget* arrow_ = nullptr;
    engine::Image* finger_ = nullptr;
    engine::Button* ok_ = nullptr;
    engine::Button* skip_ = nullptr;
    engine::Widget* row_ = nullptr;
    engine::Widget* rowParent_ = nullptr;
    int rowSibling_ = 0;
    engine::Widget* slots_ = nullptr;
    engine::Widget* slotsParent_ = nullptr;
    int slotsSibling_ = 0;
    Step step_ = Step::WELCOME;
    // Pressing OK in the first step when the gold is short goes straight back.
    bool isGoldShort_ = false;
    engine::RoutineHandle okRoutine_;
    engine::RoutineHandle fingerRoutine_;
};

}  // namespace Menu
