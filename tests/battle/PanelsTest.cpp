#include <gtest/gtest.h>

#include "battle/IEnemyCreator.h"
#include "battle/PanelFirstBattleComplete.h"
#include "battle/PanelFlashbang.h"
#include "battle/PanelGhostVisible.h"
#include "battle/PanelHeroHitEffect.h"
#include "battle/PanelPause.h"
#include "battle/VictoryEffect.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// Stands in for the enemy creator and keeps only the last ghost order it was given.
struct Ghosts : engine::Component, Game::IEnemyCreator {
    void SetAvailableEnemyStartPos(int) override {}
    void CreateEnemy() override {}
    void ShowGhosts(bool isShow) override { shown = isShow; }
    bool shown = false;
};

struct Panels {
    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
    Panels() {
        engine::Engine::ConstructionScope scope(engine);
        canvas = &engine.CreateObject("Canvas").AddComponent<engine::Canvas>();
    }
    template <class T>
    T& Add() {
        T& panel = canvas->GetGameObject().AddComponent<T>();
        panel.CreateWidgets(canvas->Root());
        return panel;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Tick(1.0f / 60.0f);
    }
};

}  // namespace

TEST(PanelPause, GameTimeStopsWhileTheSheetUnfoldsOnRealTime) {
    Panels p;
    auto& pause = p.Add<Game::PanelPause>();
    p.Frames(1);
    const double gameTime = p.engine.GetTime().time;
    pause.pauseButton->Click();
    EXPECT_TRUE(pause.background->ActiveSelf());
    EXPECT_EQ(p.engine.GetTime().timeScale, 0.0f);
    EXPECT_FLOAT_EQ(pause.pauseScreen->scale.y, 0.0f);
    // Three frames are 0.05 s, half of the 0.1 s unfolding, hence the wide range around 0.5. The
    // five after them bring it to about 0.13 s, past the end.
    p.Frames(3);
    EXPECT_GT(pause.pauseScreen->scale.y, 0.3f);
    EXPECT_LT(pause.pauseScreen->scale.y, 0.7f);
    p.Frames(5);
    EXPECT_FLOAT_EQ(pause.pauseScreen->scale.y, 1.0f) << "open after 0.1 s of real time";
    EXPECT_EQ(p.engine.GetTime().time, gameTime) << "game time stood still";

    pause.resumeButton->Click();
    EXPECT_TRUE(pause.background->ActiveSelf()) << "hidden only when folded";
    // Folding takes real time as well, so the click alone hides nothing; eight frames are enough
    // for it to finish.
    p.Frames(8);
    EXPECT_FALSE(pause.background->ActiveSelf());
    EXPECT_EQ(p.engine.GetTime().timeScale, 1.0f);
}

TEST(PanelFlashbang, ASecondHitKeepsTheScreenForTheFullTime) {
    Panels p;
    auto& flash = p.Add<Game::PanelFlashbang>();
    flash.EnableFlashbang();
    EXPECT_TRUE(flash.imageFadeScreen->ActiveSelf());
    p.Frames(180);  // 3 s
    flash.EnableFlashbang();
    p.Frames(180);  // 6 s: the first hit's time is over, the second's is not
    EXPECT_TRUE(flash.imageFadeScreen->ActiveSelf());
    // 180 + 61 frames are just over 4 s after the second hit, and by then the screen must be
    // clear.
    p.Frames(61);
    EXPECT_FALSE(flash.imageFadeScreen->ActiveSelf());
}

TEST(PanelGhostVisible, HoldingTheButtonShowsGhostsAndReleasingHidesThem) {
    Panels p;
    auto& ghost = p.Add<Game::PanelGhostVisible>();
    // The creator is made after the panel and never handed to it, so the panel has to find it
    // later than in CreateWidgets.
    auto& enemies = p.engine.CreateObject("Enemy Creator").AddComponent<Ghosts>();
    EXPECT_FALSE(ghost.buttonShowGhost->ActiveSelf());
    ghost.ShowButtonGhost();
    EXPECT_TRUE(ghost.buttonShowGhost->ActiveSelf());
    engine::PointerEvent press;
    ghost.buttonShowGhost->PointerDown(press);
    EXPECT_TRUE(enemies.shown);
    EXPECT_TRUE(ghost.imageGreenScreen->ActiveSelf());
    ghost.buttonShowGhost->PointerUp(press);
    EXPECT_FALSE(enemies.shown);
    EXPECT_FALSE(ghost.imageGreenScreen->ActiveSelf());
}

// Both hits come without a frame between them, so the second one lands while the first flash is
// still on.
TEST(PanelHeroHitEffect, EveryHitRestartsTheFlash) {
    Panels p;
    auto& hit = p.Add<Game::PanelHeroHitEffect>();
    hit.ShowHitEffect();
    hit.ShowHitEffect();
    EXPECT_TRUE(hit.bloomScreen->ActiveSelf());
    EXPECT_EQ(hit.hitCount, 2);
}

// The first battle's end shows a celebration that is really drawn: pieces that can
// be seen and that move, behind the panel's content, not over its button.
TEST(PanelFirstBattleComplete, TheVictoryEffectIsSeenAndMovesBehindTheSheet) {
    Panels p;
    auto& panel = p.Add<Game::PanelFirstBattleComplete>();
    p.Frames(1);
    ASSERT_NE(panel.victoryEffect, nullptr);
    EXPECT_FALSE(panel.victoryEffect->ActiveInHierarchy());
    panel.ShowPanelFirstBattleComplete();
    EXPECT_TRUE(panel.victoryEffect->ActiveInHierarchy());
    EXPECT_EQ(panel.background->Children().front().get(), panel.victoryEffect) << "drawn before the sheet";
    p.Frames(10);
    auto pieces = [&] {
        std::vector<std::pair<engine::Vec2, float>> out;
        for (const auto& child : panel.victoryEffect->Children()) {
            auto* image = dynamic_cast<engine::Image*>(child.get());
            if (image != nullptr) out.emplace_back(image->anchoredPosition, image->color.w * image->scale.x);
        }
        return out;
    };
    const auto before = pieces();
    ASSERT_GE(before.size(), static_cast<size_t>(Game::VictoryEffect::CONFETTI_COUNT));
    int visible = 0;
    for (const auto& [at, alpha] : before) visible += alpha > 0.05f ? 1 : 0;
    EXPECT_GE(visible, Game::VictoryEffect::CONFETTI_COUNT) << "most of it can be seen";
    p.Frames(30);
    const auto after = pieces();
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) moved += before[i].first != after[i].first ? 1 : 0;
    EXPECT_GE(moved, Game::VictoryEffect::CONFETTI_COUNT) << "the confetti falls";
    // Nothing of it takes the pointer: the button under it still works.
    for (const auto& child : panel.victoryEffect->Children()) EXPECT_FALSE(child->raycastTarget);
}
