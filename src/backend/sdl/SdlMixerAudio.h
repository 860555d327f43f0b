#pragma once
// The engine's sounds through SDL2_mixer. Each source plays its clip on one
// mixer channel and its one-shots on others; volume, panning and distance fade
// follow the source every frame. A pitch is baked into the clip's samples when
// the sound starts. Without a sound card SDL's dummy driver is tried; when even
// that fails, Open returns null and the game keeps the silent null backend.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerAudio : public AudioBackend {
public:
    // The device as opened, or null; `driver` names SDL's audio driver in use.
    static std::unique_ptr<SdlMixerAudio> Open(std::string& driver);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void BeginFrame(int64_t frame) override;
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

    // Mixer channels now sounding.
    int PlayingChannels() const;

private:
    struct Pcm {
        Mix_Chunk* chunk = nullptr;
        Uint8* buffer = nullptr;  // ours when we converted the samples
    };
    struct ChannelUse {
        AudioSourceId source = 0;
        bool main = false;
        float volumeScale = 1.0f;
        Mix_Chunk* view = nullptr;  // a chunk starting part-way into a clip, freed with the use
    };
    struct SourceState {
        AudioVoice voice;
    };

    SdlMixerAudio(int frequency, Uint16 format, int channels);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    bool Convert(const Uint8* data, size_t bytes, Uint16 format, int channels, int rate, Pcm& out) const;
    int Start(AudioSourceId source, Mix_Chunk* chunk, bool loop, bool main, float volumeScale,
              Mix_Chunk* view);
    void ApplyVoice(int channel, const AudioVoice& voice, float volumeScale);
    void Forget(int channel);
    void HaltSource(AudioSourceId source, bool mainOnly);

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<std::pair<uint64_t, int>, Pcm> chunks_;
    std::map<int, ChannelUse> channelUse_;
    std::map<AudioSourceId, SourceState> sources_;
    Vec3 listenerPosition_{0.0f};
    Quat listenerRotation_{QUAT_IDENTITY};
};

}  // namespace engine
