#pragma once
// The background music for the whole run: a menu track and a battle track on two
// sources that take turns, so a change of track is a cross-fade.
//
// The first MusicControl survives scene loads; a later one (a scene that brings
// its own) destroys its object. Its sources run on real time, so a paused battle
// neither stops the music nor freezes a fade half-way.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "foundation/EnumTraits.h"
#include "foundation/OtherEnums.h"
#include "foundation/Singleton.h"

namespace Game {

class MusicControl : public Singleton<MusicControl> {
public:
    static constexpr size_t MUSIC_COUNT = Constants::EnumCount<Constants::MusicIndex>;

    // Two looping sources used alternately; made on this object when not set.
    engine::AudioSource* audioSource_0 = nullptr;
    engine::AudioSource* audioSource_1 = nullptr;
    // By MusicIndex; the synthesized tracks when none are set.
    std::array<engine::AudioClipPtr, MUSIC_COUNT> musicClips{};
    std::array<float, MUSIC_COUNT> musicVolumes{0.5f, 0.5f};
    float soundChangeDuration = 2.0f;
    // 0 while audioSource_0 carries the current track, 1 while audioSource_1 does.
    int activeSource = 0;
    // The player's music setting as last applied.
    bool isMusicOn = false;

    void Awake() override;

    // Applies the music setting: on starts the menu track with a fade-in, off stops both sources.
    void SetMusic();
    // Cross-fades to a track; nothing while the music is off or that track already plays.
    void ChangeMusic(Constants::MusicIndex musicIndex);

    bool IsFading() const { return IsRunning(fade_); }

private:
    engine::AudioSource* Source(int index) const { return index == 0 ? audioSource_0 : audioSource_1; }
    engine::Routine Fade(engine::AudioSource* current, engine::AudioSource* target, float goalVolume,
                         bool isFirstPlay);
    void StopFade();

    engine::RoutineHandle fade_;
};

}  // namespace Game
