#include "menu/GoldShowEffect.h"

#include <cmath>
#include <string>

#include "battle/PanelWidgets.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Menu {

using engine::Vec2;
namespace W = Game::PanelWidgets;

void GoldShowEffect::CreateWidgets(engine::Widget& parent, Vec2 position) {
    root = &parent.AddChild<engine::Widget>("Gold Show Effect");
    root->Place(Vec2(0.5f), position, Vec2(10.0f));
    for (int i = 0; i < COINS; ++i) {
        auto& coin = root->AddChild<engine::Image>("Coin " + std::to_string(i), W::TITLE_COLOUR);
        coin.spriteId = "circle";
        coin.Place(Vec2(0.5f), Vec2(0.0f), Vec2(26.0f));
        coins_[static_cast<size_t>(i)] = &coin;
    }
    amount = &W::Label(*root, "Amount", Vec2(0.0f), 64.0f);
    amount->color = W::TITLE_COLOUR;
    root->SetActive(false);
}

void GoldShowEffect::Play(int gold) {
    if (root == nullptr) return;
    elapsed_ = 0.0f;
    if (amount != nullptr) amount->text = "+" + std::to_string(gold);
    root->SetActive(true);
    Update();
}

void GoldShowEffect::Update() {
    if (root == nullptr || !root->ActiveSelf()) return;
    elapsed_ += GetTime().unscaledDeltaTime;
    const float t = std::min(elapsed_ / SECONDS, 1.0f);
    if (t >= 1.0f) {
        root->SetActive(false);
        return;
    }
    const float fade = 1.0f - t * t;
    if (amount != nullptr) {
        amount->anchoredPosition = Vec2(0.0f, 140.0f * t);
        amount->scale = Vec2(0.8f + 0.5f * std::sqrt(t));
        amount->alpha = fade;
    }
    for (int i = 0; i < COINS; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / COINS;
        const float reach = 230.0f * std::sqrt(t);
        engine::Image* coin = coins_[static_cast<size_t>(i)];
        coin->anchoredPosition = Vec2(std::cos(angle), std::sin(angle)) * reach;
        coin->alpha = fade;
    }
}

}  // namespace Menu
