/*
 * Tests the music player's cross-fade between two audio sources, one for the menu track and one
 * for the game track. Requests run inside a frame's Update and the fade takes its first step in
 * that same frame, so n further ticks put it at (n + 1) / 120 of its two seconds. Volumes are read
 * from the sources, and what reached the device from the recording backend. Full volume is 0.5.
 */
#include <gtest/gtest.h>

#include <string>

#include "AudioFixture.h"
#include "audio/MusicControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

using Constants::MusicIndex;
using Game::MusicControl;

namespace {

class MusicTest : public audio_test::AudioTest {
protected:
    // menu and game refer to sources owned by music, so music has to stay declared before them.
    // The base class has already added the audio system by this point.
    MusicTest() : music(MusicControl::Instance()), menu(*music.audioSource_0), game(*music.audioSource_1) {
        settings.IsMusicOn = true;
    }

    // The menu track playing at full volume, as after the game has started.
    void StartMenuMusic() {
        InFrame([&] { music.SetMusic(); });
        // The fade-in takes 120 frames; the extra ones make sure it has finished before a test
        // starts its own change.
        Tick(130);
        ASSERT_TRUE(menu.IsPlaying());
        ASSERT_FALSE(game.IsPlaying());
        ASSERT_FLOAT_EQ(menu.volume, 0.5f);
    }

    MusicControl& music;
    engine::AudioSource& menu;
    engine::AudioSource& game;
};

TEST_F(MusicTest, ACrossFadeTakesTwoSecondsWithTheOldTrackFadingOutAsTheNewFadesIn) {
    StartMenuMusic();
    InFrame([&] { music.ChangeMusic(MusicIndex::GAME); });
    ASSERT_NE(game.clip, nullptr);
    EXPECT_EQ(game.clip->Name(), "MUSIC_GAME");
    EXPECT_EQ(music.activeSource, 1);
    EXPECT_TRUE(game.IsPlaying());

    float lastOld = menu.volume;
    float lastNew = game.volume;
    EXPECT_GT(lastNew, 0.0f);
    // 120 frames of 1/60 s: the fade is still on in every one of them.
    for (int frame = 1; frame < 120; ++frame) {
        Tick();
        EXPECT_LT(menu.volume, lastOld) << frame;
        EXPECT_GT(game.volume, lastNew) << frame;
        EXPECT_NEAR(menu.volume + game.volume, 0.5f, 1e-5f) << frame;
        EXPECT_TRUE(menu.IsPlaying()) << frame;
        // Frame 59 is the 60th step, counting the one taken in the frame of the request: 60 / 120
        // of 0.5 is 0.25.
        if (frame == 59) {
            EXPECT_NEAR(menu.volume, 0.25f, 1e-5f) << "half-way after one second";
            EXPECT_NEAR(game.volume, 0.25f, 1e-5f);
        }
        lastOld = menu.volume;
        lastNew = game.volume;
    }
    EXPECT_NEAR(game.volume, 0.5f, 1e-5f);
    EXPECT_NEAR(menu.volume, 0.0f, 1e-5f);
    // The last step brings the old track to zero but leaves it playing; the stop comes in the
    // frame after.
    Tick();
    EXPECT_FALSE(menu.IsPlaying()) << "the old track stops once the two seconds are over";
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_FALSE(music.IsFading());

    // What the device was told.
    const auto* heardGame = recorder.FindSource(game.Id());
    ASSERT_NE(heardGame, nullptr);
    EXPECT_TRUE(heardGame->playing);
    EXPECT_EQ(heardGame->clip, "MUSIC_GAME");
    EXPECT_TRUE(heardGame->voice.loop);
    EXPECT_NEAR(heardGame->voice.volume, 0.5f, 1e-5f);
    EXPECT_FALSE(recorder.FindSource(menu.Id())->playing);
}

TEST_F(MusicTest, ASecondChangeDuringAFadeStopsTheFirstWhereItIs) {
    StartMenuMusic();
    InFrame([&] { music.ChangeMusic(MusicIndex::GAME); });
    // With the request's own frame this makes 30 of 120 steps, a quarter of the fade: 0.5 * 0.75 =
    // 0.375 for the old track and 0.5 * 0.25 = 0.125 for the new.
    Tick(29);
    // Half a second into the fade.
    ASSERT_NEAR(menu.volume, 0.375f, 1e-5f);
    ASSERT_NEAR(game.volume, 0.125f, 1e-5f);

    InFrame([&] { music.ChangeMusic(MusicIndex::MENU); });
    EXPECT_EQ(music.activeSource, 0);
    EXPECT_EQ(menu.clip->Name(), "MUSIC_MENU");
    EXPECT_NEAR(game.volume, 0.125f * (1.0f - 1.0f / 120.0f), 1e-5f)
        << "fades out from where the first fade left it";
    // The menu source drops from 0.375 to zero before rising again, as its track is started anew.
    EXPECT_NEAR(menu.volume, 0.5f / 120.0f, 1e-5f) << "the menu track starts again from silence";

    // Had the first fade gone on it would have stopped the menu source 1.5 s from now
    // and kept raising the battle track.
    float lastGame = game.volume;
    for (int frame = 1; frame <= 120; ++frame) {
        Tick();
        EXPECT_TRUE(menu.IsPlaying()) << frame;
        // On frame 120 the battle track has already reached zero and is stopped, so it can no
        // longer get quieter.
        if (frame < 120) {
            EXPECT_LT(game.volume, lastGame) << frame;
            lastGame = game.volume;
        }
    }
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_NEAR(menu.volume, 0.5f, 1e-5f);
}

TEST_F(MusicTest, WithMusicOffChangesDoNothingAndSwitchingOnFadesTheMenuTrackInOverTwoSeconds) {
    settings.IsMusicOn = false;
    InFrame([&] { music.SetMusic(); });
    InFrame([&] { music.ChangeMusic(MusicIndex::GAME); });
    Tick(60);
    InFrame([&] { music.ChangeMusic(MusicIndex::MENU); });
    Tick(150);
    EXPECT_FALSE(music.isMusicOn);
    // Nothing may reach the device while music is off, not even a silent start.
    EXPECT_TRUE(recorder.PlayedSounds().empty());
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FALSE(game.IsPlaying());

    settings.IsMusicOn = true;
    InFrame([&] { music.SetMusic(); });
    ASSERT_EQ(recorder.PlayedSounds().size(), 1u);
    // The record holds the volume at the moment of the play call, which is zero even though the
    // source has since taken its first fade step.
    const auto& started = recorder.PlayedSounds().front();
    EXPECT_EQ(started.clip, "MUSIC_MENU");
    EXPECT_EQ(started.source, menu.Id());
    EXPECT_TRUE(started.loop);
    EXPECT_FLOAT_EQ(started.volume, 0.0f) << "starts silent";
    for (int frame = 1; frame < 120; ++frame) {
        Tick();
        EXPECT_NEAR(menu.volume, 0.5f * static_cast<float>(frame + 1) / 120.0f, 1e-5f) << frame;
    }
    Tick(60);
    EXPECT_TRUE(menu.IsPlaying());
    EXPECT_FALSE(game.IsPlaying());
    EXPECT_FLOAT_EQ(menu.volume, 0.5f);

    // And off again stops it.
    settings.IsMusicOn = false;
    // Switching off takes effect within this one frame, with no fade-out.
    InFrame([&] { music.SetMusic(); });
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_FALSE(recorder.FindSource(menu.Id())->playing);
}

TEST_F(MusicTest, APausedBattleNeitherStopsTheMusicNorHoldsAFade) {
    StartMenuMusic();
    engine.GetTime().timeScale = 0.0f;
    InFrame([&] { music.ChangeMusic(MusicIndex::GAME); });
    // These ticks complete the fade and the stop after it although game time stands still, so the
    // fade must not depend on the scaled clock.
    Tick(120);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_NEAR(game.volume, 0.5f, 1e-5f);
    EXPECT_GT(game.PlaybackTime(), 1.9f) << "the track runs on real time";
}

TEST_F(MusicTest, TheFirstInstanceSurvivesSceneLoadsAndLaterOnesDestroyThemselves) {
    StartMenuMusic();
    engine.RegisterScene(2, "Menu", [this](engine::Scene&) {
        // A scene that brings its own music player.
        engine.CreateObject("Scene Music").AddComponent<MusicControl>();
    });
    engine.LoadScene(2);
    // Gives the load and the second player's removal of itself time to finish.
    Tick(2);
    EXPECT_EQ(&MusicControl::Instance(), &music);
    EXPECT_EQ(engine.Find("Scene Music"), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<MusicControl>(true).size(), 1u);
    EXPECT_TRUE(menu.IsPlaying()) << "the music plays on across the load";
    // A count of one shows that the track was not restarted by the load or by the short-lived
    // second player.
    EXPECT_EQ(recorder.CountPlayed("MUSIC_MENU"), 1u);
}

}  // namespace
