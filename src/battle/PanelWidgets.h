#pragma once
// Small builders for the battle panels' default layouts and their look: dim
// full-screen backgrounds, rounded sheets that carry a panel's content, rounded
// buttons with dark bold labels and light labels with a shadow.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace Game::PanelWidgets {

// The interface frames the renderer knows (nine-sliced, so corners keep their shape).
inline constexpr const char* SHEET_SPRITE = "round_rect";
inline constexpr const char* BUTTON_SPRITE = "round_button";

inline const engine::Color SHEET_COLOUR{0.07f, 0.09f, 0.11f, 0.9f};
inline const engine::Color BUTTON_COLOUR{0.98f, 0.74f, 0.18f, 1.0f};
inline const engine::Color BUTTON_TEXT_COLOUR{0.12f, 0.09f, 0.05f, 1.0f};
inline const engine::Color TITLE_COLOUR{1.0f, 0.86f, 0.35f, 1.0f};

// A hidden full-screen dim background: opening a panel shows it.
inline engine::Image& Background(engine::Widget& parent, const std::string& name) {
    auto& bg = parent.AddChild<engine::Image>(name, engine::Color(0.01f, 0.02f, 0.03f, 0.62f));
    bg.Stretch();
    bg.raycastTarget = true;
    bg.SetActive(false);
    return bg;
}

// A rounded dark card that a panel's content sits on; it lets the pointer through.
inline engine::Image& Sheet(engine::Widget& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size, const engine::Color& colour = SHEET_COLOUR) {
    auto& sheet = parent.AddChild<engine::Image>(name, colour);
    sheet.spriteId = SHEET_SPRITE;
    sheet.Place(engine::Vec2(0.5f), position, size);
    sheet.raycastTarget = false;
    return sheet;
}

inline engine::Text& Label(engine::Widget& parent, const std::string& name, engine::Vec2 position,
                           float size = 36.0f, const std::string& text = "") {
    auto& t = parent.AddChild<engine::Text>(name, text, size);
    t.Place(engine::Vec2(0.5f), position, engine::Vec2(800.0f, size * 1.6f));
    return t;
}

inline engine::Button& PushButton(engine::Widget& parent, const std::string& name, engine::Vec2 position,
                                  const std::string& text) {
    auto& b = parent.AddChild<engine::Button>(name, BUTTON_COLOUR);
    b.spriteId = BUTTON_SPRITE;
    b.Place(engine::Vec2(0.5f), position, engine::Vec2(420.0f, 100.0f));
    b.raycastTarget = true;
    auto& label = b.AddChild<engine::Text>("Text", text, 40.0f);
    label.Stretch();
    label.color = BUTTON_TEXT_COLOUR;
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
