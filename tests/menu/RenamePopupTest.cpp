// The rename popup through taps and typed text.
#include "ShopFixture.h"
#include "engine/ui/TextField.h"
#include "menu/PopupChangeHeroName.h"

namespace {

using Constants::ChangeNameResults;
using Constants::SceneIndex;

class RenamePopup : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        GameData::HeroDataControl::Instance().ChangeHeroName("Ace");
        Open(SceneIndex::HERO_UPGRADE);
        Tap(W("Change Name"));
    }
    void Type(const std::string& text) {
        input_->TypeText(text);
        Tick();
    }
    void Backspace() {
        input_->KeyDown(engine::Key::BACKSPACE);
        Tick();
        input_->KeyUp(engine::Key::BACKSPACE);
        Tick();
    }
    engine::Button& Change() { return dynamic_cast<engine::Button&>(W("Rename Change")); }
    Menu::PopupChangeHeroName& Popup() {
        return *engine_->Find("Canvas UI")->GetComponent<Menu::PopupChangeHeroName>();
    }
    std::string Shown() { return dynamic_cast<engine::Text&>(W("Hero Name")).text; }
};

TEST_F(RenamePopup, ThreeNewCharactersEnableTheChangeAndOneLessOrTheSameNameDoNot) {
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(Change().interactable);
    Type("Bob");
    EXPECT_TRUE(Change().interactable);
    Backspace();
    EXPECT_FALSE(Change().interactable);
    Backspace();
    Backspace();
    Type("Ace");
    EXPECT_FALSE(Change().interactable) << "the current name";
    Backspace();
    Backspace();
    Backspace();
    Type("    ");
    EXPECT_FALSE(Change().interactable) << "spaces only";
}

TEST_F(RenamePopup, WithoutTheOnlineClientTheChangeIsLocalAndSaved) {
    Type("  Major Tom ");
    Tap(Change());
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Hero().HERO_NAME, "Major Tom");
    EXPECT_EQ(Shown(), "Major Tom");
}

TEST_F(RenamePopup, AFailedOrSilentServerKeepsTheNameAndLetsThePlayerOut) {
    std::function<void(ChangeNameResults)> answer;
    Popup().renameOnline = [&](const std::string&, std::function<void(ChangeNameResults)> done) {
        answer = std::move(done);
    };
    Type("Bobby");
    Tap(Change());
    EXPECT_TRUE(Popup().IsWaiting());
    EXPECT_EQ(dynamic_cast<engine::Text&>(W("Rename Message")).text, "PLEASE WAIT..");
    EXPECT_FALSE(dynamic_cast<engine::Button&>(W("Rename Close")).interactable);
    ASSERT_TRUE(answer);
    answer(ChangeNameResults::FAILED);
    EXPECT_EQ(dynamic_cast<engine::Text&>(W("Rename Message")).text, "TRY AGAIN LATER");
    EXPECT_EQ(Hero().HERO_NAME, "Ace");
    EXPECT_TRUE(dynamic_cast<engine::Button&>(W("Rename Close")).interactable);

    answer = nullptr;
    Tap(Change());
    ASSERT_TRUE(Popup().IsWaiting());
    Tick(static_cast<int>(Menu::PopupChangeHeroName::TIMEOUT_SECONDS * 60) + 5);
    EXPECT_FALSE(Popup().IsWaiting()) << "never trapped";
    answer(ChangeNameResults::COMPLETE);  // too late
    EXPECT_EQ(Hero().HERO_NAME, "Ace");
    EXPECT_TRUE(Popup().IsOpen());
}

TEST_F(RenamePopup, AnAnswerOfCompleteSavesTheName) {
    Popup().renameOnline = [](const std::string&, std::function<void(ChangeNameResults)> done) {
        done(ChangeNameResults::COMPLETE);
    };
    Type("Bobby");
    Tap(Change());
    EXPECT_EQ(Hero().HERO_NAME, "Bobby");
    EXPECT_FALSE(Popup().IsOpen());
}

}  // namespace
