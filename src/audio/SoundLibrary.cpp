#include "audio/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <future>
#include <system_error>

#include "audio/MusicControl.h"
#include "audio/MusicSynth.h"
#include "audio/SoundControl.h"
#include "audio/SoundSynth.h"
#include "audio/WarSounds.h"

namespace Game {

using Constants::EnumTraits;
using Constants::MusicIndex;
using Constants::SoundIndex;
using Constants::WarSoundIndex;

namespace {

std::atomic<bool>& Silent() {
    static std::atomic<bool> silent{false};
    return silent;
}

// Effects are all shorter than this; nothing in the battle waits on a clip's end.
constexpr float STAND_IN_SECONDS = 0.5f;

engine::AudioClipPtr StandIn(std::string name, float seconds = STAND_IN_SECONDS) {
    return engine::AudioClip::Create(std::move(name), seconds);
}

std::string VariantName(Constants::WarSoundIndex index, int variant) {
    return std::string(Constants::EnumName(index)) + "_" + std::to_string(variant);
}

// On a worker thread when one can be had, else later on this one.
std::future<engine::AudioClipPtr> MakeTrack(MusicIndex index) {
    try {
        return std::async(std::launch::async, MusicSynth::Track, index);
    } catch (const std::system_error&) {
        // A deferred task runs inside get(), so Build then makes this track at its end instead of
        // alongside the effects.
        return std::async(std::launch::deferred, MusicSynth::Track, index);
    }
}

}  // namespace

const SoundLibrary& SoundLibrary::Shared() {
    // A local static is initialized once even if several threads make the first call; the others
    // wait until Build returns.
    static const SoundLibrary LIBRARY = Build();
    return LIBRARY;
}

const SoundLibrary& SoundLibrary::Effects() {
    static const SoundLibrary LIBRARY = Build(false);
    return LIBRARY;
}

void SoundLibrary::SetSilent(bool silent) { Silent() = silent; }

bool SoundLibrary::IsSilent() { return Silent(); }

SoundLibrary SoundLibrary::Build(bool isWithMusic) {
    const bool silent = Silent();
    SoundLibrary lib;
    // The music is most of the work: each track on its own thread while the effects
    // are made here. Each part has its own seeds, so the result is the same either way.
    std::future<engine::AudioClipPtr> menu;
    std::future<engine::AudioClipPtr> game;
    if (isWithMusic && !silent) {
        menu = MakeTrack(MusicIndex::MENU);
        game = MakeTrack(MusicIndex::GAME);
    }
    for (int v = 0; v < SoundSynth::DEATH_VARIANTS; ++v)
        lib.deathSounds.push_back(silent ? StandIn(VariantName(WarSoundIndex::DEATH, v)) : SoundSynth::Death(v));
    for (int v = 0; v < SoundSynth::WHIP_VARIANTS; ++v)
        lib.whips.push_back(silent ? StandIn(VariantName(WarSoundIndex::WHIP, v)) : SoundSynth::Whip(v));
    for (int v = 0; v < SoundSynth::FOOTSTEP_VARIANTS; ++v)
        lib.footsteps.push_back(silent ? StandIn("FOOTSTEP_" + std::to_string(v)) : SoundSynth::Footstep(v));
    for (const auto& entry : EnumTraits<WarSoundIndex>::ENTRIES) {
        const size_t i = Constants::EnumIndex(entry.value);
        if (entry.value == WarSoundIndex::DEATH) {
            lib.war[i] = lib.deathSounds.front();
        } else if (entry.value == WarSoundIndex::WHIP) {
            lib.war[i] = lib.whips.front();
        } else {
            lib.war[i] = silent ? StandIn(std::string(entry.name)) : SoundSynth::War(entry.value);
        }
    }
    for (const auto& entry : EnumTraits<SoundIndex>::ENTRIES) {
        lib.interfaceSounds[Constants::EnumIndex(entry.value)] =
            silent ? StandIn(std::string(entry.name)) : SoundSynth::Interface(entry.value);
    }
    if (isWithMusic) {
        lib.music[Constants::EnumIndex(MusicIndex::MENU)] =
            silent ? StandIn("MUSIC_MENU", MusicSynth::TrackSeconds(MusicIndex::MENU)) : menu.get();
        lib.music[Constants::EnumIndex(MusicIndex::GAME)] =
            silent ? StandIn("MUSIC_GAME", MusicSynth::TrackSeconds(MusicIndex::GAME)) : game.get();
    }
    return lib;
}

void SoundLibrary::FillClips(MusicControl* music, SoundControl* sound, WarSounds* war) {
    if (music != nullptr) Shared().Fill(*music);
    if (sound != nullptr) Effects().Fill(*sound);
    if (war != nullptr) Effects().Fill(*war);
}

void SoundLibrary::Fill(MusicControl& player) const {
    // std::copy checks no sizes: the player's table must be at least as long as this one.
    std::copy(music.begin(), music.end(), player.musicClips.begin());
}

void SoundLibrary::Fill(SoundControl& player) const {
    std::copy(interfaceSounds.begin(), interfaceSounds.end(), player.clips.begin());
}

void SoundLibrary::Fill(WarSounds& player) const {
    std::copy(war.begin(), war.end(), player.clips.begin());
    player.deathSounds = deathSounds;
    player.whips = whips;
}

std::vector<engine::AudioClipPtr> SoundLibrary::All() const {
    std::vector<engine::AudioClipPtr> out;
    auto add = [&](const engine::AudioClipPtr& c) {
        // Compares pointers, not samples, and keeps the order of first appearance.
        if (c != nullptr && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    for (const auto& c : war)
        add(c);
    for (const auto& c : deathSounds)
        add(c);
    for (const auto& c : whips)
        add(c);
    for (const auto& c : footsteps)
        add(c);
    for (const auto& c : interfaceSounds)
        add(c);
    for (const auto& c : music)
        add(c);
    return out;
}

size_t SoundLibrary::SampleBytes() const {
    size_t bytes = 0;
    // All has dropped nulls and repeats, so the clip shared by war[DEATH] and deathSounds counts
    // once.
    for (const auto& c : All())
        bytes += c->Int16Samples().size() * sizeof(int16_t) + c->FloatSamples().size() * sizeof(float);
    return bytes;
}

}  // namespace Game
