/*
 * Keeps one surviving player of interface sounds and gates its play calls on a cached copy of the
 * player's sound setting. Awake makes the missing sources, fills an empty clip table and then
 * reads the setting. SetSound has to run again after the setting changes, because the play calls
 * look only at the cached flag.
 */
#include "audio/SoundControl.h"

#include <algorithm>

#include "audio/OneShotAudio3D.h"
#include "audio/SoundLibrary.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Game {

void SoundControl::Awake() {
    if (!KeepFirstInstance()) return;
    if (audio == nullptr) {
        audio = &GetGameObject().AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        audio->ignoreTimeScale = true;
    }
    if (oneShotAudio3D == nullptr) {
        oneShotAudio3D = &MakeOneShotTemplate(GetGameObject());
        oneShotAudio3D->ignoreTimeScale = true;
    }
    // A single clip set beforehand is enough to skip the fill, which would overwrite the whole
    // table; slots left null then stay null.
    if (std::all_of(clips.begin(), clips.end(), [](const auto& c) { return c == nullptr; })) {
        SoundLibrary::Effects().Fill(*this);
    }
    SetSound();
}

void SoundControl::SetSound() {
    isSoundOn = GameData::DefaultDataControl::Instance().IsSoundOn;
}

void SoundControl::PlaySound(Constants::SoundIndex index, float volume, float pitch) {
    if (!isSoundOn) return;
    PlaySound(clips[Constants::EnumIndex(index)], volume, pitch);
}

void SoundControl::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (isSoundOn) PlayOneShot2D(audio, clip, volume, pitch);
}

void SoundControl::PlaySound3D(const engine::Vec3& pos, const engine::AudioClipPtr& clip, float volume,
                               float pitch) {
    if (isSoundOn) PlayOneShot3D(oneShotAudio3D, pos, clip, volume, pitch);
}

}  // namespace Game
