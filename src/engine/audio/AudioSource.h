#pragma once
// A sound emitter on an object. It plays one clip (looping or not) and any
// number of one-shots over it; with spatialBlend above 0 it sounds from the
// object's world position.
//
// Clock: a source's playback time runs on game time (Time::deltaTime) times its
// pitch, so headless runs are exact and a paused game (time scale 0) holds its
// sources' place; a non-looping clip is over once that time reaches the clip's
// length (time then reads 0 again). The backend is not paused with the game: a
// clip the device finishes during a pause counts as playing until game time
// catches up. Sources that must keep time while the game is paused (music,
// interface sounds) set ignoreTimeScale to run on real time instead.
// Volume, pitch, mute and position may change at any time; the change reaches the
// backend at the end of the frame (every sounding source is updated each frame),
// so fades are just volume writes. The system counts time at render, skipping the
// frame a clip was started in: Play in frame f, and time reads n frames' worth in
// frame f + n.
// playOnAwake starts the clip whenever the source becomes active and enabled;
// disabling the source stops it; Play on an inactive or disabled source does nothing.
#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource();

    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // 0 = 2D, 1 = 3D at the object's position.
    float spatialBlend = 0.0f;
    bool playOnAwake = true;
    bool mute = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool ignoreTimeScale = false;

    // Starts the clip from the beginning (or from a time set while stopped).
    void Play();
    // Stops the clip and the one-shots; time goes back to 0.
    void Stop();
    // Holds the clip and one-shots where they are.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // The clip is playing and not paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(time_); }
    // Jumps within the clip; while stopped, sets where the next Play starts.
    void SetPlaybackTime(float seconds);
    bool Is3D() const { return spatialBlend > 0.0f; }
    AudioSourceId Id() const { return id_; }
    // What the backend is told this source sounds like now.
    AudioVoice Voice() const;

    // The audio system calls this once per frame at render.
    void Advance(float gameSeconds, float realSeconds, int64_t frame, AudioBackend& backend);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSystem* System() const;
    int64_t CurrentFrame() const;

    AudioSourceId id_;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    int64_t startedFrame_ = -1;
    // The source's own clock (game or real seconds) and when its last one-shot ends on it.
    double clock_ = 0.0;
    double oneShotsEnd_ = 0.0;
};

}  // namespace engine
