/*
 * Synthesizes the effects in three stages: a recipe is chosen by index or variant, it mixes noise,
 * tones and bells into a Pcm buffer, and ToClip turns the buffer into a named clip at a given
 * peak. Amplitudes in a recipe set the balance between its layers, while the peak is chosen apart
 * from them. Noise seeds come from the sound's number and a part number, so changing an
 * enumerator's value changes the noise of its sound. Within a recipe, steps that work on the whole
 * buffer, such as Echo and Saturate, come after the layers they should affect.
 */
#include "audio/SoundSynth.h"

#include <array>
#include <cassert>
#include <cmath>
#include <string>

#include "audio/SynthTools.h"
#include "foundation/EnumTraits.h"

namespace Game {

using Constants::SoundIndex;
using Constants::WarSoundIndex;
using engine::AudioClipPtr;
using namespace Synth;
using Mode = Filter::Mode;

namespace {

// A struck sound: instant attack, exponential decay.
Envelope Hit(float decay, float release = 0.006f) {
    // Instant here means half a millisecond. With no hold, the decay follows the attack at once.
    return Envelope{.attack = 0.0005f, .hold = 0.0f, .decay = decay, .release = release};
}

// A sound that grows in, holds and fades.
Envelope Swell(float attack, float hold, float decay, float release = 0.05f) {
    return Envelope{.attack = attack, .hold = hold, .decay = decay, .release = release};
}

// Seeds per sound, far apart so no two sounds share their noise.
uint32_t Seed(int sound, int part = 0) {
    // Unsigned arithmetic wraps instead of overflowing. Sound 0, part 0 gives 0x6d2b79f5 + 0x9e37
    // = 0x6d2c182c. Parts of one sound lie 0x9e37 (40503) apart, so recipes that add small offsets
    // to a seed do not run into the next part.
    return 0x6d2b79f5u * static_cast<uint32_t>(sound + 1) + 0x9e37u * static_cast<uint32_t>(part + 1);
}

// ---------------------------------------------------------------- guns

// A gunshot: a bright crack, a noisy body, a low thump and a room tail.
struct GunShot {
    // Lengths and decays are in seconds, pitches and cutoffs in hertz. WarPcm fills the fields by
    // position, so reordering them would silently change the guns.
    float length;
    float crackHz;
    float crackDecay;
    float bodyHz;
    float bodyDecay;
    // The two ends of the thump's falling pitch, 180 to 60 Hz for the hand gun.
    float thumpFrom;
    float thumpTo;
    float thumpDecay;
    float thumpAmp;
    float tailHz;
    float tailDecay;
    float tailAmp;
};

// The noise layers sweep down to 0.5, 0.4 and 0.5 of their starting frequency, so the shot darkens
// as it fades: the hand gun's body goes from 1800 to 720 Hz. Each layer has its own seed part;
// with a shared one, crack, body and tail would be filtered copies of the same noise.
Pcm Shot(const GunShot& g, int sound) {
    Pcm pcm(g.length);
    AddNoise(pcm, 0.0f, g.length, Mode::BAND, Sweep(g.crackHz, g.crackHz * 0.5f), 0.9f, 1.0f,
             Hit(g.crackDecay), Seed(sound, 0));
    AddNoise(pcm, 0.0f, g.length, Mode::LOW, Sweep(g.bodyHz, g.bodyHz * 0.4f), 0.9f, 0.8f, Hit(g.bodyDecay),
             Seed(sound, 1));
    AddTone(pcm, 0.0f, g.length, Sweep(g.thumpFrom, g.thumpTo), Wave::SINE, g.thumpAmp, Hit(g.thumpDecay));
    // The tail starts 4 ms late and is shortened by the same amount, so it ends exactly with the
    // buffer.
    AddNoise(pcm, 0.004f, g.length - 0.004f, Mode::LOW, Sweep(g.tailHz, g.tailHz * 0.5f), 0.7f, g.tailAmp,
             Swell(0.01f, 0.0f, g.tailDecay, 0.05f), Seed(sound, 2));
    return pcm;
}

Pcm GaussGun(int sound) {
    Pcm pcm(0.5f);
    // This sweep and the next start 70 Hz apart (2400 and 2470) and end 10 Hz apart (180 and 190),
    // so the beating between them slows as the pitch falls.
    AddTone(pcm, 0.0f, 0.45f, Sweep(2400.0f, 180.0f), Wave::SAW, 0.35f, Hit(0.12f));
    AddTone(pcm, 0.0f, 0.45f, Sweep(2470.0f, 190.0f), Wave::SQUARE, 0.2f, Hit(0.1f));
    AddNoise(pcm, 0.0f, 0.12f, Mode::HIGH, Sweep(5000.0f, 2000.0f), 0.8f, 0.5f, Hit(0.02f), Seed(sound));
    AddTone(pcm, 0.0f, 0.3f, Sweep(160.0f, 50.0f), Wave::SINE, 0.6f, Hit(0.06f));
    // Runs after the layers are mixed, so it repeats them all; a layer added below this line would
    // have no echo.
    Echo(pcm, 0.07f, 0.3f, 0.4f);
    return pcm;
}

Pcm RocketLauncher(int sound) {
    Pcm pcm(1.0f);
    AddTone(pcm, 0.0f, 0.4f, Sweep(120.0f, 40.0f), Wave::SINE, 0.9f, Hit(0.08f));
    AddNoise(pcm, 0.0f, 0.12f, Mode::LOW, Sweep(4000.0f, 800.0f), 0.8f, 0.8f, Hit(0.02f), Seed(sound, 0));
    // The motor: its band rises from 600 to 2400 Hz while the rumble under it falls from 300 to
    // 150 Hz. It swells in over 0.15 s, which leaves the launch thump in front, and ends at 0.97
    // s, inside the one-second buffer.
    AddNoise(pcm, 0.02f, 0.95f, Mode::BAND, Sweep(600.0f, 2400.0f), 1.2f, 0.8f,
             Swell(0.15f, 0.2f, 0.25f, 0.1f), Seed(sound, 1));
    AddNoise(pcm, 0.0f, 0.95f, Mode::LOW, Sweep(300.0f, 150.0f), 0.8f, 0.5f, Swell(0.01f, 0.1f, 0.35f, 0.1f),
             Seed(sound, 2));
    return pcm;
}

// Grenade pin and throw.
Pcm FlashbangThrow(int sound) {
    Pcm pcm(0.45f);
    AddNoise(pcm, 0.0f, 0.02f, Mode::HIGH, Sweep(3000.0f), 0.7f, 0.6f, Hit(0.003f), Seed(sound, 0));
    AddBell(pcm, 0.02f, 0.4f, 2100.0f, 0.5f, 0.12f);
    // The swish of the throw starts at 0.05 s, after the pin's click and the start of its ring,
    // and ends at 0.4 s of the 0.45 s buffer.
    AddNoise(pcm, 0.05f, 0.35f, Mode::BAND, Sweep(800.0f, 1600.0f), 1.0f, 0.3f, Swell(0.08f, 0.0f, 0.08f),
             Seed(sound, 1));
    return pcm;
}

Pcm FreezeShot(int sound) {
    Pcm pcm(0.75f);
    AddNoise(pcm, 0.0f, 0.1f, Mode::HIGH, Sweep(6000.0f, 3000.0f), 0.7f, 0.6f, Hit(0.02f), Seed(sound));
    AddTone(pcm, 0.0f, 0.6f, Sweep(3200.0f, 1400.0f), Wave::SINE, 0.4f, Hit(0.15f));
    AddTone(pcm, 0.0f, 0.6f, Sweep(4300.0f, 1900.0f), Wave::TRIANGLE, 0.2f, Hit(0.1f));
    // This pitch and the next bell's also occur in IceArea's shimmer, so the two ice sounds share
    // them.
    AddBell(pcm, 0.03f, 0.65f, 2637.0f, 0.3f, 0.25f);
    AddBell(pcm, 0.09f, 0.6f, 3136.0f, 0.2f, 0.2f);
    Echo(pcm, 0.09f, 0.35f, 0.4f);
    return pcm;
}

// A short electronic zap.
Pcm LockerShot(int sound) {
    Pcm pcm(0.35f);
    AddTone(pcm, 0.0f, 0.3f, Sweep(1500.0f, 300.0f), Wave::SQUARE, 0.35f, Hit(0.09f));
    AddTone(pcm, 0.0f, 0.3f, Sweep(1520.0f, 310.0f), Wave::SAW, 0.25f, Hit(0.08f));
    AddNoise(pcm, 0.0f, 0.05f, Mode::HIGH, Sweep(3000.0f), 0.7f, 0.3f, Hit(0.01f), Seed(sound));
    return pcm;
}

// A dry mechanical click around a pitch.
void Click(Pcm& pcm, float at, float hz, float amp, uint32_t seed) {
    AddNoise(pcm, at, 0.03f, Mode::BAND, Sweep(hz), 2.0f, amp, Hit(0.006f), seed);
    // The tone sits an octave below the noise band at 0.15 of its level: a 2500 Hz click gets a
    // faint 1250 Hz square wave. It also sets the click's full length of 0.04 s, which must fit in
    // the buffer after `at`.
    AddTone(pcm, at, 0.04f, Sweep(hz * 0.5f), Wave::SQUARE, amp * 0.15f, Hit(0.006f));
}

Pcm GunEmpty(int sound) {
    Pcm pcm(0.15f);
    Click(pcm, 0.0f, 2500.0f, 1.0f, Seed(sound, 0));
    AddTone(pcm, 0.0f, 0.05f, Sweep(3200.0f), Wave::SINE, 0.3f, Hit(0.008f));
    Click(pcm, 0.045f, 1800.0f, 0.7f, Seed(sound, 1));
    return pcm;
}

Pcm Reload(int sound) {
    Pcm pcm(0.75f);
    Click(pcm, 0.0f, 1400.0f, 0.8f, Seed(sound, 0));
    // The slide lasts from 0.18 to 0.38 s and the next click falls exactly on its end, so the two
    // times have to move together.
    AddNoise(pcm, 0.18f, 0.2f, Mode::BAND, Sweep(900.0f, 1800.0f), 1.5f, 0.25f, Swell(0.05f, 0.08f, 0.04f),
             Seed(sound, 1));
    Click(pcm, 0.38f, 2200.0f, 1.0f, Seed(sound, 2));
    Click(pcm, 0.58f, 3000.0f, 0.9f, Seed(sound, 3));
    return pcm;
}

// ---------------------------------------------------------------- bonuses and interface

Pcm FastWalk() {
    Pcm pcm(0.55f);
    constexpr std::array<float, 5> NOTES{72.0f, 76.0f, 79.0f, 84.0f, 88.0f};
    // Notes start 0.06 s apart but last 0.16 s, so up to three sound at once. The fifth starts at
    // 0.24 s and ends at 0.4 s, together with the sweep below.
    for (size_t i = 0; i < NOTES.size(); ++i) {
        AddTone(pcm, 0.06f * static_cast<float>(i), 0.16f, Sweep(MidiToHz(NOTES[i])), Wave::SQUARE, 0.2f,
                Hit(0.06f));
    }
    AddTone(pcm, 0.0f, 0.4f, Sweep(400.0f, 1600.0f), Wave::SINE, 0.2f, Swell(0.05f, 0.2f, 0.08f));
    return pcm;
}

Pcm FreezeAll(int sound) {
    Pcm pcm(1.3f);
    constexpr std::array<float, 6> NOTES{96.0f, 91.0f, 88.0f, 84.0f, 79.0f, 76.0f};
    // The sixth bell starts at 0.4 s and ends at 1.2 s, just inside the 1.3 s buffer; another note
    // or a wider spacing needs a longer one.
    for (size_t i = 0; i < NOTES.size(); ++i) {
        AddBell(pcm, 0.08f * static_cast<float>(i), 0.8f, MidiToHz(NOTES[i]), 0.3f, 0.3f);
    }
    AddNoise(pcm, 0.0f, 1.25f, Mode::HIGH, Sweep(8000.0f, 4000.0f), 0.7f, 0.15f,
             Swell(0.2f, 0.2f, 0.35f, 0.1f), Seed(sound));
    Echo(pcm, 0.12f, 0.3f, 0.35f);
    return pcm;
}

// A humming field rising (on) or falling (off).
Pcm Shield(bool on) {
    const float length = on ? 0.9f : 0.65f;
    Pcm pcm(length);
    const Sweep pitch = on ? Sweep(160.0f, 480.0f) : Sweep(480.0f, 130.0f);
    // Factors on the pitch. At 160 Hz the three saws run at 160, about 161.1 and about 159 Hz, and
    // the slow beating between them makes the field hum.
    constexpr std::array<float, 3> DETUNE{1.0f, 1.007f, 0.994f};
    for (float d : DETUNE) {
        // The low-pass moves with the pitch: it opens from 400 to 2400 Hz when the shield comes on
        // and closes from 2400 to 300 Hz when it goes off.
        AddFilteredTone(pcm, 0.0f, length, Sweep(pitch.from * d, pitch.to * d), Wave::SAW, 0.3f,
                        on ? Swell(0.05f, 0.5f, 0.15f, 0.1f) : Swell(0.01f, 0.25f, 0.15f, 0.1f), Mode::LOW,
                        on ? Sweep(400.0f, 2400.0f) : Sweep(2400.0f, 300.0f), 1.4f);
    }
    // The bell ends at 0.55 + 0.35 = 0.9 s, the full length of the rising version, so shortening
    // that would cut it.
    if (on) AddBell(pcm, 0.55f, 0.35f, 1046.5f, 0.3f, 0.15f);
    return pcm;
}

Pcm StrongBullet() {
    Pcm pcm(0.8f);
    // The charge climbs two octaves, 110 to 440 Hz, and ends at 0.45 s; the chord and thump enter
    // at 0.4 s, so there is no gap between them.
    AddFilteredTone(pcm, 0.0f, 0.45f, Sweep(110.0f, 440.0f), Wave::SAW, 0.5f, Swell(0.02f, 0.1f, 0.3f),
                    Mode::LOW, Sweep(300.0f, 3000.0f), 1.5f);
    // MIDI notes for a root, its fifth and its octave. The top one, 69, is 440 Hz, the pitch the
    // climb ends on.
    constexpr std::array<float, 3> CHORD{57.0f, 64.0f, 69.0f};
    for (float n : CHORD) {
        AddFilteredTone(pcm, 0.4f, 0.38f, Sweep(MidiToHz(n)), Wave::SQUARE, 0.22f, Hit(0.12f), Mode::LOW,
                        Sweep(1800.0f, 900.0f), 0.8f);
    }
    AddTone(pcm, 0.4f, 0.25f, Sweep(130.0f, 55.0f), Wave::SINE, 0.5f, Hit(0.06f));
    return pcm;
}

// Two detuned, wavering voices: something unseen is near.
Pcm GhostEye() {
    const float length = 1.1f;
    Pcm pcm(length);
    Oscillator a(Wave::SINE);
    Oscillator b(Wave::TRIANGLE, 0.25f);
    const Envelope env = Swell(0.25f, 0.4f, 0.3f, 0.1f);
    const auto count = static_cast<int64_t>(pcm.Size());
    // Written sample by sample because a Sweep only runs from one pitch to another, while this one
    // has to turn back halfway. Next gets just a pitch, so both oscillators must live outside the
    // loop to carry their phase along.
    for (int64_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) * SAMPLE_SECONDS;
        // Up an octave over the first half, back down over the second.
        float rise = t < length * 0.5f ? t / (length * 0.5f) : (length - t) / (length * 0.5f);
        // The power of two makes the glide even in musical steps: a quarter of the way in, at
        // 0.275 s, rise is 0.5 and base about 424 Hz, not 450.
        float base = 300.0f * std::exp2(rise);
        // Two percent either way, 5.5 times a second: around 600 Hz the pitch wavers between 588
        // and 612.
        float vibrato = 1.0f + 0.02f * SineTurns(5.5f * t);
        // The second voice is 0.6 percent sharp, 301.8 against 300 Hz, so the beating quickens as
        // the pitch rises.
        float v = a.Next(base * vibrato) * 0.5f + b.Next(base * 1.006f * vibrato) * 0.25f;
        pcm.Add(i, v * env.Gain(t, length));
    }
    AddBell(pcm, 0.0f, 0.9f, 1760.0f, 0.15f, 0.4f);
    return pcm;
}

Pcm TwoTone(const std::array<float, 3>& notes, int count) {
    // Two notes give 0.34 s and three give 0.46 s, while the last note ends at 0.25 or 0.36 s.
    // Only the first `count` notes are read, so WEAPON_LOCK can pass 0 as its third; count must
    // not exceed 3.
    Pcm pcm(0.12f * static_cast<float>(count) + 0.1f);
    for (int i = 0; i < count; ++i) {
        AddFilteredTone(pcm, 0.11f * static_cast<float>(i), 0.14f,
                        Sweep(MidiToHz(notes[static_cast<size_t>(i)])), Wave::SQUARE, 0.3f,
                        Swell(0.003f, 0.06f, 0.05f, 0.02f), Mode::LOW, Sweep(2200.0f), 0.7f);
    }
    return pcm;
}

Pcm MenuOpen(int sound) {
    Pcm pcm(0.3f);
    AddNoise(pcm, 0.0f, 0.28f, Mode::BAND, Sweep(400.0f, 2600.0f), 1.4f, 0.5f, Swell(0.12f, 0.0f, 0.06f),
             Seed(sound));
    AddTone(pcm, 0.05f, 0.2f, Sweep(600.0f, 1200.0f), Wave::SINE, 0.25f, Hit(0.05f));
    return pcm;
}

Pcm MenuSelect() {
    Pcm pcm(0.14f);
    AddTone(pcm, 0.0f, 0.12f, Sweep(900.0f, 1400.0f), Wave::SINE, 0.5f, Hit(0.03f));
    AddTone(pcm, 0.0f, 0.08f, Sweep(1800.0f), Wave::TRIANGLE, 0.2f, Hit(0.02f));
    return pcm;
}

Pcm Gold() {
    Pcm pcm(1.0f);
    // The bells are B5, E6 and B6, a fourth up and then a fifth. They start 0.08 s apart and ring
    // over one another, the last two ending at 0.98 and 0.96 s of the one-second buffer.
    AddBell(pcm, 0.0f, 0.9f, 987.8f, 0.6f, 0.35f);
    AddBell(pcm, 0.08f, 0.9f, 1318.5f, 0.6f, 0.4f);
    AddBell(pcm, 0.16f, 0.8f, 1975.5f, 0.3f, 0.3f);
    Echo(pcm, 0.11f, 0.25f, 0.3f);
    return pcm;
}

// ---------------------------------------------------------------- blasts

// An explosion: a broadband hit, a rumble that darkens, a sub drop and debris.
struct Blast {
    // Filled by position in WarPcm, like GunShot, so the field order matters here too.
    float length;
    float cutoffFrom;
    float cutoffTo;
    float decay;
    float subFrom;
    float subTo;
    float subDecay;
    // Level of the debris before Explosion thins it out over time.
    float crackle;
    // Handed to Saturate, and larger for the bigger blasts: 1.5, 1.8 and 2.2.
    float drive;
};

Pcm Explosion(const Blast& b, int sound) {
    Pcm pcm(b.length);
    AddNoise(pcm, 0.0f, 0.15f, Mode::LOW, Sweep(6000.0f, 1500.0f), 0.7f, 0.8f, Hit(0.03f), Seed(sound, 0));
    AddNoise(pcm, 0.0f, b.length, Mode::LOW, Sweep(b.cutoffFrom, b.cutoffTo), 1.2f, 1.6f,
             Swell(0.004f, 0.03f, b.decay, 0.2f), Seed(sound, 1));
    AddTone(pcm, 0.0f, b.length, Sweep(b.subFrom, b.subTo), Wave::SINE, 0.9f,
            Swell(0.003f, 0.0f, b.subDecay, 0.1f));
    Noise pick(Seed(sound, 2));
    for (int k = 0; k < 24; ++k) {
        // With Unit running from 0 to 1, debris in the light blast (0.9 s) falls between 0.04 and
        // 0.58 s. The fade factor below is then at least 1 - 0.58 / 0.9, about 0.36, so it stays
        // positive. The place is drawn before the level; swapping the two draws would change the
        // sound.
        float at = 0.04f + pick.Unit() * b.length * 0.6f;
        float amp = b.crackle * (1.0f - at / b.length) * (0.5f + 0.5f * pick.Unit());
        // Parts from 10 up keep the debris seeds clear of parts 0 to 2 used above.
        AddNoise(pcm, at, 0.03f, Mode::HIGH, Sweep(2500.0f), 0.7f, amp, Hit(0.006f), Seed(sound, 10 + k));
    }
    // Comes last because it shapes the sum: the three main layers alone have amplitudes of 0.8,
    // 1.6 and 0.9. Saturating them one by one would sound different.
    Saturate(pcm, b.drive);
    return pcm;
}

Pcm FlashbangEffect(int sound) {
    Pcm pcm(2.8f);
    AddNoise(pcm, 0.0f, 0.5f, Mode::LOW, Sweep(8000.0f, 600.0f), 0.7f, 1.0f, Hit(0.08f), Seed(sound));
    AddTone(pcm, 0.0f, 0.4f, Sweep(110.0f, 40.0f), Wave::SINE, 0.7f, Hit(0.1f));
    // The ringing in the ears afterwards, two close tones beating.
    AddTone(pcm, 0.02f, 2.75f, Sweep(3520.0f), Wave::SINE, 0.22f, Swell(0.05f, 0.6f, 0.9f, 0.3f));
    // 3527 against 3520 Hz beats seven times a second. At 0.12 against 0.22 the level swings
    // between 0.34 and 0.1 of full scale before the envelope, so the ringing wavers without
    // dropping out.
    AddTone(pcm, 0.02f, 2.75f, Sweep(3527.0f), Wave::SINE, 0.12f, Swell(0.05f, 0.6f, 0.9f, 0.3f));
    return pcm;
}

Pcm MineDrop(int sound) {
    Pcm pcm(0.4f);
    AddTone(pcm, 0.0f, 0.2f, Sweep(110.0f, 55.0f), Wave::SINE, 0.8f, Hit(0.05f));
    AddNoise(pcm, 0.0f, 0.08f, Mode::LOW, Sweep(900.0f), 0.7f, 0.5f, Hit(0.02f), Seed(sound, 0));
    AddBell(pcm, 0.01f, 0.35f, 640.0f, 0.35f, 0.09f);
    AddNoise(pcm, 0.01f, 0.03f, Mode::HIGH, Sweep(3000.0f), 0.7f, 0.3f, Hit(0.005f), Seed(sound, 1));
    return pcm;
}

// An incoming whistle.
Pcm Missile(int sound) {
    Pcm pcm(1.3f);
    AddTone(pcm, 0.0f, 1.25f, Sweep(2400.0f, 500.0f), Wave::SINE, 0.35f, Swell(0.2f, 0.6f, 0.3f, 0.1f));
    AddNoise(pcm, 0.0f, 1.25f, Mode::BAND, Sweep(3000.0f, 700.0f), 2.0f, 0.3f, Swell(0.2f, 0.6f, 0.3f, 0.1f),
             Seed(sound, 0));
    // The rumble needs 0.5 s to swell against 0.2 s for the whistle and its hiss, so it comes up
    // under them while their pitch is already falling.
    AddNoise(pcm, 0.0f, 1.25f, Mode::LOW, Sweep(400.0f, 200.0f), 0.8f, 0.3f, Swell(0.5f, 0.2f, 0.4f, 0.1f),
             Seed(sound, 1));
    return pcm;
}

Pcm IceArea(int sound) {
    Pcm pcm(1.4f);
    AddNoise(pcm, 0.0f, 1.3f, Mode::BAND, Sweep(300.0f, 1500.0f), 0.9f, 0.4f, Swell(0.05f, 0.0f, 0.4f, 0.1f),
             Seed(sound, 0));
    Noise pick(Seed(sound, 1));
    for (int k = 0; k < 18; ++k) {
        // With Unit from 0 to 1, `at` stays below 0.9 and the level factor 1 - at above 0.1: later
        // cracks are quieter. Stretching the range past 1 s would turn the factor negative.
        float at = pick.Unit() * 0.9f;
        AddNoise(pcm, at, 0.02f, Mode::HIGH, Sweep(4000.0f), 1.0f, 0.5f * (1.0f - at), Hit(0.004f),
                 Seed(sound, 10 + k));
    }
    // MIDI notes 96, 100, 103 and 108 in hertz, a C major chord. The last bell starts at 0.29 s
    // and ends at 1.19 s.
    constexpr std::array<float, 4> SHIMMER{2093.0f, 2637.0f, 3136.0f, 4186.0f};
    for (size_t i = 0; i < SHIMMER.size(); ++i) {
        AddBell(pcm, 0.05f + 0.08f * static_cast<float>(i), 0.9f, SHIMMER[i], 0.2f, 0.35f);
    }
    Echo(pcm, 0.08f, 0.3f, 0.3f);
    return pcm;
}

// ---------------------------------------------------------------- bodies

// A voice: a buzzing source whose pitch falls, shaped by three formant filters.
struct Voice {
    float length;
    float pitchFrom;
    float pitchTo;
    // Grunt uses these three as the centres of its band filters, lowest first; they decide which
    // vowel is heard.
    float f1;
    float f2;
    float f3;
    // Level of the noise mixed into the buzz, 0.12 to 0.25 in the table against 0.8 for the buzz
    // itself.
    float breath;
};

Pcm Grunt(const Voice& v, uint32_t seed) {
    Pcm pcm(v.length);
    Oscillator glottis(Wave::SAW);
    Noise noise(seed);
    // A second stream for the pitch, so that the wobble does not follow the breath noise sample by
    // sample.
    Noise wobbleNoise(seed ^ 0x5bd1e995u);
    // Low-passing the noise at 8 Hz leaves a slow drift; unfiltered noise would make the pitch
    // jump at each sample.
    Filter wobble(Mode::LOW, 8.0f, 0.7f);
    Filter f1(Mode::BAND, v.f1, 5.0f);
    Filter f2(Mode::BAND, v.f2, 7.0f);
    Filter f3(Mode::BAND, v.f3, 9.0f);
    // The decay grows with the voice: about 0.19 s for the 0.55 s one and 0.245 s for the 0.7 s
    // one.
    const Envelope env = Swell(0.025f, 0.05f, v.length * 0.35f, 0.06f);
    const auto count = static_cast<int64_t>(pcm.Size());
    // The factor per sample that brings the pitch to pitchTo after `count` steps. It falls by
    // equal ratios: from 150 to 95 Hz it passes about 119.4 Hz at the halfway point, not 122.5.
    // pitchFrom must not be zero.
    const float glide = std::pow(v.pitchTo / v.pitchFrom, 1.0f / static_cast<float>(count));
    float pitch = v.pitchFrom;
    for (int64_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) * SAMPLE_SECONDS;
        float jitter = 1.0f + 0.6f * wobble.Process(wobbleNoise.Next());
        float src = glottis.Next(pitch * jitter) * 0.8f + noise.Next() * v.breath;
        // The filters run side by side on the same source and are summed, the higher ones weaker;
        // in series each would remove what the others let through.
        float out = f1.Process(src) + 0.6f * f2.Process(src) + 0.3f * f3.Process(src);
        pcm.Add(i, out * env.Gain(t, v.length));
        pitch *= glide;
    }
    return pcm;
}

// Raising DEATH_VARIANTS without adding a row still compiles: the new row is all zeros, and Grunt
// would divide by its zero pitch.
constexpr std::array<Voice, SoundSynth::DEATH_VARIANTS> DEATH_VOICES{{
    {0.55f, 150.0f, 95.0f, 700.0f, 1200.0f, 2500.0f, 0.15f},  // "ah"
    {0.45f, 115.0f, 80.0f, 550.0f, 900.0f, 2300.0f, 0.2f},    // "uh"
    {0.6f, 175.0f, 105.0f, 500.0f, 850.0f, 2400.0f, 0.12f},   // "oh"
    {0.7f, 100.0f, 70.0f, 600.0f, 1700.0f, 2600.0f, 0.25f},   // "eh", low and long
}};

struct WhipShape {
    float length;
    // Has to leave at least 0.06 s before `length` for the crack; the shapes below leave 0.1 to
    // 0.12 s.
    float crackAt;
};

constexpr std::array<WhipShape, SoundSynth::WHIP_VARIANTS> WHIP_SHAPES{{
    {0.3f, 0.2f},
    {0.36f, 0.25f},
    {0.42f, 0.3f},
}};

// The three layers hang on crackAt: the swish ends there, and the crack and its tail start there.
// In the first shape the swish grows for 0.2 * 0.85 = 0.17 s of its 0.2 s, so its peak lies just
// before the crack.
Pcm WhipPcm(const WhipShape& w, uint32_t seed) {
    Pcm pcm(w.length);
    // The swish grows until the tip breaks the air.
    AddNoise(pcm, 0.0f, w.crackAt, Mode::BAND, Sweep(300.0f, 3500.0f), 1.5f, 0.6f,
             Swell(w.crackAt * 0.85f, 0.0f, 0.0f, 0.01f), seed);
    AddNoise(pcm, w.crackAt, 0.06f, Mode::HIGH, Sweep(2000.0f), 0.7f, 1.0f, Hit(0.008f), seed + 1);
    AddNoise(pcm, w.crackAt, w.length - w.crackAt, Mode::BAND, Sweep(2500.0f, 800.0f), 1.0f, 0.25f,
             Hit(0.05f), seed + 2);
    return pcm;
}

Pcm FootstepPcm(int variant, uint32_t seed) {
    Pcm pcm(0.16f);
    AddNoise(pcm, 0.0f, 0.12f, Mode::LOW, Sweep(500.0f, 200.0f), 0.8f, 1.0f, Hit(0.03f), seed);
    // Variant 0 starts at 90 Hz and variant 1 at 105 Hz, both falling to 60; besides this only the
    // seed differs.
    AddTone(pcm, 0.0f, 0.1f, Sweep(90.0f + 15.0f * static_cast<float>(variant), 60.0f), Wave::SINE, 0.5f,
            Hit(0.03f));
    Noise pick(seed + 1);
    for (int k = 0; k < 8; ++k) {
        // The grit falls within the first 0.09 s, under the thud. Offsets from 10 up keep its
        // seeds apart from the two used above.
        AddNoise(pcm, 0.005f + pick.Unit() * 0.07f, 0.015f, Mode::HIGH, Sweep(3000.0f), 0.8f, 0.25f,
                 Hit(0.003f), seed + 10 + static_cast<uint32_t>(k));
    }
    return pcm;
}

Pcm WarPcm(WarSoundIndex index) {
    const int sound = static_cast<int>(index);
    switch (index) {
        case WarSoundIndex::BULLET_HAND_GUN:
            return Shot(
                {0.35f, 2500.0f, 0.012f, 1800.0f, 0.05f, 180.0f, 60.0f, 0.04f, 0.6f, 900.0f, 0.12f, 0.25f},
                sound);
        case WarSoundIndex::BULLET_MACHINE_GUN:
            return Shot(
                {0.22f, 3200.0f, 0.008f, 2400.0f, 0.03f, 220.0f, 80.0f, 0.025f, 0.5f, 1200.0f, 0.06f, 0.2f},
                sound);
        case WarSoundIndex::BULLET_SHOT_GUN:
            return Shot(
                {0.7f, 1600.0f, 0.02f, 1200.0f, 0.12f, 120.0f, 40.0f, 0.09f, 0.9f, 600.0f, 0.25f, 0.35f},
                sound);
        case WarSoundIndex::BULLET_SNIPER: {
            Pcm pcm =
                Shot({1.2f, 4000.0f, 0.006f, 2000.0f, 0.04f, 150.0f, 45.0f, 0.06f, 0.7f, 700.0f, 0.45f, 0.4f},
                     sound);
            // The far echo of a long rifle.
            Echo(pcm, 0.18f, 0.25f, 0.35f);
            return pcm;
        }
        case WarSoundIndex::BULLET_GAUSS_GUN:
            return GaussGun(sound);
        case WarSoundIndex::BULLET_ROCKET_LAUNCHER:
            return RocketLauncher(sound);
        case WarSoundIndex::BULLET_FLASHBANG:
            return FlashbangThrow(sound);
        case WarSoundIndex::BULLET_FREEZE:
            return FreezeShot(sound);
        case WarSoundIndex::BULLET_LOCKER:
            return LockerShot(sound);
        case WarSoundIndex::GUN_EMPTY:
            return GunEmpty(sound);
        case WarSoundIndex::BONUS_FASTWALK:
            return FastWalk();
        case WarSoundIndex::BONUS_FREEZE_ALL:
            return FreezeAll(sound);
        case WarSoundIndex::BONUS_SHIELD_ENABLE:
            return Shield(true);
        case WarSoundIndex::BONUS_SHIELD_DISABLE:
            return Shield(false);
        case WarSoundIndex::FALSHBANG_EFFECT:
            return FlashbangEffect(sound);
        case WarSoundIndex::EXPLOSION_LIGHT:
            // From light to heavy, the length, decays, crackle and drive go up while the cutoffs
            // and sub pitches go down, which makes a bigger blast longer and darker.
            return Explosion({0.9f, 3000.0f, 300.0f, 0.25f, 90.0f, 35.0f, 0.2f, 0.3f, 1.5f}, sound);
        case WarSoundIndex::EXPLOSION_MEDIUM:
            return Explosion({1.5f, 2500.0f, 200.0f, 0.4f, 70.0f, 30.0f, 0.35f, 0.4f, 1.8f}, sound);
        case WarSoundIndex::EXPLOSION_HEAVY:
            return Explosion({2.4f, 2000.0f, 120.0f, 0.7f, 55.0f, 25.0f, 0.6f, 0.5f, 2.2f}, sound);
        case WarSoundIndex::MINE_DROP:
            return MineDrop(sound);
        case WarSoundIndex::RELOAD:
            return Reload(sound);
        case WarSoundIndex::WEAPON_LOCK:
            return TwoTone({76.0f, 69.0f, 0.0f}, 2);
        case WarSoundIndex::WEAPON_UNLOCK:
            return TwoTone({69.0f, 76.0f, 81.0f}, 3);
        case WarSoundIndex::WEAPON_MENU_OPEN:
            return MenuOpen(sound);
        case WarSoundIndex::WEAPON_MENU_SELECT:
            return MenuSelect();
        case WarSoundIndex::GOLD:
            return Gold();
        case WarSoundIndex::MISSILE:
            return Missile(sound);
        case WarSoundIndex::ICE_AREA:
            return IceArea(sound);
        case WarSoundIndex::BONUS_STRONG_BULLET:
            return StrongBullet();
        case WarSoundIndex::BONUS_GHOST_EYE:
            return GhostEye();
        case WarSoundIndex::DEATH:
            return Grunt(DEATH_VOICES[0], Seed(sound));
        case WarSoundIndex::WHIP:
            return WhipPcm(WHIP_SHAPES[0], Seed(sound));
    }
    // An index that matches no case gets a tenth of a second with nothing mixed in. The switch has
    // no default, so compilers that warn about unhandled enumerators can point at a new one.
    return Pcm(0.1f);
}

// How loud each kind of sound is at its peak.
float PeakOf(WarSoundIndex index) {
    switch (index) {
        case WarSoundIndex::BULLET_HAND_GUN:
        case WarSoundIndex::BULLET_MACHINE_GUN:
        case WarSoundIndex::BULLET_SHOT_GUN:
        case WarSoundIndex::BULLET_SNIPER:
        case WarSoundIndex::BULLET_ROCKET_LAUNCHER:
        case WarSoundIndex::EXPLOSION_LIGHT:
        case WarSoundIndex::EXPLOSION_MEDIUM:
        case WarSoundIndex::EXPLOSION_HEAVY:
        case WarSoundIndex::FALSHBANG_EFFECT:
            return 0.95f;
        case WarSoundIndex::GUN_EMPTY:
        case WarSoundIndex::RELOAD:
        case WarSoundIndex::WEAPON_LOCK:
        case WarSoundIndex::WEAPON_UNLOCK:
        case WarSoundIndex::WEAPON_MENU_OPEN:
        case WarSoundIndex::WEAPON_MENU_SELECT:
            return 0.6f;
        // Takes the bonuses and also the gauss, freeze and locker shots and the flashbang throw. A
        // new index lands here unless it is listed above.
        default:
            return 0.75f;
    }
}

std::string VariantName(WarSoundIndex index, int variant) {
    return std::string(Constants::EnumName(index)) + "_" + std::to_string(variant);
}

}  // namespace

AudioClipPtr SoundSynth::War(WarSoundIndex index) {
    // Forwarding DEATH and WHIP gives their clips the variant's name and its peak of 0.8; going
    // through PeakOf would give 0.75.
    if (index == WarSoundIndex::DEATH) return Death(0);
    if (index == WarSoundIndex::WHIP) return Whip(0);
    return ToClip(std::string(Constants::EnumName(index)), WarPcm(index), PeakOf(index));
}

AudioClipPtr SoundSynth::Death(int variant) {
    // An assert is compiled out under NDEBUG, and the number then indexes the table directly, so
    // the caller must keep it in range.
    assert(variant >= 0 && variant < DEATH_VARIANTS && "no such death sound");
    const int sound = static_cast<int>(WarSoundIndex::DEATH);
    // The variant also serves as the seed's part, so variants differ in their noise as well as
    // their voice.
    return ToClip(VariantName(WarSoundIndex::DEATH, variant),
                  Grunt(DEATH_VOICES[static_cast<size_t>(variant)], Seed(sound, variant)), 0.8f);
}

AudioClipPtr SoundSynth::Whip(int variant) {
    assert(variant >= 0 && variant < WHIP_VARIANTS && "no such whip sound");
    const int sound = static_cast<int>(WarSoundIndex::WHIP);
    return ToClip(VariantName(WarSoundIndex::WHIP, variant),
                  WhipPcm(WHIP_SHAPES[static_cast<size_t>(variant)], Seed(sound, variant)), 0.8f);
}

AudioClipPtr SoundSynth::Footstep(int variant) {
    assert(variant >= 0 && variant < FOOTSTEP_VARIANTS && "no such footstep");
    // Footsteps have no index, so 100 takes its place in the seed; it should stay clear of the
    // battle indices and of the numbers from 200 up in Interface.
    return ToClip("FOOTSTEP_" + std::to_string(variant), FootstepPcm(variant, Seed(100, variant)), 0.5f);
}

AudioClipPtr SoundSynth::Interface(SoundIndex index) {
    // Without the offset, an interface sound would share its seeds with the battle sound of the
    // same number.
    const int sound = 200 + static_cast<int>(index);
    switch (index) {
        case SoundIndex::BUTTON_CLICK: {
            Pcm pcm(0.06f);
            AddNoise(pcm, 0.0f, 0.01f, Mode::HIGH, Sweep(3000.0f), 0.7f, 0.6f, Hit(0.0015f), Seed(sound));
            AddTone(pcm, 0.0f, 0.05f, Sweep(1800.0f), Wave::SINE, 0.5f, Hit(0.01f));
            return ToClip("BUTTON_CLICK", pcm, 0.6f);
        }
        case SoundIndex::BUTTON_OK: {
            Pcm pcm(0.3f);
            AddTone(pcm, 0.0f, 0.12f, Sweep(MidiToHz(76.0f)), Wave::SINE, 0.5f, Hit(0.05f));
            // Seven semitones above the first note, a fifth, and started while that one still
            // sounds. The faint triangle below adds the octave over it, and both end at 0.29 s of
            // the 0.3 s buffer.
            AddTone(pcm, 0.07f, 0.22f, Sweep(MidiToHz(83.0f)), Wave::SINE, 0.5f, Hit(0.07f));
            AddTone(pcm, 0.07f, 0.22f, Sweep(MidiToHz(95.0f)), Wave::TRIANGLE, 0.1f, Hit(0.05f));
            return ToClip("BUTTON_OK", pcm, 0.6f);
        }
    }
    // An index without a recipe still gets a short clip under its own name rather than a null.
    return ToClip(std::string(Constants::EnumName(index)), Pcm(0.05f), 0.5f);
}

}  // namespace Game
