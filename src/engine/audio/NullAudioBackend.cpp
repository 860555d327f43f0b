/*
 * Records playback commands instead of making sound. Play and PlayOneShot append to the list of
 * starts, while Stop, Pause, Resume and Release add a line to the call log; sources_ holds the
 * latest state per source id. Entries are stamped with the frame number last given to BeginFrame,
 * so that call has to come first in a frame for the stamps to be right.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {
NullAudioBackend::Played MakeRecord(NullAudioBackend::Played::Kind kind, AudioSourceId source,
                                    const AudioClipPtr& clip, float volume, const AudioVoice& voice,
                                    int64_t frame) {
    NullAudioBackend::Played p;
    p.kind = kind;
    p.source = source;
    // A null clip is recorded under an empty name, so the start still appears in the list.
    p.clip = clip != nullptr ? clip->Name() : std::string();
    p.volume = volume;
    p.pitch = voice.pitch;
    // A one-shot is recorded as not looping even when its source's voice loops.
    p.loop = kind == NullAudioBackend::Played::Kind::PLAY && voice.loop;
    p.muted = voice.mute;
    p.is3D = voice.Is3D();
    p.position = voice.position;
    p.frame = frame;
    return p;
}
}  // namespace

void NullAudioBackend::Play(AudioSourceId source, const AudioClipPtr& clip, float startSeconds,
                            const AudioVoice& voice) {
    Played p = MakeRecord(Played::Kind::PLAY, source, clip, voice.volume, voice, frame_);
    p.startSeconds = startSeconds;
    played_.push_back(p);
    // The first Play of an id creates its entry; later ones overwrite the playback state but leave
    // lastUpdateFrame as it was.
    Source& s = sources_[source];
    s.clip = p.clip;
    s.playing = true;
    s.paused = false;
    s.voice = voice;
}

void NullAudioBackend::Stop(AudioSourceId source) {
    Note("STOP", source);
    // The call is logged even for an unknown id, but find is used so that no entry is created for
    // it.
    auto it = sources_.find(source);
    if (it != sources_.end()) {
        it->second.playing = false;
        it->second.paused = false;
    }
}

void NullAudioBackend::Pause(AudioSourceId source) {
    Note("PAUSE", source);
    auto it = sources_.find(source);
    if (it != sources_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(AudioSourceId source) {
    Note("RESUME", source);
    auto it = sources_.find(source);
    if (it != sources_.end()) it->second.paused = false;
}

void NullAudioBackend::PlayOneShot(AudioSourceId source, const AudioClipPtr& clip, float volumeScale,
                                   const AudioVoice& voice) {
    // With a source volume of 0.8 and a scale of 0.5 the record shows 0.4.
    played_.push_back(
        MakeRecord(Played::Kind::ONE_SHOT, source, clip, voice.volume * volumeScale, voice, frame_));
    // Only the voice is refreshed, so a one-shot leaves the clip, playing and paused state of the
    // source's main sound alone.
    sources_[source].voice = voice;
}

void NullAudioBackend::Update(AudioSourceId source, const AudioVoice& voice) {
    Source& s = sources_[source];
    s.voice = voice;
    s.lastUpdateFrame = frame_;
}

void NullAudioBackend::SetListener(const Vec3& position, const Quat& rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

void NullAudioBackend::Release(AudioSourceId source) {
    Note("RELEASE", source);
    auto it = sources_.find(source);
    if (it != sources_.end()) {
        it->second.playing = false;
        it->second.released = true;
    }
}

size_t NullAudioBackend::CountPlayed(std::string_view clip) const {
    size_t n = 0;
    for (const Played& p : played_) {
        if (p.clip == clip) ++n;
    }
    return n;
}

const NullAudioBackend::Played* NullAudioBackend::LastPlayed(std::string_view clip) const {
    for (auto it = played_.rbegin(); it != played_.rend(); ++it) {
        // The pointer leads into played_, so a later start or Clear can invalidate it.
        if (clip.empty() || it->clip == clip) return &*it;
    }
    return nullptr;
}

const NullAudioBackend::Source* NullAudioBackend::FindSource(AudioSourceId source) const {
    auto it = sources_.find(source);
    return it != sources_.end() ? &it->second : nullptr;
}

void NullAudioBackend::Clear() {
    played_.clear();
    calls_.clear();
}

void NullAudioBackend::Note(std::string_view what, AudioSourceId source) {
    calls_.push_back(std::string(what) + " " + std::to_string(source) + "@" + std::to_string(frame_));
}

}  // namespace engine
