#pragma once
// The backend that plays nothing and remembers everything: the default, and what
// tests read to see which sounds the game made, how loud, where and when.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    // One start of a sound.
    struct Played {
        enum class Kind { PLAY, ONE_SHOT };
        Kind kind = Kind::PLAY;
        AudioSourceId source = 0;
        std::string clip;
        // The source's volume, times the one-shot's volume scale.
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool muted = false;
        bool is3D = false;
        Vec3 position{0.0f};
        float startSeconds = 0.0f;
        int64_t frame = 0;
    };
    // The last known state of a source.
    struct Source {
        std::string clip;
        bool playing = false;  // its clip was started and not stopped
        bool paused = false;
        AudioVoice voice;
        int64_t lastUpdateFrame = -1;
        bool released = false;
    };

    void BeginFrame(int64_t frame) override { frame_ = frame; }
    void Play(AudioSourceId source, const AudioClipPtr& clip, float startSeconds,
              const AudioVoice& voice) override;
    void Stop(AudioSourceId source) override;
    void Pause(AudioSourceId source) override;
    void Resume(AudioSourceId source) override;
    void PlayOneShot(AudioSourceId source, const AudioClipPtr& clip, float volumeScale,
                     const AudioVoice& voice) override;
    void Update(AudioSourceId source, const AudioVoice& voice) override;
    void SetListener(const Vec3& position, const Quat& rotation) override;
    void Release(AudioSourceId source) override;

    // Every start, oldest first.
    const std::vector<Played>& PlayedSounds() const { return played_; }
    // Starts of one clip by name.
    size_t CountPlayed(std::string_view clip) const;
    // The latest start of a clip (of any clip for an empty name), or null.
    const Played* LastPlayed(std::string_view clip = {}) const;
    // What is known of a source, or null if it never sounded.
    const Source* FindSource(AudioSourceId source) const;
    // Stop / pause / resume / release calls, as "STOP 3@12" (kind, source, frame).
    const std::vector<std::string>& Calls() const { return calls_; }
    Vec3 ListenerPosition() const { return listenerPosition_; }
    Quat ListenerRotation() const { return listenerRotation_; }
    int64_t Frame() const { return frame_; }
    // Forgets what was played and called (not the sources' states).
    void Clear();

private:
    void Note(std::string_view what, AudioSourceId source);

    int64_t frame_ = 0;
    std::vector<Played> played_;
    std::map<AudioSourceId, Source> sources_;
    std::vector<std::string> calls_;
    Vec3 listenerPosition_{0.0f};
    Quat listenerRotation_{QUAT_IDENTITY};
};

}  // namespace engine
