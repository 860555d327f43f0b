#include "menu/PanelWeaponUpgradeHelp.h"

#include <algorithm>
#include <cmath>

#include "data/ShopControl.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/PanelMenuHomeHelp.h"
#include "menu/PopupHost.h"
#include "menu/ShopWidgets.h"
#include "menu/WeaponsUpgradePanel.h"

namespace Menu {

using Constants::WeaponTypesHero;
using engine::Color;
using engine::Vec2;
using GameData::ShopControl;
using namespace ShopWidgets;

namespace {

constexpr WeaponTypesHero GUN = WeaponTypesHero::MACHINE_GUN;

// The first open slot without a weapon, else the last open one.
int TargetSlot() {
    int last = 0;
    for (int i = 0; i < ShopControl::SlotCount(); ++i) {
        if (!ShopControl::IsSlotOpen(i)) break;
        last = i;
        if (ShopControl::SlotWeapon(i) == WeaponTypesHero::NONE) return i;
    }
    return last;
}

bool GunInASlot() {
    for (int i = 0; i < ShopControl::SlotCount(); ++i)
        if (ShopControl::IsSlotOpen(i) && ShopControl::SlotWeapon(i) == GUN) return true;
    return false;
}

}  // namespace

std::string PanelWeaponUpgradeHelp::BuyText(int gold, int price) {
    (void)price;
    return "You have " + std::to_string(gold) + " golds.\nLet's buy Machine Gun.\n(Press the buy button.)";
}

std::string PanelWeaponUpgradeHelp::ShortText(int gold, int price) {
    return "You have " + std::to_string(gold) + " golds.\nMachine Gun costs " + std::to_string(price) +
           " golds.\nWin more wars and come back!";
}

void PanelWeaponUpgradeHelp::Build(engine::Widget& root, WeaponsUpgradePanel& panel) {
    panel_ = &panel;
    sheet_ = &root.AddChild<engine::Panel>("Help Sheet", Color(0.0f, 0.0f, 0.0f, 0.72f));
    sheet_->Stretch();
    sheet_->raycastTarget = true;

    description_ = &Label(*sheet_, "Help Description", "Welcome to the weapons!\nLet's get you a second gun.", 32.0f,
                          {0.5f, 0.5f}, {0.0f, 40.0f}, {700.0f, 170.0f});
    description_->color = GOLD_COLOUR;
    slotNote_ = &Label(*sheet_, "Help Slot Note", SLOT_NOTE_TEXT, 26.0f, {0.5f, 0.5f}, {0.0f, -70.0f},
                       {700.0f, 80.0f});
    slotNote_->SetActive(false);
    arrow_ = &Label(*sheet_, "Help Arrow", "^", 72.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 70.0f});
    arrow_->SetActive(false);

    ok_ = &LabelButton(*sheet_, "Help Ok", "OK", BUY, {0.5f, 0.5f}, {0.0f, -150.0f}, {240.0f, 80.0f}, 34.0f);
    ok_->onClick.AddListener([this] { OkPressed(); });
    ok_->SetActive(false);
    // Where the way back to the menu lies under the sheet: no step lifts anything there.
    skip_ = &LabelButton(*sheet_, "Help Skip", "SKIP", BACK, {0.0f, 1.0f}, {110.0f, -45.0f}, {180.0f, 64.0f}, 30.0f);
    skip_->onClick.AddListener([this] { SkipPressed(); });

    finger_ = &sheet_->AddChild<engine::Image>("Help Finger", Color(1.0f));
    finger_->spriteId = fingerSprite;
    // Shows the way only: taps and drags go through it.
    finger_->raycastTarget = false;
    // Pivot at the fingertip.
    finger_->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f}, {0.39f, 0.97f});
    finger_->SetActive(false);

    panel.onWeaponBought = [this](WeaponTypesHero type) {
        if (type == GUN) BuyCompleted();
    };
    panel.onWeaponDragStarted = [this](WeaponTypesHero type) {
        if (type == GUN) DragStarted();
    };
    panel.onWeaponDropped = [this] { Dropped(); };
    panel.onWeaponDragEnded = [this] { DragEnded(); };

    step_ = Step::WELCOME;
    ShowOk(OK_DELAY_START);
}

bool PanelWeaponUpgradeHelp::IsFingerMoving() const {
    return IsRunning(fingerRoutine_) && finger_ != nullptr && finger_->ActiveSelf();
}

void PanelWeaponUpgradeHelp::OkPressed() {
    switch (step_) {
        case Step::WELCOME:
            PopupHost::Click();
            ok_->SetActive(false);
            if (isGoldShort_) {
                SkipPressed();
                return;
            }
            if (const int price = ShopControl::WeaponBuyPrice(GUN).value_or(0);
                !ShopControl::IsWeaponOwned(GUN) && ShopControl::Gold() < price) {
                // No purchase to walk through: say why, and OK leaves.
                isGoldShort_ = true;
                description_->text = ShortText(ShopControl::Gold(), price);
                ShowOk(0.5f);
                return;
            }
            StartBuy();
            return;
        case Step::DONE:
            PopupHost::Click();
            step_ = Step::LEFT;
            if (onBack) onBack();
            return;
        default:
            return;  // the help moves forward only
    }
}

void PanelWeaponUpgradeHelp::SkipPressed() {
    if (step_ == Step::LEFT) return;
    PopupHost::Click();
    step_ = Step::LEFT;
    StopFinger();
    // Left without the gun: the home menu does not send the player back here in this run.
    if (!ShopControl::IsWeaponOwned(GUN)) PanelMenuHomeHelp::WeaponHelpSkipped() = true;
    if (onBack) onBack();
}

void PanelWeaponUpgradeHelp::StartBuy() {
    if (ShopControl::IsWeaponOwned(GUN)) {
        BuyCompleted();
        return;
    }
    step_ = Step::BUY;
    description_->text = BuyText(ShopControl::Gold(), ShopControl::WeaponBuyPrice(GUN).value_or(0));
    if (engine::Widget* row = panel_->RowWidget(GUN)) {
        Lift(*row, rowParent_, rowSibling_);
        row_ = row;
        if (engine::Widget* button = row->Find("Action")) {
            const engine::UIRect r = button->ScreenRect();
            arrow_->SetActive(true);
            arrow_->SetScreenPosition(Vec2(r.Center().x, r.y - 40.0f * arrow_->CanvasScale()));
        }
    }
}

void PanelWeaponUpgradeHelp::BuyCompleted() {
    if (step_ != Step::BUY && step_ != Step::WELCOME) return;
    step_ = Step::DRAG;
    arrow_->SetActive(false);
    ok_->SetActive(false);
    description_->text = DRAG_TEXT;
    if (row_ == nullptr) {
        if (engine::Widget* row = panel_->RowWidget(GUN)) {
            Lift(*row, rowParent_, rowSibling_);
            row_ = row;
        }
    }
    if (engine::Widget* slots = panel_->SlotsWidget()) {
        Lift(*slots, slotsParent_, slotsSibling_);
        slots_ = slots;
    }
    StartFinger();
}

void PanelWeaponUpgradeHelp::DragStarted() {
    if (step_ == Step::DRAG) StopFinger();
}

void PanelWeaponUpgradeHelp::Dropped() {
    // Only the gun in a real slot counts; a drop anywhere else tries again.
    if (step_ != Step::DRAG || !GunInASlot()) return;
    step_ = Step::DONE;
    StopFinger();
    description_->text = DONE_TEXT;
    slotNote_->SetActive(true);
    PutBack(row_, rowParent_, rowSibling_);
    row_ = nullptr;
    ShowOk(OK_DELAY_DONE);
}

void PanelWeaponUpgradeHelp::DragEnded() {
    if (step_ == Step::DRAG) StartFinger();
}

void PanelWeaponUpgradeHelp::Lift(engine::Widget& widget, engine::Widget*& parent, int& sibling) {
    parent = widget.Parent();
    sibling = widget.SiblingIndex();
    widget.SetParent(*sheet_, true);
    // Under the help's own buttons and finger, over the dark sheet.
    widget.SetSiblingIndex(0);
}

void PanelWeaponUpgradeHelp::PutBack(engine::Widget* widget, engine::Widget*& parent, int sibling) {
    if (widget == nullptr || parent == nullptr) return;
    widget->SetParent(*parent, true);
    widget->SetSiblingIndex(sibling);
    parent = nullptr;
}

void PanelWeaponUpgradeHelp::ShowOk(float delay) {
    StopRoutine(okRoutine_);
    okRoutine_ = StartRoutine(GrowOk(delay));
}

engine::Routine PanelWeaponUpgradeHelp::GrowOk(float delay) {
    co_await engine::WaitSeconds(delay);
    ok_->scale = Vec2(0.0f);
    ok_->SetActive(true);
    while (std::abs(1.0f - ok_->scale.x) > 1e-5f) {
        const float step = OK_GROW_RATE * GetTime().deltaTime;
        const float s = std::min(1.0f, ok_->scale.x + step);
        ok_->scale = Vec2(s);
        co_await engine::WaitNextFrame();
    }
    ok_->scale = Vec2(1.0f);
}

void PanelWeaponUpgradeHelp::StartFinger() {
    StopFinger();
    fingerRoutine_ = StartRoutine(FingerLoop());
}

void PanelWeaponUpgradeHelp::StopFinger() {
    StopRoutine(fingerRoutine_);
    if (finger_ != nullptr) finger_->SetActive(false);
}

engine::Routine PanelWeaponUpgradeHelp::Tween(float seconds, std::function<void(float)> apply) {
    float t = 0.0f;
    apply(0.0f);
    while (t < seconds) {
        co_await engine::WaitNextFrame();
        t += GetTime().deltaTime;
        apply(std::min(1.0f, t / seconds));
    }
}

engine::Routine PanelWeaponUpgradeHelp::FingerLoop() {
    for (;;) {
        // From the gun's icon in its row to the slot it should go to; both are
        // read each round, the layout may have moved.
        engine::Widget* row = panel_->RowWidget(GUN);
        engine::Widget* icon = row != nullptr ? row->Find("Icon") : nullptr;
        engine::Widget* slot = panel_->SlotWidget(TargetSlot());
        if (icon == nullptr || slot == nullptr) co_return;
        const Vec2 from = icon->ScreenRect().Center();
        const Vec2 to = slot->ScreenRect().Center();
        engine::Image* finger = finger_;
        finger->SetActive(true);
        finger->SetAsLastSibling();
        finger->SetScreenPosition(from);
        co_await Tween(FINGER_GROW, [finger](float k) { finger->scale = Vec2(k); });
        co_await engine::WaitSeconds(FINGER_PAUSE);
        co_await Tween(FINGER_MOVE, [finger, from, to](float k) { finger->SetScreenPosition(from + (to - from) * k); });
        co_await engine::WaitSeconds(FINGER_PAUSE);
        co_await Tween(FINGER_GROW, [finger](float k) { finger->scale = Vec2(1.0f - k); });
        finger->SetScreenPosition(from);
    }
}

}  // namespace Menu
