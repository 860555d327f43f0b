// The player is told on screen when progress could not be saved, for a few
// seconds of real time, whatever the scene and even while the game is paused.
#include "app/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include "data/DataEvents.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

TEST(SaveFailureNotice, ShowsTheLineWhenASaveFailsAndHidesItAfterAFewRealSeconds) {
    engine::Engine engine;
    karvelon::SaveFailureNotice& notice = karvelon::SaveFailureNotice::Install(engine);
    const engine::Canvas* canvas = notice.GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(notice.Line(), nullptr);
    EXPECT_FALSE(canvas->Root().ActiveSelf()) << "nothing shows while saves succeed";

    engine.GetTime().timeScale = 0.0f;  // paused
    GameData::DataEvents::Current().SaveFailed(GameData::DataEvents::SAVE_FAILED_TEXT);
    EXPECT_TRUE(canvas->Root().ActiveSelf());
    EXPECT_EQ(notice.Line()->text, "progress could not be saved");
    for (int frame = 0; frame < 60; ++frame) engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(canvas->Root().ActiveSelf()) << "still up after one second";
    for (int frame = 0; frame < 4 * 60; ++frame) engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(canvas->Root().ActiveSelf()) << "gone after a few seconds, pause or not";
    GameData::DataEvents::Reset();
}

}  // namespace
