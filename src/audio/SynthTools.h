#pragma once
// The building blocks the game's sounds and music are made of: oscillators,
// a seeded noise source, a filter, envelopes and a sample buffer. Everything is
// plain arithmetic on floats with fixed seeds, so the same build always makes
// the same samples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Game::Synth {

// Mono, 16-bit once finished: small and plenty for effects on a phone speaker.
inline constexpr int SAMPLE_RATE = 22050;
inline constexpr float SAMPLE_SECONDS = 1.0f / static_cast<float>(SAMPLE_RATE);

enum class Wave { SINE, TRIANGLE, SAW, SQUARE };

// Frequency of a MIDI note number (69 is A4, 440 Hz).
float MidiToHz(float note);
// Sine of a phase in turns (0..1), from a table.
float SineTurns(float phase);

// White noise from a fixed seed (xorshift), -1..1. Independent of the game's generator.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
    }
    // 0..1.
    float Unit() { return Next() * 0.5f + 0.5f; }

private:
    uint32_t state_;
};

// A phase-accumulating oscillator; saw and square are smoothed at their jumps
// so high notes do not alias at this low sample rate.
class Oscillator {
public:
    explicit Oscillator(Wave wave, float phase = 0.0f) : wave_(wave), phase_(phase) {}
    float Next(float hz);

private:
    Wave wave_;
    float phase_;
};

// State-variable filter (trapezoidal form: stable for any cutoff and sweep). The
// band-pass passes its centre frequency at unit gain whatever the q.
class Filter {
public:
    enum class Mode { LOW, BAND, HIGH };
    Filter(Mode mode, float cutoffHz, float q = 0.707f);
    void SetCutoff(float cutoffHz);
    float Process(float x);

private:
    Mode mode_;
    float k_;
    float g_ = 0.0f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// A value gliding exponentially from `from` to `to` over a length (both above 0).
struct Sweep {
    float from;
    float to;
    Sweep(float value) : from(value), to(value) {}  // NOLINT(google-explicit-constructor): a steady value
    Sweep(float start, float end) : from(start), to(end) {}
    float At(float t, float length) const;
};

// Linear attack, optional hold, exponential decay with time constant `decay`
// (0 keeps the level), and a short linear release at the very end against clicks.
struct Envelope {
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.0f;
    float release = 0.006f;
    float Gain(float t, float length) const;
};

// A mono buffer of float samples. A looping buffer wraps what is written past its
// end round to its start, so note tails carry over the loop point seamlessly.
class Pcm {
public:
    explicit Pcm(float seconds, bool wrap = false);
    size_t Size() const { return samples_.size(); }
    float Seconds() const { return static_cast<float>(samples_.size()) * SAMPLE_SECONDS; }
    bool Wraps() const { return wrap_; }
    // Adds v at a sample index, wrapping or dropping what falls outside.
    void Add(int64_t index, float v) {
        const auto n = static_cast<int64_t>(samples_.size());
        if (wrap_) {
            index %= n;
            if (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        samples_[static_cast<size_t>(index)] += v;
    }
    // Writes sample after sample from a start index: the fast way to lay down a note.
    class Cursor {
    public:
        Cursor(Pcm& pcm, int64_t index)
            : pcm_(pcm), n_(static_cast<int64_t>(pcm.samples_.size())), i_(index) {
            if (pcm_.wrap_) {
                i_ %= n_;
                if (i_ < 0) i_ += n_;
            }
        }
        void Add(float v) {
            if (i_ >= 0 && i_ < n_) pcm_.samples_[static_cast<size_t>(i_)] += v;
            if (++i_ == n_ && pcm_.wrap_) i_ = 0;
        }

    private:
        Pcm& pcm_;
        int64_t n_;
        int64_t i_;
    };

    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::vector<float> samples_;
    bool wrap_;
};

// An oscillator note at `start` seconds.
void AddTone(Pcm& pcm, float start, float length, Sweep hz, Wave wave, float amp, const Envelope& env);
// An oscillator note through a filter whose cutoff sweeps over the length.
void AddFilteredTone(Pcm& pcm, float start, float length, Sweep hz, Wave wave, float amp, const Envelope& env,
                     Filter::Mode mode, Sweep cutoff, float q);
// Filtered noise; the cutoff sweeps over the length.
void AddNoise(Pcm& pcm, float start, float length, Filter::Mode mode, Sweep cutoff, float q, float amp,
              const Envelope& env, uint32_t seed);
// A struck metal bar: a few inharmonic partials, the higher ones dying sooner.
void AddBell(Pcm& pcm, float start, float length, float hz, float amp, float decay);
// A feedback echo over the whole buffer (wrapping on a looping buffer).
void Echo(Pcm& pcm, float delaySeconds, float feedback, float mix);
// Adds a buffer of the same length into another.
void MixInto(Pcm& target, const Pcm& source, float gain);
// Soft clipping: louder, rounder peaks (explosions).
void Saturate(Pcm& pcm, float drive);
// Scales the buffer so its loudest sample is `peak` and makes the 16-bit clip.
engine::AudioClipPtr ToClip(std::string name, const Pcm& pcm, float peak);

}  // namespace Game::Synth
