#pragma once
// A one-line text input. A tap on it gives it the focus (and asks the platform
// for text input: an on-screen keyboard on touch devices); while focused, the
// interface module feeds it the typed characters, Backspace, Left, Right and
// Ctrl+V (paste from the clipboard); Return, Escape or a tap anywhere else
// takes the focus away. Only printable characters go in, up to characterLimit
// bytes (0: no limit). The text shows in a child Text named "Text", with a
// caret "|" while focused, or the placeholder while empty.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class TextField : public Image {
public:
    explicit TextField(std::string name = "TextField", Color colour = Color(1.0f));

    bool interactable = true;
    size_t characterLimit = 0;
    std::string placeholder;
    Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color placeholderColor{0.0f, 0.0f, 0.0f, 0.45f};
    // After every change of the text by typing, pasting or SetText.
    UIEvent<const std::string&> onValueChanged;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    // Byte position of the caret (always on a character boundary).
    size_t Caret() const { return caret_; }
    bool IsFocused() const { return focused_; }

    // Typed text at the caret; characters that are not printable are dropped.
    void Insert(const std::string& typed);
    void Backspace();
    void DeleteForward();
    void MoveCaret(int characters);
    void MoveCaretToEnd(bool end);

    // The interface module calls these.
    void SetFocused(bool focused);
    bool HandlesPointer() const override { return true; }
    void PointerClick(const PointerEvent& e) override;

    Text& Label() { return *label_; }

private:
    void Changed();
    void Show();

    Text* label_ = nullptr;
    std::string text_;
    size_t caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
