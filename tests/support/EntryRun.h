#pragma once
// A new player's first minute, through the engine's input only: the splash
// skipped with a tap or waited out, the flag grid dragged until a nation is in
// view, its flag tapped, SELECT, then OK (or CANCEL). Header-only, on
// PlayerInput; each step says what went wrong as a test failure and returns false.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "support/PlayerInput.h"

namespace test_support {

inline int SceneIndexNow(PlayerInput& player) {
    return player.Engine().ActiveScene().BuildIndex();
}

// Runs frames until the active scene is no longer `scene`.
inline bool RunUntilSceneLeaves(PlayerInput& player, int scene, int maxFrames, const std::string& what) {
    return player.RunUntil([&player, scene] { return SceneIndexNow(player) != scene; }, maxFrames, what);
}

// On the splash: one tap in the middle of the screen; the next scene follows.
inline bool TapThroughSplash(PlayerInput& player) {
    if (SceneIndexNow(player) != Constants::SceneIndex::SPLASH) {
        ADD_FAILURE() << "not on the splash but on scene " << SceneIndexNow(player);
        return false;
    }
    const engine::Vec2 middle(static_cast<float>(player.Engine().ScreenWidth()) * 0.5f,
                              static_cast<float>(player.Engine().ScreenHeight()) * 0.5f);
    player.TapAt(middle);
    return RunUntilSceneLeaves(player, Constants::SceneIndex::SPLASH, 5, "the splash to give way to a tap");
}

// On the splash: hands off until it moves on by itself (its two seconds and a little).
inline bool WaitOutSplash(PlayerInput& player) {
    return RunUntilSceneLeaves(player, Constants::SceneIndex::SPLASH, 3 * 60, "the splash to end by itself");
}

// The cell of a nation on the flag grid ("Flag " + its name).
inline engine::Widget* FlagCell(PlayerInput& player, const std::string& country) {
    return player.Find("Flag " + country);
}

// Drags the flag grid, a finger's stroke at a time, until the nation's cell is
// wholly inside the grid's view. The strokes start and end inside the view.
inline bool ScrollToFlag(PlayerInput& player, const std::string& country, int maxStrokes = 60) {
    engine::Widget* view = player.Find("Scroll Flags");
    engine::Widget* cell = FlagCell(player, country);
    if (view == nullptr || cell == nullptr) {
        ADD_FAILURE() << (view == nullptr ? "no flag grid" : "no flag cell for " + country);
        return false;
    }
    for (int stroke = 0; stroke <= maxStrokes; ++stroke) {
        const engine::UIRect v = view->ScreenRect();
        const engine::UIRect c = cell->ScreenRect();
        const float below = v.y - c.y;                             // > 0: the cell hangs out at the bottom
        const float above = (c.y + c.height) - (v.y + v.height);  // > 0: out at the top
        if (below <= 0.0f && above <= 0.0f) return true;
        // Finger up shows what is further down the list; a stroke covers at most 60 % of the view.
        const float reach = v.height * 0.6f;
        const float move = below > 0.0f ? std::min(below + c.height * 0.25f, reach)
                                        : -std::min(above + c.height * 0.25f, reach);
        const engine::Vec2 from(v.x + v.width * 0.5f, v.y + v.height * 0.5f - move * 0.5f);
        player.DragTo(from, from + engine::Vec2(0.0f, move), 10);
    }
    ADD_FAILURE() << "the flag of " << country << " never came into view";
    return false;
}

// Scrolls to the nation and taps its flag.
inline bool TapFlag(PlayerInput& player, const std::string& country) {
    if (!ScrollToFlag(player, country)) return false;
    player.Tap(*FlagCell(player, country));
    return true;
}

inline bool TapButton(PlayerInput& player, const std::string& name) {
    engine::Widget* button = player.Find(name);
    if (button == nullptr || !button->ActiveInHierarchy()) {
        ADD_FAILURE() << name << " is not on screen";
        return false;
    }
    player.Tap(*button);
    return true;
}

inline bool PressSelect(PlayerInput& player) { return TapButton(player, "Button Select"); }
inline bool PressConfirmOk(PlayerInput& player) { return TapButton(player, "Button Ok"); }
inline bool PressConfirmCancel(PlayerInput& player) { return TapButton(player, "Button Cancel"); }

// The whole choice on the flag selection: scroll, tap the flag, SELECT, OK; then
// the next scene is loaded.
inline bool ChooseHomeFlag(PlayerInput& player, const std::string& country) {
    if (SceneIndexNow(player) != Constants::SceneIndex::FLAG_SELECTION) {
        ADD_FAILURE() << "not on the flag selection but on scene " << SceneIndexNow(player);
        return false;
    }
    if (!TapFlag(player, country) || !PressSelect(player) || !PressConfirmOk(player)) return false;
    return RunUntilSceneLeaves(player, Constants::SceneIndex::FLAG_SELECTION, 5, "the flag selection to give way");
}

}  // namespace test_support
