#pragma once
// Positioned one-shots: a player keeps an inactive template source with the 3D
// settings, and each positioned sound is a short-lived copy of it at the spot.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Game {

// How long a positioned copy lives: longer than any battle sound.
inline constexpr float ONE_SHOT_3D_LIFETIME = 3.0f;

// An inactive child "One Shot Audio 3D" of `owner` with a fully 3D source.
engine::AudioSource& MakeOneShotTemplate(engine::Object& owner);

// A copy of the template's source on a new object at `position` in the active
// scene; it plays as it is enabled and is removed after `lifetime` seconds.
engine::AudioSource& PlayCopyAt(const engine::AudioSource& source, const engine::Vec3& position,
                                float lifetime = ONE_SHOT_3D_LIFETIME);

// The shared 2D source's one-shot: sets its volume and pitch (which also reach
// sounds still playing on it) and plays the clip.
void PlayOneShot2D(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume, float pitch);
// The template's clip, volume and pitch, then a positioned copy of it.
void PlayOneShot3D(engine::AudioSource* source, const engine::Vec3& position, const engine::AudioClipPtr& clip,
                   float volume, float pitch);

}  // namespace Game
