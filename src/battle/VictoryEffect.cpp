#include "battle/VictoryEffect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace Game {

using engine::Color;
using engine::Vec2;

namespace {
// Canvas units the confetti falls through before it starts again at the top.
constexpr float FALL_HEIGHT = 1500.0f;
constexpr float RING_PERIOD = 1.6f;
const Color CONFETTI_COLOURS[] = {
    Color(1.0f, 0.84f, 0.25f, 1.0f), Color(0.95f, 0.35f, 0.3f, 1.0f), Color(0.35f, 0.8f, 0.45f, 1.0f),
    Color(0.35f, 0.65f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f),
};
}  // namespace

float VictoryEffect::Random01() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

engine::Widget& VictoryEffect::CreateWidgets(engine::Widget& panel, Vec2 centre) {
    centre_ = centre;
    root = &panel.AddChild<engine::Widget>("Victory Effect");
    root->SetAsFirstSibling();
    root->Stretch();
    glow_ = &root->AddChild<engine::Image>("Glow", Color(1.0f, 0.78f, 0.3f, 0.4f));
    glow_->spriteId = "soft_circle";
    glow_->Place(Vec2(0.5f), centre, Vec2(1500.0f, 1500.0f));
    for (int i = 0; i < RING_COUNT; ++i) {
        auto& ring = root->AddChild<engine::Image>("Ring", Color(1.0f, 0.9f, 0.5f, 0.0f));
        ring.spriteId = "ring";
        ring.Place(Vec2(0.5f), centre, Vec2(1200.0f, 1200.0f));
        rings_.push_back(&ring);
    }
    for (int i = 0; i < CONFETTI_COUNT; ++i) {
        Piece p;
        p.image = &root->AddChild<engine::Image>("Confetti", CONFETTI_COLOURS[i % 5]);
        p.image->spriteId = i % 3 == 0 ? "circle" : "white";
        const Vec2 size = i % 3 == 0 ? Vec2(18.0f) : Vec2(14.0f + 10.0f * Random01(), 26.0f + 10.0f * Random01());
        // Across the whole width, and already spread over the fall.
        p.start = Vec2((Random01() - 0.5f) * 1900.0f, FALL_HEIGHT * 0.5f + FALL_HEIGHT * Random01());
        p.image->Place(Vec2(0.5f), p.start, size);
        p.fallSpeed = 160.0f + 140.0f * Random01();
        p.swayPhase = 6.2832f * Random01();
        p.spin = 2.0f + 3.0f * Random01();
        confetti_.push_back(p);
    }
    for (const auto& w : root->Children()) w->raycastTarget = false;
    root->SetActive(false);
    return *root;
}

void VictoryEffect::Update() {
    if (root == nullptr) return;
    const bool shown = root->ActiveInHierarchy();
    if (shown && !wasShown_) elapsed = 0.0f;
    wasShown_ = shown;
    if (!shown) return;
    elapsed += GetTime().unscaledDeltaTime;
    const float t = elapsed;
    // The glow swells in, then breathes.
    const float in = std::min(t / 0.4f, 1.0f);
    const float breath = 0.5f + 0.5f * std::sin(t * 2.4f);
    glow_->color.w = in * (0.28f + 0.14f * breath);
    glow_->scale = Vec2(in * (0.9f + 0.08f * breath));
    for (size_t i = 0; i < rings_.size(); ++i) {
        const float phase = std::fmod(t + RING_PERIOD * static_cast<float>(i) / RING_COUNT, RING_PERIOD) / RING_PERIOD;
        rings_[i]->scale = Vec2(0.15f + 1.1f * phase);
        rings_[i]->color.w = in * 0.55f * (1.0f - phase);
    }
    for (Piece& p : confetti_) {
        const float fall = std::fmod(p.start.y - FALL_HEIGHT * 0.5f + p.fallSpeed * t, FALL_HEIGHT);
        const float y = FALL_HEIGHT * 0.5f - fall;
        const float x = p.start.x + 40.0f * std::sin(p.swayPhase + t * 1.7f);
        p.image->anchoredPosition = Vec2(x, y);
        // A flat piece turning over: it narrows and widens.
        p.image->scale = Vec2(std::fabs(std::cos(p.swayPhase + t * p.spin)) * 0.8f + 0.2f, 1.0f);
    }
}

}  // namespace Game
