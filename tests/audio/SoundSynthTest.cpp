/*
 * Inspects synthesized clips sample by sample: loudness, length, brightness, loop seams and
 * repeatability. Small helpers turn a clip into a number, and the tests compare those numbers
 * between clips or with fixed limits. The clips come from the shared library where reading is
 * enough, and from two separate builds where repeatability is in question. The last test follows
 * the tables into battle players and checks that they hold the library's own clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/MusicSynth.h"
#include "audio/OneShotAudio3D.h"
#include "audio/SoundLibrary.h"
#include "audio/SynthTools.h"
#include "audio/WarSounds.h"
#include "foundation/EnumTraits.h"

using Constants::MusicIndex;
using Constants::WarSoundIndex;
using engine::AudioClipPtr;
using Game::SoundLibrary;

namespace {

// The largest absolute sample in [from, to). The end is clamped to the clip, so the default covers
// all of it and a range that runs over is harmless; an empty range gives 0.
float Peak(const AudioClipPtr& clip, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    to = std::min(to, clip->SampleCount());
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(clip->SampleAt(i)));
    return peak;
}

// Sign changes per second: a rough measure of how bright a sound is.
float Crossings(const AudioClipPtr& clip) {
    size_t n = 0;
    for (size_t i = 1; i < clip->SampleCount(); ++i) {
        // Zero counts as positive, so a stretch of silence adds nothing. A pure 440 Hz tone
        // changes sign twice a cycle and gives about 880.
        if ((clip->SampleAt(i - 1) < 0.0f) != (clip->SampleAt(i) < 0.0f)) ++n;
    }
    return static_cast<float>(n) / clip->Length();
}

// The fraction is dropped, so spans that share a boundary time also share the sample index and
// meet without gap or overlap.
size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * static_cast<float>(Game::Synth::SAMPLE_RATE));
}

TEST(SoundSynth, EveryBattleSoundHasAShortAudibleClipThatEndsInSilence) {
    const SoundLibrary& lib = SoundLibrary::Shared();
    // Battle sounds, variants, footsteps and interface sounds all have to meet the same limits.
    // Music stays out, as its loops run longer than the lifetime allowed here.
    std::vector<AudioClipPtr> effects(lib.war.begin(), lib.war.end());
    effects.insert(effects.end(), lib.deathSounds.begin(), lib.deathSounds.end());
    effects.insert(effects.end(), lib.whips.begin(), lib.whips.end());
    effects.insert(effects.end(), lib.footsteps.begin(), lib.footsteps.end());
    effects.insert(effects.end(), lib.interfaceSounds.begin(), lib.interfaceSounds.end());
    for (const auto& entry : Constants::EnumTraits<WarSoundIndex>::ENTRIES) {
        const AudioClipPtr& clip = lib.war[Constants::EnumIndex(entry.value)];
        ASSERT_NE(clip, nullptr) << entry.name;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: a clip called DEATH_0 passes for DEATH.
        EXPECT_EQ(clip->Name().rfind(entry.name, 0), 0u) << entry.name;
    }
    for (const AudioClipPtr& clip : effects) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->Name());
        ASSERT_TRUE(clip->HasSamples());
        // Samples() assumes this rate, so the tail measurement below depends on it.
        EXPECT_EQ(clip->SampleRate(), Game::Synth::SAMPLE_RATE);
        EXPECT_GT(clip->SampleCount(), 0u);
        // The floor for audibility. Against the 0.01 allowed in the last two milliseconds, it
        // means a clip must fade to less than a thirtieth of its peak.
        EXPECT_GT(Peak(clip), 0.3f);
        // A positioned copy is removed after three seconds: nothing may be cut short.
        EXPECT_LE(clip->Length(), Game::ONE_SHOT_3D_LIFETIME);
        // A sound cut off mid-wave clicks.
        EXPECT_LT(Peak(clip, clip->SampleCount() - Samples(0.002f)), 0.01f);
    }
}

TEST(SoundSynth, ShotsHitAtOnceAndExplosionsRumbleLongAndLow) {
    const SoundLibrary& lib = SoundLibrary::Shared();
    auto war = [&](WarSoundIndex i) { return lib.war[Constants::EnumIndex(i)]; };
    for (WarSoundIndex gun : {WarSoundIndex::BULLET_HAND_GUN, WarSoundIndex::BULLET_MACHINE_GUN,
                              WarSoundIndex::BULLET_SHOT_GUN, WarSoundIndex::BULLET_SNIPER}) {
        const AudioClipPtr& clip = war(gun);
        // With a peak of 0.8, a sample above 0.72 has to fall within the first 30 ms.
        EXPECT_GT(Peak(clip, 0, Samples(0.03f)), 0.9f * Peak(clip))
            << clip->Name() << ": loudest at the start";
    }
    EXPECT_LT(war(WarSoundIndex::BULLET_MACHINE_GUN)->Length(), war(WarSoundIndex::BULLET_HAND_GUN)->Length())
        << "a burst needs short shots";
    EXPECT_LT(war(WarSoundIndex::EXPLOSION_LIGHT)->Length(), war(WarSoundIndex::EXPLOSION_MEDIUM)->Length());
    EXPECT_LT(war(WarSoundIndex::EXPLOSION_MEDIUM)->Length(), war(WarSoundIndex::EXPLOSION_HEAVY)->Length());
    // Crossings are per second, so the longer clip does not score higher merely for its length.
    // The two checks order the sounds from dull to bright: heavy explosion, light explosion,
    // machine gun.
    EXPECT_LT(Crossings(war(WarSoundIndex::EXPLOSION_HEAVY)), Crossings(war(WarSoundIndex::EXPLOSION_LIGHT)));
    EXPECT_LT(Crossings(war(WarSoundIndex::EXPLOSION_LIGHT)),
              Crossings(war(WarSoundIndex::BULLET_MACHINE_GUN)));
}

TEST(SoundSynth, TheMusicTracksAreLoopsOfWholeBars) {
    const SoundLibrary& lib = SoundLibrary::Shared();
    struct Case {
        MusicIndex index;
        const char* name;
        float bpm;
        int bars;
    };
    for (const Case& c :
         {Case{MusicIndex::MENU, "MUSIC_MENU", Game::MusicSynth::MENU_BPM, Game::MusicSynth::MENU_BARS},
          Case{MusicIndex::GAME, "MUSIC_GAME", Game::MusicSynth::GAME_BPM, Game::MusicSynth::GAME_BARS}}) {
        const AudioClipPtr& clip = lib.music[Constants::EnumIndex(c.index)];
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->Name(), c.name);
        // Four beats a bar at 60 / bpm seconds each: eight bars at 120 bpm would last 8 * 4 * 0.5
        // = 16 s.
        EXPECT_NEAR(clip->Length(), static_cast<float>(c.bars) * 4.0f * 60.0f / c.bpm, 1e-3f) << c.name;
        EXPECT_GE(clip->Length(), 10.0f) << c.name;
        EXPECT_LE(clip->Length(), 31.0f) << c.name;
        EXPECT_GT(Peak(clip), 0.5f) << c.name;
        // Tails wrap round: the loop point is no louder a jump than the music's own steps.
        float steepest = 0.0f;
        // The limit is taken from the track itself, so a soft track is held to a smaller jump at
        // its seam than a harsh one.
        for (size_t i = 1; i < clip->SampleCount(); ++i)
            steepest = std::max(steepest, std::abs(clip->SampleAt(i) - clip->SampleAt(i - 1)));
        EXPECT_LE(std::abs(clip->SampleAt(0) - clip->SampleAt(clip->SampleCount() - 1)), steepest) << c.name;
        // Every bar sounds.
        const float bar = 4.0f * 60.0f / c.bpm;
        for (int b = 0; b < c.bars; ++b) {
            // One loud passage cannot hide a silent bar, since each bar is measured alone. Should
            // the last bar's end round past the clip, Peak clamps it.
            EXPECT_GT(
                Peak(clip, Samples(bar * static_cast<float>(b)), Samples(bar * static_cast<float>(b + 1))),
                0.1f)
                << c.name << " bar " << b;
        }
    }
}

TEST(SoundSynth, SynthesisIsDeterministicAndEverySoundIsItsOwn) {
    // Two separate builds are needed: comparing one library with itself would prove nothing about
    // repeatability.
    const SoundLibrary first = SoundLibrary::Build();
    const SoundLibrary second = SoundLibrary::Build();
    const auto a = first.All();
    const auto b = second.All();
    // The loop below indexes both lists by the same i, so unequal sizes must stop the test here.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->Name(), b[i]->Name());
        EXPECT_TRUE(a[i]->Int16Samples() == b[i]->Int16Samples())
            << a[i]->Name() << " differs between two runs";
        EXPECT_NE(a[i]->Id(), b[i]->Id()) << "fresh clips";
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a clip with itself; ten clips
        // would make 45 comparisons.
        for (size_t j = i + 1; j < a.size(); ++j) {
            EXPECT_FALSE(a[i]->Int16Samples() == a[j]->Int16Samples())
                << a[i]->Name() << " sounds like " << a[j]->Name();
        }
    }
    // The game's random generator is not involved.
    EXPECT_TRUE(SoundLibrary::Shared().war[0]->Int16Samples() == a.front()->Int16Samples());
}

TEST(SoundSynth, ALoopingBufferWrapsWhatRunsPastItsEnd) {
    using namespace Game::Synth;
    Pcm once(1.0f);
    Pcm loop(1.0f, true);
    const Envelope flat{.attack = 0.001f, .hold = 1.0f, .decay = 0.0f, .release = 0.001f};
    // The tone starts at 0.9 s and lasts 0.2 s in a buffer of one second, so its last 0.1 s runs
    // over. The plain buffer drops that part and the looping one adds it from 0 to 0.1 s. The
    // checks stop at 0.09 s to keep clear of the release.
    AddTone(once, 0.9f, 0.2f, Sweep(440.0f), Wave::SQUARE, 0.5f, flat);
    AddTone(loop, 0.9f, 0.2f, Sweep(440.0f), Wave::SQUARE, 0.5f, flat);
    auto energy = [](const Pcm& p, float from, float to) {
        float sum = 0.0f;
        for (size_t i = Samples(from); i < Samples(to); ++i)
            sum += std::abs(p.Samples()[i]);
        return sum;
    };
    EXPECT_EQ(energy(once, 0.0f, 0.09f), 0.0f);
    EXPECT_GT(energy(loop, 0.0f, 0.09f), 100.0f);
    // Wrapping must not alter the part that fits: before the end both buffers hold the same tone.
    EXPECT_NEAR(energy(loop, 0.9f, 1.0f), energy(once, 0.9f, 1.0f), 1e-3f);
    EXPECT_EQ(energy(loop, 0.2f, 0.8f), 0.0f);
}

class WarSoundsTables : public audio_test::AudioTest {};

TEST_F(WarSoundsTables, ThePlayersStartWithTheSynthesizedTables) {
    auto& war = engine.CreateObject("War Sounds").AddComponent<Game::WarSounds>();
    // The effects come without the music, which a battle does not need.
    const SoundLibrary& lib = SoundLibrary::Effects();
    // Clip pointers are compared, so the player has to hold the library's own clips, not
    // equal-sounding ones. No tick has run, so the tables must be filled by the time AddComponent
    // returns.
    for (size_t i = 0; i < war.clips.size(); ++i)
        EXPECT_EQ(war.clips[i], lib.war[i]) << i;
    EXPECT_EQ(war.deathSounds, lib.deathSounds);
    EXPECT_EQ(war.whips, lib.whips);

    // FillClips hands the same clips to a player that has not woken yet.
    auto& later = engine.CreateObject("Later War Sounds");
    // Deactivated before the component is added, so that it does not wake and fill its own tables.
    // The null check below confirms that, leaving FillClips as the one source of what is found
    // afterwards.
    later.SetActive(false);
    auto& blank = later.AddComponent<Game::WarSounds>();
    ASSERT_EQ(blank.clips[0], nullptr);
    SoundLibrary::FillClips(nullptr, nullptr, &blank);
    for (size_t i = 0; i < blank.clips.size(); ++i)
        EXPECT_EQ(blank.clips[i], lib.war[i]) << i;
    EXPECT_EQ(blank.whips, lib.whips);
}

}  // namespace
