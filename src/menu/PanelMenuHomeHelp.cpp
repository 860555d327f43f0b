#include "menu/PanelMenuHomeHelp.h"

#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/PanelMenuHome.h"
#include "menu/TouchControl.h"

namespace Menu {

using engine::Vec2;
namespace W = Game::PanelWidgets;

bool& PanelMenuHomeHelp::WeaponHelpSkipped() {
    static bool skipped = false;
    return skipped;
}

void PanelMenuHomeHelp::CreateWidgets(engine::Widget& parent) {
    animBuyWeaponHelp = &W::Background(parent, "Panel Buy Weapon Help");
    auto& sheet = W::Sheet(*animBuyWeaponHelp, "Help Sheet", Vec2(0.0f, 60.0f), Vec2(820.0f, 420.0f));
    TMPYourGolds = &W::Label(sheet, "TMP Your Golds", Vec2(0.0f, 110.0f), 38.0f);
    TMPYourGolds->Place(Vec2(0.5f), Vec2(0.0f, 110.0f), Vec2(780.0f, 120.0f));
    TMPYourGolds->color = W::TITLE_COLOUR;
    arrow = &W::Label(sheet, "Arrow", Vec2(0.0f, 20.0f), 54.0f, "v");
    buttonWeaponUpgrade = &W::PushButton(sheet, "Button Weapon Upgrade", Vec2(0.0f, -70.0f), "WEAPONS");
    buttonWeaponUpgrade->onClick.AddListener([] {
        if (auto* home = PanelMenuHome::Instance()) home->WeaponUpgrade();
    });
    buttonSkip = &W::PushButton(sheet, "Button Skip", Vec2(0.0f, -170.0f), "SKIP");
    buttonSkip->Place(Vec2(0.5f), Vec2(0.0f, -170.0f), Vec2(240.0f, 76.0f));
    buttonSkip->color = engine::Color(0.8f, 0.84f, 0.9f, 1.0f);
    buttonSkip->onClick.AddListener([this] { ButtonSkip(); });

    imageDisableTouch = &W::Background(parent, "Image Disable Touch");
    imageDisableTouch->alpha = 0.0f;
    backgroundMenuHomeButtons = &W::Background(parent, "Background Menu Home Buttons");
    W::Label(*backgroundMenuHomeButtons, "Title", Vec2(0.0f, 200.0f), 44.0f, "YOUR BUTTONS").color = W::TITLE_COLOUR;
    buttonOk = &W::PushButton(*backgroundMenuHomeButtons, "Button Ok", Vec2(0.0f, 40.0f), "OK");
    buttonOk->onClick.AddListener([this] { ButtonOk(); });
}

bool PanelMenuHomeHelp::IsWeaponHelpShown() const {
    return animBuyWeaponHelp != nullptr && animBuyWeaponHelp->ActiveSelf();
}

void PanelMenuHomeHelp::ShowPanelMenuHomeHelp(Constants::MenuHomeHelpTypes helpTypes) {
    if (helpTypes == Constants::MenuHomeHelpTypes::BUY_WEAPON) {
        if (WeaponHelpSkipped()) {
            if (auto* home = PanelMenuHome::Instance()) home->SetMenuHomeStartScreen();
            return;
        }
        if (animBuyWeaponHelp != nullptr) animBuyWeaponHelp->SetActive(true);
        const auto& hero = GameData::HeroDataControl::Instance().HERO_DATA;
        if (TMPYourGolds != nullptr)
            TMPYourGolds->text = "You have " + std::to_string(hero.GOLD) + " golds. Let's buy Machine Gun.";
        if (auto* touch = TouchControl::Instance()) touch->IsDisableTouch = true;
        // The button opens the shop only where the shop exists in this build.
        const engine::Engine& e = GetEngine();
        const bool shop = PanelMenuHome::SceneAvailable(e, Constants::SceneIndex::WEAPONS_UPGRADE_HELP) ||
                          PanelMenuHome::SceneAvailable(e, Constants::SceneIndex::WEAPONS_UPGRADE);
        if (buttonWeaponUpgrade != nullptr) {
            buttonWeaponUpgrade->interactable = shop;
            buttonWeaponUpgrade->alpha = shop ? 1.0f : 0.3f;
        }
        return;
    }
    if (imageDisableTouch != nullptr) imageDisableTouch->SetActive(true);
    Invoke("ShowMenuHomeButtonsHelp", 0.5f, [this] { ShowMenuHomeButtonsHelp(); });
}

void PanelMenuHomeHelp::ButtonSkip() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    WeaponHelpSkipped() = true;
    if (animBuyWeaponHelp != nullptr) animBuyWeaponHelp->SetActive(false);
    if (auto* touch = TouchControl::Instance()) touch->IsDisableTouch = false;
    if (auto* home = PanelMenuHome::Instance()) {
        home->isShowWeaponUpgradeHelpSceneWhenPressWeaponUpgradeButton = false;
        home->SetMenuHomeStartScreen();
    }
}

void PanelMenuHomeHelp::ShowMenuHomeButtonsHelp() {
    GameData::DefaultDataControl::Instance().SetMenuHomeButtonsHelpShowed(true);
    if (auto* touch = TouchControl::Instance()) touch->IsDisableTouch = true;
    if (backgroundMenuHomeButtons == nullptr) return;
    backgroundMenuHomeButtons->SetActive(true);
    static const char* const words[4] = {"globe view", "countries", "hero", "bonuses"};
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* b = buttons[i];
        if (b == nullptr) continue;
        buttonParents[i] = b->Parent();
        b->SetParent(*backgroundMenuHomeButtons, true);
        // On show only: the help's OK is the one thing to press.
        b->raycastTarget = false;
        auto& caption = W::Label(*b, "Help Caption", Vec2(0.0f, 80.0f), 26.0f, words[i]);
        caption.Place(Vec2(0.5f), Vec2(0.0f, 78.0f), Vec2(220.0f, 36.0f));
        caption.color = W::TITLE_COLOUR;
        captions_.push_back(&caption);
    }
}

void PanelMenuHomeHelp::ButtonOk() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (imageDisableTouch != nullptr) imageDisableTouch->SetActive(false);
    for (engine::Widget* c : captions_) c->Destroy();
    captions_.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == nullptr || buttonParents[i] == nullptr) continue;
        buttons[i]->SetParent(*buttonParents[i], true);
        buttons[i]->raycastTarget = true;
        buttonParents[i] = nullptr;
    }
    if (backgroundMenuHomeButtons != nullptr) backgroundMenuHomeButtons->SetActive(false);
    Invoke("EnableTouch", 0.25f, [] {
        if (auto* touch = TouchControl::Instance()) touch->IsDisableTouch = false;
    });
    GameData::DefaultDataControl::Instance().SetMenuHomeButtonsHelpShowed(true);
    if (auto* home = PanelMenuHome::Instance()) home->SetMenuHomeStartScreen();
}

}  // namespace Menu
