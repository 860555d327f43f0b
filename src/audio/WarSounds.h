#pragma once
// The battle's sound effects, one per WarSoundIndex, on one 2D source, plus
// positioned one-shots. Deaths and whips pick one of several variants at random.
// One per scene that needs it; obeys the player's sound setting from its start.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/EnumTraits.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace Game {

class WarSounds : public SceneSingleton<WarSounds> {
public:
    static constexpr size_t WAR_SOUND_COUNT = Constants::EnumCount<Constants::WarSoundIndex>;

    // The shared 2D source; made on this object when not set.
    engine::AudioSource* audio = nullptr;
    // The inactive template of positioned sounds; made as a child when not set.
    engine::AudioSource* oneShotAudio3D = nullptr;
    // By WarSoundIndex; the synthesized sounds when none are set.
    std::array<engine::AudioClipPtr, WAR_SOUND_COUNT> clips{};
    std::vector<engine::AudioClipPtr> deathSounds;
    std::vector<engine::AudioClipPtr> whips;
    bool isSoundOn = true;

    void Awake() override;
    void Start() override;

    // Applies the player's sound setting.
    void SetSound();
    // WHIP and DEATH play a random one of `whips` / `deathSounds` (their clip in
    // `clips` when the list is empty), every other index its clip.
    void PlaySound(Constants::WarSoundIndex index, float volume = 1.0f, float pitch = 1.0f);
    // Plays on the shared source after setting its volume and pitch (which also
    // reach sounds still playing on it).
    void PlaySound(const engine::AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f);
    // A copy of the 3D template at `pos`, removed after three seconds.
    void PlaySound3D(const engine::Vec3& pos, const engine::AudioClipPtr& clip, float volume = 1.0f,
                     float pitch = 1.0f);

    using SceneSingleton<WarSounds>::IsDuplicate;

private:
    // Variants are drawn apart from the game's generator, so that the sound
    // setting never changes how a seeded battle plays.
    engine::Random variants_{0x5eed};
};

}  // namespace Game
