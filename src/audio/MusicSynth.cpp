/*
 * Renders both music tracks note by note into sample buffers. Each track function derives a beat
 * grid from its tempo, then goes bar by bar through a chord table, adding pad, bass, arpeggio and
 * drums. The arpeggio has a buffer of its own, so the echo touches nothing else, and is mixed in
 * last. Track turns the finished buffer into a clip.
 */
#include "audio/MusicSynth.h"

#include <array>
#include <cstddef>

#include "audio/SynthTools.h"

namespace Game {

using Constants::MusicIndex;
using engine::AudioClipPtr;
using namespace Synth;
using Mode = Filter::Mode;

namespace {

// Three MIDI notes of a chord (in the pad's register) and the bass root.
struct Chord {
    // Floats, so a note can be off by a fraction of a semitone, as in the menu pad's 12.08.
    std::array<float, 3> notes;
    float bass;
};

// A bar grid: where beat b of bar n starts.
struct Grid {
    float beat;
    // Bars count from 0 and have four beats; beatInBar may be fractional. At 90 BPM a beat is
    // 0.667 s, so At(2, 1) is 9 beats, or 6 s.
    float At(int bar, float beatInBar) const { return (static_cast<float>(bar) * 4.0f + beatInBar) * beat; }
};

// ---------------------------------------------------------------- drums

void Kick(Pcm& pcm, float at, float amp, float from, float to) {
    // The body is a sine sliding from one pitch to the other; the 12 ms noise burst below adds the
    // click of the attack at a fifth of the level.
    AddTone(pcm, at, 0.35f, Sweep(from, to), Wave::SINE, amp, Envelope{.attack = 0.0008f, .decay = 0.09f});
    AddNoise(pcm, at, 0.012f, Mode::HIGH, Sweep(3000.0f), 0.7f, amp * 0.2f,
             Envelope{.attack = 0.0003f, .decay = 0.003f}, 0x1234u);
}

void Snare(Pcm& pcm, float at, float amp, uint32_t seed) {
    // Two noise layers over a short falling tone; the second layer takes seed + 1 so that it
    // doesn't repeat the first one's noise.
    AddNoise(pcm, at, 0.2f, Mode::BAND, Sweep(1900.0f, 1500.0f), 0.8f, amp,
             Envelope{.attack = 0.0005f, .decay = 0.06f}, seed);
    AddNoise(pcm, at, 0.15f, Mode::HIGH, Sweep(5000.0f), 0.7f, amp * 0.4f,
             Envelope{.attack = 0.0005f, .decay = 0.04f}, seed + 1);
    AddTone(pcm, at, 0.1f, Sweep(220.0f, 170.0f), Wave::SINE, amp * 0.5f,
            Envelope{.attack = 0.0005f, .decay = 0.03f});
}

void Hat(Pcm& pcm, float at, float amp, float decay, uint32_t seed) {
    // The length follows the decay, so a longer decay isn't cut short: 0.012 gives 48 ms.
    AddNoise(pcm, at, decay * 4.0f, Mode::HIGH, Sweep(7500.0f), 0.7f, amp,
             Envelope{.attack = 0.0003f, .decay = decay}, seed);
}

// ---------------------------------------------------------------- menu

// A minor, calm: pad, plucked arpeggio with echo, soft bass, bells and a light beat.
Pcm MenuTrack() {
    const Grid g{60.0f / MusicSynth::MENU_BPM};
    const std::array<Chord, MusicSynth::MENU_BARS> bars{{
        {{57.0f, 60.0f, 64.0f}, 45.0f},  // Am
        {{57.0f, 60.0f, 65.0f}, 41.0f},  // F
        {{55.0f, 60.0f, 64.0f}, 48.0f},  // C
        {{55.0f, 59.0f, 62.0f}, 43.0f},  // G
        {{57.0f, 60.0f, 64.0f}, 45.0f},  // Am
        {{57.0f, 60.0f, 65.0f}, 41.0f},  // F
        {{55.0f, 59.0f, 62.0f}, 43.0f},  // G
        {{56.0f, 59.0f, 64.0f}, 40.0f},  // E, back to Am
    }};
    // Whole bars, so the loop point falls on a beat: 32 beats at 90 BPM make 21.33 s.
    const float length = g.At(MusicSynth::MENU_BARS, 0.0f);
    Pcm mix(length, true);
    Pcm arp(length, true);
    const float barSeconds = 4.0f * g.beat;
    // The order the arpeggio walks the chord: root, third, fifth, octave and back.
    constexpr std::array<int, 8> WALK{0, 1, 2, 3, 2, 1, 0, 1};

    for (int bar = 0; bar < MusicSynth::MENU_BARS; ++bar) {
        const Chord& c = bars[static_cast<size_t>(bar)];
        const float start = g.At(bar, 0.0f);
        for (float n : c.notes) {
            // Attack and hold together fill the bar (0.5 + 2.17 = 2.67 s), so a chord falls away
            // while the next one fades in.
            const Envelope pad{.attack = 0.5f, .hold = barSeconds - 0.5f, .decay = 0.3f, .release = 0.2f};
            AddTone(mix, start, barSeconds + 0.8f, Sweep(MidiToHz(n)), Wave::TRIANGLE, 0.08f, pad);
            // An octave up and slightly sharp, so this layer drifts in phase against the one
            // below.
            AddTone(mix, start, barSeconds + 0.8f, Sweep(MidiToHz(n + 12.08f)), Wave::SINE, 0.035f, pad);
        }
        // The root sounds on beats 0 and 2, as a filtered saw for the edge and a plain sine for
        // the weight.
        for (int half = 0; half < 2; ++half) {
            AddFilteredTone(mix, g.At(bar, 2.0f * static_cast<float>(half)), 2.0f * g.beat,
                            Sweep(MidiToHz(c.bass)), Wave::SAW, 0.25f,
                            Envelope{.attack = 0.01f, .decay = 0.6f, .release = 0.08f}, Mode::LOW,
                            Sweep(700.0f, 250.0f), 0.8f);
            AddTone(mix, g.At(bar, 2.0f * static_cast<float>(half)), 2.0f * g.beat, Sweep(MidiToHz(c.bass)),
                    Wave::SINE, 0.18f, Envelope{.attack = 0.01f, .decay = 0.7f, .release = 0.08f});
        }
        for (int step = 0; step < 8; ++step) {
            int w = WALK[static_cast<size_t>(step)];
            // Walk value 3 is the root two octaves up, an octave above value 0: Am gives 69, 72,
            // 76 and 81.
            float note = w == 3 ? c.notes[0] + 24.0f : c.notes[static_cast<size_t>(w)] + 12.0f;
            const Envelope pluck{.attack = 0.004f, .decay = 0.22f, .release = 0.05f};
            AddTone(arp, g.At(bar, 0.5f * static_cast<float>(step)), 0.5f, Sweep(MidiToHz(note)), Wave::SINE,
                    0.13f, pluck);
            AddTone(arp, g.At(bar, 0.5f * static_cast<float>(step)), 0.3f, Sweep(MidiToHz(note)),
                    Wave::TRIANGLE, 0.04f, pluck);
        }
        AddBell(mix, start, 1.6f, MidiToHz(c.notes[2] + 24.0f), 0.06f, 0.5f);
        for (int beat = 0; beat < 4; ++beat) {
            if (beat % 2 == 0) Kick(mix, g.At(bar, static_cast<float>(beat)), 0.4f, 110.0f, 45.0f);
            // Hats fall halfway between beats, each with its own seed so that the noise differs
            // from hat to hat.
            Hat(mix, g.At(bar, static_cast<float>(beat) + 0.5f), 0.06f, 0.012f,
                0x51u + static_cast<uint32_t>(bar * 4 + beat));
        }
    }
    // A dotted-eighth echo makes the arpeggio float.
    Echo(arp, 0.75f * g.beat, 0.35f, 0.45f);
    MixInto(mix, arp, 1.0f);
    return mix;
}

// ---------------------------------------------------------------- battle

// D minor, driving: four-on-the-floor, galloping bass, stabs and an arpeggio that
// doubles its pace in the second half.
Pcm GameTrack() {
    const Grid g{60.0f / MusicSynth::GAME_BPM};
    const std::array<Chord, 8> phrase{{
        {{50.0f, 53.0f, 57.0f}, 38.0f},  // Dm
        {{50.0f, 53.0f, 57.0f}, 38.0f},  // Dm
        {{50.0f, 53.0f, 58.0f}, 34.0f},  // Bb
        {{48.0f, 52.0f, 55.0f}, 36.0f},  // C
        {{50.0f, 53.0f, 57.0f}, 38.0f},  // Dm
        {{50.0f, 53.0f, 57.0f}, 38.0f},  // Dm
        {{50.0f, 53.0f, 58.0f}, 34.0f},  // Bb
        {{49.0f, 52.0f, 57.0f}, 33.0f},  // A, back to Dm
    }};
    const float length = g.At(MusicSynth::GAME_BARS, 0.0f);
    Pcm mix(length, true);
    Pcm arp(length, true);
    const float barSeconds = 4.0f * g.beat;
    const float eighth = 0.5f * g.beat;

    for (int bar = 0; bar < MusicSynth::GAME_BARS; ++bar) {
        // The eight-bar phrase plays twice: bar 11 takes entry 3, the C chord.
        const Chord& c = phrase[static_cast<size_t>(bar % 8)];
        const bool second = bar >= 8;
        // True for bars 7 and 15, the last of each phrase.
        const bool fill = bar % 8 == 7;
        const float start = g.At(bar, 0.0f);
        // Pad, low and quiet under everything.
        for (float n : c.notes) {
            AddFilteredTone(
                mix, start, barSeconds + 0.3f, Sweep(MidiToHz(n)), Wave::SQUARE, 0.05f,
                Envelope{.attack = 0.08f, .hold = barSeconds - 0.2f, .decay = 0.2f, .release = 0.1f},
                Mode::LOW, Sweep(1200.0f), 0.7f);
        }
        // Bass in eighths, an octave up on the last of each half bar.
        for (int step = 0; step < 8; ++step) {
            float note = c.bass + (step % 4 == 3 ? 12.0f : 0.0f);
            // Accents steps 0 and 4, which fall on beats 0 and 2.
            float amp = step % 4 == 0 ? 0.3f : 0.22f;
            // Each note stops at nine tenths of an eighth, leaving a gap that keeps the repeated
            // notes apart.
            AddFilteredTone(mix, g.At(bar, 0.5f * static_cast<float>(step)), 0.9f * eighth,
                            Sweep(MidiToHz(note)), Wave::SAW, amp,
                            Envelope{.attack = 0.003f, .decay = 0.12f, .release = 0.02f}, Mode::LOW,
                            Sweep(900.0f, 300.0f), 1.2f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float at = g.At(bar, static_cast<float>(beat));
            Kick(mix, at, 0.7f, 160.0f, 48.0f);
            // Seeds advance by four per beat, enough for the four snares of a fill or four hats;
            // the hats add 100 to stay clear of the same beat's snares.
            const uint32_t seed = 0x900u + static_cast<uint32_t>(bar * 16 + beat * 4);
            // The fill replaces the last beat's single snare with four sixteenths that grow from
            // 0.25 to 0.49.
            if (fill && beat == 3) {
                for (int s = 0; s < 4; ++s)
                    Snare(mix, at + 0.25f * g.beat * static_cast<float>(s),
                          0.25f + 0.08f * static_cast<float>(s), seed + static_cast<uint32_t>(s));
            } else if (beat % 2 == 1) {
                Snare(mix, at, 0.5f, seed);
            }
            const int hats = second ? 4 : 2;
            for (int h = 0; h < hats; ++h) {
                float off = static_cast<float>(h) / static_cast<float>(hats);
                // Accents the hat half a beat in: h is 1 of 2, or 2 of 4.
                bool offbeat = h == hats / 2;
                Hat(mix, at + off * g.beat, offbeat ? 0.12f : 0.06f, 0.01f,
                    seed + 100u + static_cast<uint32_t>(h));
            }
        }
        // Arpeggio: eighths in the first half, sixteenths in the second.
        const int steps = second ? 16 : 8;
        // Both step counts fill the bar: 8 steps of half a beat or 16 of a quarter.
        const float stepBeats = 4.0f / static_cast<float>(steps);
        for (int step = 0; step < steps; ++step) {
            int w = step % 4;
            // Climbs the three notes and steps back to the middle one: Dm gives 74, 77, 81, 77.
            float note = w == 3 ? c.notes[1] + 24.0f : c.notes[static_cast<size_t>(w)] + 24.0f;
            AddFilteredTone(arp, g.At(bar, stepBeats * static_cast<float>(step)), 0.25f,
                            Sweep(MidiToHz(note)), second ? Wave::SQUARE : Wave::TRIANGLE,
                            second ? 0.07f : 0.09f,
                            Envelope{.attack = 0.002f, .decay = second ? 0.07f : 0.1f, .release = 0.03f},
                            Mode::LOW, Sweep(2500.0f, 1200.0f), 0.8f);
        }
    }
    Echo(arp, 0.75f * g.beat, 0.3f, 0.35f);
    MixInto(mix, arp, 1.0f);
    return mix;
}

}  // namespace

// Uses the same bar counts and tempos as the renderers, so the length is known without rendering:
// 21.33 s for the menu, 30 s for battle.
float MusicSynth::TrackSeconds(MusicIndex index) {
    if (index == MusicIndex::MENU) return static_cast<float>(MENU_BARS) * 4.0f * 60.0f / MENU_BPM;
    return static_cast<float>(GAME_BARS) * 4.0f * 60.0f / GAME_BPM;
}

// Renders the whole track on every call, so callers should keep the clip.
AudioClipPtr MusicSynth::Track(MusicIndex index) {
    if (index == MusicIndex::MENU) return ToClip("MUSIC_MENU", MenuTrack(), 0.7f);
    return ToClip("MUSIC_GAME", GameTrack(), 0.75f);
}

}  // namespace Game
