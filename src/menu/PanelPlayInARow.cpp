#include "menu/PanelPlayInARow.h"

#include <string>

#include "battle/PanelWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/GiftPanelParts.h"
#include "menu/GiftRewards.h"
#include "menu/GoldShowEffect.h"

namespace Menu {

using Constants::GameConstants;
using engine::Color;
using engine::Vec2;
namespace P = GiftPanelParts;
namespace W = Game::PanelWidgets;

void PanelPlayInARow::CreateWidgets(engine::Widget& root) {
    engine::Image& card = P::Frame(root, "Panel Play In A Row", Vec2(860.0f, 640.0f), "PLAY IN A ROW", panel);
    auto& about = W::Label(card, "About", Vec2(0.0f, 150.0f), 32.0f,
                           "You went to war on " + std::to_string(GameConstants::TOTAL_DAYS_PLAYED_IN_A_ROW) +
                               " days in a row!");
    about.sizeDelta = Vec2(780.0f, 60.0f);
    about.color = Color(0.85f, 0.9f, 0.95f, 1.0f);
    for (int i = 0; i < GameConstants::TOTAL_DAYS_PLAYED_IN_A_ROW; ++i) {
        auto& lamp = card.AddChild<engine::Image>("Day Lamp " + std::to_string(i), Color(1.0f, 0.86f, 0.30f, 1.0f));
        lamp.spriteId = "circle";
        lamp.Place(Vec2(0.5f), Vec2(-160.0f + 80.0f * static_cast<float>(i), 75.0f), Vec2(48.0f));
    }
    TMPGolds = &W::Label(card, "TMP Golds", Vec2(0.0f, -30.0f), 84.0f);
    TMPGolds->color = W::TITLE_COLOUR;
    buttonClose = &P::Button(card, "Button Close", "COLLECT", Vec2(-200.0f, -220.0f), Vec2(330.0f, 100.0f),
                             buttonActivatorClose);
    buttonClose->onClick.AddListener([this] { ClosePanel(); });
    buttonDoubleGolds = &doubleGolds.Build(card, Vec2(200.0f, -220.0f), Vec2(330.0f, 100.0f), [this] { WatchAdsForDoubleGolds(); });
    goldShowEffect = &GetGameObject().AddComponent<GoldShowEffect>();
    goldShowEffect->CreateWidgets(card, Vec2(0.0f, -30.0f));
}

bool PanelPlayInARow::IsShown() const {
    return P::IsShown(panel);
}

void PanelPlayInARow::ShowPanelPlayInARow(bool isShow) {
    P::Show(panel, isShow);
    if (!isShow) return;
    isClosing_ = false;
    // Paid as the streak is cleared (one report of its length goes with the clearing).
    totalGiftGolds = GiftRewards::PayPlayInARow();
    P::RefreshGold();
    SetText();
    buttonActivatorClose.SetButton(true, true);
    doubleGolds.Reset(totalGiftGolds > 0);
}

void PanelPlayInARow::SetText() {
    if (TMPGolds != nullptr) TMPGolds->text = "+" + std::to_string(totalGiftGolds) + " GOLD";
}

void PanelPlayInARow::Update() {
    doubleGolds.Refresh();
    // Alone, the collect button takes the middle.
    if (buttonClose != nullptr && buttonDoubleGolds != nullptr)
        buttonClose->anchoredPosition.x = buttonDoubleGolds->ActiveSelf() ? -200.0f : 0.0f;
}

void PanelPlayInARow::WatchAdsForDoubleGolds() {
    engine::Ref<PanelPlayInARow> self(this);
    doubleGolds.Ask(
        *this, Constants::RewardType::DOUBLE_GOLDS_PLAY_IN_A_ROW,
        [self](bool isEarned) {
            if (PanelPlayInARow* p = self.Get()) p->GiveRevard(isEarned);
        },
        [] { GiftRewards::PayPlayInARowDouble(); });
}

void PanelPlayInARow::GiveRevard(bool isGiveReward) {
    if (totalGiftGolds <= 0 || !doubleGolds.Answered(isGiveReward)) return;
    // Paid now, whether the panel is still up or not.
    GiftRewards::PayPlayInARowDouble();
    totalGiftGolds = 2 * GameConstants::PLAY_IN_A_ROW_GOLDS;
    P::RefreshGold();
    Invoke("GoldEffect", EFFECT_DELAY, [this] {
        if (goldShowEffect != nullptr && IsShown()) goldShowEffect->Play(GameConstants::PLAY_IN_A_ROW_GOLDS);
        Invoke("GoldText", EFFECT_DELAY, [this] { SetText(); });
    });
}

void PanelPlayInARow::ClosePanel() {
    if (isClosing_ || !IsShown()) return;
    isClosing_ = true;
    P::Click();
    buttonActivatorClose.SetButton(false, true);
    ShowPanelPlayInARow(false);
    if (onClosed) onClosed();
}

}  // namespace Menu
