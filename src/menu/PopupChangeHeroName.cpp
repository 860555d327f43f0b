#include "menu/PopupChangeHeroName.h"

#include "data/HeroDataControl.h"
#include "data/ShopControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"
#include "foundation/Texts.h"
#include "menu/PopupHost.h"
#include "menu/ShopWidgets.h"

namespace Menu {

using Constants::ChangeNameResults;
using engine::Color;
using GameData::ShopControl;
using namespace ShopWidgets;

void PopupChangeHeroName::Build(engine::Widget& root) {
    engine::Panel& box = ModalBox(root, "Rename");
    blocker_ = dynamic_cast<engine::Panel*>(box.Parent());
    Label(box, "Rename Title", "CHANGE YOUR NAME", 38.0f, {0.5f, 1.0f}, {0.0f, -50.0f}, {630.0f, 56.0f}).color =
        GOLD_COLOUR;
    message_ = &Label(box, "Rename Message", "", 26.0f, {0.5f, 1.0f}, {0.0f, -110.0f}, {630.0f, 44.0f});
    field_ = &box.AddChild<engine::TextField>("Name Field", Color(0.95f, 0.95f, 0.92f, 1.0f));
    field_->spriteId = "round_rect";
    field_->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 70.0f});
    field_->placeholder = "NEW NAME";
    // A little room for spaces the rule trims.
    field_->characterLimit = ShopControl::NAME_LONGEST + 8;
    field_->onValueChanged.AddListener([this](const std::string& text) { InputNameControl(text); });
    change_ = &LabelButton(box, "Rename Change", "CHANGE", BUY, {0.5f, 0.0f}, {150.0f, 60.0f}, {240.0f, 76.0f}, 32.0f);
    close_ = &LabelButton(box, "Rename Close", "CLOSE", BACK, {0.5f, 0.0f}, {-150.0f, 60.0f}, {240.0f, 76.0f}, 32.0f);
    change_->onClick.AddListener([this] { ChangeName(); });
    close_->onClick.AddListener([this] {
        if (waiting_) return;
        PopupHost::Click();
        Close();
    });
    blocker_->SetActive(false);
}

void PopupChangeHeroName::Show() {
    heroNameCurrent_ = GameData::HeroDataControl::Instance().GetHeroName();
    message_->text = heroNameCurrent_;
    waiting_ = false;
    field_->interactable = true;
    field_->SetText("");
    SetButtons(true);
    change_->interactable = false;
    blocker_->SetActive(true);
    blocker_->SetAsLastSibling();
    if (auto* ui = engine::UISystem::Of(GetEngine())) ui->Focus(field_);
}

void PopupChangeHeroName::Close() {
    waiting_ = false;
    ++request_;  // a late answer finds nothing to do
    if (auto* ui = engine::UISystem::Of(GetEngine())) {
        if (ui->FocusedField() == field_) ui->Focus(nullptr);
    }
    blocker_->SetActive(false);
}

bool PopupChangeHeroName::IsOpen() const {
    return blocker_ != nullptr && blocker_->ActiveSelf();
}

void PopupChangeHeroName::InputNameControl(const std::string& text) {
    if (waiting_) return;
    const auto name = ShopControl::CleanHeroName(text);
    change_->interactable = name.has_value() && *name != heroNameCurrent_;
}

void PopupChangeHeroName::SetButtons(bool isEnable) {
    change_->interactable = isEnable;
    close_->interactable = isEnable;
}

PopupChangeHeroName::RenameOnline& PopupChangeHeroName::OnlineRename() {
    static RenameOnline door;
    return door;
}

void PopupChangeHeroName::ChangeName() {
    if (waiting_) return;
    const auto name = ShopControl::CleanHeroName(field_->GetText());
    if (!name || *name == heroNameCurrent_) return;
    PopupHost::Click();
    waiting_ = true;
    pendingName_ = *name;
    waitStarted_ = GetTime().unscaledTime;
    field_->interactable = false;
    if (auto* ui = engine::UISystem::Of(GetEngine())) ui->Focus(nullptr);
    SetButtons(false);
    message_->text = std::string(Constants::Messages::PLEASE_WAIT);
    const uint64_t request = ++request_;
    const RenameOnline& rename = renameOnline ? renameOnline : OnlineRename();
    if (!rename) {
        Finish(request, ChangeNameResults::LOCAL);
        return;
    }
    engine::Ref<engine::Component> self(this);
    rename(pendingName_, [self, request](ChangeNameResults result) {
        if (auto* popup = dynamic_cast<PopupChangeHeroName*>(self.Get())) popup->Finish(request, result);
    });
}

void PopupChangeHeroName::Finish(uint64_t request, ChangeNameResults result) {
    if (request != request_ || !waiting_) return;
    waiting_ = false;
    if (result == ChangeNameResults::COMPLETE || result == ChangeNameResults::LOCAL) {
        ShopControl::RenameHero(pendingName_);
        if (onRenamed) onRenamed();
        Close();
        return;
    }
    field_->interactable = true;
    SetButtons(true);
    InputNameControl(field_->GetText());
    message_->text = std::string(Constants::Messages::TRY_AGAIN_LATER);
}

void PopupChangeHeroName::Update() {
    if (waiting_ && GetTime().unscaledTime - waitStarted_ > TIMEOUT_SECONDS) Finish(request_, ChangeNameResults::FAILED);
}

}  // namespace Menu
