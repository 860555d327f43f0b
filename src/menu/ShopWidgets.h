#pragma once
// The few widget shapes the shop screens share: a labelled button, a text, a
// level bar, and the gold counter's wording.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Menu::ShopWidgets {

inline const engine::Color BACKGROUND{0.10f, 0.13f, 0.16f, 1.0f};
inline const engine::Color ROW{0.17f, 0.21f, 0.25f, 0.95f};
inline const engine::Color GOLD_COLOUR{0.98f, 0.82f, 0.30f, 1.0f};
inline const engine::Color BUY{0.20f, 0.58f, 0.28f, 1.0f};
inline const engine::Color UPGRADE{0.18f, 0.44f, 0.72f, 1.0f};
inline const engine::Color BACK{0.55f, 0.22f, 0.18f, 1.0f};

engine::Text& Label(engine::Widget& parent, const std::string& name, const std::string& text, float size,
                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                    engine::TextAlign align = engine::TextAlign::CENTER);
// A button with a centred label child named "Label".
engine::Button& LabelButton(engine::Widget& parent, const std::string& name, const std::string& text,
                            engine::Color colour, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                            float fontSize = 28.0f);
engine::Text* ButtonLabel(engine::Button& button);
// A dark track with a filled part from the left.
engine::Image& LevelBar(engine::Widget& parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 box);
void SetBar(engine::Image& bar, int value, int maximum);
// A screen-wide dimmer that keeps taps off what lies behind, with a centred
// box on it; the box is returned, the dimmer is its parent.
engine::Panel& ModalBox(engine::Widget& root, const std::string& prefix);
std::string GoldText(int gold);
// Hundredths as "0.00".
std::string Hundredths(int value);

}  // namespace Menu::ShopWidgets
