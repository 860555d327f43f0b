#pragma once
// Every synthesized clip of the game, built once per run on first use, and the
// one place that hands them to the three players.
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "foundation/EnumTraits.h"
#include "foundation/OtherEnums.h"

namespace Game {

class MusicControl;
class SoundControl;
class WarSounds;

class SoundLibrary {
public:
    // Built on the first call (a few tens of milliseconds), then shared.
    static const SoundLibrary& Shared();
    // The same without the music, which is most of the work: what a battle run
    // headless or a sound player needs.
    static const SoundLibrary& Effects();
    // A fresh set, synthesized now (or silent stand-ins, see SetSilent).
    static SoundLibrary Build(bool isWithMusic = true);
    // Where no one can hear (the simulator, the dummy audio driver) nothing is
    // synthesized: every clip is a silent stand-in with the same name, music of
    // its track's length. Set before the first Shared or Effects call.
    static void SetSilent(bool silent);
    static bool IsSilent();

    // Fills the players' clip tables; any of them may be null.
    static void FillClips(MusicControl* music, SoundControl* sound, WarSounds* war);
    void Fill(MusicControl& music) const;
    void Fill(SoundControl& sound) const;
    void Fill(WarSounds& war) const;

    // Every clip once.
    std::vector<engine::AudioClipPtr> All() const;
    // Bytes of sample data held.
    size_t SampleBytes() const;

    // War[DEATH] and war[WHIP] are the first of their variants.
    Constants::EnumArray<Constants::WarSoundIndex, engine::AudioClipPtr> war{};
    std::vector<engine::AudioClipPtr> deathSounds;
    std::vector<engine::AudioClipPtr> whips;
    std::vector<engine::AudioClipPtr> footsteps;
    Constants::EnumArray<Constants::SoundIndex, engine::AudioClipPtr> interfaceSounds{};
    Constants::EnumArray<Constants::MusicIndex, engine::AudioClipPtr> music{};
};

}  // namespace Game
