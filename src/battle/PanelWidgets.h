#pragma once
// Small builders for the battle panels' default layouts.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace Game::PanelWidgets {

// A hidden full-screen dim background: opening a panel shows it.
inline engine::Image& Background(engine::Widget& parent, const std::string& name) {
    auto& bg = parent.AddChild<engine::Image>(name, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    bg.Stretch();
    bg.raycastTarget = true;
    bg.SetActive(false);
    return bg;
}

inline engine::Text& Label(engine::Widget& parent, const std::string& name, engine::Vec2 position,
                           float size = 36.0f, const std::string& text = "") {
    auto& t = parent.AddChild<engine::Text>(name, text, size);
    t.Place(engine::Vec2(0.5f), position, engine::Vec2(800.0f, size * 1.6f));
    return t;
}

inline engine::Button& PushButton(engine::Widget& parent, const std::string& name, engine::Vec2 position,
                                  const std::string& text) {
    auto& b = parent.AddChild<engine::Button>(name, engine::Color(0.95f, 0.7f, 0.15f, 1.0f));
    b.Place(engine::Vec2(0.5f), position, engine::Vec2(360.0f, 96.0f));
    b.raycastTarget = true;
    auto& label = b.AddChild<engine::Text>("Text", text, 36.0f);
    label.Stretch();
    label.color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    return b;
}

inline engine::Image& Picture(engine::Widget& parent, const std::string& name, engine::Vec2 position,
                              engine::Vec2 size) {
    auto& i = parent.AddChild<engine::Image>(name);
    i.Place(engine::Vec2(0.5f), position, size);
    return i;
}

// The label of a button made by PushButton.
inline engine::Text* ButtonText(engine::Button& button) {
    return button.FindAs<engine::Text>("Text");
}

}  // namespace Game::PanelWidgets
