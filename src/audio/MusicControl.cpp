#include "audio/MusicControl.h"

#include <algorithm>

#include "audio/SoundLibrary.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Game {

using Constants::MusicIndex;

namespace {

engine::AudioSource& MakeMusicSource(engine::Object& object) {
    engine::AudioSource& s = object.AddComponent<engine::AudioSource>();
    s.playOnAwake = false;
    s.loop = true;
    s.ignoreTimeScale = true;
    s.volume = 0.0f;
    return s;
}

}  // namespace

void MusicControl::Awake() {
    if (!KeepFirstInstance()) return;
    if (audioSource_0 == nullptr) audioSource_0 = &MakeMusicSource(GetGameObject());
    if (audioSource_1 == nullptr) audioSource_1 = &MakeMusicSource(GetGameObject());
    if (std::all_of(musicClips.begin(), musicClips.end(), [](const auto& c) { return c == nullptr; })) {
        SoundLibrary::Shared().Fill(*this);
    }
}

void MusicControl::StopFade() {
    StopRoutine(fade_);
}

void MusicControl::SetMusic() {
    isMusicOn = GameData::DefaultDataControl::Instance().IsMusicOn;
    StopFade();
    if (isMusicOn) {
        // The menu track always starts on source 0, which is then the current one.
        activeSource = 0;
        audioSource_0->clip = musicClips[Constants::EnumIndex(MusicIndex::MENU)];
        fade_ = StartRoutine(
            Fade(audioSource_1, audioSource_0, musicVolumes[Constants::EnumIndex(MusicIndex::MENU)], true));
    } else {
        if (audioSource_0->IsPlaying()) audioSource_0->Stop();
        if (audioSource_1->IsPlaying()) audioSource_1->Stop();
    }
}

void MusicControl::ChangeMusic(MusicIndex musicIndex) {
    if (!isMusicOn) return;
    const size_t i = Constants::EnumIndex(musicIndex);
    // The track already playing (or fading in) goes on: a battle that asks for the
    // battle music after the menu did, or a battle reloaded, does not restart it.
    if (engine::AudioSource* current = Source(activeSource);
        current->clip == musicClips[i] && current->IsPlaying())
        return;
    // A fade still running stays where it is: the new one starts from those volumes.
    StopFade();
    const int next = activeSource == 1 ? 0 : 1;
    Source(next)->clip = musicClips[i];
    fade_ = StartRoutine(Fade(Source(activeSource), Source(next), musicVolumes[i], false));
    activeSource = next;
}

engine::Routine MusicControl::Fade(engine::AudioSource* current, engine::AudioSource* target,
                                   float goalVolume, bool isFirstPlay) {
    const float startVolume = current->volume;
    target->volume = 0.0f;
    target->Play();
    // Double, like the engine's clock: float sums of frame times fall short of whole seconds.
    double elapsed = 0.0;
    // Slack as for the engine's own timers.
    while (elapsed + engine::Time::EPSILON < soundChangeDuration) {
        elapsed += GetTime().unscaledDeltaTime;
        const float t = static_cast<float>(std::clamp(elapsed / soundChangeDuration, 0.0, 1.0));
        if (!isFirstPlay) current->volume = startVolume * (1.0f - t);
        target->volume = t * goalVolume;
        co_await engine::WaitNextFrame();
    }
    target->volume = goalVolume;
    if (!isFirstPlay) current->Stop();
}

}  // namespace Game
