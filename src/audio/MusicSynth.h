#pragma once
// The two music loops, composed in code: a calm menu track and a driving battle
// track. Each clip loops seamlessly (note tails wrap round to the start).
#include "engine/audio/AudioClip.h"
#include "foundation/OtherEnums.h"

namespace Game {

class MusicSynth {
public:
    static constexpr float MENU_BPM = 90.0f;
    static constexpr int MENU_BARS = 8;
    static constexpr float GAME_BPM = 128.0f;
    static constexpr int GAME_BARS = 16;

    // "MUSIC_MENU" or "MUSIC_GAME".
    static engine::AudioClipPtr Track(Constants::MusicIndex index);
    // Length of a track in seconds (whole bars of four beats).
    static float TrackSeconds(Constants::MusicIndex index);
};

}  // namespace Game
