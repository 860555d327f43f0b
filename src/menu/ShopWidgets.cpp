#include "menu/ShopWidgets.h"

#include <algorithm>
#include <cstdio>

namespace Menu::ShopWidgets {

using engine::Color;
using engine::Vec2;

engine::Text& Label(engine::Widget& parent, const std::string& name, const std::string& text, float size,
                    Vec2 anchor, Vec2 position, Vec2 box, engine::TextAlign align) {
    auto& label = parent.AddChild<engine::Text>(name, text, size);
    label.Place(anchor, position, box);
    label.alignment = align;
    label.wrap = true;
    return label;
}

engine::Button& LabelButton(engine::Widget& parent, const std::string& name, const std::string& text,
                            Color colour, Vec2 anchor, Vec2 position, Vec2 box, float fontSize) {
    auto& button = parent.AddChild<engine::Button>(name, colour);
    button.spriteId = "round_button";
    button.Place(anchor, position, box);
    auto& label = button.AddChild<engine::Text>("Label", text, fontSize);
    label.Stretch(6.0f, 2.0f, 6.0f, 2.0f);
    label.wrap = false;
    return button;
}

engine::Text* ButtonLabel(engine::Button& button) {
    return button.FindAs<engine::Text>("Label");
}

engine::Image& LevelBar(engine::Widget& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 box) {
    auto& track = parent.AddChild<engine::Image>(name, Color(0.05f, 0.06f, 0.07f, 1.0f));
    track.Place(anchor, position, box);
    auto& fill = track.AddChild<engine::Image>("Fill", Color(0.36f, 0.78f, 0.35f, 1.0f));
    fill.Stretch(2.0f, 2.0f, 2.0f, 2.0f);
    fill.SetFill(engine::FillType::HORIZONTAL, 0.0f, engine::FillOrigin::LEFT);
    return track;
}

void SetBar(engine::Image& bar, int value, int maximum) {
    auto* fill = bar.FindAs<engine::Image>("Fill");
    if (fill == nullptr) return;
    const float amount = maximum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0f, 1.0f)
                                     : 0.0f;
    fill->SetFillAmount(amount);
}

engine::Panel& ModalBox(engine::Widget& root, const std::string& prefix) {
    auto& blocker = root.AddChild<engine::Panel>(prefix + " Blocker", Color(0.0f, 0.0f, 0.0f, 0.6f));
    blocker.Stretch();
    blocker.raycastTarget = true;
    auto& box = blocker.AddChild<engine::Panel>(prefix + " Box", Color(0.20f, 0.24f, 0.29f, 1.0f));
    box.spriteId = "round_rect";
    box.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 400.0f});
    box.raycastTarget = true;
    return box;
}

std::string GoldText(int gold) {
    return std::to_string(gold) + " GOLD";
}

std::string Hundredths(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value) / 100.0);
    return text;
}

}  // namespace Menu::ShopWidgets
