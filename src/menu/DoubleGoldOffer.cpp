#include "menu/DoubleGoldOffer.h"

#include "engine/ui/Button.h"
#include "menu/GiftPanelParts.h"

namespace Menu {

engine::Button& DoubleGoldOffer::Build(engine::Widget& card, engine::Vec2 position, engine::Vec2 size,
                                       std::function<void()> onPress) {
    button = &GiftPanelParts::Button(card, "Button Double Golds", "x2 GOLD", position, size, activator);
    button->color = engine::Color(0.45f, 0.85f, 0.35f, 1.0f);
    button->onClick.AddListener(std::move(onPress));
    return *button;
}

void DoubleGoldOffer::Reset(bool open) {
    isPending_ = isTaken_ = false;
    isOpen_ = open;
    activator.SetButton(open, true);
}

void DoubleGoldOffer::Open() {
    if (isTaken_ || isPending_) return;
    isOpen_ = true;
    activator.SetButton(true, true);
}

void DoubleGoldOffer::Refresh() {
    // Once taken it stays, greyed, to say so.
    if (button != nullptr) button->SetActive(isTaken_ || isPending_ || GiftPanelParts::IsRewardedReady());
}

bool DoubleGoldOffer::Ask(engine::Component& screen, Constants::RewardType type, std::function<void(bool)> answer,
                          std::function<void()> payIfScreenGone) {
    if (!isOpen_ || isPending_ || isTaken_) return false;
    GiftPanelParts::Click();
    isPending_ = true;
    activator.SetButton(false, true);
    GiftPanelParts::RequestDouble(screen, type, std::move(answer), std::move(payIfScreenGone));
    return true;
}

bool DoubleGoldOffer::Answered(bool isEarned) {
    isPending_ = false;
    if (!isEarned) {
        // Declined or failed: the base gift stands and the offer stays.
        if (isOpen_ && !isTaken_) activator.SetButton(true, true);
        return false;
    }
    if (isTaken_ || !isOpen_) return false;
    isTaken_ = true;
    activator.SetButton(false, true);
    return true;
}

}  // namespace Menu
