#include "ads/HouseAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ADS {

using engine::Color;
using engine::Vec2;

namespace {

// Frames the renderer draws nine-sliced.
constexpr const char* CARD_SPRITE = "round_rect";
constexpr const char* BUTTON_SPRITE = "round_button";

engine::Text& AddText(engine::Widget& parent, const char* name, Vec2 position, Vec2 size, float fontSize) {
    auto& t = parent.AddChild<engine::Text>(name, "", fontSize);
    t.Place(Vec2(0.5f), position, size);
    return t;
}

}  // namespace

void HouseAdScreen::Build(engine::Canvas& canvas) {
    canvas.sortOrder = SORT_ORDER;
    // A square reference keeps the card whole on landscape and portrait screens.
    canvas.referenceResolution = Vec2(1080.0f, 1080.0f);
    canvas.matchWidthOrHeight = 0.5f;
    auto& back = canvas.Root().AddChild<engine::Image>("Ad Blocker", Color(0.02f, 0.03f, 0.05f, 0.97f));
    back.Stretch();
    back.raycastTarget = true;
    blocker = &back;

    auto& card = back.AddChild<engine::Image>("Ad Card", Color(0.10f, 0.13f, 0.17f, 1.0f));
    card.spriteId = CARD_SPRITE;
    card.Place(Vec2(0.5f), Vec2(0.0f, 0.0f), Vec2(760.0f, 760.0f));
    card.raycastTarget = false;

    tagText = &AddText(card, "Tag", Vec2(-250.0f, 340.0f), Vec2(220.0f, 40.0f), 26.0f);
    tagText->text = "AD";
    tagText->color = Color(0.65f, 0.70f, 0.76f, 1.0f);
    countdownText = &AddText(card, "Countdown", Vec2(170.0f, 340.0f), Vec2(380.0f, 40.0f), 28.0f);
    countdownText->alignment = engine::TextAlign::RIGHT;
    countdownText->color = Color(0.85f, 0.88f, 0.92f, 1.0f);

    auto& halo = card.AddChild<engine::Image>("Picture Halo", Color(1.0f, 1.0f, 1.0f, 0.08f));
    halo.spriteId = CARD_SPRITE;
    halo.Place(Vec2(0.5f), Vec2(0.0f, 110.0f), Vec2(330.0f, 330.0f));
    halo.raycastTarget = false;
    picture = &card.AddChild<engine::Image>("Picture");
    picture->Place(Vec2(0.5f), Vec2(0.0f, 110.0f), Vec2(280.0f, 280.0f));
    picture->raycastTarget = false;

    titleText = &AddText(card, "Title", Vec2(0.0f, -110.0f), Vec2(700.0f, 80.0f), 58.0f);
    lineText = &AddText(card, "Line", Vec2(0.0f, -190.0f), Vec2(660.0f, 90.0f), 30.0f);
    lineText->color = Color(0.85f, 0.88f, 0.92f, 1.0f);

    closeButton = &card.AddChild<engine::Button>("Close", Color(0.98f, 0.74f, 0.18f, 1.0f));
    closeButton->spriteId = BUTTON_SPRITE;
    closeButton->Place(Vec2(0.5f), Vec2(0.0f, -300.0f), Vec2(420.0f, 90.0f));
    closeButton->raycastTarget = true;
    closeButtonText = &closeButton->AddChild<engine::Text>("Text", "CLOSE", 36.0f);
    closeButtonText->Stretch();
    closeButtonText->color = Color(0.12f, 0.09f, 0.05f, 1.0f);
    closeButton->onClick.AddListener([this] { PlayerClosed(); });

    back.SetActive(false);
}

void HouseAdScreen::Open(int adId, bool isRewarded, float countdownSeconds, const HouseAd& offer,
                         Callbacks callbacks) {
    adId_ = adId;
    isRewarded_ = isRewarded;
    callbacks_ = std::move(callbacks);
    secondsLeft_ = std::max(0.0f, countdownSeconds);
    isCountdownDone_ = false;
    isOpen_ = true;
    if (picture != nullptr) {
        picture->spriteId = offer.spriteId;
        picture->SetActive(!offer.spriteId.empty());
    }
    if (titleText != nullptr) {
        titleText->text = offer.title;
        titleText->color = offer.colour;
    }
    if (lineText != nullptr) lineText->text = offer.line;
    if (tagText != nullptr) tagText->text = isRewarded ? "REWARDED AD" : "AD";
    ShowCountdown();
    if (blocker != nullptr) blocker->SetActive(true);
}

void HouseAdScreen::ShowCountdown() {
    const int seconds = static_cast<int>(std::ceil(secondsLeft_ - 1e-4f));
    if (countdownText != nullptr) {
        if (isCountdownDone_) {
            countdownText->text = isRewarded_ ? "REWARD EARNED!" : "";
        } else {
            countdownText->text = (isRewarded_ ? "Reward in " : "Close in ") + std::to_string(seconds);
        }
    }
    if (closeButton == nullptr) return;
    // An interstitial closes only after its countdown; a rewarded one may be
    // skipped at any time, and says what that costs.
    closeButton->SetActive(isCountdownDone_ || isRewarded_);
    if (closeButtonText != nullptr)
        closeButtonText->text = isCountdownDone_ ? "CLOSE" : "SKIP (NO REWARD)";
}

void HouseAdScreen::Update() {
    if (!isOpen_ || isCountdownDone_) return;
    secondsLeft_ -= GetTime().unscaledDeltaTime;
    if (secondsLeft_ <= 1e-4f) {
        secondsLeft_ = 0.0f;
        isCountdownDone_ = true;
        if (callbacks_.completed) callbacks_.completed();
    }
    ShowCountdown();
}

void HouseAdScreen::PlayerClosed() {
    if (!isOpen_) return;
    auto closed = std::move(callbacks_.closed);
    Close();
    if (closed) closed();
}

void HouseAdScreen::Close() {
    isOpen_ = false;
    callbacks_ = {};
    if (blocker != nullptr) blocker->SetActive(false);
}

}  // namespace ADS
