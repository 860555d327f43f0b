#include "menu/PopupHost.h"

#include "audio/SoundControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/ShopWidgets.h"

namespace Menu {

using engine::Color;
using engine::Vec2;
using namespace ShopWidgets;

void PopupHost::Build(engine::Widget& root) {
    box_ = &ModalBox(root, "Popup");
    blocker_ = dynamic_cast<engine::Panel*>(box_->Parent());
    title_ = &Label(*box_, "Popup Title", "", 40.0f, {0.5f, 1.0f}, {0.0f, -55.0f}, {630.0f, 60.0f});
    title_->color = GOLD_COLOUR;
    body_ = &Label(*box_, "Popup Body", "", 28.0f, {0.5f, 0.5f}, {0.0f, 20.0f}, {630.0f, 170.0f});
    confirm_ = &LabelButton(*box_, "Popup Confirm", "YES", BUY, {0.5f, 0.0f}, {150.0f, 60.0f}, {240.0f, 76.0f}, 32.0f);
    close_ = &LabelButton(*box_, "Popup Close", "CLOSE", BACK, {0.5f, 0.0f}, {-150.0f, 60.0f}, {240.0f, 76.0f}, 32.0f);
    confirm_->onClick.AddListener([this] {
        if (confirmUsed_) return;
        confirmUsed_ = true;
        confirm_->interactable = false;
        Ok();
        // Taken first: the action may open the next popup.
        std::function<void()> action = std::move(onConfirm_);
        onConfirm_ = nullptr;
        Close();
        if (action) action();
    });
    close_->onClick.AddListener([this] {
        Click();
        Close();
    });
    blocker_->SetActive(false);
}

void PopupHost::Open(Constants::PopupType type, const std::string& title, const std::string& body,
                     bool withConfirm) {
    if (blocker_ == nullptr) return;
    type_ = type;
    title_->text = title;
    body_->text = body;
    confirm_->SetActive(withConfirm);
    confirm_->interactable = withConfirm;
    confirmUsed_ = !withConfirm;
    close_->interactable = true;
    close_->anchoredPosition = Vec2(withConfirm ? -150.0f : 0.0f, 60.0f);
    if (auto* label = ButtonLabel(*close_)) label->text = withConfirm ? "NO" : "CLOSE";
    blocker_->SetActive(true);
    blocker_->SetAsLastSibling();
}

void PopupHost::ShowConfirm(Constants::PopupType type, const std::string& title, const std::string& body,
                            std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);
    Open(type, title, body, true);
}

void PopupHost::ShowMessage(Constants::PopupType type, const std::string& title, const std::string& body) {
    onConfirm_ = nullptr;
    Open(type, title, body, false);
}

void PopupHost::ShowNotEnoughGold() {
    ShowMessage(Constants::PopupType::NOT_ENOUGH_GOLD, "NOT ENOUGH GOLD", NOT_ENOUGH_GOLD_TEXT);
}

void PopupHost::OfferPurchase(GameData::ShopResult check, Constants::PopupType type, const std::string& title,
                              const std::string& body, std::function<GameData::ShopResult()> buy,
                              std::function<void()> after) {
    if (check == GameData::ShopResult::NOT_ENOUGH_GOLD) {
        ShowNotEnoughGold();
        return;
    }
    if (check != GameData::ShopResult::DONE) return;
    ShowConfirm(type, title, body, [this, buy = std::move(buy), after = std::move(after)] {
        const GameData::ShopResult result = buy();
        if (after) after();
        if (result == GameData::ShopResult::NOT_ENOUGH_GOLD) ShowNotEnoughGold();
    });
}

void PopupHost::Close() {
    onConfirm_ = nullptr;
    confirmUsed_ = true;
    if (confirm_ != nullptr) confirm_->interactable = false;
    if (blocker_ != nullptr) blocker_->SetActive(false);
}

bool PopupHost::IsOpen() const {
    return blocker_ != nullptr && blocker_->ActiveSelf();
}

engine::Widget* PopupHost::Root() const {
    return blocker_;
}

engine::Widget* PopupHost::Box() const {
    return box_;
}

void PopupHost::Click() {
    Game::SoundControl::Instance().PlaySound(Constants::SoundIndex::BUTTON_CLICK, 1.0f, 1.0f);
}

void PopupHost::Ok() {
    Game::SoundControl::Instance().PlaySound(Constants::SoundIndex::BUTTON_OK, 0.5f, 1.5f);
}

}  // namespace Menu
