// The flag selection as a player meets it: every nation on the grid in
// alphabetical order and reachable by dragging, one chosen flag lit at a time,
// a drag that selects nothing, the confirmation and its way back, and OK that
// keeps the flag and leads on by the splash's rule.
#include <gtest/gtest.h>

#include <set>

#include "data/CountriesDataControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menu/EntryFixture.h"
#include "menu/PanelFlagSelection.h"
#include "support/EntryRun.h"

namespace {

using entry_test::Progress;
using entry_test::SceneIndex;
using Menu::ButtonFlagSelect;

class FlagSelection : public entry_test::EntryTest {
protected:
    void OpenFlags(int width = 1280, int height = 720) {
        Boot(width, height);
        Open(SceneIndex::FLAG_SELECTION);
        Player().Frames(1);
        ASSERT_NE(Panel(), nullptr);
    }
    static Menu::PanelFlagSelection* Panel() { return Menu::PanelFlagSelection::Instance(); }
    static const std::vector<std::string>& Nations() { return GameData::CountriesDataControl::Instance().ALPHABETICAL; }
    static ButtonFlagSelect& Cell(int index) { return *Panel()->buttonFlagSelects.at(static_cast<size_t>(index)); }
    static bool Lit(const ButtonFlagSelect& b) {
        return b.isSelected && b.imageButton->color == ButtonFlagSelect::SELECTED_COLOUR &&
               b.TMPCountryName->color == engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    static bool Unlit(const ButtonFlagSelect& b) {
        return !b.isSelected && b.imageButton->color.w == 0.0f &&
               b.TMPCountryName->color == engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    static bool Shown(engine::Widget* w) { return w != nullptr && w->ActiveInHierarchy(); }
};

TEST_F(FlagSelection, EveryNationIsOnTheGridInAlphabeticalOrderAndReachableByDragging) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        OpenFlags(width, height);
        const std::vector<std::string>& nations = Nations();
        ASSERT_GT(nations.size(), 100u) << "the targets and the others";
        ASSERT_TRUE(std::is_sorted(nations.begin(), nations.end()));
        ASSERT_EQ(Panel()->buttonFlagSelects.size(), nations.size());
        for (size_t i = 0; i < nations.size(); ++i) {
            const ButtonFlagSelect& cell = Cell(static_cast<int>(i));
            EXPECT_EQ(cell.flagIndex, static_cast<int>(i));
            EXPECT_EQ(cell.TMPCountryName->text, nations[i]);
            EXPECT_EQ(cell.imageFlag->spriteId, "flag/" + nations[i]);
            EXPECT_TRUE(Unlit(cell));
        }
        EXPECT_FALSE(Shown(Panel()->buttonSelect)) << "nothing chosen yet";

        // Finger strokes up the grid until its end: every cell was once wholly in view.
        engine::Widget& view = *Panel()->scrollFlags;
        std::set<int> seen;
        float lastOffset = -1.0f;
        for (int stroke = 0; stroke < 80 && Panel()->scrollFlags->ContentOffset().y != lastOffset; ++stroke) {
            lastOffset = Panel()->scrollFlags->ContentOffset().y;
            const engine::UIRect v = view.ScreenRect();
            for (size_t i = 0; i < nations.size(); ++i) {
                const engine::UIRect c = Cell(static_cast<int>(i)).button->ScreenRect();
                if (c.y >= v.y - 0.5f && c.y + c.height <= v.y + v.height + 0.5f) seen.insert(static_cast<int>(i));
            }
            const engine::Vec2 from(v.x + v.width * 0.5f, v.y + v.height * 0.2f);
            Player().DragTo(from, from + engine::Vec2(0.0f, v.height * 0.6f), 10);
        }
        EXPECT_EQ(seen.size(), nations.size());
        EXPECT_GT(Panel()->scrollFlags->ContentOffset().y, 0.0f);
        EXPECT_EQ(Panel()->selectedFlagIndex, -1) << "dragging chose nothing";
        EXPECT_EQ(Clicks(), 0);
        // And back up to the first one by the player's own strokes.
        ASSERT_TRUE(test_support::ScrollToFlag(Player(), nations.front()));
        ASSERT_TRUE(test_support::TapFlag(Player(), nations.back()));
        EXPECT_EQ(Panel()->selectedFlagIndex, static_cast<int>(nations.size()) - 1);
        Stop();
    }
}

TEST_F(FlagSelection, OneFlagIsLitAtATimeAndTappingItAgainDoesNothing) {
    OpenFlags();
    const std::vector<std::string>& nations = Nations();
    ASSERT_TRUE(test_support::TapFlag(Player(), nations[3]));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Lit(Cell(3)));
    EXPECT_EQ(Panel()->selectedFlagIndex, 3);
    EXPECT_EQ(Panel()->spSelectedFlag, "flag/" + nations[3]);
    EXPECT_TRUE(Shown(Panel()->buttonSelect));

    // The same flag again: no sound, nothing changes.
    ASSERT_TRUE(test_support::TapFlag(Player(), nations[3]));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Lit(Cell(3)));
    EXPECT_EQ(Panel()->selectedButtonFlagSelect, &Cell(3));

    // Another one takes the light.
    ASSERT_TRUE(test_support::TapFlag(Player(), nations[40]));
    EXPECT_EQ(Clicks(), 2);
    EXPECT_TRUE(Unlit(Cell(3)));
    EXPECT_TRUE(Lit(Cell(40)));
    EXPECT_EQ(Panel()->selectedFlagIndex, 40);
    int lit = 0;
    for (const auto& cell : Panel()->buttonFlagSelects) lit += cell->isSelected ? 1 : 0;
    EXPECT_EQ(lit, 1);

    // A stroke that starts on a flag scrolls and chooses nothing.
    engine::Widget& start = *Cell(45).button;
    const engine::Vec2 from = test_support::PlayerInput::Centre(start);
    Player().DragTo(from, from + engine::Vec2(0.0f, 200.0f), 10);
    EXPECT_EQ(Panel()->selectedFlagIndex, 40);
    EXPECT_TRUE(Unlit(Cell(45)));
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, -1) << "nothing kept before OK";
}

TEST_F(FlagSelection, CancelGoesBackToTheGridWithTheChoiceAndTheSelectButton) {
    OpenFlags(540, 960);
    const std::vector<std::string>& nations = Nations();
    const int chosen = static_cast<int>(nations.size()) / 2;
    ASSERT_TRUE(test_support::TapFlag(Player(), nations[static_cast<size_t>(chosen)]));
    const float offset = Panel()->scrollFlags->ContentOffset().y;
    ASSERT_TRUE(test_support::PressSelect(Player()));
    EXPECT_FALSE(Shown(Panel()->backgroundFlags));
    EXPECT_FALSE(Shown(Panel()->buttonSelect));
    ASSERT_TRUE(Shown(Panel()->backgroundSelectionConfirm));
    EXPECT_EQ(Panel()->imageSelectedFlag->spriteId, "flag/" + nations[static_cast<size_t>(chosen)]);
    EXPECT_EQ(Panel()->TMPSelectedCountryName->text, nations[static_cast<size_t>(chosen)]);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(test_support::PressConfirmCancel(Player()));
        EXPECT_FALSE(Shown(Panel()->backgroundSelectionConfirm));
        EXPECT_TRUE(Shown(Panel()->backgroundFlags));
        EXPECT_TRUE(Shown(Panel()->buttonSelect));
        EXPECT_EQ(Panel()->selectedFlagIndex, chosen);
        EXPECT_TRUE(Lit(Cell(chosen)));
        EXPECT_FLOAT_EQ(Panel()->scrollFlags->ContentOffset().y, offset) << "the grid where it was";
        EXPECT_EQ(SceneNow(), SceneIndex::FLAG_SELECTION);
        EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, -1);
        ASSERT_TRUE(test_support::PressSelect(Player()));
        EXPECT_TRUE(Shown(Panel()->backgroundSelectionConfirm));
    }
    EXPECT_TRUE(flagEvents_.empty());
}

TEST_F(FlagSelection, OkKeepsTheFlagAndLeadsOnByTheSplashRule) {
    struct Case {
        bool tutorialDone;
        bool firstBattleWon;
        int scene;
    };
    // Training done but the first battle not won goes to the battle, never to the menu.
    const std::vector<Case> cases = {
        {false, false, SceneIndex::TUTORIAL},
        {false, true, SceneIndex::TUTORIAL},
        {true, false, SceneIndex::GAME},
        {true, true, SceneIndex::MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "training " << c.tutorialDone << ", first battle " << c.firstBattleWon);
        Boot();
        SetProgress({false, c.tutorialDone, c.firstBattleWon});
        GameData::HeroDataControl::Instance().SetSelectedCountryIndex(42);
        Open(SceneIndex::FLAG_SELECTION);
        const std::string nation = Nations().at(120);
        sounds_.clear();
        ASSERT_TRUE(test_support::ChooseHomeFlag(Player(), nation));
        EXPECT_EQ(SceneNow(), c.scene);
        EXPECT_EQ(Clicks(), 3) << "flag, select, OK";
        EXPECT_EQ(flagEvents_, std::vector<int>{120});
        EXPECT_EQ(GameData::HeroDataControl::Instance().SELECTED_COUNTRY_INDEX,
                  c.scene == SceneIndex::GAME ? Constants::GameConstants::TOTAL_TARGET_COUNTRY : 42);
        // Kept on disk: the next start knows the home nation.
        Stop();
        Start();
        EXPECT_EQ(GameData::HeroDataControl::Instance().HERO_DATA.PLAYER_FLAG_INDEX, 120);
        Stop();
        flagEvents_.clear();
    }
}

}  // namespace
