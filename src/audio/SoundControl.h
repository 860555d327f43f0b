#pragma once
// Interface sounds (button clicks) for the whole run, on one 2D source, plus
// positioned one-shots. Obeys the player's sound setting.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "foundation/EnumTraits.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace Game {

class SoundControl : public Singleton<SoundControl> {
public:
    static constexpr size_t SOUND_COUNT = Constants::EnumCount<Constants::SoundIndex>;

    // The shared 2D source; made on this object when not set. Runs on real time
    // so clicks on a paused battle's panels sound.
    engine::AudioSource* audio = nullptr;
    // The inactive template of positioned sounds; made as a child when not set.
    engine::AudioSource* oneShotAudio3D = nullptr;
    // By SoundIndex; the synthesized sounds when none are set.
    std::array<engine::AudioClipPtr, SOUND_COUNT> clips{};
    bool isSoundOn = true;

    // Survives scene loads (the first instance stays), makes what is missing and
    // applies the setting.
    void Awake() override;

    // Applies the player's sound setting.
    void SetSound();
    void PlaySound(Constants::SoundIndex index, float volume = 1.0f, float pitch = 1.0f);
    // Plays on the shared source after setting its volume and pitch (which also
    // reach sounds still playing on it).
    void PlaySound(const engine::AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    // A copy of the 3D template at `pos`, removed after three seconds.
    void PlaySound3D(const engine::Vec3& pos, const engine::AudioClipPtr& clip, float volume = 1.0f,
                     float pitch = 1.0f);
};

}  // namespace Game
