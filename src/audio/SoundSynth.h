#pragma once
// The game's sound effects, made from oscillators and filtered noise rather than
// recordings. Every call builds a fresh clip; the same index always gives the same
// samples (fixed seeds). Clips are named after their index ("BULLET_SNIPER"), the
// variants with a number ("DEATH_2", "WHIP_0").
#include "engine/audio/AudioClip.h"
#include "foundation/OtherEnums.h"

namespace Game {

class SoundSynth {
public:
    static constexpr int DEATH_VARIANTS = 4;
    static constexpr int WHIP_VARIANTS = 3;
    static constexpr int FOOTSTEP_VARIANTS = 2;

    // The battle sound of an index; DEATH and WHIP give their first variant.
    static engine::AudioClipPtr War(Constants::WarSoundIndex index);
    static engine::AudioClipPtr Death(int variant);
    static engine::AudioClipPtr Whip(int variant);
    // A step on soft ground (no index plays it yet; here for walking effects).
    static engine::AudioClipPtr Footstep(int variant);
    static engine::AudioClipPtr Interface(Constants::SoundIndex index);
};

}  // namespace Game
