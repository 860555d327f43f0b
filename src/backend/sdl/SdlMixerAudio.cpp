#include "backend/sdl/SdlMixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Shared by all sources. When every channel is busy, Start returns -1 and the new sound is
// dropped.
constexpr int MIXER_CHANNEL_COUNT = 32;
constexpr int DEVICE_RATE = 48000;

std::string ResolveAssetPath(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return path;
    return AssetFolder::Path(path).string();
}
}  // namespace

// Each failed attempt undoes its own SDL_InitSubSystem, so the retry starts from a closed audio
// subsystem and a null result leaves nothing open.
std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string& driver) {
    auto openMixer = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, 2, 1024) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (!openMixer()) {
        // No sound card: SDL's dummy driver keeps the whole sound path working, silently.
        Log::Info(std::string("No sound device (") + SDL_GetError() + "); trying SDL's dummy audio driver");
        // The driver is chosen when the subsystem starts, so the hint must come before the second
        // attempt. Override priority makes it win over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer()) {
            driver.clear();
            return nullptr;
        }
    }
    int frequency = DEVICE_RATE;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    // The device may open with other values than those asked for. Convert and the offsets in Play
    // need the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(MIXER_CHANNEL_COUNT);
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name != nullptr ? name : "unknown";
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(frequency, format, channels));
}

SdlMixerAudio::SdlMixerAudio(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {}

// Order matters: channels stop before their memory goes, views go before the chunks whose samples
// they point into, and the mixer closes last. Mix_FreeChunk leaves the samples of a
// Mix_QuickLoad_RAW chunk alone, so converted buffers are freed separately.
SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [ch, use] : channelUse_) {
        if (use.view != nullptr) Mix_FreeChunk(use.view);
    }
    for (auto& [key, pcm] : chunks_) {
        if (pcm.chunk != nullptr) Mix_FreeChunk(pcm.chunk);
        if (pcm.buffer != nullptr) SDL_free(pcm.buffer);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converts samples to the device's format, channels and rate. On success `out` owns both the
// buffer and the chunk that points into it.
bool SdlMixerAudio::Convert(const Uint8* data, size_t bytes, Uint16 format, int channels, int rate,
                            Pcm& out) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        return false;
    }
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place and the data can grow on the way, so the buffer has room for len_mult
    // times the input.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<size_t>(std::max(1, cvt.len_mult))));
    if (buffer == nullptr) return false;
    std::memcpy(buffer, data, bytes);
    cvt.buf = buffer;
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(buffer);
        return false;
    }
    int length = cvt.needed != 0 ? cvt.len_cvt : cvt.len;
    // Stored before the chunk is made, so the destructor frees the buffer even if
    // Mix_QuickLoad_RAW fails.
    out.buffer = buffer;
    out.chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(length));
    return out.chunk != nullptr;
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const AudioClipPtr& clip, float pitch) {
    if (!clip) return nullptr;
    int percent = std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), 10, 400);
    auto key = std::make_pair(clip->Id(), percent);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;
    Pcm pcm;
    if (clip->HasSamples() && clip->SampleCount() > 0 && clip->SampleRate() > 0) {
        std::vector<int16_t> samples(clip->SampleCount());
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] =
                static_cast<int16_t>(std::lround(std::clamp(clip->SampleAt(i), -1.0f, 1.0f) * 32767.0f));
        }
        // Playing the samples as if recorded slower raises the pitch.
        int rate = clip->SampleRate() * percent / 100;
        // A 22050 Hz clip at 150 percent is declared as 33075 Hz, so it converts to two thirds as
        // many frames and sounds higher.
        Convert(reinterpret_cast<const Uint8*>(samples.data()), samples.size() * sizeof(int16_t),
                AUDIO_S16SYS, 1, rate, pcm);
    } else if (!clip->Path().empty()) {
        if (percent == 100) {
            std::string path = ResolveAssetPath(clip->Path());
            // Mix_LoadWAV already converts to the device's format, which is why the pitched
            // variants below can start from format_ and channels_.
            pcm.chunk = Mix_LoadWAV(path.c_str());
            if (pcm.chunk == nullptr) Log::Warning("Cannot load sound " + path + ": " + Mix_GetError());
        } else if (Mix_Chunk* base = ChunkFor(clip, 1.0f)) {
            Convert(base->abuf, base->alen, format_, channels_, frequency_ * percent / 100, pcm);
        }
    }
    // Failures are remembered too, so a missing file is reported once.
    chunks_[key] = pcm;
    return pcm.chunk;
}

// Takes ownership of `view`: it is freed here if no channel is free, otherwise with the channel's
// entry.
int SdlMixerAudio::Start(AudioSourceId source, Mix_Chunk* chunk, bool loop, bool main, float volumeScale,
                         Mix_Chunk* view) {
    int ch = Mix_PlayChannel(-1, view != nullptr ? view : chunk, loop ? -1 : 0);
    if (ch < 0) {
        if (view != nullptr) Mix_FreeChunk(view);
        return -1;
    }
    // The mixer may reuse a channel that ended since the last BeginFrame. Its old entry goes
    // first, or overwriting it would leak that entry's view.
    Forget(ch);  // a channel whose earlier sound ended
    channelUse_[ch] = ChannelUse{source, main, volumeScale, view};
    return ch;
}

void SdlMixerAudio::Forget(int channel) {
    auto it = channelUse_.find(channel);
    if (it == channelUse_.end()) return;
    if (it->second.view != nullptr) Mix_FreeChunk(it->second.view);
    channelUse_.erase(it);
}

void SdlMixerAudio::HaltSource(AudioSourceId source, bool mainOnly) {
    // Collected first because Forget erases from the map being walked.
    std::vector<int> channels;
    for (const auto& [ch, use] : channelUse_) {
        if (use.source == source && (!mainOnly || use.main)) channels.push_back(ch);
    }
    for (int ch : channels) {
        Mix_HaltChannel(ch);
        Forget(ch);
    }
}

void SdlMixerAudio::BeginFrame(int64_t /*frame*/) {
    std::vector<int> done;
    for (const auto& [ch, use] : channelUse_) {
        // The mixer reports a paused channel as playing, so paused sounds keep their entry and can
        // be resumed.
        if (Mix_Playing(ch) == 0) done.push_back(ch);
    }
    for (int ch : done)
        Forget(ch);
}

void SdlMixerAudio::Play(AudioSourceId source, const AudioClipPtr& clip, float startSeconds,
                         const AudioVoice& voice) {
    // Only the main channel stops; one-shots of the same source play on.
    HaltSource(source, true);
    sources_[source].voice = voice;
    Mix_Chunk* chunk = ChunkFor(clip, voice.pitch);
    if (chunk == nullptr) return;
    Mix_Chunk* view = nullptr;
    if (startSeconds > 0.0f) {
        int bytesPerFrame = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_)) / 8;
        // The pitched chunk is shorter, so the offset shrinks with it. At 48000 Hz, 16-bit stereo,
        // 1.5 seconds at pitch 2 is 36000 frames of 4 bytes, offset 144000. The floor of 0.1
        // matches the lowest pitch ChunkFor makes.
        double frames = static_cast<double>(startSeconds) * frequency_ / std::max(0.1f, voice.pitch);
        auto offset = static_cast<Uint32>(frames) * static_cast<Uint32>(bytesPerFrame);
        if (voice.loop && chunk->alen > 0) offset %= chunk->alen;
        // Starting inside a frame would swap channels or split a sample, so the offset is cut to a
        // whole frame.
        offset -= offset % static_cast<Uint32>(bytesPerFrame);
        if (offset >= chunk->alen) return;  // already over
        if (offset > 0) view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    }
    int ch = Start(source, chunk, voice.loop, true, 1.0f, view);
    if (ch >= 0) ApplyVoice(ch, voice, 1.0f);
}

// Unlike Play, this ends the source's one-shots too.
void SdlMixerAudio::Stop(AudioSourceId source) {
    HaltSource(source, false);
}

void SdlMixerAudio::Pause(AudioSourceId source) {
    for (const auto& [ch, use] : channelUse_) {
        if (use.source == source) Mix_Pause(ch);
    }
}

void SdlMixerAudio::Resume(AudioSourceId source) {
    for (const auto& [ch, use] : channelUse_) {
        if (use.source == source) Mix_Resume(ch);
    }
}

void SdlMixerAudio::PlayOneShot(AudioSourceId source, const AudioClipPtr& clip, float volumeScale,
                                const AudioVoice& voice) {
    sources_[source].voice = voice;
    Mix_Chunk* chunk = ChunkFor(clip, voice.pitch);
    if (chunk == nullptr) return;
    int ch = Start(source, chunk, false, false, volumeScale, nullptr);
    if (ch >= 0) ApplyVoice(ch, voice, volumeScale);
}

void SdlMixerAudio::Update(AudioSourceId source, const AudioVoice& voice) {
    sources_[source].voice = voice;
    for (const auto& [ch, use] : channelUse_) {
        if (use.source == source) ApplyVoice(ch, voice, use.volumeScale);
    }
}

// Only stores the pose. Sounding channels take it up at their next Update, so the listener should
// be set before the sources are updated.
void SdlMixerAudio::SetListener(const Vec3& position, const Quat& rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

void SdlMixerAudio::Release(AudioSourceId source) {
    HaltSource(source, false);
    sources_.erase(source);
}

// One-shots pass their own volumeScale, which Update reads back from channelUse_ so it lasts for
// the whole sound.
void SdlMixerAudio::ApplyVoice(int channel, const AudioVoice& voice, float volumeScale) {
    float volume = voice.mute ? 0.0f : voice.volume * volumeScale;
    Uint8 left = 255;
    Uint8 right = 255;
    if (voice.Is3D()) {
        float blend = Clamp01(voice.spatialBlend);
        Vec3 offset = voice.position - listenerPosition_;
        float d = glm::length(offset);
        // The floor keeps the division below valid when both distances are equal.
        float span = std::max(voice.maxDistance - voice.minDistance, 1e-3f);
        float fade = d <= voice.minDistance ? 1.0f : Clamp01(1.0f - (d - voice.minDistance) / span);
        // Blends between no fade and full fade. With distances 1 and 11 and the source 6 away,
        // fade is 0.5; at blend 0.5 the volume is multiplied by 0.75.
        volume *= 1.0f + (fade - 1.0f) * blend;
        // In the listener's own axes, positive x quiets the left side and negative x the right. A
        // pan of 0.5 gives left 128 and right 255. A source at the listener's position has no
        // direction and stays centred.
        Vec3 local = glm::inverse(listenerRotation_) * offset;
        float pan = d > 1e-3f ? std::clamp(local.x / d, -1.0f, 1.0f) * blend : 0.0f;
        left = static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(0.0f, pan))));
        right = static_cast<Uint8>(std::lround(255.0f * (1.0f + std::min(0.0f, pan))));
    }
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

int SdlMixerAudio::PlayingChannels() const {
    return Mix_Playing(-1);
}

}  // namespace engine
