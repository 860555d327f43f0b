#include "menu/WeaponsUpgradePanel.h"

#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "data/WeaponsControlData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "foundation/EnumTraits.h"
#include "foundation/WeaponConstants.h"
#include "menu/PopupHost.h"
#include "menu/ShopHeader.h"
#include "menu/ShopWidgets.h"
#include "menu/WeaponLevels.h"

namespace Menu {

using Constants::EnumIndex;
using Constants::EnumName;
using Constants::PopupType;
using Constants::WeaponTypesHero;
using engine::Color;
using engine::Vec2;
using GameData::ShopControl;
using GameData::ShopResult;
using namespace ShopWidgets;

namespace {

const char* WeaponName(WeaponTypesHero type) {
    switch (type) {
        case WeaponTypesHero::HAND_GUN:
            return "HAND GUN";
        case WeaponTypesHero::MACHINE_GUN:
            return "MACHINE GUN";
        case WeaponTypesHero::SHOT_GUN:
            return "SHOT GUN";
        case WeaponTypesHero::GAUSS_GUN:
            return "GAUSS GUN";
        case WeaponTypesHero::MISSILE_RAIN:
            return "MISSILE RAIN";
        case WeaponTypesHero::FREEZE_CIRCLE:
            return "FREEZE GUN";
        case WeaponTypesHero::GRENADE:
            return "GRENADE";
        case WeaponTypesHero::MINE:
            return "MINE";
        default:
            return "";
    }
}

constexpr Vec2 ROW_SIZE{610.0f, 112.0f};
constexpr Vec2 SLOT_SIZE{104.0f, 104.0f};
constexpr float SLOT_GAP = 124.0f;

}  // namespace

std::string WeaponsUpgradePanel::RowName(WeaponTypesHero type) {
    return "Weapon Row " + std::string(EnumName(type));
}

std::string WeaponsUpgradePanel::SlotName(int slot) {
    return "Weapon Slot " + std::to_string(slot);
}

engine::Widget* WeaponsUpgradePanel::RowWidget(WeaponTypesHero type) const {
    for (const Row& row : rows_)
        if (row.type == type) return row.panel;
    return nullptr;
}

engine::Widget* WeaponsUpgradePanel::SlotWidget(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<size_t>(slot)].panel;
}

void WeaponsUpgradePanel::Build(engine::Widget& root, PopupHost& popups) {
    root_ = &root;
    popups_ = &popups;

    header_.Build(root, "Weapons Title", "WEAPONS", [this] {
        if (onBack) onBack();
    }, [this] { WatchAdsForGolds(); });

    auto& list = root.AddChild<engine::Widget>("Weapon List");
    list.Place({0.5f, 0.5f}, {0.0f, portrait ? 60.0f : 40.0f}, {1250.0f, 500.0f});
    for (size_t i = 0; i < WEAPONS.size(); ++i)
        BuildRow(list, i);
    BuildSlots(root);
    Refresh();
}

void WeaponsUpgradePanel::BuildRow(engine::Widget& list, size_t index) {
    Row row;
    row.type = WEAPONS[index];
    const float x = portrait ? 0.0f : (index % 2 == 0) ? -315.0f : 315.0f;
    // Tall screens: eight rows between the header's two lines and the slot row.
    const float y = portrait ? 376.0f - static_cast<float>(index) * 118.0f
                             : 190.0f - static_cast<float>(index / 2) * 126.0f;
    row.panel = &list.AddChild<engine::Panel>(RowName(row.type), ROW);
    row.panel->spriteId = "round_rect";
    row.panel->Place({0.5f, 0.5f}, {x, y}, ROW_SIZE);
    row.icon = &row.panel->AddChild<engine::Image>("Icon", Color(1.0f));
    row.icon->Place({0.0f, 0.5f}, {58.0f, 0.0f}, {88.0f, 88.0f});
    row.icon->raycastTarget = true;
    const WeaponTypesHero type = row.type;
    MakeDraggable(*row.icon, [type] { return type; }, -1);
    auto& name = Label(*row.panel, "Name", WeaponName(type), 28.0f, {0.0f, 1.0f}, {225.0f, -22.0f}, {250.0f, 36.0f},
                       engine::TextAlign::LEFT);
    name.color = GOLD_COLOUR;
    row.values = &Label(*row.panel, "Values", "", 18.0f, {0.0f, 0.5f}, {225.0f, -8.0f}, {250.0f, 52.0f},
                        engine::TextAlign::LEFT);
    row.bar = &LevelBar(*row.panel, "Level", {0.0f, 0.0f}, {225.0f, 14.0f}, {250.0f, 12.0f});
    row.button = &LabelButton(*row.panel, "Action", "", BUY, {1.0f, 0.5f}, {-95.0f, 0.0f}, {170.0f, 80.0f}, 24.0f);
    row.button->onClick.AddListener([this, type] {
        if (ShopControl::IsWeaponOwned(type)) {
            UpgradePressed(type);
        } else {
            BuyPressed(type);
        }
    });
    row.note = &Label(*row.panel, "Note", "CANNOT BE\nUPGRADED", 20.0f, {1.0f, 0.5f}, {-95.0f, 0.0f}, {170.0f, 80.0f});
    rows_.push_back(row);
}

void WeaponsUpgradePanel::BuildSlots(engine::Widget& root) {
    auto& bar = root.AddChild<engine::Panel>("Weapon Slots", Color(0.06f, 0.08f, 0.10f, 0.9f));
    bar.spriteId = "round_rect";
    bar.Place({0.5f, 0.0f}, {0.0f, 85.0f}, {760.0f, 140.0f});
    slotBar_ = &bar;
    Label(bar, "Slots Hint", "DRAG WEAPONS INTO THE SLOTS", 18.0f, {0.5f, 1.0f}, {0.0f, 12.0f}, {700.0f, 24.0f});
    const int count = ShopControl::SlotCount();
    for (int i = 0; i < count; ++i) {
        Slot slot;
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * SLOT_GAP;
        slot.panel = &bar.AddChild<engine::Panel>(SlotName(i), Color(0.30f, 0.34f, 0.38f, 1.0f));
        slot.panel->spriteId = "round_rect";
        slot.panel->Place({0.5f, 0.5f}, {x, -4.0f}, SLOT_SIZE);
        slot.panel->raycastTarget = true;
        slot.panel->onDrop.AddListener([this, i](const engine::PointerEvent&) { DropOnSlot(i); });
        slot.hint = &Label(*slot.panel, "Hint", "", 18.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 60.0f});
        slot.icon = &slot.panel->AddChild<engine::Image>("Icon", Color(1.0f));
        slot.icon->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {88.0f, 88.0f});
        slot.icon->raycastTarget = true;
        MakeDraggable(*slot.icon, [i] { return ShopControl::SlotWeapon(i); }, i);
        slots_.push_back(slot);
    }
    openSlot_ = &LabelButton(bar, "Open Slot", "", BUY, {0.5f, 0.5f}, {0.0f, -4.0f}, SLOT_SIZE, 20.0f);
    openSlot_->onClick.AddListener([this] { OpenSlotPressed(); });
}

void WeaponsUpgradePanel::MakeDraggable(engine::Image& icon, std::function<WeaponTypesHero()> weapon, int slot) {
    engine::Image* iconPtr = &icon;
    icon.onBeginDrag.AddListener([this, iconPtr, weapon, slot](const engine::PointerEvent& e) {
        BeginDrag(*iconPtr, weapon(), slot, e);
    });
    icon.onDrag.AddListener([this, iconPtr](const engine::PointerEvent& e) {
        if (dragging_.icon == iconPtr) iconPtr->SetScreenPosition(e.position);
    });
    icon.onEndDrag.AddListener([this, iconPtr](const engine::PointerEvent&) {
        if (dragging_.icon == iconPtr) EndDrag();
    });
}

void WeaponsUpgradePanel::BeginDrag(engine::Image& icon, WeaponTypesHero type, int slot, const engine::PointerEvent& e) {
    // Only owned weapons move, and only while no popup is up.
    if (type == WeaponTypesHero::NONE || !ShopControl::IsWeaponOwned(type) || popups_->IsOpen()) return;
    if (dragging_.icon != nullptr) return;
    dragging_ = Dragging{type, slot, icon.Parent(), icon.SiblingIndex(), icon.anchorMin, icon.anchorMax,
                         icon.anchoredPosition, &icon};
    // Above everything (a help sheet too) while it moves, and let the drop
    // reach the slot under it.
    icon.SetParent(root_->Root(), true);
    icon.raycastTarget = false;
    icon.SetScreenPosition(e.position);
    if (onWeaponDragStarted) onWeaponDragStarted(type);
}

void WeaponsUpgradePanel::EndDrag() {
    engine::Image* icon = dragging_.icon;
    if (icon == nullptr) return;
    if (dragging_.parent != nullptr) {
        icon->SetParent(*dragging_.parent, false);
        icon->SetSiblingIndex(dragging_.siblingIndex);
    }
    icon->anchorMin = dragging_.anchorMin;
    icon->anchorMax = dragging_.anchorMax;
    icon->anchoredPosition = dragging_.position;
    icon->raycastTarget = true;
    dragging_ = Dragging{};
    RefreshSlots();
    if (onWeaponDragEnded) onWeaponDragEnded();
}

void WeaponsUpgradePanel::DropOnSlot(int slot) {
    if (dragging_.icon == nullptr) return;
    const ShopResult result = dragging_.fromSlot < 0 ? ShopControl::PutWeaponInSlot(dragging_.type, slot)
                                                     : ShopControl::MoveSlotWeapon(dragging_.fromSlot, slot);
    if (result == ShopResult::DONE) {
        PopupHost::Ok();
        if (onWeaponDropped) onWeaponDropped();
    }
}

void WeaponsUpgradePanel::BuyPressed(WeaponTypesHero type) {
    PopupHost::Click();
    const auto index = EnumIndex(type);
    const std::string body = std::string(Constants::WeaponDescriptions::BUY_DESC[index]) + "\n\nPRICE: " +
                             GoldText(ShopControl::WeaponBuyPrice(type).value_or(0));
    popups_->OfferPurchase(ShopControl::CanBuyWeapon(type), PopupType::WEAPON_BUY_CONFIRM,
                           std::string(Constants::WeaponDescriptions::BUY_TITLE[index]), body,
                           [this, type] {
                               const ShopResult result = ShopControl::BuyWeapon(type);
                               if (result == ShopResult::DONE && onWeaponBought) onWeaponBought(type);
                               return result;
                           },
                           [this] { Refresh(); });
}

void WeaponsUpgradePanel::UpgradePressed(WeaponTypesHero type) {
    PopupHost::Click();
    std::string body;
    for (const WeaponSpec& spec : WeaponLevels::Specs(type))
        body += WeaponLevels::Line(spec) + "\n";
    body += "\nPRICE: " + GoldText(ShopControl::WeaponUpgradePrice(type));
    popups_->OfferPurchase(ShopControl::CanUpgradeWeapon(type), PopupType::WEAPON_UPGRADE_CONFIRM,
                           std::string(Constants::WeaponDescriptions::UPGRADE_TITLE[EnumIndex(type)]), body,
                           [type] { return ShopControl::UpgradeWeapon(type); }, [this] { Refresh(); });
}

void WeaponsUpgradePanel::OpenSlotPressed() {
    PopupHost::Click();
    popups_->OfferPurchase(ShopControl::CanOpenNewSlot(), PopupType::OPEN_NEW_SLOT_CONFIRM, "OPEN A NEW SLOT?",
                           "One more weapon to carry into every war.\n\nPRICE: " + GoldText(ShopControl::SlotPrice()),
                           [] { return ShopControl::OpenNewSlot(); }, [this] { Refresh(); });
}

void WeaponsUpgradePanel::WatchAdsForGolds() {
    ShopHeader::WatchAdsForGolds(*this, Constants::RewardType::WEAPON_UP_BONUS, [this] { Refresh(); });
}

void WeaponsUpgradePanel::SetIcon(engine::Image& icon, WeaponTypesHero type, bool active) {
    if (type == WeaponTypesHero::NONE || !iconFor) {
        icon.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        return;
    }
    icon.spriteId = iconFor(type);
    icon.color = active ? Color(1.0f) : Color(0.5f, 0.5f, 0.5f, 1.0f);
}

void WeaponsUpgradePanel::Refresh() {
    header_.Refresh();
    for (Row& row : rows_)
        RefreshRow(row);
    RefreshSlots();
}

void WeaponsUpgradePanel::RefreshRow(Row& row) {
    const WeaponTypesHero type = row.type;
    const bool owned = ShopControl::IsWeaponOwned(type);
    const bool upgradable = ShopControl::IsWeaponUpgradable(type);
    SetIcon(*row.icon, type, owned);
    row.note->SetActive(owned && !upgradable);
    row.button->SetActive(!(owned && !upgradable));
    row.bar->SetActive(owned && upgradable);
    engine::Text* label = ButtonLabel(*row.button);
    if (!owned) {
        row.values->text = std::string(Constants::WeaponDescriptions::BUY_DESC[EnumIndex(type)]);
        row.button->color = BUY;
        row.button->interactable = true;
        if (label != nullptr) label->text = "BUY\n" + GoldText(ShopControl::WeaponBuyPrice(type).value_or(0));
        return;
    }
    if (!upgradable) {
        row.values->text = std::string(Constants::WeaponDescriptions::BUY_DESC[EnumIndex(type)]);
        return;
    }
    std::string values;
    for (const WeaponSpec& spec : WeaponLevels::Specs(type))
        values += spec.label + spec.Format(spec.current) + "\n";
    row.values->text = values;
    const int level = GameData::WeaponsControlData::Instance().GetUpgradeLevel(type);
    const int total = GameData::WeaponsControlData::Instance().GetTotalUpgradeCount(type);
    SetBar(*row.bar, level + 1, total + 1);
    const bool atMax = ShopControl::CanUpgradeWeapon(type) == ShopResult::AT_MAXIMUM;
    row.button->color = UPGRADE;
    row.button->interactable = !atMax;
    if (label != nullptr)
        label->text = atMax ? "MAX!" : "UPGRADE\n" + GoldText(ShopControl::WeaponUpgradePrice(type));
}

void WeaponsUpgradePanel::RefreshSlots() {
    const auto& hero = GameData::HeroDataControl::Instance().HERO_DATA;
    int firstLocked = -1;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        const bool open = ShopControl::IsSlotOpen(i);
        slot.panel->SetActive(true);
        slot.panel->color = open ? Color(0.30f, 0.34f, 0.38f, 1.0f) : Color(0.14f, 0.15f, 0.17f, 1.0f);
        if (dragging_.icon != slot.icon) slot.icon->SetActive(open);
        const WeaponTypesHero weapon = ShopControl::SlotWeapon(i);
        SetIcon(*slot.icon, weapon, true);
        slot.hint->text = !open ? "LOCKED" : (weapon == WeaponTypesHero::NONE ? "EMPTY" : "");
        if (!open && firstLocked < 0) firstLocked = i;
    }
    const bool canGrow = hero.WEAPON_SLOT_LEVEL < std::min<int>(hero.WEAPON_SLOT_OPENED_MAX, static_cast<int>(slots_.size())) - 1;
    openSlot_->SetActive(canGrow && firstLocked >= 0);
    if (canGrow && firstLocked >= 0) {
        Slot& place = slots_[static_cast<size_t>(firstLocked)];
        openSlot_->anchoredPosition = place.panel->anchoredPosition;
        place.panel->SetActive(false);
        if (auto* label = ButtonLabel(*openSlot_)) label->text = "+ SLOT\n" + std::to_string(ShopControl::SlotPrice());
    }
}

}  // namespace Menu
