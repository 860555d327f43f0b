#pragma once
// The weapon screen: the eight weapons with their buy or upgrade rows, the slot
// row the player fills by dragging icons from the list onto open slots or
// between slots, the button that buys the next slot, the gold, a rewarded
// +100 gold button and the way back to the menu. Every purchase asks first in
// a popup and is charged by the shop operations at the confirm.
#include <array>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
struct PointerEvent;
}  // namespace engine

namespace Menu {

class PopupHost;

class WeaponsUpgradePanel : public engine::Component {
public:
    static constexpr std::array<Constants::WeaponTypesHero, 8> WEAPONS = {
        Constants::WeaponTypesHero::HAND_GUN,     Constants::WeaponTypesHero::MACHINE_GUN,
        Constants::WeaponTypesHero::SHOT_GUN,     Constants::WeaponTypesHero::GAUSS_GUN,
        Constants::WeaponTypesHero::MISSILE_RAIN, Constants::WeaponTypesHero::FREEZE_CIRCLE,
        Constants::WeaponTypesHero::GRENADE,      Constants::WeaponTypesHero::MINE};

    // The weapon's icon picture.
    std::function<std::string(Constants::WeaponTypesHero)> iconFor;
    // Back to the menu (the scene loads it).
    std::function<void()> onBack;
    // After a purchase completes (the help overlay follows it).
    std::function<void(Constants::WeaponTypesHero)> onWeaponBought;
    // After a drop on a slot changed the slots.
    std::function<void()> onWeaponDropped;
    // A drag of an owned weapon began, and it ended (dropped anywhere).
    std::function<void(Constants::WeaponTypesHero)> onWeaponDragStarted;
    std::function<void()> onWeaponDragEnded;

    // A tall screen: one column (set before Build).
    bool portrait = false;

    void Build(engine::Widget& root, PopupHost& popups);
    // Every row, the slots and the gold from the records.
    void Refresh();
    // The rewarded button comes and goes as advertisements load.
    void Update() override { header_.RefreshRewarded(); }

    // Row and slot widgets by name: "Weapon Row MACHINE_GUN", "Weapon Slot 1".
    static std::string RowName(Constants::WeaponTypesHero type);
    static std::string SlotName(int slot);
    // The row of a weapon, the row of slots (for the guided first visit).
    engine::Widget* RowWidget(Constants::WeaponTypesHero type) const;
    engine::Widget* SlotsWidget() const { return slotBar_; }
    engine::Widget* SlotWidget(int slot) const;

private:
    struct Row {
        Constants::WeaponTypesHero type{};
        engine::Panel* panel = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* values = nullptr;
        engine::Image* bar = nullptr;
        engine::Button* button = nullptr;
        engine::Text* note = nullptr;
    };
    struct Slot {
        engine::Panel* panel = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* hint = nullptr;
    };
    // What a drag carries: the weapon and the slot it left (-1 from the list).
    struct Dragging {
        Constants::WeaponTypesHero type = Constants::WeaponTypesHero::NONE;
        int fromSlot = -1;
        engine::Widget* parent = nullptr;
        int siblingIndex = 0;
        engine::Vec2 anchorMin{0.5f}, anchorMax{0.5f}, position{0.0f};
        engine::Image* icon = nullptr;
    };

    void BuildRow(engine::Widget& list, size_t index);
    void BuildSlots(engine::Widget& root);
    void RefreshRow(Row& row);
    void RefreshSlots();
    void SetIcon(engine::Image& icon, Constants::WeaponTypesHero type, bool active);
    void MakeDraggable(engine::Image& icon, std::function<Constants::WeaponTypesHero()> weapon, int slot);
    void BeginDrag(engine::Image& icon, Constants::WeaponTypesHero type, int slot, const engine::PointerEvent& e);
    void EndDrag();
    void DropOnSlot(int slot);
    void BuyPressed(Constants::WeaponTypesHero type);
    void UpgradePressed(Constants::WeaponTypesHero type);
    void OpenSlotPressed();
    void WatchAdsForGolds();

    engine::Widget* root_ = nullptr;
    PopupHost* popups_ = nullptr;
    ShopHeader header_;
    engine::Button* openSlot_ = nullptr;
    engine::Widget* slotBar_ = nullptr;
    std::vector<Row> rows_;
    std::vector<Slot> slots_;
    Dragging dragging_;
};

}  // namespace Menu
