#pragma once
// Positioned one-shots: a player keeps an inactive template source with the 3D
// settings, and each positioned sound is a short-lived copy of it at the spot.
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

}  // namespace Game
