/*
 * Models what one source is playing and passes each change to the audio backend. Play, Stop and
 * Pause change the local state first and then tell the backend, if there is an audio system.
 * Advance moves that state forward once per frame, decides when a clip has ended and sends the
 * current voice while anything sounds. One-shots are tracked just by the latest end time on the
 * source's own clock.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
AudioSourceId NextSourceId() {
    static AudioSourceId next = 0;
    return ++next;
}
// Float frame times add up a hair short of a clip's length.
constexpr double END_SLACK = 1e-5;
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

AudioSystem* AudioSource::System() const {
    return AudioSystem::Of(GetEngine());
}

int64_t AudioSource::CurrentFrame() const {
    return GetTime().frameCount;
}

AudioVoice AudioSource::Voice() const {
    AudioVoice v;
    v.volume = Clamp01(volume);
    v.pitch = pitch;
    v.loop = loop;
    v.mute = mute;
    v.spatialBlend = Clamp01(spatialBlend);
    v.position = GetTransform().Position();
    v.minDistance = minDistance;
    v.maxDistance = maxDistance;
    return v;
}

void AudioSource::Play() {
    if (clip == nullptr || !IsActiveAndEnabled()) return;
    // A playing or paused clip restarts from 0, while a stopped one starts at the time
    // SetPlaybackTime left.
    if (playing_) time_ = 0.0;
    playing_ = true;
    paused_ = false;
    startedFrame_ = CurrentFrame();
    if (AudioSystem* audio = System()) audio->Backend().Play(id_, clip, static_cast<float>(time_), Voice());
}

void AudioSource::Stop() {
    // One-shots may outlast the clip, so they also count as sound to be stopped.
    bool sounding = playing_ || oneShotsEnd_ > clock_;
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    oneShotsEnd_ = clock_;
    if (!sounding) return;
    if (AudioSystem* audio = System()) audio->Backend().Stop(id_);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioSystem* audio = System()) audio->Backend().Pause(id_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (AudioSystem* audio = System()) audio->Backend().Resume(id_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (oneShot == nullptr || !IsActiveAndEnabled()) return;
    // A 2 second one-shot at pitch 2 ends after 1 second. The floor keeps zero or negative pitch
    // from breaking the division.
    float speed = std::max(pitch, 0.01f);
    oneShotsEnd_ = std::max(oneShotsEnd_, clock_ + oneShot->Length() / speed);
    if (AudioSystem* audio = System()) audio->Backend().PlayOneShot(id_, oneShot, volumeScale, Voice());
}

void AudioSource::SetPlaybackTime(float seconds) {
    double length = clip != nullptr ? clip->Length() : 0.0;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (IsPlaying()) {
        if (AudioSystem* audio = System())
            audio->Backend().Play(id_, clip, static_cast<float>(time_), Voice());
    }
}

void AudioSource::Advance(float gameSeconds, float realSeconds, int64_t frame, AudioBackend& backend) {
    double dt = ignoreTimeScale ? realSeconds : gameSeconds;
    // While paused the clock stands still, which also holds the end of the one-shots.
    if (!paused_) clock_ += dt;
    if (IsPlaying() && startedFrame_ != frame) {
        time_ += dt * std::max(pitch, 0.0f);
        double length = clip != nullptr ? clip->Length() : 0.0;
        if (loop && length > 0.0) {
            // Keeps the overshoot: 2.5 seconds in a 2 second loop becomes 0.5.
            time_ = std::fmod(time_, length);
        } else if (time_ >= length - END_SLACK) {
            playing_ = false;
            time_ = 0.0;
        }
    }
    if (playing_ || oneShotsEnd_ > clock_) backend.Update(id_, Voice());
}

void AudioSource::OnEnable() {
    if (AudioSystem* audio = System()) audio->Register(*this);
    if (playOnAwake && clip != nullptr) Play();
}

void AudioSource::OnDisable() {
    // Must run while the source still counts as playing, so that the backend is told to silence
    // it.
    Stop();
    if (AudioSystem* audio = System()) audio->Unregister(*this);
}

void AudioSource::OnDestroy() {
    if (AudioSystem* audio = System()) audio->Backend().Release(id_);
}

}  // namespace engine
