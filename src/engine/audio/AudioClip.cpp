/*
 * Builds clips from a file path or from mono samples, gives each a process-wide id, and reads
 * samples of either format on one scale.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
uint64_t NextClipId() {
    // Atomic, so clips built on different threads still get distinct ids; the first is 1.
    static std::atomic<uint64_t> next{0};
    return ++next;
}

// 22050 samples at 44100 per second give 0.5 seconds; a rate of zero or less gives 0 instead of a
// division by zero.
float LengthOf(size_t count, int sampleRate) {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(count) / sampleRate) : 0.0f;
}
}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, std::string path)
    : name_(std::move(name)),
      length_(std::max(0.0f, lengthSeconds)),
      path_(std::move(path)),
      id_(NextClipId()) {}

// Members initialise in declaration order, and length_ is declared before floatSamples_, so the
// size is read before the samples are moved away.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      length_(LengthOf(samples.size(), sampleRate)),
      id_(NextClipId()),
      format_(SampleFormat::FLOAT32),
      sampleRate_(std::max(0, sampleRate)),
      floatSamples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      length_(LengthOf(samples.size(), sampleRate)),
      id_(NextClipId()),
      format_(SampleFormat::INT16),
      sampleRate_(std::max(0, sampleRate)),
      int16Samples_(std::move(samples)) {}

size_t AudioClip::SampleCount() const {
    return format_ == SampleFormat::FLOAT32 ? floatSamples_.size() : int16Samples_.size();
}

float AudioClip::SampleAt(size_t index) const {
    switch (format_) {
        case SampleFormat::FLOAT32:
            return index < floatSamples_.size() ? std::clamp(floatSamples_[index], -1.0f, 1.0f) : 0.0f;
        case SampleFormat::INT16:
            // Maps -32768 to exactly -1 and 32767 to just under 1.
            return index < int16Samples_.size() ? static_cast<float>(int16Samples_[index]) / 32768.0f : 0.0f;
        case SampleFormat::NONE:
            break;
    }
    return 0.0f;
}

}  // namespace engine
