#include "tutorial/FingerAnimate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "tutorial/PanelTutorial.h"

namespace Tutorial {

using engine::Vec2;

namespace {
constexpr float HAND_SIZE = 170.0f;
constexpr float RING_SIZE = 120.0f;
// 0..1..0 over a press: quick down, held, quick up.
float PressCurve(float t) {
    if (t < 0.15f) return t / 0.15f;
    if (t < 0.55f) return 1.0f;
    if (t < 0.7f) return 1.0f - (t - 0.55f) / 0.15f;
    return 0.0f;
}
}  // namespace

void FingerAnimate::Start() {
    PanelTutorial* panel = PanelTutorial::Instance();
    if (panel == nullptr || panel->fingerLayer == nullptr) return;
    auto& layer = panel->fingerLayer->AddChild<engine::Widget>("Finger Animate");
    layer.Stretch();
    root = &layer;
    switch (gesture) {
        case Gesture::DRAG:
            AddRing(anchor, RING_SIZE * 1.6f);
            AddHand(anchor);
            break;
        case Gesture::TAP:
            AddRing(anchor, RING_SIZE);
            AddHand(anchor);
            break;
        case Gesture::TWO_FINGERS:
            AddRing(anchor, RING_SIZE * 1.6f);
            AddHand(anchor);
            AddRing(secondAnchor, RING_SIZE);
            AddHand(secondAnchor);
            break;
    }
    Update();
}

engine::Image& FingerAnimate::AddHand(Vec2 at) {
    auto& hand = root.Get()->AddChild<engine::Image>("Hand " + std::to_string(hands.size()));
    hand.spriteId = handSprite;
    // The fingertip is the top-left of the picture: it points at `at`.
    hand.Place(at, Vec2(0.0f), Vec2(HAND_SIZE), Vec2(0.28f, 0.9f));
    hand.raycastTarget = false;
    hands.push_back(&hand);
    handHome_.push_back(Vec2(0.0f));
    return hand;
}

engine::Image& FingerAnimate::AddRing(Vec2 at, float size) {
    auto& ring = root.Get()->AddChild<engine::Image>("Ring " + std::to_string(rings.size()), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    ring.spriteId = ringSprite;
    ring.Place(at, Vec2(0.0f), Vec2(size));
    ring.raycastTarget = false;
    rings.push_back(&ring);
    return ring;
}

// The hand dips while it presses, and a ring spreads from the fingertip.
void FingerAnimate::Press(size_t hand, float t) {
    const float press = PressCurve(t);
    if (hand < hands.size()) hands[hand]->scale = Vec2(1.0f - 0.12f * press);
    if (hand < rings.size()) {
        engine::Image& ring = *rings[hand];
        const float spread = std::clamp((t - 0.1f) / 0.6f, 0.0f, 1.0f);
        ring.scale = Vec2(0.5f + 0.7f * spread);
        ring.color.w = t < 0.1f ? 0.0f : 0.85f * (1.0f - spread);
    }
}

void FingerAnimate::Update() {
    if (root.Get() == nullptr) return;
    elapsed_ += GetTime().deltaTime;
    const float t = std::fmod(elapsed_, period) / period;
    switch (gesture) {
        case Gesture::TAP:
            Press(0, t);
            break;
        case Gesture::DRAG:
        case Gesture::TWO_FINGERS: {
            // Press, slide out and hold, lift and come back.
            const float slide = t < 0.15f ? 0.0f : std::min(1.0f, (t - 0.15f) / 0.45f);
            const float eased = slide * slide * (3.0f - 2.0f * slide);
            const bool isDown = t < 0.8f;
            hands[0]->anchoredPosition = t < 0.8f ? dragBy * eased : dragBy * (1.0f - (t - 0.8f) / 0.2f);
            hands[0]->scale = Vec2(isDown ? 0.88f : 1.0f);
            // The first ring is the joystick's base under the pressing finger.
            rings[0]->color.w = isDown ? 0.75f : 0.0f;
            rings[0]->scale = Vec2(1.0f);
            if (gesture == Gesture::TWO_FINGERS) Press(1, std::fmod(t * 2.0f, 1.0f));
            break;
        }
    }
}

void FingerAnimate::OnDestroy() {
    if (engine::Widget* w = root.Get()) w->Destroy();
    root = nullptr;
    hands.clear();
    rings.clear();
}

}  // namespace Tutorial
