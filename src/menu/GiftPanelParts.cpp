#include "menu/GiftPanelParts.h"

#include "ads/AdsControl.h"
#include "battle/BattleHooks.h"
#include "battle/PanelWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowHideAnimator.h"
#include "engine/ui/Text.h"
#include "menu/PanelMenuHome.h"

namespace Menu::GiftPanelParts {

using engine::Vec2;
namespace W = Game::PanelWidgets;

engine::Image& Frame(engine::Widget& root, const std::string& name, Vec2 size, const std::string& title,
                     engine::Widget*& panel) {
    engine::Image& dimmer = W::Background(root, name);
    engine::ShowHideSettings slide;
    slide.duration = 0.3f;
    slide.hiddenOffset = Vec2(0.0f, -160.0f);
    slide.hiddenAlpha = 0.0f;
    dimmer.AddAnimator(slide);
    panel = &dimmer;
    // Opaque: the home menu's buttons must not show through the dimmed ones on it.
    engine::Color opaque = W::SHEET_COLOUR;
    opaque.w = 1.0f;
    engine::Image& card = W::Sheet(dimmer, "Card", Vec2(0.0f), size, opaque);
    engine::Text& heading = W::Label(card, "Title", Vec2(0.0f, size.y * 0.5f - 62.0f), 58.0f, title);
    heading.color = W::TITLE_COLOUR;
    return card;
}

engine::Button& Button(engine::Widget& card, const std::string& name, const std::string& text, Vec2 position,
                       Vec2 size, ButtonActivator& activator) {
    engine::Button& b = W::PushButton(card, name, position, text);
    b.sizeDelta = size;
    engine::Text* label = W::ButtonText(b);
    if (label != nullptr) label->fontSize = 34.0f;
    activator.button = &b;
    // The button's alpha carries its label with it.
    activator.buttonImages = {&b};
    return b;
}

void Show(engine::Widget* panel, bool isShow) {
    if (panel == nullptr) return;
    if (engine::ShowHideAnimator* anim = panel->Animator()) {
        anim->SetBool(engine::ShowHideAnimator::IS_SHOW, isShow);
    } else {
        panel->SetActive(isShow);
    }
}

bool IsShown(const engine::Widget* panel) {
    if (panel == nullptr) return false;
    const engine::ShowHideAnimator* anim = panel->Animator();
    return anim != nullptr ? anim->IsShowing() : panel->ActiveSelf();
}

bool IsRewardedReady() {
    const ADS::AdsControl* ads = ADS::AdsControl::Instance();
    return ads != nullptr && ads->IsRewardedLoaded();
}

bool RequestDouble(engine::Component& screen, Constants::RewardType type, std::function<void(bool)> onOutcome,
                   std::function<void()> payIfScreenGone) {
    ADS::AdsControl* ads = ADS::AdsControl::Instance();
    if (ads == nullptr) {
        if (onOutcome) onOutcome(false);
        return false;
    }
    return ads->ShowRewardedVideo(
        ADS::RewardRequest::ForScreen(screen, type, std::move(onOutcome), std::move(payIfScreenGone)));
}

void Click() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
}

void RefreshGold() {
    if (PanelMenuHome* home = PanelMenuHome::Instance()) home->SetTotalGolds();
}

}  // namespace Menu::GiftPanelParts
