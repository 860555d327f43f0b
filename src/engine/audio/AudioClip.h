#pragma once
// A sound: a name, a length, and either mono PCM samples (the game synthesizes
// most of its sounds) or the path of a file under assets/ that the backend loads.
// Clips are shared: sources and backends hold them by AudioClipPtr, and backends
// may cache what they make of a clip under its Id().
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class SampleFormat { NONE, FLOAT32, INT16 };

class AudioClip {
public:
    // A clip known by name and length only: a file for the backend to load, or a
    // stand-in in tests. The length is what the model plays for.
    AudioClip(std::string name, float lengthSeconds, std::string path = "");
    // Mono samples, -1..1 as floats or full-range 16-bit; the length follows from them.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate);

    static std::shared_ptr<const AudioClip> Create(std::string name, float lengthSeconds,
                                                   std::string path = "") {
        return std::make_shared<const AudioClip>(std::move(name), lengthSeconds, std::move(path));
    }
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate) {
        return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
    }
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                        int sampleRate) {
        return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
    }

    const std::string& Name() const { return name_; }
    // Seconds at pitch 1.
    float Length() const { return length_; }
    const std::string& Path() const { return path_; }
    // Unique for the process's life; a backend's cache key.
    uint64_t Id() const { return id_; }

    SampleFormat Format() const { return format_; }
    bool HasSamples() const { return format_ != SampleFormat::NONE; }
    int SampleRate() const { return sampleRate_; }
    size_t SampleCount() const;
    const std::vector<float>& FloatSamples() const { return floatSamples_; }
    const std::vector<int16_t>& Int16Samples() const { return int16Samples_; }
    // Sample i as -1..1, whatever the format (0 past the end or without samples).
    float SampleAt(size_t index) const;

private:
    std::string name_;
    float length_ = 0.0f;
    std::string path_;
    uint64_t id_;
    SampleFormat format_ = SampleFormat::NONE;
    int sampleRate_ = 0;
    std::vector<float> floatSamples_;
    std::vector<int16_t> int16Samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
