#include "engine/ui/TextField.h"

#include "engine/ui/UISystem.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Printable ASCII and whole multi-byte characters; control characters are dropped.
std::string Printable(const std::string& typed) {
    std::string out;
    for (size_t i = 0; i < typed.size(); ++i) {
        const auto c = static_cast<unsigned char>(typed[i]);
        if (c >= 0x20 && c != 0x7f) out.push_back(static_cast<char>(c));
    }
    return out;
}

}  // namespace

TextField::TextField(std::string name, Color colour) : Image(std::move(name), colour) {
    raycastTarget = true;
    label_ = &AddChild<Text>("Text", "", 28.0f);
    label_->Stretch(12.0f, 4.0f, 12.0f, 4.0f);
    label_->alignment = TextAlign::LEFT;
    label_->wrap = false;
    Show();
}

void TextField::SetText(const std::string& text) {
    text_ = Printable(text);
    if (characterLimit > 0 && text_.size() > characterLimit) text_.resize(characterLimit);
    while (!text_.empty() && IsContinuation(static_cast<unsigned char>(text_.back())) ) text_.pop_back();
    caret_ = text_.size();
    Changed();
}

void TextField::Insert(const std::string& typed) {
    if (!interactable) return;
    std::string add = Printable(typed);
    if (characterLimit > 0) {
        const size_t room = text_.size() < characterLimit ? characterLimit - text_.size() : 0;
        if (add.size() > room) {
            add.resize(room);
            // Never cut a character in half.
            while (!add.empty() && IsContinuation(static_cast<unsigned char>(add.back()))) add.pop_back();
            if (!add.empty() && static_cast<unsigned char>(add.back()) >= 0xC0) add.pop_back();
        }
    }
    if (add.empty()) return;
    text_.insert(caret_, add);
    caret_ += add.size();
    Changed();
}

void TextField::Backspace() {
    if (!interactable || caret_ == 0) return;
    size_t start = caret_ - 1;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(text_[start]))) --start;
    text_.erase(start, caret_ - start);
    caret_ = start;
    Changed();
}

void TextField::DeleteForward() {
    if (!interactable || caret_ >= text_.size()) return;
    size_t end = caret_ + 1;
    while (end < text_.size() && IsContinuation(static_cast<unsigned char>(text_[end]))) ++end;
    text_.erase(caret_, end - caret_);
    Changed();
}

void TextField::MoveCaret(int characters) {
    while (characters < 0 && caret_ > 0) {
        --caret_;
        while (caret_ > 0 && IsContinuation(static_cast<unsigned char>(text_[caret_]))) --caret_;
        ++characters;
    }
    while (characters > 0 && caret_ < text_.size()) {
        ++caret_;
        while (caret_ < text_.size() && IsContinuation(static_cast<unsigned char>(text_[caret_]))) ++caret_;
        --characters;
    }
    Show();
}

void TextField::MoveCaretToEnd(bool end) {
    caret_ = end ? text_.size() : 0;
    Show();
}

void TextField::SetFocused(bool focused) {
    focused_ = focused && interactable;
    Show();
}

void TextField::PointerClick(const PointerEvent& /*e*/) {
    if (!interactable) return;
    if (Canvas* canvas = GetCanvas()) {
        if (UISystem* ui = UISystem::Of(canvas->GetEngine())) {
            ui->Focus(this);
            return;
        }
    }
    SetFocused(true);
}

void TextField::Changed() {
    Show();
    onValueChanged.Invoke(text_);
}

void TextField::Show() {
    if (label_ == nullptr) return;
    if (text_.empty() && !focused_) {
        label_->text = placeholder;
        label_->color = placeholderColor;
        return;
    }
    label_->color = textColor;
    label_->text = focused_ ? text_.substr(0, caret_) + "|" + text_.substr(caret_) : text_;
}

}  // namespace engine
