// The text field through the engine's input: focus by tap, typed text, keys,
// paste, and the focus leaving on a tap elsewhere.
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"

namespace {

using engine::Key;
using engine::TextField;
using engine::Vec2;

class TextFieldTest : public uitest::UIFixture {
protected:
    TextFieldTest() {
        field = &Root().AddChild<TextField>("Field");
        field->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 60.0f});
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    }
    void Type(const std::string& text) {
        input.TypeText(text);
        Tick();
    }
    void Press(Key key, bool ctrl = false) {
        if (ctrl) input.KeyDown(Key::LEFT_CTRL);
        input.KeyDown(key);
        Tick();
        input.KeyUp(key);
        if (ctrl) input.KeyUp(Key::LEFT_CTRL);
        Tick();
    }
    TextField* field = nullptr;
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, TypedTextGoesInOnlyWhileFocused) {
    Type("lost");
    EXPECT_EQ(field->GetText(), "");
    Tap({500.0f, 250.0f});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(engine.GetApplication().isTextInputActive) << "the keyboard is asked for";
    Type("Ace");
    EXPECT_EQ(field->GetText(), "Ace");
    EXPECT_EQ(field->Label().text, "Ace|");
    Tap({50.0f, 50.0f});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(engine.GetApplication().isTextInputActive);
    Type("x");
    EXPECT_EQ(field->GetText(), "Ace");
}

TEST_F(TextFieldTest, TheCaretMovesAndBackspaceTakesTheCharacterBeforeIt) {
    Tap({500.0f, 250.0f});
    Type("Abc");
    Press(Key::LEFT);
    Press(Key::BACKSPACE);
    EXPECT_EQ(field->GetText(), "Ac");
    EXPECT_EQ(field->Caret(), 1u);
    Type("\xc3\xa9");  // one two-byte character
    EXPECT_EQ(field->GetText(), "A\xc3\xa9" "c");
    Press(Key::BACKSPACE);
    EXPECT_EQ(field->GetText(), "Ac") << "a whole character goes";
    Press(Key::RIGHT);
    Press(Key::RIGHT);
    EXPECT_EQ(field->Caret(), 2u);
    EXPECT_EQ(changes.back(), "Ac");
}

TEST_F(TextFieldTest, PasteTakesTheClipboardAndControlCharactersAndTheLimitHold) {
    field->characterLimit = 6;
    engine.GetApplication().clipboardText = "Ma\tjor\nTom";
    Tap({500.0f, 250.0f});
    Press(Key::V, true);
    EXPECT_EQ(field->GetText(), "MajorT");
    Type("zz");
    EXPECT_EQ(field->GetText(), "MajorT");
}

TEST_F(TextFieldTest, ReturnEndsTheInputAndAFieldThatIsOffTakesNothing) {
    Tap({500.0f, 250.0f});
    Press(Key::RETURN);
    EXPECT_FALSE(field->IsFocused());
    field->interactable = false;
    Tap({500.0f, 250.0f});
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
