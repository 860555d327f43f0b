#include "bot/ShopTrip.h"

#include "ads/AdsControl.h"
#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "data/WeaponsControlData.h"
#include "engine/core/Object.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "menu/BonusesPanel.h"
#include "menu/HeroUpgradePanel.h"
#include "menu/PopupHost.h"
#include "menu/WeaponsUpgradePanel.h"

namespace Bot {

using Constants::BonusTypes;
using Constants::HeroUpgradeType;
using Constants::SKINS;
using Constants::WeaponTypesHero;
using GameData::ShopControl;
using GameData::ShopResult;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The finger: taps and drags at the screen places of named widgets.
class Finger {
public:
    Finger(engine::Engine& e, ShopTripReport& report) : e_(e), report_(report) {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            e_.Tick(FRAME);
    }
    engine::Widget* Find(const std::string& name) {
        auto* ui = engine::UISystem::Of(e_);
        if (ui == nullptr) return nullptr;
        for (engine::Canvas* canvas : ui->Canvases()) {
            engine::Widget* w = canvas->Root().Find(name);
            if (w == nullptr) w = canvas->Root().FindDeep(name);
            if (w != nullptr && w->ActiveInHierarchy()) return w;
        }
        return nullptr;
    }
    bool Tap(engine::Widget* w) {
        engine::Input* input = engine::Input::Of(e_);
        if (w == nullptr || input == nullptr) return false;
        const engine::Vec2 p = w->ScreenRect().Center();
        input->FingerDown(0, p);
        Frames(1);
        input->FingerUp(0, p);
        Frames(2);
        ++report_.touches;
        return true;
    }
    bool Tap(const std::string& name) { return Tap(Find(name)); }
    bool Drag(engine::Widget* from, engine::Widget* to) {
        engine::Input* input = engine::Input::Of(e_);
        if (from == nullptr || to == nullptr || input == nullptr) return false;
        const engine::Vec2 a = from->ScreenRect().Center();
        const engine::Vec2 b = to->ScreenRect().Center();
        input->FingerDown(0, a);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            input->FingerMove(0, a + (b - a) * (static_cast<float>(i) / 10.0f));
            Frames(1);
        }
        input->FingerUp(0, b);
        Frames(2);
        ++report_.touches;
        return true;
    }
    Menu::PopupHost* Popups() {
        engine::Object* o = e_.Find("Canvas UI");
        return o != nullptr ? o->GetComponent<Menu::PopupHost>() : nullptr;
    }
    // After a buy button: confirms a purchase popup; closes a refusal. True when bought.
    bool Confirm() {
        Menu::PopupHost* popups = Popups();
        if (popups == nullptr || !popups->IsOpen()) return false;
        if (popups->Type() == Constants::PopupType::NOT_ENOUGH_GOLD) {
            Tap("Popup Close");
            return false;
        }
        Tap("Popup Confirm");
        return true;
    }
    void Open(int scene) {
        e_.LoadScene(scene);
        Frames(3);
    }
    void WatchAds(int times, ShopTripReport& report) {
        auto ready = [] {
            ADS::AdsControl* ads = ADS::AdsControl::Instance();
            return ads != nullptr && ads->IsRewardedLoaded() && !ads->IsAdShowing();
        };
        for (int i = 0; i < times; ++i) {
            // The last advertisement may still be closing, the next one loading.
            for (int f = 0; f < 240 && !(ready() && Find("Rewarded Gold") != nullptr); ++f)
                Frames(1);
            const int before = ShopControl::Gold();
            if (!Tap("Rewarded Gold")) return;
            for (int f = 0; f < 240 && ShopControl::Gold() == before; ++f)
                Frames(1);
            report.goldFromAds += ShopControl::Gold() - before;
        }
        for (int f = 0; f < 240 && !ready(); ++f)
            Frames(1);
    }

private:
    engine::Engine& e_;
    ShopTripReport& report_;
};

void BuyWeapons(Finger& finger, ShopTripReport& report) {
    using Panel = Menu::WeaponsUpgradePanel;
    // A second gun first, then a slot for grenades, then the gun grown.
    for (WeaponTypesHero type : {WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::GRENADE}) {
        if (ShopControl::IsWeaponOwned(type)) continue;
        engine::Widget* row = finger.Find(Panel::RowName(type));
        if (row == nullptr || !finger.Tap(row->Find("Action")) || !finger.Confirm()) continue;
        if (ShopControl::IsWeaponOwned(type)) report.bought.push_back("WEAPON " + std::string(Constants::EnumName(type)));
    }
    if (ShopControl::CanOpenNewSlot() != ShopResult::AT_MAXIMUM && finger.Tap("Open Slot") && finger.Confirm())
        report.bought.push_back("SLOT");
    // Every owned weapon not yet carried goes into the first empty open slot.
    for (WeaponTypesHero type : {WeaponTypesHero::MACHINE_GUN, WeaponTypesHero::GRENADE}) {
        if (!ShopControl::IsWeaponOwned(type)) continue;
        bool carried = false;
        int empty = -1;
        for (int i = 0; i < ShopControl::SlotCount(); ++i) {
            if (ShopControl::SlotWeapon(i) == type) carried = true;
            if (empty < 0 && ShopControl::IsSlotOpen(i) && ShopControl::SlotWeapon(i) == WeaponTypesHero::NONE) empty = i;
        }
        if (carried || empty < 0) continue;
        engine::Widget* row = finger.Find(Panel::RowName(type));
        if (row != nullptr && finger.Drag(row->Find("Icon"), finger.Find(Panel::SlotName(empty))) &&
            ShopControl::SlotWeapon(empty) == type)
            report.bought.push_back("CARRY " + std::string(Constants::EnumName(type)) + " IN SLOT " +
                                    std::to_string(empty));
    }
    if (ShopControl::IsWeaponOwned(WeaponTypesHero::MACHINE_GUN)) {
        engine::Widget* row = finger.Find(Panel::RowName(WeaponTypesHero::MACHINE_GUN));
        const int level = GameData::WeaponsControlData::Instance().GetUpgradeLevel(WeaponTypesHero::MACHINE_GUN);
        if (row != nullptr && finger.Tap(row->Find("Action")) && finger.Confirm() &&
            GameData::WeaponsControlData::Instance().GetUpgradeLevel(WeaponTypesHero::MACHINE_GUN) > level)
            report.bought.push_back("UPGRADE MACHINE_GUN");
    }
}

void BuyHero(Finger& finger, ShopTripReport& report) {
    auto upgrade = [&](HeroUpgradeType type) {
        engine::Widget* row = finger.Find(Menu::HeroUpgradePanel::RowName(type));
        const int gold = ShopControl::Gold();
        if (row != nullptr && finger.Tap(row->Find("Upgrade")) && finger.Confirm() && ShopControl::Gold() < gold)
            report.bought.push_back("HERO " + std::string(Constants::EnumName(type)));
    };
    // One skin of one's own first, then a life and the grenades.
    int opened = 0;
    for (size_t i = 0; i < Constants::EnumCount<SKINS>; ++i)
        opened += ShopControl::IsSkinOpened(static_cast<SKINS>(i)) ? 1 : 0;
    engine::Widget* right = finger.Find("Skin Right");
    for (int step = 0; opened <= 1 && right != nullptr && step < static_cast<int>(Constants::EnumCount<SKINS>); ++step) {
        // The next skin along that is still locked.
        finger.Tap(right);
        engine::Widget* unlock = finger.Find("Unlock Skin");
        if (unlock == nullptr) continue;
        const int gold = ShopControl::Gold();
        if (finger.Tap(unlock) && finger.Confirm() && ShopControl::Gold() < gold)
            report.bought.push_back("SKIN " +
                                    std::string(Constants::EnumName(GameData::HeroDataControl::Instance().HERO_DATA.SKIN)));
        break;
    }
    upgrade(HeroUpgradeType::LIFE);
    upgrade(HeroUpgradeType::GRENADE);
}

void BuyBonuses(Finger& finger, ShopTripReport& report) {
    for (BonusTypes type : {BonusTypes::SHIELD, BonusTypes::FREEZE_ALL}) {
        if (ShopControl::CanBuyBonus(type) == ShopResult::ALREADY_OWNED) continue;
        engine::Widget* row = finger.Find(Menu::BonusesPanel::RowName(type));
        if (row != nullptr && finger.Tap(row->Find("Buy")) && finger.Confirm() &&
            ShopControl::CanBuyBonus(type) == ShopResult::ALREADY_OWNED)
            report.bought.push_back("BONUS " + std::string(Constants::EnumName(type)));
    }
}

}  // namespace

ShopTripReport VisitShops(engine::Engine& e, const ShopTripOptions& options) {
    ShopTripReport report;
    report.goldBefore = ShopControl::Gold();
    Finger finger(e, report);
    finger.Open(Constants::SceneIndex::WEAPONS_UPGRADE);
    finger.WatchAds(options.rewardedPerScreen, report);
    BuyWeapons(finger, report);
    finger.Open(Constants::SceneIndex::HERO_UPGRADE);
    finger.WatchAds(options.rewardedPerScreen, report);
    BuyHero(finger, report);
    finger.Open(Constants::SceneIndex::BONUSSES);
    finger.WatchAds(options.rewardedPerScreen, report);
    BuyBonuses(finger, report);
    report.goldAfter = ShopControl::Gold();
    return report;
}

}  // namespace Bot
