/*
 * Plays battle effects through one shared 2D source or through positioned copies of a template.
 * Awake supplies the sources and clips that were not set, and Start copies the player's setting
 * into isSoundOn, which each play call checks. A later change of the setting takes effect only
 * when SetSound runs again.
 */
#include "audio/WarSounds.h"

#include <algorithm>

#include "audio/OneShotAudio3D.h"
#include "audio/SoundLibrary.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Object.h"

namespace Game {

using Constants::WarSoundIndex;

void WarSounds::Awake() {
    SceneSingleton<WarSounds>::Awake();
    // Leaves before a duplicate gets sources or clips of its own.
    if (IsDuplicate()) return;
    if (audio == nullptr) {
        audio = &GetGameObject().AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
    }
    if (oneShotAudio3D == nullptr) oneShotAudio3D = &MakeOneShotTemplate(GetGameObject());
    // A single clip set by hand is enough to skip the fill, and the other entries then stay null.
    if (std::all_of(clips.begin(), clips.end(), [](const auto& c) { return c == nullptr; })) {
        SoundLibrary::Effects().Fill(*this);
    }
}

void WarSounds::Start() {
    SetSound();
}

void WarSounds::SetSound() {
    isSoundOn = GameData::DefaultDataControl::Instance().IsSoundOn;
}

void WarSounds::PlaySound(WarSoundIndex index, float volume, float pitch) {
    // Returns before a variant is drawn, so muted calls do not advance variants_.
    if (!isSoundOn) return;
    if (index == WarSoundIndex::WHIP && !whips.empty()) {
        PlaySound(whips[static_cast<size_t>(variants_.Range(0, static_cast<int>(whips.size())))], volume, pitch);
    } else if (index == WarSoundIndex::DEATH && !deathSounds.empty()) {
        PlaySound(deathSounds[static_cast<size_t>(variants_.Range(0, static_cast<int>(deathSounds.size())))], volume,
                  pitch);
    } else {
        PlaySound(clips[Constants::EnumIndex(index)], volume, pitch);
    }
}

void WarSounds::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (isSoundOn) PlayOneShot2D(audio, clip, volume, pitch);
}

void WarSounds::PlaySound3D(const engine::Vec3& pos, const engine::AudioClipPtr& clip, float volume,
                            float pitch) {
    if (isSoundOn) PlayOneShot3D(oneShotAudio3D, pos, clip, volume, pitch);
}

}  // namespace Game
