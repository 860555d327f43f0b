#pragma once
// What an audio device must do for the engine. The audio system is the model
// (which source plays what, from where, how loud); a backend only makes it heard.
// Sources are named by id. Calls come on the main thread: Play/Stop/Pause/Resume
// and PlayOneShot as the game makes them, then once per frame (at render) an
// Update for every source that is sounding and the listener's pose.
// A backend lets a non-looping clip end by itself; it is not told when the model
// counts the clip as finished.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

using AudioSourceId = uint64_t;

// How a source sounds in this frame.
struct AudioVoice {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed; 2 is an octave up
    bool loop = false;
    bool mute = false;
    // 0 plays flat (2D); 1 is placed at `position` relative to the listener (3D).
    float spatialBlend = 0.0f;
    Vec3 position{0.0f};
    // 3D: full volume inside minDistance, fading to nothing at maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    bool Is3D() const { return spatialBlend > 0.0f; }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The frame the following calls belong to.
    virtual void BeginFrame(int64_t /*frame*/) {}
    // The source plays `clip` from startSeconds (looping when voice.loop), replacing
    // the clip it played; its one-shots go on.
    virtual void Play(AudioSourceId source, const AudioClipPtr& clip, float startSeconds,
                      const AudioVoice& voice) = 0;
    // Silences the source: its clip and its one-shots.
    virtual void Stop(AudioSourceId source) = 0;
    // Holds the source (clip and one-shots) where it is, until Resume.
    virtual void Pause(AudioSourceId source) = 0;
    virtual void Resume(AudioSourceId source) = 0;
    // A sound played to its end on the source, over its clip; it follows later changes
    // of the source's volume (times volumeScale), pitch and position.
    virtual void PlayOneShot(AudioSourceId source, const AudioClipPtr& clip, float volumeScale,
                             const AudioVoice& voice) = 0;
    // Every frame for each source that is sounding: fades, pitch and movement.
    virtual void Update(AudioSourceId source, const AudioVoice& voice) = 0;
    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;
    // The source is gone: silence it and forget it.
    virtual void Release(AudioSourceId source) = 0;
    virtual void EndFrame() {}
};

}  // namespace engine
