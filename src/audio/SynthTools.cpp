/*
 * Renders oscillator notes, filtered noise and bell partials into a float buffer, reworks that
 * buffer and turns it into a 16-bit clip. The note functions convert seconds to sample counts,
 * then step a sound source, an optional filter and an EnvelopeRun together, once per sample, and
 * add the product through a Pcm::Cursor. Notes therefore mix by plain addition and may exceed 1.0
 * on the way. Echo, MixInto and Saturate work on what the buffer already holds, so their order
 * matters; ToClip comes last because it scales to the final peak.
 */
#include "audio/SynthTools.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Synth {

namespace {

constexpr float TWO_PI = 6.28318530717958647692f;
constexpr size_t SINE_TABLE_SIZE = 4096;

// Built once, on first use. The extra entry at the end lets SineTurns read t[i + 1] for the last
// interval without a wrap.
const std::array<float, SINE_TABLE_SIZE + 1>& SineTable() {
    static const std::array<float, SINE_TABLE_SIZE + 1> TABLE = [] {
        std::array<float, SINE_TABLE_SIZE + 1> t{};
        for (size_t i = 0; i <= SINE_TABLE_SIZE; ++i)
            t[i] = static_cast<float>(std::sin(static_cast<double>(i) / SINE_TABLE_SIZE * 6.283185307179586));
        return t;
    }();
    return TABLE;
}

// Smooths the jump of a saw or square at phase 0 (dt: phase step per sample).
float PolyBlep(float t, float dt) {
    // The correction runs from -1 at the jump to 0 one step later, and from 0 to 1 over the step
    // before it. With dt = 0 neither branch is taken for a phase in 0..1, so nothing divides by
    // zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// May be negative: a note may start before the buffer does. ToCount clamps at 0 for lengths.
int64_t ToIndex(float seconds) {
    return static_cast<int64_t>(std::lround(static_cast<double>(seconds) * SAMPLE_RATE));
}

constexpr float END_FADE_SECONDS = 0.02f;

size_t Samples(float seconds) {
    return static_cast<size_t>(std::max<int64_t>(0, ToIndex(seconds)));
}

int64_t ToCount(float seconds) {
    return std::max<int64_t>(0, ToIndex(seconds));
}

// Per-sample factor of an exponential glide.
float GlideFactor(const Sweep& s, int64_t count) {
    // A count of 0 would divide by zero and a ratio needs both ends above 0, so such sweeps stay
    // at `from`.
    if (count <= 1 || s.from <= 0.0f || s.to <= 0.0f || s.from == s.to) return 1.0f;
    return static_cast<float>(std::pow(static_cast<double>(s.to) / s.from, 1.0 / static_cast<double>(count)));
}

// An envelope stepped sample by sample (a multiply per sample instead of an exp).
class EnvelopeRun {
public:
    EnvelopeRun(const Envelope& env, float length)
        : attackEnd_(ToCount(env.attack)),
          holdEnd_(attackEnd_ + ToCount(env.hold)),
          releaseStart_(ToCount(length - env.release)),
          releaseCount_(std::max<int64_t>(1, ToCount(env.release))),
          decayFactor_(env.decay > 0.0f ? std::exp(-SAMPLE_SECONDS / env.decay) : 1.0f) {}

    float Next() {
        float g;
        // With no attack attackEnd_ is 0 and this branch, with its division, is never entered.
        if (i_ < attackEnd_) {
            g = static_cast<float>(i_) / static_cast<float>(attackEnd_);
        } else if (i_ < holdEnd_) {
            g = 1.0f;
        } else {
            // The level is read before it is decayed, so the first sample after the hold is still
            // at full gain.
            g = level_;
            level_ *= decayFactor_;
        }
        // Multiplies whatever stage is running, so a release may overlap the attack or the decay.
        if (i_ >= releaseStart_) {
            g *= std::max(0.0f,
                          1.0f - static_cast<float>(i_ - releaseStart_) / static_cast<float>(releaseCount_));
        }
        ++i_;
        return g;
    }

private:
    int64_t attackEnd_;
    int64_t holdEnd_;
    int64_t releaseStart_;
    int64_t releaseCount_;
    float decayFactor_;
    float level_ = 1.0f;
    int64_t i_ = 0;
};

}  // namespace

float MidiToHz(float note) {
    // Twelve notes double the frequency: note 81 gives 880 Hz, note 57 gives 220 Hz.
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

float SineTurns(float phase) {
    // Truncation instead of floor: a plain instruction rather than a library call.
    phase -= static_cast<float>(static_cast<int64_t>(phase));
    // Truncation leaves negative phases in -1..0; one turn more brings them into range: -0.25
    // becomes 0.75, table position 3072, a sine of -1.
    if (phase < 0.0f) phase += 1.0f;
    float x = phase * static_cast<float>(SINE_TABLE_SIZE);
    auto i = static_cast<size_t>(x);
    // A tiny negative phase plus 1 can round to exactly 1.0. The index then stays at 4095 with f =
    // 1, which reads the last entry.
    if (i >= SINE_TABLE_SIZE) i = SINE_TABLE_SIZE - 1;
    float f = x - static_cast<float>(i);
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

float Oscillator::Next(float hz) {
    // At most half a turn per sample, so the single subtraction below is enough to keep the phase
    // under 1.
    float dt = std::clamp(hz * SAMPLE_SECONDS, 0.0f, 0.5f);
    float p = phase_;
    float out = 0.0f;
    switch (wave_) {
        case Wave::SINE:
            out = SineTurns(p);
            break;
        case Wave::TRIANGLE:
            out = 1.0f - 4.0f * std::abs(p - 0.5f);
            break;
        case Wave::SAW:
            out = 2.0f * p - 1.0f - PolyBlep(p, dt);
            break;
        case Wave::SQUARE: {
            // The square also falls at phase 0.5. Shifting by half a turn puts that jump at 0,
            // where PolyBlep can smooth it, with the opposite sign.
            float half = p + 0.5f;
            if (half >= 1.0f) half -= 1.0f;
            out = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(half, dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return out;
}

// k_ is the damping; the floor on q keeps it at 20 or less. It must be set before SetCutoff, which
// uses it.
Filter::Filter(Mode mode, float cutoffHz, float q) : mode_(mode), k_(1.0f / std::max(q, 0.05f)) {
    SetCutoff(cutoffHz);
}

void Filter::SetCutoff(float cutoffHz) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 9922.5
    // Hz.
    float fc = std::clamp(cutoffHz, 10.0f, 0.45f * static_cast<float>(SAMPLE_RATE));
    // Only coefficients change here. ic1_ and ic2_ keep their values, so a sweep can retune in the
    // middle of a note.
    g_ = std::tan(0.5f * TWO_PI * fc * SAMPLE_SECONDS);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Filter::Process(float x) {
    // v1 is the band-pass and v2 the low-pass signal, solved from the input and the two stored
    // states. The three mode outputs add up to x.
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode_) {
        case Mode::LOW:
            return v2;
        case Mode::BAND:
            return k_ * v1;
        case Mode::HIGH:
            return x - k_ * v1 - v2;
    }
    return v2;
}

float Sweep::At(float t, float length) const {
    if (length <= 0.0f || from <= 0.0f || to <= 0.0f) return from;
    float u = std::clamp(t / length, 0.0f, 1.0f);
    // Equal times give equal ratios: from 200 to 800, the halfway value is 400.
    return from * std::pow(to / from, u);
}

// The same shape as EnvelopeRun, computed directly for any time in seconds instead of step by
// step.
float Envelope::Gain(float t, float length) const {
    float g;
    if (t < attack) {
        g = t / attack;
    } else if (t < attack + hold || decay <= 0.0f) {
        g = 1.0f;
    } else {
        g = std::exp(-(t - attack - hold) / decay);
    }
    if (release > 0.0f && t > length - release) g *= std::max(0.0f, (length - t) / release);
    return g;
}

Pcm::Pcm(float seconds, bool wrap)
    : samples_(static_cast<size_t>(std::max<int64_t>(1, ToCount(seconds)))), wrap_(wrap) {}

void AddTone(Pcm& pcm, float start, float length, Sweep hz, Wave wave, float amp, const Envelope& env) {
    const int64_t first = ToIndex(start);
    const int64_t count = ToCount(length);
    Oscillator osc(wave);
    EnvelopeRun gain(env, length);
    const float glide = GlideFactor(hz, count);
    float f = hz.from;
    Pcm::Cursor out(pcm, first);
    // Runs the full count even where the cursor drops samples, so a note starting before a
    // one-shot buffer enters at the right point of its envelope and glide.
    for (int64_t i = 0; i < count; ++i) {
        out.Add(osc.Next(f) * amp * gain.Next());
        f *= glide;
    }
}

void AddFilteredTone(Pcm& pcm, float start, float length, Sweep hz, Wave wave, float amp, const Envelope& env,
                     Filter::Mode mode, Sweep cutoff, float q) {
    const int64_t first = ToIndex(start);
    const int64_t count = ToCount(length);
    Oscillator osc(wave);
    Filter filter(mode, cutoff.from, q);
    EnvelopeRun gain(env, length);
    const float glide = GlideFactor(hz, count);
    const float cutoffGlide = GlideFactor(cutoff, count);
    float f = hz.from;
    float fc = cutoff.from;
    Pcm::Cursor out(pcm, first);
    for (int64_t i = 0; i < count; ++i) {
        // fc still glides on each sample, so every sixteenth one, about 0.7 ms apart, picks up the
        // current cutoff.
        if ((i & 15) == 0) filter.SetCutoff(fc);
        out.Add(filter.Process(osc.Next(f)) * amp * gain.Next());
        f *= glide;
        fc *= cutoffGlide;
    }
}

void AddNoise(Pcm& pcm, float start, float length, Filter::Mode mode, Sweep cutoff, float q, float amp,
              const Envelope& env, uint32_t seed) {
    const int64_t first = ToIndex(start);
    const int64_t count = ToCount(length);
    // A new generator per call: the same seed gives the same noise whatever was rendered before.
    Noise noise(seed);
    Filter filter(mode, cutoff.from, q);
    EnvelopeRun gain(env, length);
    const float glide = GlideFactor(cutoff, count);
    float fc = cutoff.from;
    Pcm::Cursor out(pcm, first);
    for (int64_t i = 0; i < count; ++i) {
        // Retuning every few samples is inaudible and saves the tan.
        if ((i & 15) == 0) filter.SetCutoff(fc);
        out.Add(filter.Process(noise.Next()) * amp * gain.Next());
        fc *= glide;
    }
}

void AddBell(Pcm& pcm, float start, float length, float hz, float amp, float decay) {
    // Partial ratios of a free bar; each higher partial rings for a shorter time.
    constexpr std::array<float, 4> RATIOS{1.0f, 2.756f, 5.404f, 8.933f};
    constexpr std::array<float, 4> LEVELS{1.0f, 0.5f, 0.25f, 0.12f};
    for (size_t p = 0; p < RATIOS.size(); ++p) {
        float f = hz * RATIOS[p];
        // The ratios rise, so the first partial that is too high ends the loop. At 2000 Hz the
        // third would be 10808 Hz, above the 9922.5 Hz limit, and two are played.
        if (f > 0.45f * static_cast<float>(SAMPLE_RATE)) break;
        // The decay is divided by 1, 2.5, 4 and 5.5 in turn.
        Envelope env{0.001f, 0.0f, decay / (1.0f + 1.5f * static_cast<float>(p)), 0.01f};
        AddTone(pcm, start, length, f, Wave::SINE, amp * LEVELS[p], env);
    }
}

void Echo(Pcm& pcm, float delaySeconds, float feedback, float mix) {
    auto& s = pcm.Samples();
    const size_t n = s.size();
    const auto d = static_cast<size_t>(std::max<int64_t>(1, ToCount(delaySeconds)));
    if (d >= n) return;
    const std::vector<float> dry = s;
    std::vector<float> wet(n, 0.0f);
    // A looping buffer goes round twice so the echoes of the end reach the start.
    const int passes = pcm.Wraps() ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            size_t k;
            if (i >= d) {
                k = i - d;
            } else if (pass > 0) {
                k = i + n - d;
            } else {
                continue;
            }
            // Each repeat feeds the next: with feedback 0.5 and mix 0.4 the echoes come at 0.4,
            // 0.2 and 0.1 of the dry level. The second pass assigns rather than adds, so nothing
            // is counted twice.
            wet[i] = dry[k] + feedback * wet[k];
        }
    }
    for (size_t i = 0; i < n; ++i)
        s[i] = dry[i] + mix * wet[i];
}

void MixInto(Pcm& target, const Pcm& source, float gain) {
    // Samples beyond the shorter buffer are left as they are.
    const size_t n = std::min(target.Size(), source.Size());
    for (size_t i = 0; i < n; ++i)
        target.Samples()[i] += source.Samples()[i] * gain;
}

void Saturate(Pcm& pcm, float drive) {
    for (float& v : pcm.Samples())
        v = std::tanh(v * drive);
}

engine::AudioClipPtr ToClip(std::string name, const Pcm& pcm, float peak) {
    float loudest = 0.0f;
    for (float v : pcm.Samples())
        loudest = std::max(loudest, std::abs(v));
    // A silent buffer gets scale 0 instead of a division by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    std::vector<int16_t> out(pcm.Size());
    // Echo tails may still ring at the end of a one-shot: fade them out so it does not click.
    const size_t fadeStart =
        pcm.Wraps() ? out.size() : out.size() - std::min(out.size(), Samples(END_FADE_SECONDS));
    for (size_t i = 0; i < out.size(); ++i) {
        float v = std::clamp(pcm.Samples()[i] * scale, -1.0f, 1.0f);
        if (i >= fadeStart)
            v *= static_cast<float>(out.size() - i) / static_cast<float>(out.size() - fadeStart);
        // Adding half towards the sign makes the truncating cast round to nearest; at 1.0 the
        // result is 32767, still within range.
        out[i] = static_cast<int16_t>(v * 32767.0f + (v >= 0.0f ? 0.5f : -0.5f));
    }
    return engine::AudioClip::FromSamples(std::move(name), std::move(out), SAMPLE_RATE);
}

}  // namespace Game::Synth
